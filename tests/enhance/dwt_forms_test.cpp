// Every processor form of the one-level transforms against the plain form, bit for bit.
#include "kit/dwt.h"
#include "tables.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

// Band sizes: every tail length of the vector forms, and strips that end early.
const struct {
    int width, height;
} band_sizes[] = {{1, 1}, {2, 3}, {3, 2}, {4, 1}, {5, 2}, {6, 1}, {7, 3}, {8, 2}, {9, 1},
                  {15, 2}, {16, 1}, {17, 3}, {31, 1}, {255, 2}, {256, 1}, {257, 2}, {300, 3}, {515, 1}};

struct bands {
    bands(int width, int height, int padding)
        : ll(width, height, {1, padding}), hl(width, height, {1, padding + 1}), lh(width, height, {1, padding + 2}),
          hh(width, height, {1, padding + 3})
    {
    }
    bool same_bits(const bands& o) const
    {
        return ll.same_bits(o.ll) && hl.same_bits(o.hl) && lh.same_bits(o.lh) && hh.same_bits(o.hh);
    }
    test_plane ll, hl, lh, hh;
};

// The transforms of one level with their state and work buffer.
class DwtForms : public LevelForms {
protected:
    // The band size comes from out.ll. The transform also reads one sample before and one after
    // the 2 * width by 2 * height area, so src needs two more columns and rows than that, and the
    // area starts at (1, 1).
    void forward(const kit::forms& f, const test_plane& src, bands& out) const
    {
        f.dwt_forward(&src.at(1, 1), src.step(), out.ll.origin(), out.ll.step(), out.hl.origin(), out.hl.step(),
                      out.lh.origin(), out.lh.step(), out.hh.origin(), out.hh.step(), out.ll.width(),
                      out.ll.height(), *state, buffer.get());
    }
    // The band size is half of out, not the size of in: each input band must have one column and
    // one row more, because the inverse reads them.
    void inverse(const kit::forms& f, const bands& in, test_plane& out) const
    {
        f.dwt_inverse(in.ll.origin(), in.ll.step(), in.hl.origin(), in.hl.step(), in.lh.origin(), in.lh.step(),
                      in.hh.origin(), in.hh.step(), out.width() / 2, out.height() / 2, out.origin(), out.step(),
                      *state, buffer.get());
    }

    const kit::dwt_state_ptr state = kit::dwt_state_create(wavelet_fwd_low, 4, 2, wavelet_fwd_high, 4, 2);
    const kit::block_ptr buffer = kit::alloc_block(kit::dwt_buffer_size(*state));
};

TEST_P(DwtForms, MatchesThePlainFormBitForBit)
{
    std::mt19937 random(7);
    for (const auto& size : band_sizes) {
        const int w = size.width, h = size.height;
        test_plane src(2 * w + 2, 2 * h + 2, {0, 5});
        src.fill_random(random, -4095.0f, 4095.0f);
        bands coef(w + 1, h + 1, 2);
        for (test_plane* p : {&coef.ll, &coef.hl, &coef.lh, &coef.hh})
            p->fill_random(random, -4095.0f, 4095.0f);

        bands plain_bands(w, h, 3), form_bands(w, h, 3);
        test_plane plain_out(2 * w, 2 * h, {1, 7}), form_out(2 * w, 2 * h, {1, 7});
        forward(plain, src, plain_bands);
        inverse(plain, coef, plain_out);
        forward(fast, src, form_bands);
        inverse(fast, coef, form_out);
        EXPECT_TRUE(form_bands.same_bits(plain_bands)) << "forward " << w << " x " << h;
        EXPECT_TRUE(form_out.same_bits(plain_out)) << "inverse " << w << " x " << h;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, DwtForms, fast_levels(), level_name);

// Every output position is computed by the same operations in the same order, lanes,
// tails and strip edges alike.
// The plain form too.
class DwtEveryForm : public DwtForms {};

TEST_P(DwtEveryForm, FlatInputGivesExactlyFlatOutput)
{
    constexpr int w = 300, h = 3;
    test_plane src(2 * w + 2, 2 * h + 2);
    src.fill(1234.5f);
    bands coef(w + 1, h + 1, 0);
    coef.ll.fill(1000.25f);
    coef.hl.fill(-7.5f);
    coef.lh.fill(3.75f);
    coef.hh.fill(0.125f);
    const auto flat = [](const test_plane& p) {
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                if (std::memcmp(&p.at(x, y), &p.at(0, 0), sizeof(float)) != 0)
                    return false;
        return true;
    };
    bands out(w, h, 0);
    forward(fast, src, out);
    EXPECT_TRUE(flat(out.ll) && flat(out.hl) && flat(out.lh) && flat(out.hh));
    // The even and the odd phases have taps of their own, so each is flat by itself.
    test_plane rebuilt(2 * w, 2 * h);
    inverse(fast, coef, rebuilt);
    for (int py = 0; py < 2; ++py)
        for (int px = 0; px < 2; ++px)
            for (int y = py; y < 2 * h; y += 2)
                for (int x = px; x < 2 * w; x += 2)
                    ASSERT_EQ(std::memcmp(&rebuilt.at(x, y), &rebuilt.at(px, py), sizeof(float)), 0)
                        << "at " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Levels, DwtEveryForm, every_level(), level_name);

}  // namespace
