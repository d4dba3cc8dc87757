// The region pipeline: the body of every enhancement request.
#pragma once

#include "context.h"

#include <cstdint>

int enh_process_region(enh_context* context, int algorithm, const std::uint16_t* src, int src_width, int src_height,
                       int src_step, int bits, int roi_x, int roi_y, int roi_width, int roi_height,
                       const float* max_gain_row, const float* median_gain_row, const float* min_gain_row,
                       std::uint16_t* dst, int dst_step);
