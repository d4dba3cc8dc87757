// The region pipeline: the body of every enhancement request.
#pragma once

#include "context.h"

#include <cstddef>
#include <cstdint>

int enh_process_region(enh_context* context, int algorithm, const std::uint16_t* src, int src_width, int src_height,
                       int src_step, int bits, int roi_x, int roi_y, int roi_width, int roi_height,
                       const float* max_gain_row, const float* median_gain_row, const float* min_gain_row,
                       std::uint16_t* dst, int dst_step);

// The working memory that a call needs for the largest window of a context for ROIs of up
// to max_width x max_height samples (each at most INT_MAX - 86, so that the window's sides
// are representable); the call borrows it from the context.
std::size_t enh_region_scratch_bytes(int max_width, int max_height);
