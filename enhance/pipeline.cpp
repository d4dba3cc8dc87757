/*
 * Enhances one region of a 16-bit image: a mirrored window around the ROI is split into 16
 * subbands, has gains applied and is rebuilt. The steps hand their results on through the
 * context's work planes, so their order is fixed. dst is written only by the last step, so an
 * error return leaves it untouched.
 */
#include "pipeline.h"

#include "gain_min_max.h"
#include "gain_min_median_max.h"
#include "kit/rows.h"
#include "roi_output.h"
#include "status.h"
#include "tables.h"
#include "wavelet.h"
#include "window.h"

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

    // ROI x 10 and width 100 give a window 184 wide (100 + 2 + 80, rounded up to a multiple of 4)
    // with the ROI at column 42.
    const enh_window window = enh_window_around(roi_x, roi_y, roi_width, roi_height);
    const enh_clip clip = enh_clip_to_image(window, src_width, src_height);
    const int step = context->step;
    float* p[enh_plane_count];
    for (int k = 0; k < enh_plane_count; ++k)
        p[k] = enh_plane_origin(*context, k);
    const int d = window.width;
    const int e = window.height;

    enh_fill_window(p[0], step, src, src_step, window, clip);
    if (enh_wavelet_forward2(p[0], d, e, step, p[1], step, wavelet_fwd_low, wavelet_fwd_high, p[2], step) != 0)
        return enh_no_context_or_memory;
    // Any algorithm but 0 takes the median form, the one that needs median_gain_row and p[4].
    if (algorithm == 0)
        enh_gain_min_max(p[2], d, e, p[3], p[0], p[1], min_gain_row, max_gain_row, p[2], step);
    else
        enh_gain_min_median_max(p[2], d, e, p[3], p[0], p[1], p[4], min_gain_row, median_gain_row, max_gain_row,
                                p[2], step);
    // p[2] can be both input and output: the first inverse level rebuilds all four quadrants into
    // p[3] before the second writes p[2].
    if (enh_wavelet_inverse2(p[2], d, e, step, p[3], step, wavelet_inv_low, wavelet_inv_high, p[2], step) != 0)
        return enh_no_context_or_memory;

    // The ROI starts at column and row 40 or later, clear of the first six, which the inverse
    // leaves unwritten.
    float* roi = kit::row(p[2], step, window.roi_y) + window.roi_x;
    enh_store_roi(roi, step, roi_width, roi_height, bits, dst, dst_step);
    return enh_ok;
}
