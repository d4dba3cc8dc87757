/*
 * Pins the gain tables and the wavelet filter taps to exact 32-bit patterns. Floats are turned
 * into integers before they are compared, so a difference in the last bit or in the sign of a zero
 * fails too. Gain rows are found through enh_gain_row_start, while the filters are read from their
 * own arrays, whose placement in memory is also checked.
 */
#include "tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

std::uint32_t bits_of(float f)
{
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// Three values describe a whole row because subbands 1 to 3 share one gain and subbands 4 to 15
// share another.
struct gain_row_case {
    const float* table;
    int preset, variant;
    std::uint32_t subband0, subbands1_3, subbands4_15;
};

TEST(GainTables, EveryRowHoldsItsThreeValuesBitForBit)
{
    const gain_row_case cases[] = {
        {gain_at_min, 0, 0, 0x3F39999A, 0x3F733333, 0x3F733333}, {gain_at_min, 0, 1, 0x3F59999A, 0x3F733333, 0x3F733333},
        {gain_at_min, 1, 0, 0x3F47AE14, 0x3F733333, 0x3F733333}, {gain_at_min, 1, 1, 0x3F666666, 0x3F733333, 0x3F733333},
        {gain_at_min, 2, 0, 0x3F7851EC, 0x3F733333, 0x3F733333}, {gain_at_min, 2, 1, 0x3F7C28F6, 0x3F733333, 0x3F733333},
        {gain_at_max, 0, 0, 0x3F847AE1, 0x3FB33333, 0x3F99999A}, {gain_at_max, 0, 1, 0x3F828F5C, 0x3FB33333, 0x3F99999A},
        {gain_at_max, 1, 0, 0x3F839581, 0x3FCCCCCD, 0x3F99999A}, {gain_at_max, 1, 1, 0x3F824DD3, 0x3FCCCCCD, 0x3F99999A},
        {gain_at_max, 2, 0, 0x3F83D70A, 0x3F99999A, 0x3F99999A}, {gain_at_max, 2, 1, 0x3F828F5C, 0x3F99999A, 0x3F99999A},
        {gain_at_median, 0, 0, 0, 0, 0},                         {gain_at_median, 0, 1, 0, 0, 0},
        {gain_at_median, 1, 0, 0, 0, 0},                         {gain_at_median, 1, 1, 0, 0, 0},
        {gain_at_median, 2, 0, 0x3F7D70A4, 0x3F866666, 0x3F800000},
        {gain_at_median, 2, 1, 0x3F7EB852, 0x3F866666, 0x3F800000},
    };
    for (const auto& c : cases) {
        // One offset serves all three tables, so they must keep the same row layout by preset and
        // variant.
        const float* row = c.table + enh_gain_row_start(c.preset, c.variant);
        SCOPED_TRACE(testing::Message() << "preset " << c.preset << " variant " << c.variant);
        EXPECT_EQ(bits_of(row[0]), c.subband0);
        for (int b = 1; b < 4; ++b)
            EXPECT_EQ(bits_of(row[b]), c.subbands1_3) << "subband " << b;
        for (int b = 4; b < enh_subband_count; ++b)
            EXPECT_EQ(bits_of(row[b]), c.subbands4_15) << "subband " << b;
    }
}

TEST(GainTables, PresetsTwoUseTheMedianAlgorithm)
{
    // The presets mapped to 0 are the ones whose gain_at_median rows are all zero in the test
    // above.
    EXPECT_EQ(preset_algorithm[0], 0);
    EXPECT_EQ(preset_algorithm[1], 0);
    EXPECT_EQ(preset_algorithm[2], 1);
}

TEST(WaveletFilters, TapsAreTheNearestFloatsInTheirOrder)
{
    // Each inverse filter is its forward filter reversed. The forward high-pass is the forward
    // low-pass reversed, with taps 0 and 2 negated.
    const std::uint32_t expected[4][4] = {
        {0xBE0483EE, 0x3E6585F8, 0x3F5625EF, 0x3EF746EA},
        {0xBEF746EA, 0x3F5625EF, 0xBE6585F8, 0xBE0483EE},
        {0x3EF746EA, 0x3F5625EF, 0x3E6585F8, 0xBE0483EE},
        {0xBE0483EE, 0xBE6585F8, 0x3F5625EF, 0xBEF746EA},
    };
    const float* filters[4] = {wavelet_fwd_low, wavelet_fwd_high, wavelet_inv_low, wavelet_inv_high};
    for (int f = 0; f < 4; ++f)
        for (int t = 0; t < kit::dwt_length; ++t)
            EXPECT_EQ(bits_of(filters[f][t]), expected[f][t]) << "filter " << f << " tap " << t;
    // One after another in constant data.
    EXPECT_EQ(wavelet_fwd_high, wavelet_fwd_low + 4);
    // Twelve floats are three filters of four taps, so the fourth filter starts here.
    EXPECT_EQ(wavelet_inv_high, wavelet_fwd_low + 12);
}

}  // namespace
