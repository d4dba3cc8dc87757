// A realistic 12-bit test image: smooth shading, hard-edged shapes and sensor noise.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace bench {

inline std::vector<std::uint16_t> test_image(int width, int height)
{
    std::vector<std::uint16_t> image(static_cast<std::size_t>(width) * height);
    std::mt19937 rng(4095);
    std::normal_distribution<float> noise(0.0f, 25.0f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float u = static_cast<float>(x) / width, v = static_cast<float>(y) / height;
            float value = 1400.0f + 900.0f * std::sin(3.1f * u + 1.3f) * std::cos(2.3f * v) + 500.0f * u * v;
            const float dx = u - 0.55f, dy = v - 0.45f;
            if (dx * dx + dy * dy < 0.06f)
                value += 1100.0f;  // a bright disc
            if (std::fabs(u - 0.25f) < 0.08f && v > 0.2f && v < 0.8f)
                value -= 700.0f;  // a dark bar
            if ((x / 97 + y / 61) % 7 == 0)
                value += 250.0f;  // a pattern of small steps
            value += noise(rng);
            image[static_cast<std::size_t>(y) * width + x] =
                static_cast<std::uint16_t>(std::clamp(value, 0.0f, 4095.0f));
        }
    return image;
}

// Square ROIs measured by both the native and the Windows timing.
constexpr int roi_sizes[] = {256, 1024, 2048};
constexpr int image_size = 2304;

}  // namespace bench
