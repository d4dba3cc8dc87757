/*
 * Turns the rebuilt float ROI into 16-bit output, clamping before converting.
 */
#include "roi_output.h"

#include "kit/convert.h"
#include "kit/threshold.h"

float enh_clamp_maximum(int bits)
{
    // Masking keeps the shift below 32: 12 bits give 4095, while 32 wraps to a shift of 0 and a
    // maximum of 0.
    const auto shifted = static_cast<std::uint32_t>(1) << (static_cast<std::uint32_t>(bits) & 31u);
    return static_cast<float>(static_cast<std::int32_t>(shifted - 1));
}

void enh_store_roi(float* roi, int step, int roi_width, int roi_height, int bits, std::uint16_t* dst, int dst_step)
{
    const float maximum = enh_clamp_maximum(bits);
    kit::threshold(roi, step, roi_width, roi_height, 0.0f, 0.0f, maximum, maximum);
    kit::convert_f32_u16(roi, step, dst, dst_step, roi_width, roi_height);
}
