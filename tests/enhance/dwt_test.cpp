// The one-level transforms on a known sequence, and bands of no size.
#include "kit/dwt.h"
#include "tables.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Band value c is made from the four samples starting at 2 * c: the first from 3, 1, 4, 1 and the
// last from 2, 6, 5, 3. The final two samples are not read.
constexpr float samples[12] = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8};
constexpr float low_band[4] = {3.05257f, 2.72440f, 9.61529f, 6.71751f};
constexpr float high_band[4] = {2.25073f, -0.90587f, -3.88909f, 1.13001f};
// These are samples[2] to samples[7]. Four band values give back only three pairs, because each
// pair needs two neighbouring band values.
constexpr float rebuilt[6] = {4, 1, 5, 9, 2, 6};
// Down a column of equal samples the low-pass filters add up to sqrt 2, the high-pass
// ones to 0, so a plane of equal rows carries the one-dimensional transform in its
// horizontal bands, scaled by sqrt 2.
const float root2 = std::sqrt(2.0f);

struct dwt_tools {
    kit::dwt_state_ptr state;
    kit::block_ptr buffer;
};

// A refused state leaves the buffer null as well, so callers assert both before they dereference
// the state.
dwt_tools tools_for(const float* low, const float* high)
{
    dwt_tools t{kit::dwt_state_create(low, 4, 2, high, 4, 2), nullptr};
    if (t.state)
        t.buffer = kit::alloc_block(kit::dwt_buffer_size(*t.state));
    return t;
}

TEST(OneLevelDwt, ForwardOfEqualRowsGivesTheKnownSequenceInTheHorizontalBands)
{
    constexpr int m = 2;
    // Two output rows need four input rows plus one before and one after, six in all.
    test_plane src(12, 2 * m + 2);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < 12; ++x)
            src.at(x, y) = samples[x];
    test_plane ll(4, m), hl(4, m), lh(4, m), hh(4, m);
    const dwt_tools t = tools_for(wavelet_fwd_low, wavelet_fwd_high);
    ASSERT_TRUE(t.state && t.buffer);

    // The area starts at (1, 1), so that the sample before it in each direction is still inside
    // src.
    kit::dwt_forward(&src.at(1, 1), src.step(), ll.origin(), ll.step(), hl.origin(), hl.step(), lh.origin(),
                     lh.step(), hh.origin(), hh.step(), 4, m, *t.state, t.buffer.get());

    for (int y = 0; y < m; ++y)
        for (int c = 0; c < 4; ++c) {
            // Dividing by root2 takes out the gain of the column filter. lh holds the horizontal
            // high-pass result; hl and hh are high-passed down the columns, where equal rows
            // cancel to 0.
            EXPECT_NEAR(ll.at(c, y) / root2, low_band[c], 2e-5) << c;
            EXPECT_NEAR(lh.at(c, y) / root2, high_band[c], 2e-5) << c;
            EXPECT_NEAR(hl.at(c, y), 0.0f, 1e-5) << c;
            EXPECT_NEAR(hh.at(c, y), 0.0f, 1e-5) << c;
        }
}

