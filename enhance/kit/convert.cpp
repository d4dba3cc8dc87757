/*
 * Converts planes between unsigned 16-bit samples and floats, with or without a linear scaling.
 * The plain forms work sample by sample, and the two scaled conversions chain them with the
 * constant arithmetic. The kit functions at the end forward to whichever form the active table
 * holds.
 */
#include "kit/convert.h"

#include "kit/arith.h"
#include "kit/dispatch.h"
#include "kit/rows.h"

namespace kit::plain {

void convert_u16_f32(const std::uint16_t* src, int src_step, float* dst, int dst_step, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        const std::uint16_t* in = row(src, src_step, y);
        float* out = row(dst, dst_step, y);
        for (int x = 0; x < width; ++x)
            out[x] = in[x];
    }
}

namespace {

// Below 2^23, adding and removing 2^23 rounds to an integer, ties to even, exactly as
// the processor's default rounding does.
std::uint16_t nearest_u16(float v)
{
    constexpr float two_to_23 = 8388608.0f;
    if (v >= 65535.0f)
        return 65535;
    // Negated so that a NaN, which fails every ordered comparison, also ends here; v <= 0 would
    // let it reach the cast, where its conversion is undefined.
    if (!(v > 0.0f))
        return 0;
    // Floats from 2^23 to 2^24 are 1 apart, so the sum loses the fraction: 2.5 gives the tie
    // 8388610.5, which goes to the even 8388610, hence 2, while 3.5 gives 4. If the compiler
    // reassociated this, the constants would cancel and the cast would truncate.
    const float shifted = v + two_to_23;
    return static_cast<std::uint16_t>(shifted - two_to_23);
}

}  // namespace

void convert_f32_u16(const float* src, int src_step, std::uint16_t* dst, int dst_step, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        const float* in = row(src, src_step, y);
        std::uint16_t* out = row(dst, dst_step, y);
        for (int x = 0; x < width; ++x)
            out[x] = nearest_u16(in[x]);
    }
}

// The reference forms are the passes that the fast forms fuse, one after another.
void quantise_u16(const float* src, int src_step, float offset, float factor, float* scaled, int scaled_step,
                  std::uint16_t* dst, int dst_step, int width, int height)
{
    // The offset goes in before the factor: with offset 10 and factor 2, a sample of 5 becomes 30.
    // Afterwards scaled holds the unrounded, unclamped values.
    add_const(src, src_step, offset, scaled, scaled_step, width, height);
    mul_const_in_place(factor, scaled, scaled_step, width, height);
    convert_f32_u16(scaled, scaled_step, dst, dst_step, width, height);
}

void dequantise_u16(const std::uint16_t* src, int src_step, float factor, float offset, float* dst, int dst_step,
                    int width, int height)
{
    // Here the factor comes first, so 1 / factor and -offset undo a quantisation: 30 x 0.5 - 10 is
    // 5 again. The product is rounded before the offset is added; a fused multiply-add could
    // differ in the last bit.
    convert_u16_f32(src, src_step, dst, dst_step, width, height);
    mul_const_in_place(factor, dst, dst_step, width, height);
    add_const_in_place(offset, dst, dst_step, width, height);
}

}  // namespace kit::plain

namespace kit {

void convert_u16_f32(const std::uint16_t* src, int src_step, float* dst, int dst_step, int width, int height)
{
    active().convert_u16_f32(src, src_step, dst, dst_step, width, height);
}

void convert_f32_u16(const float* src, int src_step, std::uint16_t* dst, int dst_step, int width, int height)
{
    active().convert_f32_u16(src, src_step, dst, dst_step, width, height);
}

void quantise_u16(const float* src, int src_step, float offset, float factor, float* scaled, int scaled_step,
                  std::uint16_t* dst, int dst_step, int width, int height)
{
    active().quantise_u16(src, src_step, offset, factor, scaled, scaled_step, dst, dst_step, width, height);
}

void dequantise_u16(const std::uint16_t* src, int src_step, float factor, float offset, float* dst, int dst_step,
                    int width, int height)
{
    active().dequantise_u16(src, src_step, factor, offset, dst, dst_step, width, height);
}

}  // namespace kit
