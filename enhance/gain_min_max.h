// Gain algorithm 0: gain by where a coefficient's magnitude lies between the smallest and
// the largest magnitude of its 16 x 16 neighbourhood.
#pragma once

int enh_gain_min_max(const float* coef, int width, int height, float* max_plane, float* min_plane,
                     float* magnitude_plane, const float* min_gain_row, const float* max_gain_row, float* out,
                     int step);
