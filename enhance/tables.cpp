#include "tables.h"

namespace {

// A row holds one gain for subband 0, one for subbands 1 to 3 and one for 4 to 15.
#define ENH_GAIN_ROW(b0, b1_3, b4_15) \
    b0, b1_3, b1_3, b1_3, b4_15, b4_15, b4_15, b4_15, b4_15, b4_15, b4_15, b4_15, b4_15, b4_15, b4_15, b4_15

}  // namespace

const float gain_at_min[enh_gain_table_size] = {
    ENH_GAIN_ROW(0.725f, 0.95f, 0.95f), ENH_GAIN_ROW(0.85f, 0.95f, 0.95f),
    ENH_GAIN_ROW(0.78f, 0.95f, 0.95f),  ENH_GAIN_ROW(0.9f, 0.95f, 0.95f),
    ENH_GAIN_ROW(0.97f, 0.95f, 0.95f),  ENH_GAIN_ROW(0.985f, 0.95f, 0.95f),
};

const float gain_at_max[enh_gain_table_size] = {
    ENH_GAIN_ROW(1.035f, 1.4f, 1.2f), ENH_GAIN_ROW(1.02f, 1.4f, 1.2f),
    ENH_GAIN_ROW(1.028f, 1.6f, 1.2f), ENH_GAIN_ROW(1.018f, 1.6f, 1.2f),
    ENH_GAIN_ROW(1.03f, 1.2f, 1.2f),  ENH_GAIN_ROW(1.02f, 1.2f, 1.2f),
};

// Presets 0 and 1 use no median; their rows are never read.
const float gain_at_median[enh_gain_table_size] = {
    ENH_GAIN_ROW(0.0f, 0.0f, 0.0f),   ENH_GAIN_ROW(0.0f, 0.0f, 0.0f),
    ENH_GAIN_ROW(0.0f, 0.0f, 0.0f),   ENH_GAIN_ROW(0.0f, 0.0f, 0.0f),
    ENH_GAIN_ROW(0.99f, 1.05f, 1.0f), ENH_GAIN_ROW(0.995f, 1.05f, 1.0f),
};

const int preset_algorithm[enh_preset_count] = {0, 0, 1};

// h0..h3 = (1 + sqrt 3, 3 + sqrt 3, 3 - sqrt 3, 1 - sqrt 3) / (4 sqrt 2), each the nearest float.
const float wavelet_filters[4][kit::dwt_length] = {
    {-0.129409522f, 0.224143863f, 0.836516321f, 0.482962906f},    // h3, h2, h1, h0
    {-0.482962906f, 0.836516321f, -0.224143863f, -0.129409522f},  // -h0, h1, -h2, h3
    {0.482962906f, 0.836516321f, 0.224143863f, -0.129409522f},    // h0, h1, h2, h3
    {-0.129409522f, -0.224143863f, 0.836516321f, -0.482962906f},  // h3, -h2, h1, -h0
};
const float* const wavelet_fwd_low = wavelet_filters[0];
const float* const wavelet_fwd_high = wavelet_filters[1];
const float* const wavelet_inv_low = wavelet_filters[2];
const float* const wavelet_inv_high = wavelet_filters[3];
