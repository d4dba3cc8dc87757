#include "pipeline.h"

#include "gain_min_max.h"
#include "gain_min_median_max.h"
#include "kit/convert.h"
#include "kit/mirror.h"
#include "kit/rows.h"
#include "kit/threshold.h"
#include "status.h"
#include "tables.h"
#include "wavelet.h"
#include "window.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int smallest_image = 128;

// The ROI lies wholly inside the image and the context, and the image is large enough;
// the sums are formed in 64 bits so that no ROI slips through an overflow.
bool region_fits(const enh_context& context, int src_width, int src_height, int roi_x, int roi_y, int roi_width,
                 int roi_height)
{
    return roi_x >= 0 && roi_y >= 0 && roi_width > 0 && roi_height > 0 && roi_width <= context.max_width &&
           roi_height <= context.max_height && std::int64_t{roi_x} + roi_width <= src_width &&
           std::int64_t{roi_y} + roi_height <= src_height && src_width >= smallest_image &&
           src_height >= smallest_image;
}

float* at(float* plane, int step, int x, int y)
{
    return kit::row(plane, step, y) + x;
}

// Fills the gap after the image by reflection about the image's last column (row), which
// is repeated once. Where the gap is wider than the converted block, the reflection folds
// back inside the block, so nothing outside the window is read.
void reflect_after(float* plane, int step, int first_gap, int gap, int block, int fixed_start, int fixed_length,
                   kit::axis about)
{
    int filled = first_gap;
    while (gap > 0) {
        const int n = std::min(gap, block);
        if (about == kit::axis::vertical)
            kit::mirror(at(plane, step, filled - n, fixed_start), step, at(plane, step, filled, fixed_start), step,
                        n, fixed_length, about);
        else
            kit::mirror(at(plane, step, fixed_start, filled - n), step, at(plane, step, fixed_start, filled), step,
                        fixed_length, n, about);
        filled += n;
        gap -= n;
    }
}

// Window plane 0 from the source: the part inside the image converted, the gaps mirrored
// about the image's edges (left and right on the converted rows first, then top and
// bottom across the whole width, so the corners come from mirrored columns).
void fill_window(float* plane, int step, const std::uint16_t* src, int src_step, const enh_window& window,
                 const enh_clip& clip)
{
    const auto* first = reinterpret_cast<const unsigned char*>(src) +
                        std::int64_t{window.source_y + clip.top} * src_step +
                        2 * std::int64_t{window.source_x + clip.left};
    kit::convert_u16_f32(reinterpret_cast<const std::uint16_t*>(first), src_step,
                         at(plane, step, clip.left, clip.top), step, clip.width, clip.height);

    if (clip.left > 0)
        kit::mirror(at(plane, step, clip.left + 1, clip.top), step, at(plane, step, 0, clip.top), step, clip.left,
                    clip.height, kit::axis::vertical);
    reflect_after(plane, step, clip.left + clip.width, clip.right, clip.width, clip.top, clip.height,
                  kit::axis::vertical);
    if (clip.top > 0)
        kit::mirror(at(plane, step, 0, clip.top + 1), step, at(plane, step, 0, 0), step, window.width, clip.top,
                    kit::axis::horizontal);
    reflect_after(plane, step, clip.top + clip.height, clip.bottom, clip.height, 0, window.width,
                  kit::axis::horizontal);
}

// 2^(bits mod 32) - 1 as a 32-bit integer, then as a float.
float clamp_maximum(int bits)
{
    const auto shifted = static_cast<std::uint32_t>(1) << (static_cast<std::uint32_t>(bits) & 31u);
    return static_cast<float>(static_cast<std::int32_t>(shifted - 1));
}

}  // namespace

int enh_process_region(enh_context* context, int algorithm, const std::uint16_t* src, int src_width, int src_height,
                       int src_step, int bits, int roi_x, int roi_y, int roi_width, int roi_height,
                       const float* max_gain_row, const float* median_gain_row, const float* min_gain_row,
                       std::uint16_t* dst, int dst_step)
{
    if (!context)
        return enh_no_context_or_memory;
    if (!region_fits(*context, src_width, src_height, roi_x, roi_y, roi_width, roi_height))
        return enh_invalid_argument;

    const enh_window window = enh_window_around(roi_x, roi_y, roi_width, roi_height);
    const enh_clip clip = enh_clip_to_image(window, src_width, src_height);
    const int step = context->step;
    float* p[enh_plane_count];
    for (int k = 0; k < enh_plane_count; ++k)
        p[k] = enh_plane_origin(*context, k);
    const int d = window.width;
    const int e = window.height;

    fill_window(p[0], step, src, src_step, window, clip);
    if (enh_wavelet_forward2(p[0], d, e, step, p[1], step, wavelet_fwd_low, wavelet_fwd_high, p[2], step) != 0)
        return enh_no_context_or_memory;
    if (algorithm == 0)
        enh_gain_min_max(p[2], d, e, p[3], p[0], p[1], min_gain_row, max_gain_row, p[2], step);
    else
        enh_gain_min_median_max(p[2], d, e, p[3], p[0], p[1], p[4], min_gain_row, median_gain_row, max_gain_row,
                                p[2], step);
    if (enh_wavelet_inverse2(p[2], d, e, step, p[3], step, wavelet_inv_low, wavelet_inv_high, p[2], step) != 0)
        return enh_no_context_or_memory;

    float* roi = at(p[2], step, window.roi_x, window.roi_y);
    const float maximum = clamp_maximum(bits);
    kit::threshold(roi, step, roi_width, roi_height, 0.0f, 0.0f, maximum, maximum);
    kit::convert_f32_u16(roi, step, dst, dst_step, roi_width, roi_height);
    return enh_ok;
}
