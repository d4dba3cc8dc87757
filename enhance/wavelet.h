// The two-level wavelet-packet transform pair: 16 subbands of the window and back.
#pragma once

// 0, or 1 when the filter state or the work buffer cannot be obtained (no plane written).
int enh_wavelet_forward2(const float* window, int width, int height, int window_step, float* level1,
                         int level1_step, const float* taps_low, const float* taps_high, float* level2,
                         int level2_step);
int enh_wavelet_inverse2(const float* coef, int width, int height, int coef_step, float* scratch, int scratch_step,
                         const float* taps_low, const float* taps_high, float* window, int window_step);
