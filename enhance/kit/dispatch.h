// The table of operation forms: starts at the plain forms and is upgraded once at load to
// the fastest forms that the processor offers. Callers go through the kit's functions,
// never test the processor themselves.
#pragma once

#include "cpu.h"

#include <cstdint>

namespace kit {

enum class axis { vertical, horizontal };

struct dwt_state;

struct forms {
    void (*convert_u16_f32)(const std::uint16_t* src, int src_step, float* dst, int dst_step, int width, int height);
    void (*convert_f32_u16)(const float* src, int src_step, std::uint16_t* dst, int dst_step, int width, int height);
    void (*mirror_vertical)(const float* src, int src_step, float* dst, int dst_step, int width, int height);
    void (*mirror_horizontal)(const float* src, int src_step, float* dst, int dst_step, int width, int height);
    void (*threshold)(float* image, int step, int width, int height,
                      float lower, float lower_value, float upper, float upper_value);
    void (*abs_f32)(const float* src, int src_step, float* dst, int dst_step, int width, int height);
    void (*add_const)(const float* src, int src_step, float value, float* dst, int dst_step, int width, int height);
    void (*add_const_in_place)(float value, float* image, int step, int width, int height);
    void (*mul_const_in_place)(float value, float* image, int step, int width, int height);
    void (*min_max)(const float* src, int step, int width, int height, float* min, float* max);
    void (*max_filter)(const float* src, int src_step, float* dst, int dst_step, int width, int height,
                       int mask_width, int mask_height, int anchor_x, int anchor_y);
    void (*min_filter)(const float* src, int src_step, float* dst, int dst_step, int width, int height,
                       int mask_width, int mask_height, int anchor_x, int anchor_y);
    void (*max_min_filter)(const float* src, int src_step, float* max_dst, int max_step, float* min_dst,
                           int min_step, int width, int height, int mask_width, int mask_height, int anchor_x,
                           int anchor_y);
    void (*median_u16)(const std::uint16_t* src, int src_step, std::uint16_t* dst, int dst_step, int width,
                       int height, int mask_width, int mask_height, int anchor_x, int anchor_y);
    void (*dwt_forward)(const float* src, int src_step, float* ll, int ll_step, float* hl, int hl_step, float* lh,
                        int lh_step, float* hh, int hh_step, int width, int height, const dwt_state& state,
                        unsigned char* buffer);
    void (*dwt_inverse)(const float* ll, int ll_step, const float* hl, int hl_step, const float* lh, int lh_step,
                        const float* hh, int hh_step, int width, int height, float* dst, int dst_step,
                        const dwt_state& state, unsigned char* buffer);
    void (*scale_between)(const float* v, const float* c, const float* mn, const float* mx, float* out, int count,
                          float min_gain, float gain_span);
    void (*scale_around_median)(const float* v, const float* c, const float* mn, const float* md, const float* mx,
                                float* out, int count, float median_gain, float min_step, float max_step);
};

// The plain forms, upgraded with every form up to `level` (tests compare them).
forms forms_for(isa level);

// The forms in use; the plain ones until select_processor_forms has run.
const forms& active();

// Called once at load.
void select_processor_forms();

}  // namespace kit
