/*
 * Creates the filter state of a one-level wavelet transform and runs the transform in both
 * directions. The forward pass splits a plane into four bands of half its width and height, and
 * the inverse rebuilds the plane from them. A caller creates the state, lends a buffer of
 * dwt_buffer_size bytes and passes both to each call. The plain forms instantiate the shared strip
 * loops with scalar rows; the kit functions go through the active table.
 */
#include "kit/dwt.h"

#include "dwt_strips.h"
#include "kit/dispatch.h"

#include <new>

namespace kit {

void dwt_state_deleter::operator()(dwt_state* state) const
{
    // Matches alloc_zeroed and runs no destructor, so dwt_state must not gain members that need
    // one.
    free_bytes(state);
}

dwt_state_ptr dwt_state_create(const float* low, int low_length, int low_anchor, const float* high,
                               int high_length, int high_anchor)
{
    // The row kernels are written out for taps 0 to 3 at fixed positions, so other filter shapes
    // are refused. The caller sees the same null as when memory runs out.
    if (low_length != dwt_length || high_length != dwt_length || low_anchor != dwt_anchor ||
        high_anchor != dwt_anchor)
        return nullptr;
    void* block = alloc_zeroed(sizeof(dwt_state));
    if (!block)
        return nullptr;
    dwt_state_ptr state(::new (block) dwt_state{});
    // The taps are copied, so the caller's arrays need not outlive this call.
    for (int j = 0; j < dwt_length; ++j) {
        state->low[j] = low[j];
        state->high[j] = high[j];
    }
    return state;
}

std::size_t dwt_buffer_size(const dwt_state&)
{
    // Independent of the image size, since a strip has at most 256 band columns: 257 floats round
    // up to 272 per row, and four rows take 4352 bytes.
    return sizeof(float) * dwt_work_rows * dwt_work_row;
}

namespace plain {

// width and height are those of a band. The source is read from row and column -1 up to 2 x height
// and 2 x width, so a 64 x 64 band needs samples -1 to 128 both ways, and the caller must supply
// that border.
void dwt_forward(const float* src, int src_step, float* ll, int ll_step, float* hl, int hl_step, float* lh,
                 int lh_step, float* hh, int hh_step, int width, int height, const dwt_state& state,
                 unsigned char* buffer)
{
    dwt_forward_strips<dwt_scalar_rows>(src, src_step, ll, ll_step, hl, hl_step, lh, lh_step, hh, hh_step, width,
                                        height, state, buffer);
}

// Reads one row and one column beyond each band: 64 x 64 bands are read as 65 x 65 and give 128 x
// 128 samples.
void dwt_inverse(const float* ll, int ll_step, const float* hl, int hl_step, const float* lh, int lh_step,
                 const float* hh, int hh_step, int width, int height, float* dst, int dst_step,
                 const dwt_state& state, unsigned char* buffer)
{
    dwt_inverse_strips<dwt_scalar_rows>(ll, ll_step, hl, hl_step, lh, lh_step, hh, hh_step, width, height, dst,
                                        dst_step, state, buffer);
}

}  // namespace plain

void dwt_forward(const float* src, int src_step, float* ll, int ll_step, float* hl, int hl_step, float* lh,
                 int lh_step, float* hh, int hh_step, int width, int height, const dwt_state& state,
                 unsigned char* buffer)
{
    // The buffer is overwritten for each strip, so calls running at the same time need separate
    // ones; the state is only read.
    active().dwt_forward(src, src_step, ll, ll_step, hl, hl_step, lh, lh_step, hh, hh_step, width, height, state,
                         buffer);
}

void dwt_inverse(const float* ll, int ll_step, const float* hl, int hl_step, const float* lh, int lh_step,
                 const float* hh, int hh_step, int width, int height, float* dst, int dst_step,
                 const dwt_state& state, unsigned char* buffer)
{
    active().dwt_inverse(ll, ll_step, hl, hl_step, lh, lh_step, hh, hh_step, width, height, dst, dst_step, state,
                         buffer);
}

}  // namespace kit
