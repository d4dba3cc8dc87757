/*
 * Provides the same four arithmetic operations in kit::avx2, with signatures that match those in
 * kit::plain. Each one instantiates a shared template with the `lanes` type and forwards its
 * arguments unchanged, so the loops themselves belong to the templates.
 */
#include "processor_forms.h"

#include "arith_lanes.h"
#include "lanes_avx2.h"

namespace kit::avx2 {

void abs_f32(const float* src, int src_step, float* dst, int dst_step, int width, int height)
{
    abs_f32_lanes<lanes>(src, src_step, dst, dst_step, width, height);
}

void add_const(const float* src, int src_step, float value, float* dst, int dst_step, int width, int height)
{
    add_const_lanes<lanes>(src, src_step, value, dst, dst_step, width, height);
}

void add_const_in_place(float value, float* image, int step, int width, int height)
{
    add_const_in_place_lanes<lanes>(value, image, step, width, height);
}

void mul_const_in_place(float value, float* image, int step, int width, int height)
{
    mul_const_in_place_lanes<lanes>(value, image, step, width, height);
}

}  // namespace kit::avx2
