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
#include <optional>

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
    float* band_maxima;     // gain algorithm 0's local maxima and minima, one band of rows at a time
    float* band_minima;
    float* inverse_level1;  // the inverse transform's level 1
    float* reconstruction;  // the rebuilt window, one band of rows at a time
};

stage_planes planes_of(const enh_context& context, int window_height)
{
    stage_planes p{};
    p.window = enh_plane_origin(context, 0);
    p.level1 = enh_plane_origin(context, 1);
    p.coefficients = enh_plane_origin(context, 2);
    p.maxima = enh_plane_origin(context, 3);
    p.medians = enh_plane_origin(context, 4);
    // A plane takes a later role once the stages before have consumed its earlier one: the
    // window and level 1 once the forward transform has run, the maxima once the gain has
    // read them. Gain algorithm 0 runs band by band just ahead of the inverse transform, so
    // its extremes take one band's rows of the plane that it leaves free. The rebuilt rows go
    // to the window plane rather than over coefficients still to be read.
    p.minima = p.window;
    p.magnitudes = p.level1;
    p.band_maxima = p.medians;
    p.band_minima = enh_at(p.medians, context.step, 0, window_height / 2);
    p.inverse_level1 = p.maxima;
    p.reconstruction = p.window;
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
    const int step = context->step;
    const int d = window.width;
    const int e = window.height;
    const stage_planes planes = planes_of(*context, e);

    // The window is filled band by band just ahead of the forward transform.
    enh_wavelet_forward_bands forward(planes.window, d, e, step, planes.level1, step, wavelet_fwd_low,
                                      wavelet_fwd_high, planes.coefficients, step);
    if (!forward.ready())
        return enh_no_context_or_memory;
    enh_window_filler filler(planes.window, step, src, src_step, window, clip);
    while (!forward.done()) {
        filler.fill_up_to(forward.rows_needed());
        forward.transform_next();
    }
    // The inverse transform rebuilds the window band by band; gain algorithm 0 scales the
    // coefficients just ahead of it, and each band's ROI rows are stored as they come.
    enh_wavelet_inverse_bands inverse(planes.coefficients, d, e, step, planes.inverse_level1, step, wavelet_inv_low,
                                      wavelet_inv_high, planes.reconstruction, step, enh_rows_kept::band_only);
    if (!inverse.ready())
        return enh_no_context_or_memory;
    std::optional<enh_gain_min_max_rows> gain;
    const enh_extremes_rows band_extremes{planes.band_maxima, planes.band_minima, enh_rows_kept::band_only};
    if (algorithm == 0)
        gain.emplace(planes.coefficients, d, e, band_extremes, planes.magnitudes, min_gain_row, max_gain_row,
                     planes.coefficients, step);
    else
        enh_gain_min_median_max(planes.coefficients, d, e, planes.maxima, planes.minima, planes.magnitudes,
                                planes.medians, min_gain_row, median_gain_row, max_gain_row, planes.coefficients,
                                step);
    while (!inverse.done()) {
        if (gain)
            gain->scale_up_to(inverse.rows_needed());
        const enh_row_span rebuilt = inverse.rebuild_next();
        const int first = std::max(rebuilt.first, window.roi_y);
        const int last = std::min(rebuilt.last, window.roi_y + roi_height);
        if (first < last)
            enh_store_roi(enh_at(planes.reconstruction, step, window.roi_x, first - rebuilt.first), step, roi_width,
                          last - first, bits, enh_at(dst, dst_step, 0, first - window.roi_y), dst_step);
    }
    return enh_ok;
}
