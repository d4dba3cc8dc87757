// Native benchmarks of kyrlift beside its peers, on the same data and one thread: whole
// filter calls against OpenCV's CLAHE, and the kit's operations on the pipeline's plane
// sizes against OpenCV's morphology and median filter or one memcpy of the plane.
// bench/run.sh turns the results into ratios.
#include "median_levels.h"
#include "tables.h"
#include "test_image.h"

#include "kit/arith.h"
#include "kit/convert.h"
#include "kit/dispatch.h"
#include "kit/dwt.h"
#include "kit/median.h"
#include "kit/memory.h"
#include "kit/mirror.h"
#include "kit/rank_filter.h"
#include "kit/scratch_loan.h"
#include "kit/statistics.h"
#include "kit/threshold.h"

#include <benchmark/benchmark.h>
#include <kyrlift.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

// The window of a 1024 x 1024 ROI is 1104 x 1104 samples, its subband regions 276 x 276;
// the morphology goal is stated for a 1110 x 1110 plane.
constexpr int window_size = 1104;
constexpr int region_size = window_size / 4;
constexpr int morphology_size = 1110;

// Built on the first call and then shared. filter_call and clahe both reach it before their timed
// loops, so its cost is not measured.
const std::vector<std::uint16_t>& image()
{
    static const auto pixels = bench::test_image(bench::image_size, bench::image_size);
    return pixels;
}

// A float plane with the context's kind of row step, filled with magnitude-like values.
struct float_plane {
    int size;
    // In bytes, rounded up to a multiple of 64: 276 floats take 1104 bytes and get 1152, so a row
    // holds 288 floats. It must stay declared before mat, whose column count is computed from it.
    int step;
    cv::Mat mat;

    explicit float_plane(int size_) : size(size_), step((size_ * 4 + 63) / 64 * 64), mat(size_, step / 4, CV_32F)
    {
        std::mt19937 rng(7);
        std::exponential_distribution<float> magnitude(1.0f / 40.0f);
        // The padding columns are filled too, and planes used only for output have their pages
        // touched before timing starts.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < step / 4; ++x)
                mat.at<float>(y, x) = magnitude(rng);
    }
    float* data() { return mat.ptr<float>(); }
    // Shares the samples without copying and leaves the padding out: 1110 of 1120 columns for the
    // morphology size.
    cv::Mat view() { return mat(cv::Rect(0, 0, size, size)); }
};

cv::Mat levels_plane(int size)
{
    // The vector is a temporary, so its samples are copied (true). The copy is one column of size
    // * size values, which reshape turns into size rows without moving them.
    return cv::Mat(bench::median_levels(size), true).reshape(1, size);
}

void items(benchmark::State& state, double per_iteration)
{
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * per_iteration));
}

// --- whole calls -------------------------------------------------------------------------

void filter_call(benchmark::State& state)
{
    const int preset = static_cast<int>(state.range(0));
    const int roi = static_cast<int>(state.range(1));
    enh_context* context = nullptr;
    KYR_ENH_alloc(roi, roi, &context);
    // Frees through the address of context, as the exported function takes it. Declared after
    // context, so it is destroyed while that variable still exists.
    std::unique_ptr<enh_context*, void (*)(enh_context**)> owner(&context, [](enh_context** c) { KYR_ENH_free(c); });
    std::vector<std::uint16_t> out(static_cast<std::size_t>(roi) * roi);
    // Centres the ROI: side 1024 leaves (2304 - 1024) / 2 = 640 samples on either side. The row
    // steps passed below are in bytes, two per sample.
    const int origin = (bench::image_size - roi) / 2;
    auto call = [&] {
        return KYR_ENH_filter(context, 0, preset, image().data(), bench::image_size, bench::image_size,
                              2 * bench::image_size, 12, origin, origin, roi, roi, out.data(), 2 * roi);
    };
    call();  // the first call touches the context's fresh pages
    for (auto _ : state)
        benchmark::DoNotOptimize(call());
    items(state, double(roi) * roi);
}
BENCHMARK(filter_call)->ArgsProduct({{0, 1, 2}, {256, 1024, 2048}})->Unit(benchmark::kMillisecond);

