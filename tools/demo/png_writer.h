// Writes 8-bit greyscale PNG files, uncompressed, with no library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

bool write_grey_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& pixels);
