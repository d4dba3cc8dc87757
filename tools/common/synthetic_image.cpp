#include "synthetic_image.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>

namespace {

struct lcg {
    std::uint32_t state;
    std::uint32_t next()
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

// Roughly normal noise: the sum of four uniform values, centred.
int noise(lcg& random, int amplitude)
{
    int sum = 0;
    for (int i = 0; i < 4; ++i)
        sum += int(random.next() & 0xFFFF);
    return (sum - 2 * 0xFFFF) * amplitude / (2 * 0xFFFF);
}

}  // namespace

std::vector<std::uint16_t> make_synthetic_image(int width, int height, int bits, std::uint32_t seed)
{
    const int top = (1 << bits) - 1;
    lcg random{seed};
    std::vector<std::uint16_t> image(std::size_t(width) * height);
    const std::int64_t cx = width * 3 / 5, cy = height * 2 / 5;
    const std::int64_t r2 = std::int64_t(std::min(width, height)) * std::min(width, height) / 16;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Smooth: a tilted plane and a broad bump.
            const std::int64_t dx = x - width / 3, dy = y - height / 2;
            const std::int64_t spread = std::int64_t(width) * width / 4 + 1;
            std::int64_t v = top / 8 + std::int64_t(top) * x / (4 * width) + std::int64_t(top) * y / (8 * height);
            v += std::int64_t(top) * spread / (spread + dx * dx + dy * dy) / 4;
            // Edges: a bright disc, a dark bar and a step.
            const std::int64_t ex = x - cx, ey = y - cy;
            if (ex * ex + ey * ey < r2)
                v += top / 6;
            if (y > height * 3 / 4 && y < height * 3 / 4 + height / 12 && x > width / 8)
                v -= top / 6;
            if (x > width * 7 / 8)
                v += top / 10;
            // Fine texture of low contrast: a checker and slanted ridges.
            v += ((x / 3 + y / 3) % 2) * (top / 150);
            v += std::abs((x + 2 * y) % 24 - 12) * (top / 400);
            v += noise(random, top / 60);
            image[std::size_t(y) * width + x] = std::uint16_t(std::clamp<std::int64_t>(v, 0, top));
        }
    return image;
}