void clahe(benchmark::State& state)
{
    const int roi = static_cast<int>(state.range(0));
    const int origin = (bench::image_size - roi) / 2;
    const cv::Mat whole(bench::image_size, bench::image_size, CV_16U, const_cast<std::uint16_t*>(image().data()));
    const cv::Mat src = whole(cv::Rect(origin, origin, roi, roi)).clone();
    // Allocated by the first apply and reused afterwards, since size and type stay the same.
    cv::Mat dst;
    const auto equaliser = cv::createCLAHE(2.0, cv::Size(8, 8));
    for (auto _ : state)
        equaliser->apply(src, dst);
    items(state, double(roi) * roi);
}
BENCHMARK(clahe)->Arg(256)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);

// --- rank filters ------------------------------------------------------------------------

// Kit: the whole plane is readable, so the output is (size - mask + 1)^2 samples. One
// extreme alone has only its plain form, the reference for the forms of both in one call.
template <bool largest>
void kit_rank_plain(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0)), mask = static_cast<int>(state.range(1));
    float_plane src(size), dst(size);
    // A window takes 7 samples before its position, so outputs start at row and column 7. Size 276
    // with mask 15 gives 262 per side; the last, at 268, reads up to 275, the plane's last sample.
    const int out = size - mask + 1, anchor = 7;
    const float* first = src.data() + anchor * (src.step / 4) + anchor;
    for (auto _ : state) {
        if (largest)
            kit::plain::max_filter(first, src.step, dst.data(), dst.step, out, out, mask, mask, anchor, anchor);
        else
            kit::plain::min_filter(first, src.step, dst.data(), dst.step, out, out, mask, mask, anchor, anchor);
        // Makes the compiler treat the written plane as observed, so the stores cannot be dropped.
        benchmark::ClobberMemory();
    }
    items(state, double(out) * out);
}
BENCHMARK_TEMPLATE(kit_rank_plain, true)->Args({region_size, 15})->Iterations(3);
BENCHMARK_TEMPLATE(kit_rank_plain, false)->Args({region_size, 15})->Iterations(3);

// Both extremes of the same plane in one call, as the gain algorithms take them.
void kit_max_min(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0)), mask = static_cast<int>(state.range(1));
    float_plane src(size), high(size), low(size);
    // With the even mask 16 a window reaches 7 samples back and 8 ahead: size 1110 gives 1095
    // outputs per side, the last at 1101 reading up to 1109.
    const int out = size - mask + 1, anchor = 7;
    const float* first = src.data() + anchor * (src.step / 4) + anchor;
    for (auto _ : state) {
        kit::max_min_filter(first, src.step, high.data(), high.step, low.data(), low.step, out, out, mask, mask,
                            anchor, anchor);
        benchmark::ClobberMemory();
    }
    items(state, double(out) * out);
}
BENCHMARK(kit_max_min)->Args({morphology_size, 16})->Args({region_size, 15});

template <bool largest>
void opencv_rank(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0)), mask = static_cast<int>(state.range(1));
    float_plane src(size);
    cv::Mat dst;
    // The anchor is given here and in the calls below because OpenCV's default for a kernel 16
    // wide is 8, not the 7 of the kit's windows.
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(mask, mask), cv::Point(7, 7));
    const cv::Mat in = src.view();
    for (auto _ : state) {
        if (largest)
            cv::dilate(in, dst, kernel, cv::Point(7, 7));
        else
            cv::erode(in, dst, kernel, cv::Point(7, 7));
    }
    // OpenCV yields a value at each position, borders included, so the count is size * size and
    // not the kit's smaller output.
    items(state, double(size) * size);
}
BENCHMARK_TEMPLATE(opencv_rank, true)->Args({morphology_size, 16})->Args({region_size, 15});
BENCHMARK_TEMPLATE(opencv_rank, false)->Args({morphology_size, 16})->Args({region_size, 15});

// --- median ------------------------------------------------------------------------------

