// Drives a lane-wide step over every row of a region. The last samples of a row that do
// not fill the lanes go through the same step from a zero-padded copy, so every position
// is computed by the same operations. Included by the processor-specific files only; its
// contents have internal linkage there, so no form is shared between instruction sets.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace kit {
namespace {

// The kit's row addressing, kept local so that no instance of it is compiled for a
// processor that the plain code may not assume.
template <typename T>
T* row_at(T* origin, int step, int y)
{
    using byte = std::conditional_t<std::is_const_v<T>, const unsigned char, unsigned char>;
    return reinterpret_cast<T*>(reinterpret_cast<byte*>(origin) + std::ptrdiff_t{step} * y);
}

// step(in, out) reads lanes::width samples from `in` and writes as many to `out`; `in`
// and `out` may be the same row.
template <class lanes, typename In, typename Out, class Step>
void map_rows(const In* src, int src_step, Out* dst, int dst_step, int width, int height, Step step)
{
    constexpr int n = lanes::width;
    const int whole = width - width % n;
    const int rest = width - whole;
    for (int y = 0; y < height; ++y) {
        const In* in = row_at(src, src_step, y);
        Out* out = row_at(dst, dst_step, y);
        for (int x = 0; x < whole; x += n)
            step(in + x, out + x);
        if (rest > 0) {
            In tail_in[n] = {};
            Out tail_out[n] = {};
            std::memcpy(tail_in, in + whole, sizeof(In) * rest);
            step(tail_in, tail_out);
            std::memcpy(out + whole, tail_out, sizeof(Out) * rest);
        }
    }
}

}  // namespace
}  // namespace kit
