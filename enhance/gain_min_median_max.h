// Gain algorithm 1: gain by where a coefficient's magnitude lies relative to the minimum,
// median and maximum of its 15 x 15 neighbourhood inside its subband.
#pragma once

#include <cstddef>

// Scales every coefficient of the width x height plane (multiples of 4, at least 64) into
// `out`, which may be `coef`; the four other planes are distinct scratch that receive the
// magnitudes and the local statistics. All planes share `step`. Always 0.
int enh_gain_min_median_max(const float* coef, int width, int height, float* max_plane, float* min_plane,
                            float* magnitude_plane, float* median_plane, const float* min_gain_row,
                            const float* median_gain_row, const float* max_gain_row, float* out, int step);

// The working memory that its kit operations need for a width x height plane, which the
// caller lends them to keep them from allocating (kit/scratch_loan.h).
std::size_t enh_gain_min_median_max_scratch_bytes(int width, int height);