void kit_median(benchmark::State& state, const kit::forms& forms)
{
    const cv::Mat levels = levels_plane(region_size);
    cv::Mat dst(region_size, region_size, CV_16U);
    // 276 - 15 = 261 outputs per side, one fewer than would fit, as the median gain algorithm
    // counts them: the last window, centred at 267, ends at 274, short of the last column, 275.
    const int out = region_size - 15;
    const auto* first = levels.ptr<std::uint16_t>(7) + 7;
    for (auto _ : state) {
        forms.median_u16(first, static_cast<int>(levels.step), dst.ptr<std::uint16_t>(), static_cast<int>(dst.step),
                         out, out, 15, 15, 7, 7);
        benchmark::ClobberMemory();
    }
    items(state, double(out) * out);
}
void kit_median_active(benchmark::State& state) { kit_median(state, kit::active()); }
void kit_median_plain(benchmark::State& state)
{
    // Static, because the library may enter this function several times; the forms are looked up
    // once and outlive the reference passed on.
    static const kit::forms plain = kit::forms_for(kit::isa::plain);
    kit_median(state, plain);
}
BENCHMARK(kit_median_active)->Unit(benchmark::kMillisecond);
BENCHMARK(kit_median_plain)->Unit(benchmark::kMillisecond)->Iterations(3);

void opencv_median_8u(benchmark::State& state)
{
    cv::Mat levels;
    // medianBlur takes only 8-bit samples for apertures above 5, so levels are divided by 256 and
    // rounded: 2500 becomes 10, and 65535 saturates to 255.
    levels_plane(region_size).convertTo(levels, CV_8U, 1.0 / 256.0);
    cv::Mat dst;
    for (auto _ : state)
        cv::medianBlur(levels, dst, 15);
    items(state, double(region_size) * region_size);
}
BENCHMARK(opencv_median_8u)->Unit(benchmark::kMillisecond);

// --- one-level transforms -----------------------------------------------------------------

// One level on width x height bands, as the pipeline runs them: level 1 of the 1104 x 1104
// window has 551-column bands, level 2 275, both in bands of 16 rows; 551 x 551 is level 1
// of the whole window in one call. Items are source (forward) or output (inverse) samples.
template <bool forward>
void kit_dwt(benchmark::State& state, const kit::forms& forms)
{
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const kit::dwt_state_ptr dwt = forward ? kit::dwt_state_create(wavelet_fwd_low, 4, 2, wavelet_fwd_high, 4, 2)
                                           : kit::dwt_state_create(wavelet_inv_low, 4, 2, wavelet_inv_high, 4, 2);
    const kit::block_ptr buffer = kit::alloc_block(kit::dwt_buffer_size(*dwt));
    // Both planes are squares of side 2 * w + 2, which suffices only while h is at most w, since
    // the bands need 2 * (h + 1) rows. For 551 x 551 that is 1104, the full height.
    float_plane samples(2 * w + 2), coef(2 * w + 2);
    const int step = coef.step;
    float* const ll = coef.data();
    // The four bands form a 2 x 2 grid, each with a spare column and row. For 551 x 16 the
    // right-hand bands start at column 552, and lh starts 17 rows down.
    float* const lh = ll + std::size_t(h + 1) * (step / 4);
    for (auto _ : state) {
        if (forward)
            forms.dwt_forward(samples.data() + samples.step / 4 + 1, samples.step, ll, step, ll + w + 1, step, lh,
                              step, lh + w + 1, step, w, h, *dwt, buffer.get());
        else
            forms.dwt_inverse(ll, step, ll + w + 1, step, lh, step, lh + w + 1, step, w, h, samples.data(),
                              samples.step, *dwt, buffer.get());
        benchmark::ClobberMemory();
    }
    // Four bands of w x h stand for 2w x 2h samples: 551 x 16 counts 35264.
    items(state, 4.0 * w * h);
}
template <bool forward>
void kit_dwt_active(benchmark::State& state)
{
    kit_dwt<forward>(state, kit::active());
}
template <bool forward>
void kit_dwt_sse2(benchmark::State& state)
{
    static const kit::forms sse2 = kit::forms_for(kit::isa::sse2);
    kit_dwt<forward>(state, sse2);
}
BENCHMARK_TEMPLATE(kit_dwt_active, true)->Args({551, 16})->Args({275, 16})->Args({551, 551});
BENCHMARK_TEMPLATE(kit_dwt_active, false)->Args({551, 16})->Args({275, 16})->Args({551, 551});
BENCHMARK_TEMPLATE(kit_dwt_sse2, true)->Args({551, 16})->Args({275, 16})->Args({551, 551});
BENCHMARK_TEMPLATE(kit_dwt_sse2, false)->Args({551, 16})->Args({275, 16})->Args({551, 551});

