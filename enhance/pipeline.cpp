#include "pipeline.h"

#include "gain_min_max.h"
#include "gain_min_median_max.h"
#include "kit/scratch_loan.h"
#include "plane.h"
#include "roi_output.h"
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

// The context's five work planes by the role that each stage gives them.
struct stage_planes {
    float* window;          // the converted and mirrored window
    float* level1;          // the forward transform's level-1 coefficients
    float* coefficients;    // the level-2 coefficients, which the gain scales in place
    float* maxima;          // the local maxima
    float* medians;         // the local medians of gain algorithm 1
    float* minima;          // the local minima
    float* magnitudes;      // the coefficients' magnitudes
    float* inverse_level1;  // the inverse transform's level 1
    float* reconstruction;  // the rebuilt window
};

stage_planes planes_of(const enh_context& context)
{
    stage_planes p{};
    p.window = enh_plane_origin(context, 0);
    p.level1 = enh_plane_origin(context, 1);
    p.coefficients = enh_plane_origin(context, 2);
    p.maxima = enh_plane_origin(context, 3);
    p.medians = enh_plane_origin(context, 4);
    // A plane takes a later role once the stages before have consumed its earlier one: the
    // window and level 1 once the forward transform has run, the maxima once the gain has
    // read them, the coefficients once the inverse transform has read them into its level 1.
    p.minima = p.window;
    p.magnitudes = p.level1;
    p.inverse_level1 = p.maxima;
    p.reconstruction = p.coefficients;
    return p;
}

}  // namespace

std::size_t enh_region_scratch_bytes(int max_width, int max_height)
{
    // The ROI's alignment in the window adds up to 3 samples, and the largest window needs most.
    const enh_window largest = enh_window_around(3, 3, max_width, max_height);
    return std::max(enh_gain_min_median_max_scratch_bytes(largest.width, largest.height),
                    enh_gain_min_max_scratch_bytes());
}

int enh_process_region(enh_context* context, int algorithm, const std::uint16_t* src, int src_width, int src_height,
                       int src_step, int bits, int roi_x, int roi_y, int roi_width, int roi_height,
                       const float* max_gain_row, const float* median_gain_row, const float* min_gain_row,
                       std::uint16_t* dst, int dst_step)
{
    if (!context)
        return enh_no_context_or_memory;
    if (!region_fits(*context, src_width, src_height, roi_x, roi_y, roi_width, roi_height))
        return enh_invalid_argument;

    // The kit's operations work in the context's scratch instead of the heap or the stack.
    const kit::scratch_loan loan(context->scratch, context->scratch_bytes);
    const enh_window window = enh_window_around(roi_x, roi_y, roi_width, roi_height);
    const enh_clip clip = enh_clip_to_image(window, src_width, src_height);
    const stage_planes planes = planes_of(*context);
    const int step = context->step;
    const int d = window.width;
    const int e = window.height;

    enh_fill_window(planes.window, step, src, src_step, window, clip);
    if (enh_wavelet_forward2(planes.window, d, e, step, planes.level1, step, wavelet_fwd_low, wavelet_fwd_high,
                             planes.coefficients, step) != 0)
        return enh_no_context_or_memory;
    if (algorithm == 0)
        enh_gain_min_max(planes.coefficients, d, e, planes.maxima, planes.minima, planes.magnitudes, min_gain_row,
                         max_gain_row, planes.coefficients, step);
    else
        enh_gain_min_median_max(planes.coefficients, d, e, planes.maxima, planes.minima, planes.magnitudes,
                                planes.medians, min_gain_row, median_gain_row, max_gain_row, planes.coefficients,
                                step);
    if (enh_wavelet_inverse2(planes.coefficients, d, e, step, planes.inverse_level1, step, wavelet_inv_low,
                             wavelet_inv_high, planes.reconstruction, step) != 0)
        return enh_no_context_or_memory;

    float* roi = enh_at(planes.reconstruction, step, window.roi_x, window.roi_y);
    enh_store_roi(roi, step, roi_width, roi_height, bits, dst, dst_step);
    return enh_ok;
}
