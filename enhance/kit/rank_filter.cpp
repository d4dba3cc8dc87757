/*
 * Each output sample is found by scanning its whole mask, so the work per sample grows with mask
 * width times mask height. The maximum and minimum share one loop and differ just in the
 * comparison and the starting value. The lane forms in rank_filter_lanes.h are meant to give the
 * same results as these.
 */
#include "kit/rank_filter.h"

#include "kit/dispatch.h"
#include "kit/rows.h"

#include <functional>
#include <limits>

namespace kit::plain {
namespace {

// `better(a, b)` is false whenever either is a NaN, so NaN samples never win.
template <typename Better>
void rank_filter(const float* src, int src_step, float* dst, int dst_step, int width, int height, int mask_width,
                 int mask_height, int anchor_x, int anchor_y, float worst, Better better)
{
    for (int y = 0; y < height; ++y) {
        float* out = row(dst, dst_step, y);
        for (int x = 0; x < width; ++x) {
            // The start is the value that no sample can be worse than, so the first sample that
            // beats it replaces it, and an equal infinity changes nothing.
            float best = worst;
            for (int j = 0; j < mask_height; ++j) {
                // With a 3 x 3 mask and anchor (1, 1), output (0, 0) reads rows and columns -1 to
                // 1, so the pointer may step before src.
                const float* in = row(src, src_step, y - anchor_y + j) + (x - anchor_x);
                for (int i = 0; i < mask_width; ++i)
                    if (better(in[i], best))
                        best = in[i];
            }
            // Stored before the next mask is scanned, so a dst sharing samples with src would feed
            // results into later masks.
            out[x] = best;
        }
    }
}

constexpr float infinity = std::numeric_limits<float>::infinity();

}  // namespace

void max_filter(const float* src, int src_step, float* dst, int dst_step, int width, int height, int mask_width,
                int mask_height, int anchor_x, int anchor_y)
{
    rank_filter(src, src_step, dst, dst_step, width, height, mask_width, mask_height, anchor_x, anchor_y, -infinity,
                std::greater<float>());
}

void min_filter(const float* src, int src_step, float* dst, int dst_step, int width, int height, int mask_width,
                int mask_height, int anchor_x, int anchor_y)
{
    rank_filter(src, src_step, dst, dst_step, width, height, mask_width, mask_height, anchor_x, anchor_y, infinity,
                std::less<float>());
}

void max_min_filter(const float* src, int src_step, float* max_dst, int max_step, float* min_dst, int min_step,
                    int width, int height, int mask_width, int mask_height, int anchor_x, int anchor_y)
{
    // The second pass reads src again, so max_dst must not overlap it either.
    max_filter(src, src_step, max_dst, max_step, width, height, mask_width, mask_height, anchor_x, anchor_y);
    min_filter(src, src_step, min_dst, min_step, width, height, mask_width, mask_height, anchor_x, anchor_y);
}

}  // namespace kit::plain

namespace kit {

void max_min_filter(const float* src, int src_step, float* max_dst, int max_step, float* min_dst, int min_step,
                    int width, int height, int mask_width, int mask_height, int anchor_x, int anchor_y)
{
    active().max_min_filter(src, src_step, max_dst, max_step, min_dst, min_step, width, height, mask_width,
                            mask_height, anchor_x, anchor_y);
}

}  // namespace kit
