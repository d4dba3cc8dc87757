// Gain algorithm 0: gain by where a coefficient's magnitude lies between the smallest and
// the largest magnitude of its 16 x 16 neighbourhood.
#pragma once

#include "plane.h"

#include <cstddef>

// Scales every coefficient of the width x height plane (multiples of 4, at least 16) into
// `out`, which may be `coef`; the three other planes are distinct scratch that receive the
// magnitudes and the local extremes. All planes share `step`. Always 0.
int enh_gain_min_max(const float* coef, int width, int height, float* max_plane, float* min_plane,
                     float* magnitude_plane, const float* min_gain_row, const float* max_gain_row, float* out,
                     int step);

// Where the local extremes go; band by band, the planes need room for the 16 rows of a band.
struct enh_extremes_rows {
    float* max_plane;
    float* min_plane;
    enh_rows_kept kept;
};

// Gain algorithm 0 with the same arguments, run row by row of all 16 subband regions at
// once (row r of every region, then row r + 1), so that a caller can scale each row just
// before it reads it. Forms the bands' magnitudes as it goes, each from the coefficient
// before it is scaled.
class enh_gain_min_max_rows {
public:
    enh_gain_min_max_rows(const float* coef, int width, int height, const enh_extremes_rows& extremes,
                          float* magnitude_plane, const float* min_gain_row, const float* max_gain_row, float* out,
                          int step);

    // Scales, in whole bands, at least the region rows up to `rows` (at most height / 4).
    void scale_up_to(int rows);

private:
    void scale_group_rows(int group, int first, int last);

    const float* coef_;
    int width_;
    int height_;
    enh_extremes_rows extremes_;
    float* magnitudes_;
    const float* min_gain_row_;
    const float* max_gain_row_;
    float* out_;
    int step_;
    int done_ = 0;
    // For each of the four rows of regions, how many of its rows have their magnitudes.
    int magnitudes_done_[4] = {};
};
// The working memory that its kit operations need, whatever the plane's size, which the
// caller lends them to keep them from allocating (kit/scratch_loan.h).
std::size_t enh_gain_min_max_scratch_bytes();
