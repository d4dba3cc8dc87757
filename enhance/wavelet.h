// The two-level wavelet-packet transform pair: 16 subbands of the window and back.
#pragma once

#include "kit/dwt.h"
#include "kit/memory.h"
#include "plane.h"

// 0, or 1 when the filter state or the work buffer cannot be obtained (no plane written).
int enh_wavelet_forward2(const float* window, int width, int height, int window_step, float* level1,
                         int level1_step, const float* taps_low, const float* taps_high, float* level2,
                         int level2_step);
int enh_wavelet_inverse2(const float* coef, int width, int height, int coef_step, float* scratch, int scratch_step,
                         const float* taps_low, const float* taps_high, float* window, int window_step);

// One filter state and one work buffer serve every one-level transform of a call.
struct enh_dwt_tools {
    kit::dwt_state_ptr state;
    kit::block_ptr buffer;

    bool ready() const { return state && buffer; }
};

// Window rows [first, last).
struct enh_row_span {
    int first;
    int last;
};

// The forward transform of enh_wavelet_forward2 one band of rows at a time, so that a caller
// can fill the window just before the transform reads it.
class enh_wavelet_forward_bands {
public:
    enh_wavelet_forward_bands(const float* window, int width, int height, int window_step, float* level1,
                              int level1_step, const float* taps_low, const float* taps_high, float* level2,
                              int level2_step);

    // False, and no plane written, when the filter state or the work buffer cannot be obtained.
    bool ready() const { return tools_.ready(); }
    bool done() const { return level1_done_ >= level1_rows_; }
    // The next band reads window rows 0 to this count - 1.
    int rows_needed() const;
    void transform_next();

private:
    const float* window_;
    int width_;
    int height_;
    int window_step_;
    float* level1_;
    int level1_step_;
    float* level2_;
    int level2_step_;
    enh_dwt_tools tools_;
    int band_width1_;
    int band_width2_;
    int level1_rows_;
    int level2_rows_;
    int level1_done_ = 0;
    int level2_done_ = 0;
};

// The inverse transform of enh_wavelet_inverse2 one band of rows at a time, so that a caller
// can produce the coefficients just before the transform reads them and take the rebuilt
// rows while they are still in the cache. With the output plane the coefficient plane, level
// 2 runs as one band: level 1 would otherwise write over coefficients still to be read.
// Band by band, the rebuilt rows need room for 64 rows of the output plane.
class enh_wavelet_inverse_bands {
public:
    enh_wavelet_inverse_bands(const float* coef, int width, int height, int coef_step, float* scratch,
                              int scratch_step, const float* taps_low, const float* taps_high, float* window,
                              int window_step, enh_rows_kept kept = enh_rows_kept::whole_plane);

    // False when the filter state or the work buffer cannot be obtained.
    bool ready() const { return tools_.ready(); }
    bool done() const { return level2_done_ >= level2_rows_; }
    // The next band reads rows 0 to this count - 1 of every coefficient region.
    int rows_needed() const;
    // Rebuilds the next band and returns the window rows it completed; band by band, window
    // row r of them is row r - first of the output plane.
    enh_row_span rebuild_next();

private:
    const float* coef_;
    int width_;
    int coef_step_;
    float* scratch_;
    int scratch_step_;
    float* window_;
    int window_step_;
    enh_dwt_tools tools_;
    int band_width2_;  // level 2's, one less than the forward transform's
    int level2_rows_;
    int level1_rows_;
    int quadrant_height_;
    int band_;
    enh_rows_kept kept_;
    int level2_done_ = 0;
    int level1_done_ = 0;
};
