// Gain algorithm 0: gain by where a coefficient's magnitude lies between the smallest and
// the largest magnitude of its 16 x 16 neighbourhood.
#pragma once

#include <cstddef>

// Scales every coefficient of the width x height plane (multiples of 4, at least 16) into
// `out`, which may be `coef`; the three other planes are distinct scratch that receive the
// magnitudes and the local extremes. All planes share `step`. Always 0.
int enh_gain_min_max(const float* coef, int width, int height, float* max_plane, float* min_plane,
                     float* magnitude_plane, const float* min_gain_row, const float* max_gain_row, float* out,
                     int step);

// The working memory that its kit operations need, whatever the plane's size, which the
// caller lends them to keep them from allocating (kit/scratch_loan.h).
std::size_t enh_gain_min_max_scratch_bytes();
