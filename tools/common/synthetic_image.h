// A realistic test image: smooth shading, sharp edges and noise, made with integer
// arithmetic alone so that every build makes the same samples.
#pragma once

#include <cstdint>
#include <vector>

std::vector<std::uint16_t> make_synthetic_image(int width, int height, int bits, std::uint32_t seed);
