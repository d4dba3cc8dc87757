/*
 * Turns reconstructed floats into 16-bit output in bands of up to four rows, clamping each band in
 * place before converting it, so the source floats are overwritten.
 */
#include "roi_output.h"

#include "kit/convert.h"
#include "kit/threshold.h"
#include "plane.h"

#include <algorithm>

namespace {

// Each band of rows is converted while the clamp has just left it in the first-level cache.
constexpr int band_rows = 4;

}  // namespace

float enh_clamp_maximum(int bits)
{
    // The mask keeps the shift count within 0 to 31, where the shift is defined: bits 12 gives
    // 4096 and a maximum of 4095, while 32 acts as 0 and gives 0.
    const auto shifted = static_cast<std::uint32_t>(1) << (static_cast<std::uint32_t>(bits) & 31u);
    return static_cast<float>(static_cast<std::int32_t>(shifted - 1));
}

void enh_store_roi(float* roi, int step, int roi_width, int roi_height, int bits, std::uint16_t* dst, int dst_step)
{
    const float maximum = enh_clamp_maximum(bits);
    for (int first = 0; first < roi_height; first += band_rows) {
        // The last band may be shorter: 10 rows go as 4, 4 and 2.
        const int rows = std::min(band_rows, roi_height - first);
        float* const band = enh_at(roi, step, 0, first);
        kit::threshold(band, step, roi_width, rows, 0.0f, 0.0f, maximum, maximum);
        kit::convert_f32_u16(band, step, enh_at(dst, dst_step, 0, first), dst_step, roi_width, rows);
    }
}
