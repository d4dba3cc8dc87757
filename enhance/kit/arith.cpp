/*
 * Applies one single-precision operation to each sample of a strided float plane, row by row. The
 * loops live in kit::plain, and callers use the kit functions of the same names. Of these, abs_f32
 * goes through the active table and so may run a vector form, while the constant arithmetic calls
 * its plain loop directly.
 */
#include "kit/arith.h"

#include "kit/dispatch.h"
#include "kit/rows.h"

#include <cmath>

namespace kit::plain {

void abs_f32(const float* src, int src_step, float* dst, int dst_step, int width, int height)
{
    // Only the first width samples of a row are written, so padding between rows keeps its
    // content; a width or height of zero or less writes nothing.
    for (int y = 0; y < height; ++y) {
        const float* in = row(src, src_step, y);
        float* out = row(dst, dst_step, y);
        for (int x = 0; x < width; ++x)
            out[x] = std::fabs(in[x]);
    }
}

void add_const(const float* src, int src_step, float value, float* dst, int dst_step, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        const float* in = row(src, src_step, y);
        float* out = row(dst, dst_step, y);
        for (int x = 0; x < width; ++x)
            out[x] = in[x] + value;
    }
}

void add_const_in_place(float value, float* image, int step, int width, int height)
{
    // Each result depends on its own sample alone, so overwriting it cannot disturb a later one.
    for (int y = 0; y < height; ++y) {
        float* p = row(image, step, y);
        for (int x = 0; x < width; ++x)
            p[x] = p[x] + value;
    }
}

void mul_const_in_place(float value, float* image, int step, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        float* p = row(image, step, y);
        for (int x = 0; x < width; ++x)
            p[x] = p[x] * value;
    }
}

}  // namespace kit::plain

namespace kit {

void abs_f32(const float* src, int src_step, float* dst, int dst_step, int width, int height)
{
    active().abs_f32(src, src_step, dst, dst_step, width, height);
}

// The constant arithmetic keeps only its plain form: the library takes it fused into the
// quantisation (convert.h), whose plain form it spells out.
void add_const(const float* src, int src_step, float value, float* dst, int dst_step, int width, int height)
{
    plain::add_const(src, src_step, value, dst, dst_step, width, height);
}

void add_const_in_place(float value, float* image, int step, int width, int height)
{
    plain::add_const_in_place(value, image, step, width, height);
}

void mul_const_in_place(float value, float* image, int step, int width, int height)
{
    plain::mul_const_in_place(value, image, step, width, height);
}

}  // namespace kit
