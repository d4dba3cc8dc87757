/*
 * Builds a complete PNG file in memory and writes it to disk in one call. Each pixel row goes
 * behind a filter byte into one raw buffer, which zlib_stored wraps in uncompressed blocks;
 * put_chunk then frames the parts with length, type and checksum. The caller must supply at least
 * width * height pixels, as the rows are copied without a size check.
 */
#include "png_writer.h"

#include <array>
#include <cstdio>
#include <memory>

namespace {

using bytes = std::vector<std::uint8_t>;

// Returns the running CRC-32 value without its final inversion, which put_chunk applies.
std::uint32_t crc32(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0xFFFFFFFFu)
{
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

void put_be32(bytes& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(v >> shift));
}

void put_chunk(bytes& out, const char* type, const bytes& payload)
{
    put_be32(out, std::uint32_t(payload.size()));
    // The checksum covers the type and the payload but not the length, so it starts here.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), payload.begin(), payload.end());
    put_be32(out, crc32(out.data() + start, out.size() - start) ^ 0xFFFFFFFFu);
}

// A zlib stream of stored (uncompressed) deflate blocks.
bytes zlib_stored(const bytes& raw)
{
    bytes z = {0x78, 0x01};
    std::size_t pos = 0;
    // Runs at least once, so that empty input still gets its final block.
    do {
        // A stored block holds its length in 16 bits. A 640x480 image has 641 * 480 = 307680 raw
        // bytes: four blocks of 65535 and a last one of 45540.
        const std::size_t n = std::min<std::size_t>(raw.size() - pos, 65535);
        const bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(std::uint8_t(n));
        z.push_back(std::uint8_t(n >> 8));
        // The format repeats the length as its complement, low byte first like the length itself.
        z.push_back(std::uint8_t(~n));
        z.push_back(std::uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + std::ptrdiff_t(pos), raw.begin() + std::ptrdiff_t(pos + n));
        pos += n;
    } while (pos < raw.size());
    // Adler-32 of the raw bytes, which ends the stream with its high byte first.
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put_be32(z, (b << 16) | a);
    return z;
}

}  // namespace

bool write_grey_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& pixels)
{
    bytes raw;
    raw.reserve(std::size_t(width + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), pixels.begin() + std::ptrdiff_t(y) * width, pixels.begin() + std::ptrdiff_t(y + 1) * width);
    }
    bytes header;
    put_be32(header, std::uint32_t(width));
    put_be32(header, std::uint32_t(height));
    header.insert(header.end(), {8, 0, 0, 0, 0});  // 8-bit greyscale
    bytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    put_chunk(file, "IHDR", header);
    put_chunk(file, "IDAT", zlib_stored(raw));
    put_chunk(file, "IEND", {});

    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "wb"), std::fclose);
    return f && std::fwrite(file.data(), 1, file.size(), f.get()) == file.size();
}
