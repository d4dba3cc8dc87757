// The table of operation forms: starts at the plain forms and is upgraded once at load to
// the fastest forms that the processor offers. Callers go through the kit's functions,
// never test the processor themselves.
//
// Adding a form: an operation's header declares its form type (`<name>_form`), its public
// function and its plain form; the operation gets a member here, set to the plain form
// in dispatch.cpp, and its public function calls active().<name>. A kernel written once
// over a lane type lives in simd/<family>_lanes.h and is set in install_lane_forms
// (simd/lane_forms.h), which the SSE2 and the AVX2 file instantiate with their lanes. A
// form of one instruction set alone is set in that set's install_forms (simd/forms.h),
// after the lane-wide ones; it may test a further processor feature there. Tests compare
// every member of forms_for(level) with the plain form.
#pragma once

#include "arith.h"
#include "convert.h"
#include "cpu.h"
#include "dwt.h"
#include "gain_scale.h"
#include "median.h"
#include "mirror.h"
#include "rank_filter.h"
#include "statistics.h"
#include "threshold.h"

namespace kit {

struct forms {
    convert_u16_f32_form* convert_u16_f32;
    convert_f32_u16_form* convert_f32_u16;
    quantise_u16_form* quantise_u16;
    dequantise_u16_form* dequantise_u16;
    mirror_form* mirror_vertical;
    mirror_form* mirror_horizontal;
    threshold_form* threshold;
    abs_f32_form* abs_f32;
    min_max_form* min_max;
    max_min_filter_form* max_min_filter;
    median_u16_form* median_u16;
    dwt_forward_form* dwt_forward;
    dwt_inverse_form* dwt_inverse;
    scale_between_form* scale_between;
    scale_around_median_form* scale_around_median;
};

// The plain forms, upgraded with every form up to `level` (tests compare them).
forms forms_for(isa level);

// The forms in use; the plain ones until select_processor_forms has run.
const forms& active();

// Called once at load.
void select_processor_forms();

}  // namespace kit
