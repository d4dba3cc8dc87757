// The forms of the kit's lane-wide operations, written once over a lane type: every
// form is the same kernel over other lanes. Included by the processor-specific files
// only; its contents have internal linkage there.
#pragma once

#include "arith_lanes.h"
#include "convert_lanes.h"
#include "dwt_lanes.h"
#include "gain_scale_lanes.h"
#include "mirror_lanes.h"
#include "rank_filter_lanes.h"
#include "statistics_lanes.h"
#include "threshold_lanes.h"

#include "kit/dispatch.h"

namespace kit {
namespace {

template <class lanes>
void install_lane_forms(forms& f)
{
    f.convert_u16_f32 = convert_u16_f32_lanes<lanes>;
    f.convert_f32_u16 = convert_f32_u16_lanes<lanes>;
    f.quantise_u16 = quantise_u16_lanes<lanes>;
    f.dequantise_u16 = dequantise_u16_lanes<lanes>;
    f.mirror_vertical = mirror_vertical_lanes<lanes>;
    f.threshold = threshold_lanes<lanes>;
    f.abs_f32 = abs_f32_lanes<lanes>;
    f.min_max = min_max_lanes<lanes>;
    f.max_min_filter = max_min_filter_lanes<lanes>;
    f.dwt_forward = dwt_forward_lanes<lanes>;
    f.dwt_inverse = dwt_inverse_lanes<lanes>;
    f.scale_between = scale_between_lanes<lanes>;
    f.scale_around_median = scale_around_median_lanes<lanes>;
}

}  // namespace
}  // namespace kit
