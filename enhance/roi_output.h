// The last stage of a request: the ROI of the reconstruction clamped to the sample range
// and stored as 16-bit samples.
#pragma once

#include <cstdint>

// 2^(bits mod 32) - 1 as a 32-bit integer, then as a float (bits 31 gives 2^31).
float enh_clamp_maximum(int bits);

// Clamps the roi_width x roi_height floats at `roi` in place to 0 .. enh_clamp_maximum(bits)
// and writes them, rounded to nearest with ties to even and saturated, to dst.
void enh_store_roi(float* roi, int step, int roi_width, int roi_height, int bits, std::uint16_t* dst, int dst_step);