TEST(OneLevelDwt, InverseOfTheKnownBandsGivesBackTheSamples)
{
    constexpr int m = 2;
    // The inverse for 3 x m reads a fourth column and one more row, so the bands are 4 x (m + 1).
    // hl and hh are not filled: the test counts on them starting at zero, as equal rows have no
    // vertical high-pass part.
    test_plane ll(4, m + 1), hl(4, m + 1), lh(4, m + 1), hh(4, m + 1);
    for (int y = 0; y <= m; ++y)
        for (int c = 0; c < 4; ++c) {
            ll.at(c, y) = low_band[c] * root2;
            lh.at(c, y) = high_band[c] * root2;
        }
    test_plane out(6, 2 * m);
    const dwt_tools t = tools_for(wavelet_inv_low, wavelet_inv_high);
    ASSERT_TRUE(t.state && t.buffer);

    kit::dwt_inverse(ll.origin(), ll.step(), hl.origin(), hl.step(), lh.origin(), lh.step(), hh.origin(), hh.step(),
                     3, m, out.origin(), out.step(), *t.state, t.buffer.get());

    // The band constants are rounded to five decimals, so the samples come back only
    // approximately.
    for (int y = 0; y < 2 * m; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_NEAR(out.at(x, y), rebuilt[x], 1e-4) << x << ", " << y;
}

// A NaN poisons every sum that reads it, so NaN all around the area shows what is read.
TEST(OneLevelDwt, TransformsReadAndWriteExactlyTheirAreas)
{
    std::mt19937 random(9);
    const dwt_tools fwd = tools_for(wavelet_fwd_low, wavelet_fwd_high);
    const dwt_tools inv = tools_for(wavelet_inv_low, wavelet_inv_high);
    ASSERT_TRUE(fwd.state && fwd.buffer && inv.state && inv.buffer);
    const struct {
        int width, height;
    } sizes[] = {{5, 3}, {300, 2}};
    for (const auto& size : sizes) {
        const int n = size.width, m = size.height;
        test_plane src(2 * n + 4, 2 * m + 4, {2});
        src.fill(nan_f);
        for (int y = -1; y <= 2 * m; ++y)
            for (int x = -1; x <= 2 * n; ++x)
                src.at(x + 1, y + 1) = std::uniform_real_distribution<float>(0.0f, 4095.0f)(random);
        // Four tiles with a column and a row of NaN between them.
        const int tw = n + 2, th = m + 2;
        test_plane band(2 * tw, 2 * th, {2});
        band.fill(nan_f);
        kit::dwt_forward(&src.at(1, 1), src.step(), band.origin(), band.step(), &band.at(tw, 0), band.step(),
                         &band.at(0, th), band.step(), &band.at(tw, th), band.step(), n, m, *fwd.state,
                         fwd.buffer.get());
        for (int y = 0; y < band.height(); ++y)
            for (int x = 0; x < band.width(); ++x) {
                const bool written = x % tw < n && y % th < m;
                EXPECT_EQ(!std::isnan(band.at(x, y)), written) << n << " x " << m << " at " << x << ", " << y;
            }

        // The inverse reads one column and one row after each band.
        for (int y = 0; y < band.height(); ++y)
            for (int x = 0; x < band.width(); ++x)
                if (x % tw <= n && y % th <= m)
                    band.at(x, y) = std::uniform_real_distribution<float>(-4095.0f, 4095.0f)(random);
        test_plane out(2 * n + 2, 2 * m + 2, {2});
        out.fill(nan_f);
        kit::dwt_inverse(band.origin(), band.step(), &band.at(tw, 0), band.step(), &band.at(0, th), band.step(),
                         &band.at(tw, th), band.step(), n, m, &out.at(1, 1), out.step(), *inv.state,
                         inv.buffer.get());
        for (int y = -2; y < out.height() + 2; ++y)
            for (int x = -2; x < out.width() + 2; ++x) {
                const bool written = x >= 1 && x <= 2 * n && y >= 1 && y <= 2 * m;
                EXPECT_EQ(!std::isnan(out.at(x, y)), written) << n << " x " << m << " at " << x << ", " << y;
            }
    }
}

TEST(OneLevelDwt, BandsOfNoSizeWriteNothing)
{
    const dwt_tools t = tools_for(wavelet_fwd_low, wavelet_fwd_high);
    ASSERT_TRUE(t.state && t.buffer);
    const struct {
        int width, height;
    } sizes[] = {{0, 3}, {3, 0}, {-1, 2}, {2, -1}};
    for (const auto& size : sizes) {
        test_plane src(12, 12, {2}), band(12, 12, {2});
        src.fill(1.0f);
        band.fill(7.0f);
        const test_plane untouched = band;
        kit::dwt_forward(src.origin(), src.step(), band.origin(), band.step(), band.origin(), band.step(),
                         band.origin(), band.step(), band.origin(), band.step(), size.width, size.height, *t.state,
                         t.buffer.get());
        kit::dwt_inverse(src.origin(), src.step(), src.origin(), src.step(), src.origin(), src.step(), src.origin(),
                         src.step(), size.width, size.height, band.origin(), band.step(), *t.state,
                         t.buffer.get());
        EXPECT_TRUE(band.same_bits(untouched)) << size.width << " x " << size.height;
    }
}

// Each row departs from the accepted 4, 2, 4, 2 in exactly one value, so each of the four checks
// has to refuse by itself; the last row, for example, differs only in the high-pass anchor.
TEST(OneLevelDwt, StateRefusesAnyOtherFilterShape)
{
    const struct {
        int low_length, low_anchor, high_length, high_anchor;
    } shapes[] = {{2, 2, 4, 2}, {4, 1, 4, 2}, {4, 2, 6, 2}, {4, 2, 4, 3}};
    for (const auto& s : shapes)
        EXPECT_FALSE(kit::dwt_state_create(wavelet_fwd_low, s.low_length, s.low_anchor, wavelet_fwd_high,
                                           s.high_length, s.high_anchor));
}

}  // namespace
