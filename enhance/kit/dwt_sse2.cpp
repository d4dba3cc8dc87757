// SSE2 forms of the one-level transforms.
#include "dwt.h"
#include "dwt_lanes.h"
#include "lanes_sse2.h"

namespace kit::sse2 {

// install_sse2 puts this function into the table; at the AVX2 level install_avx2 then replaces the
// entry.
void dwt_forward(const float* src, int src_step, float* ll, int ll_step, float* hl, int hl_step, float* lh,
                 int lh_step, float* hh, int hh_step, int width, int height, const dwt_state& state,
                 unsigned char* buffer)
{
    dwt_forward_lanes<lanes>(src, src_step, ll, ll_step, hl, hl_step, lh, lh_step, hh, hh_step, width, height, state,
                             buffer);
}

void dwt_inverse(const float* ll, int ll_step, const float* hl, int hl_step, const float* lh, int lh_step,
                 const float* hh, int hh_step, int width, int height, float* dst, int dst_step,
                 const dwt_state& state, unsigned char* buffer)
{
    // The bands go in the order ll, hl, lh, hh. They all have the same pointer type, so the
    // compiler would not notice two of them being swapped.
    dwt_inverse_lanes<lanes>(ll, ll_step, hl, hl_step, lh, lh_step, hh, hh_step, width, height, dst, dst_step,
                             state, buffer);
}

}  // namespace kit::sse2
