// Every processor form of the gain steps against the plain form, bit for bit: rows of every
// tail length and alignment, in place and into a separate row whose spare samples must
// stay untouched, with the positions that the gain steps treat specially mixed among
// ordinary ones.
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Spare samples around every row, which must not change; as the count changes, the rows
// start at every alignment.
constexpr float spare = -7.0f;

struct row : test_plane {
    explicit row(int count) : test_plane(count, 1, spare, spare, {3, 6}) {}
    float* at() { return origin(); }
};

// One row of every plane that the gain steps read.
struct gain_rows {
    explicit gain_rows(int count) : v(count), c(count), mn(count), md(count), mx(count) {}
    row v, c, mn, md, mx;
};

// What a position of a row is made of.
enum class kind {
    ordinary,
    flat,              // mx == mn
    median_at_min,     // md == mn
    median_at_max,     // md == mx
    at_median,         // c == md
    at_min,            // c == mn
    at_max,            // c == mx
    special_statistic, // a NaN or infinity in mn, md or mx
    special_value,     // v a NaN, an infinity or a zero
    any_bits,          // mn, md, mx as any 32-bit pattern, as at border positions
    kind_count
};

class GainScaleForms : public LevelForms {
protected:
    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng); }
    // NaNs of both signs and with a payload, so that the lanes must pass on the same one.
    float special()
    {
        static const float values[] = {nan_f, -nan_f, float_of(0x7FC12345u), inf_f, -inf_f, 0.0f, -0.0f, 1e-40f};
        return values[rng() % (sizeof(values) / sizeof(values[0]))];
    }

    void fill_position(gain_rows& r, int x)
    {
        float mn = uniform(0.0f, 100.0f);
        float mx = mn + uniform(0.001f, 100.0f);
        float md = uniform(mn, mx);
        float v = uniform(mn, mx) * (rng() % 2 ? 1.0f : -1.0f);
        switch (static_cast<kind>(rng() % static_cast<unsigned>(kind::kind_count))) {
        case kind::ordinary: break;
        case kind::flat: mx = mn; break;
        case kind::median_at_min: md = mn; break;
        case kind::median_at_max: md = mx; break;
        case kind::at_median: v = rng() % 2 ? md : -md; break;
        case kind::at_min: v = mn; break;
        case kind::at_max: v = -mx; break;
        case kind::special_statistic: {
            float* const statistics[] = {&mn, &md, &mx};
            *statistics[rng() % 3] = special();
            break;
        }
        case kind::special_value: v = special(); break;
        case kind::any_bits:
            mn = float_of(static_cast<std::uint32_t>(rng()));
            md = float_of(static_cast<std::uint32_t>(rng()));
            mx = float_of(static_cast<std::uint32_t>(rng()));
            break;
        case kind::kind_count: break;
        }
        r.v.at()[x] = v;
        r.c.at()[x] = float_of(bits_of(v) & 0x7FFFFFFFu);
        r.mn.at()[x] = mn;
        r.md.at()[x] = md;
        r.mx.at()[x] = mx;
    }

    gain_rows random_rows(int count)
    {
        gain_rows r(count);
        for (int x = 0; x < count; ++x)
            fill_position(r, x);
        return r;
    }

    // Every tail length of four and eight lanes, several whole lanes, and a long row.
    static std::vector<int> counts()
    {
        std::vector<int> all;
        for (int count = 0; count <= 40; ++count)
            all.push_back(count);
        all.push_back(541);
        return all;
    }

    std::mt19937 rng{20261221};
};

// Where two NaNs meet in a product, x86 passes on the first operand's, and the compiler
// orders a product's operands as it likes, in the plain form as in the lanes: which NaN
// comes out is no part of the result. Every other value must agree bit for bit.
bool same_result(float a, float b)
{
    return bits_of(a) == bits_of(b) || (std::isnan(a) && std::isnan(b));
}

// Both results, the spare samples included; names the first differing stored value.
void expect_same_results(const row& by_plain, const row& by_fast, const std::string& what)
{
    const std::vector<float>& a = by_plain.storage();
    const std::vector<float>& b = by_fast.storage();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!same_result(a[i], b[i])) {
            ADD_FAILURE() << what << ": stored value " << i << " is " << std::hex << bits_of(b[i]) << ", plain "
                          << bits_of(a[i]);
            return;
        }
}

INSTANTIATE_TEST_SUITE_P(Levels, GainScaleForms, fast_levels(), level_name);

// Gains of the tables (0.725 rising by 0.675), one falling, and one of zero span.
TEST_P(GainScaleForms, ScaleBetweenMatchesPlain)
{
    const struct {
        float min_gain, gain_span;
    } gains[] = {{0.725f, 0.675f}, {1.3f, -0.4f}, {1.0f, 0.0f}};
    for (const auto g : gains)
        for (const int count : counts()) {
            gain_rows in = random_rows(count);
            const std::string what = "count " + std::to_string(count) + ", span " + std::to_string(g.gain_span);
            row out_plain(count), out_fast(count);
            plain.scale_between(in.v.at(), in.c.at(), in.mn.at(), in.mx.at(), out_plain.at(), count, g.min_gain,
                                g.gain_span);
            fast.scale_between(in.v.at(), in.c.at(), in.mn.at(), in.mx.at(), out_fast.at(), count, g.min_gain,
                               g.gain_span);
            expect_same_results(out_plain, out_fast, what);

            gain_rows in_place = in;
            plain.scale_between(in.v.at(), in.c.at(), in.mn.at(), in.mx.at(), in.v.at(), count, g.min_gain,
                                g.gain_span);
            fast.scale_between(in_place.v.at(), in_place.c.at(), in_place.mn.at(), in_place.mx.at(),
                               in_place.v.at(), count, g.min_gain, g.gain_span);
            expect_same_results(in.v, in_place.v, what + ", in place");
        }
}

// Gains of the tables (0.95, 1.0 and 1.2 at minimum, median and maximum), and steps of zero.
TEST_P(GainScaleForms, ScaleAroundMedianMatchesPlain)
{
    const struct {
        float median_gain, min_step, max_step;
    } gains[] = {{1.0f, -0.05f, 0.2f}, {1.1f, 0.3f, -0.6f}, {1.0f, 0.0f, 0.0f}};
    for (const auto g : gains)
        for (const int count : counts()) {
            gain_rows in = random_rows(count);
            const std::string what = "count " + std::to_string(count) + ", steps " + std::to_string(g.min_step) +
                                     " " + std::to_string(g.max_step);
            row out_plain(count), out_fast(count);
            plain.scale_around_median(in.v.at(), in.c.at(), in.mn.at(), in.md.at(), in.mx.at(), out_plain.at(), count,
                                      g.median_gain, g.min_step, g.max_step);
            fast.scale_around_median(in.v.at(), in.c.at(), in.mn.at(), in.md.at(), in.mx.at(), out_fast.at(), count,
                                     g.median_gain, g.min_step, g.max_step);
            expect_same_results(out_plain, out_fast, what);

            gain_rows in_place = in;
            plain.scale_around_median(in.v.at(), in.c.at(), in.mn.at(), in.md.at(), in.mx.at(), in.v.at(), count,
                                      g.median_gain, g.min_step, g.max_step);
            fast.scale_around_median(in_place.v.at(), in_place.c.at(), in_place.mn.at(), in_place.md.at(),
                                     in_place.mx.at(), in_place.v.at(), count, g.median_gain, g.min_step,
                                     g.max_step);
            expect_same_results(in.v, in_place.v, what + ", in place");
        }
}

}  // namespace