// --- sample-wise operations on a window-sized plane ---------------------------------------

template <typename Op>
void plane_op(benchmark::State& state, Op op)
{
    float_plane a(window_size), b(window_size);
    // Has twice as many 16-bit columns as a has floats per row, so its step in bytes equals
    // a.step. The operations rely on that when they pass a.step for s.
    cv::Mat samples(window_size, a.step / 2, CV_16U, cv::Scalar(1234));
    for (auto _ : state) {
        op(a, b, samples.ptr<std::uint16_t>());
        benchmark::ClobberMemory();
    }
    items(state, double(window_size) * window_size);
}

// Defines and registers one benchmark. The operation uses a, b, s and n by name and may be several
// statements, as in min_max; the casts to void avoid unused warnings where it leaves b or s alone.
#define KIT_PLANE_OP(name, ...)                                                                                   \
    void name(benchmark::State& state)                                                                             \
    {                                                                                                              \
        plane_op(state, [](float_plane& a, float_plane& b, std::uint16_t* s) {                                     \
            const int n = a.size;                                                                                  \
            (void)b;                                                                                               \
            (void)s;                                                                                               \
            __VA_ARGS__;                                                                                           \
        });                                                                                                        \
    }                                                                                                              \
    BENCHMARK(name);

// The copy covers step * n bytes, here 4416 * 1104, where the step has no padding. Further down,
// threshold works in place, so later iterations find values already clipped, and min_max fills no
// plane, so its results go through DoNotOptimize to keep the scan from being removed.
KIT_PLANE_OP(memcpy_plane, std::memcpy(b.data(), a.data(), std::size_t(a.step) * n))
KIT_PLANE_OP(convert_u16_f32, kit::convert_u16_f32(s, a.step, b.data(), b.step, n, n))
KIT_PLANE_OP(convert_f32_u16, kit::convert_f32_u16(a.data(), a.step, s, a.step, n, n))
KIT_PLANE_OP(mirror_vertical, kit::mirror(a.data(), a.step, b.data(), b.step, n, n, kit::axis::vertical))
KIT_PLANE_OP(mirror_horizontal, kit::mirror(a.data(), a.step, b.data(), b.step, n, n, kit::axis::horizontal))
KIT_PLANE_OP(threshold, kit::threshold(a.data(), a.step, n, n, 0.0f, 0.0f, 4095.0f, 4095.0f))
KIT_PLANE_OP(abs_f32, kit::abs_f32(a.data(), a.step, b.data(), b.step, n, n))
KIT_PLANE_OP(quantise_u16, kit::quantise_u16(a.data(), a.step, -1.0f, 16.0f, b.data(), b.step, s, a.step, n, n))
KIT_PLANE_OP(dequantise_u16, kit::dequantise_u16(s, a.step, 0.0625f, 1.0f, b.data(), b.step, n, n))
KIT_PLANE_OP(min_max, float lo = 0; float hi = 0; kit::min_max(a.data(), a.step, n, n, &lo, &hi);
             benchmark::DoNotOptimize(lo + hi))

}  // namespace

int main(int argc, char** argv)
{
    cv::setNumThreads(1);
    // Done before the benchmarks run, since those that time the forms in use read kit::active()
    // when they are entered.
    kit::select_processor_forms();
    // The kit's operations work in lent memory, as in a filter call.
    const std::size_t bytes =
        std::max(kit::median_scratch_bytes(region_size, region_size, 15, 15), kit::max_min_filter_scratch_bytes);
    // One block, large enough for whichever operation needs more. Declared before the loan, it is
    // freed after the loan has ended, and both outlast the runs. A median benchmark on a larger
    // region or mask needs a larger size here.
    const kit::block_ptr scratch = kit::alloc_block(bytes);
    const kit::scratch_loan loan(scratch.get(), bytes);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
