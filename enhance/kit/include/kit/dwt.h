// One-level 2-D discrete wavelet transforms with two filters of length 4, anchor 2.
//
// Forward, for the n x m band size: the source is read from column -1 to 2n and row -1 to
// 2m (one column and row before the 2n x 2m area and one after; no border handling).
// Down the columns first, for -1 <= x <= 2n:
//   VL(x, y) = ((lo0 S(x, 2y+2) + lo1 S(x, 2y+1)) + lo2 S(x, 2y)) + lo3 S(x, 2y-1), VH with hi;
// then along the rows:
//   LL(c, y) = ((lo0 VL(2c+2, y) + lo1 VL(2c+1, y)) + lo2 VL(2c, y)) + lo3 VL(2c-1, y),
//   LH the same with hi on VL, HL with lo on VH, HH with hi on VH.
// Inverse: band columns 0..n and rows 0..m are read, exactly 2n x 2m samples written.
// Down the columns the two bands that share a horizontal filter are combined:
//   TL(c, 2y)   = (lo0 LL(c, y+1) + lo2 LL(c, y)) + (hi0 HL(c, y+1) + hi2 HL(c, y)),
//   TL(c, 2y+1) = (lo1 LL(c, y+1) + lo3 LL(c, y)) + (hi1 HL(c, y+1) + hi3 HL(c, y)),
//   TH the same with LH for LL and HH for HL; then along the rows:
//   O(2c, r)   = (lo0 TL(c+1, r) + lo2 TL(c, r)) + (hi0 TH(c+1, r) + hi2 TH(c, r)),
//   O(2c+1, r) = (lo1 TL(c+1, r) + lo3 TL(c, r)) + (hi1 TH(c+1, r) + hi3 TH(c, r)).
// Every form evaluates exactly these sums in exactly this order, so that all forms and
// builds agree bit for bit. A band width or height of 0 or less writes nothing.
#pragma once

#include "memory.h"

#include <cstddef>
#include <memory>

namespace kit {

constexpr int dwt_length = 4;
constexpr int dwt_anchor = 2;

// The filter pair: the first filter (low-pass) makes the L bands, the second the H bands.
struct dwt_state {
    float low[dwt_length];
    float high[dwt_length];
};

struct dwt_state_deleter {
    void operator()(dwt_state* state) const;
};
using dwt_state_ptr = std::unique_ptr<dwt_state, dwt_state_deleter>;

// Serves both directions. Null when memory runs out or a filter is not of length 4 with
// anchor 2, the only shape the transforms compute.
dwt_state_ptr dwt_state_create(const float* low, int low_length, int low_anchor, const float* high,
                               int high_length, int high_anchor);

// Bytes of work buffer (from alloc_block) that any transform with the state needs. The
// transforms run in strips of a fixed number of band columns, so the size does not depend
// on the image.
std::size_t dwt_buffer_size(const dwt_state& state);

using dwt_forward_form = void(const float* src, int src_step, float* ll, int ll_step, float* hl, int hl_step,
                              float* lh, int lh_step, float* hh, int hh_step, int width, int height,
                              const dwt_state& state, unsigned char* buffer);
using dwt_inverse_form = void(const float* ll, int ll_step, const float* hl, int hl_step, const float* lh,
                              int lh_step, const float* hh, int hh_step, int width, int height, float* dst,
                              int dst_step, const dwt_state& state, unsigned char* buffer);

// width x height is the band size; `src` points at source sample (0, 0).
dwt_forward_form dwt_forward;
// width x height is the band size; 2 width x 2 height samples are written from `dst`.
dwt_inverse_form dwt_inverse;

namespace plain {
dwt_forward_form dwt_forward;
dwt_inverse_form dwt_inverse;
}  // namespace plain

}  // namespace kit
