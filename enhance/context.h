// The enhancement context: one block of five float work planes for regions up to a
// maximum size, and the working memory of the kit's operations on them.
#pragma once

#include <cstddef>

// Each plane has (max_height + 86) rows of (max_width + 86) floats: room for the largest
// window, the ROI widened by up to 3 samples of alignment, 2 x 40 of margin and up to 3 of
// rounding.
constexpr int enh_plane_margin = 86;
// The context keeps each plane's sample in this row and column.
constexpr int enh_plane_inset = 40;
constexpr int enh_plane_count = 5;

struct enh_context {
    void* block;
    float* planes[enh_plane_count];
    int step;
    int max_width;
    int max_height;
    // The kit's working memory during a filter call, for the largest window: a second
    // block, so that a call neither allocates it nor keeps it on the caller's stack.
    void* scratch;
    std::size_t scratch_bytes;
};

int enh_alloc_context(int max_width, int max_height, enh_context** context_ptr);
int enh_free_context(enh_context** context_ptr);

// The plane's first sample, from which every stage addresses it.
float* enh_plane_origin(const enh_context& context, int plane);
