// Constant tables: the preset gains, the gain algorithm of each preset and the wavelet
// filters.
#pragma once

#include "kit/dwt.h"

// [preset 0..2][variant 0..1][subband 0..15]
constexpr int enh_gain_table_size = 96;
constexpr int enh_subband_count = 16;
constexpr int enh_preset_count = 3;
constexpr int enh_variant_count = 2;

extern const float gain_at_min[enh_gain_table_size];
extern const float gain_at_max[enh_gain_table_size];
extern const float gain_at_median[enh_gain_table_size];
extern const int preset_algorithm[enh_preset_count];

// First entry of the row of one preset and variant.
constexpr int enh_gain_row_start(int preset, int variant) { return 32 * preset + 16 * variant; }

// The four Daubechies-4 filters, one after another in constant data, each of the one
// length that the kit's transforms compute.
extern const float wavelet_filters[4][kit::dwt_length];
extern const float* const wavelet_fwd_low;
extern const float* const wavelet_fwd_high;
extern const float* const wavelet_inv_low;
extern const float* const wavelet_inv_high;
