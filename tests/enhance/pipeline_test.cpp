// A request's output depends on its arguments alone, whatever the context's planes held.
#include "context.h"
#include "gain_min_max.h"
#include "gain_min_median_max.h"
#include "kit/dispatch.h"
#include "pipeline.h"
#include "plane.h"
#include "roi_output.h"
#include "status.h"
#include "tables.h"
#include "test_support.h"
#include "wavelet.h"
#include "window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

using owned_context = context_owner<enh_alloc_context, enh_free_context>;

// Filters one region of a 12-bit image into a tightly packed result. Image steps are in bytes,
// hence width * 2 and w * 2 for 16-bit samples.
std::vector<std::uint16_t> run(enh_context* context, int preset, int variant, const std::vector<std::uint16_t>& src,
                               int width, int height, int x, int y, int w, int h)
{
    // One offset selects the row for this preset and variant in all three gain tables.
    const int row = enh_gain_row_start(preset, variant);
    std::vector<std::uint16_t> dst(std::size_t(w) * h);
    EXPECT_EQ(enh_process_region(context, preset_algorithm[preset], src.data(), width, height, width * 2, 12, x, y, w,
                                 h, gain_at_max + row, gain_at_median + row, gain_at_min + row, dst.data(), w * 2),
              enh_ok);
    return dst;
}

// Random words: finite values, infinities and NaNs alike.
void fill_with_random_bits(enh_context& context, std::uint32_t seed)
{
    // A fixed seed makes the noise the same from run to run.
    std::mt19937 random(seed);
    auto* block = static_cast<unsigned char*>(context.block);
    // Covers five planes of step bytes by maximum height plus margin rows; it must match the
    // layout of the context's block, or the fill would miss planes or run past them.
    const std::size_t size = std::size_t(context.step) * 5 * (context.max_height + enh_plane_margin);
    for (std::size_t i = 0; i + 4 <= size; i += 4) {
        const std::uint32_t word = random();
        std::memcpy(block + i, &word, 4);
    }
}

TEST(Pipeline, OutputIgnoresWhateverThePlanesHeld)
{
    const int width = 170, height = 150;
    std::vector<std::uint16_t> src(std::size_t(width) * height);
    std::mt19937 random(3);
    for (auto& s : src)
        s = std::uint16_t(random() & 0xFFF);
    struct roi {
        int x, y, w, h;
    };
    const roi rois[] = {{0, 0, 90, 70}, {33, 17, 61, 53}, {width - 1, height - 1, 1, 1}, {80, 79, 90, 71}};
    for (int preset = 0; preset < enh_preset_count; ++preset)
        for (int variant = 0; variant < enh_variant_count; ++variant)
            for (const roi& r : rois) {
                owned_context fresh(90, 71);
                owned_context dirty(90, 71);
                fill_with_random_bits(*dirty.get(), std::uint32_t(preset * 10 + variant));
                EXPECT_EQ(run(fresh.get(), preset, variant, src, width, height, r.x, r.y, r.w, r.h),
                          run(dirty.get(), preset, variant, src, width, height, r.x, r.y, r.w, r.h))
                    << "preset " << preset << " variant " << variant << " roi " << r.x << "," << r.y;
            }
}

// The request's stages one after another over whole planes, each finished before the next
// begins, in the planes and order that the pipeline's description gives them.
std::vector<std::uint16_t> run_stage_by_stage(enh_context* context, int preset, int variant,
                                              const std::vector<std::uint16_t>& src, int width, int height, int x,
                                              int y, int w, int h)
{
    const enh_window window = enh_window_around(x, y, w, h);
    const int d = window.width, e = window.height, step = context->step;
    float* p[enh_plane_count];
    for (int i = 0; i < enh_plane_count; ++i)
        p[i] = enh_plane_origin(*context, i);
    const int row = enh_gain_row_start(preset, variant);
    enh_fill_window(p[0], step, src.data(), width * 2, window, enh_clip_to_image(window, width, height));
    EXPECT_EQ(enh_wavelet_forward2(p[0], d, e, step, p[1], step, wavelet_fwd_low, wavelet_fwd_high, p[2], step), 0);
    if (preset_algorithm[preset] == 0)
        enh_gain_min_max(p[2], d, e, p[3], p[0], p[1], gain_at_min + row, gain_at_max + row, p[2], step);
    else
        enh_gain_min_median_max(p[2], d, e, p[3], p[0], p[1], p[4], gain_at_min + row, gain_at_median + row,
                                gain_at_max + row, p[2], step);
    EXPECT_EQ(enh_wavelet_inverse2(p[2], d, e, step, p[3], step, wavelet_inv_low, wavelet_inv_high, p[2], step), 0);
    std::vector<std::uint16_t> dst(std::size_t(w) * h);
    enh_store_roi(enh_at(p[2], step, window.roi_x, window.roi_y), step, w, h, 12, dst.data(), w * 2);
    return dst;
}

// The pipeline runs the stages band by band of rows, each just ahead of the next; windows
// whose heights are no multiple of the bands, the smallest and tall ones, with gaps to
// mirror above and below, give the output of the stages run one after another.
TEST(Pipeline, BandsGiveTheOutputOfTheStagesOneAfterAnother)
{
    const int width = 300, height = 460;
    std::vector<std::uint16_t> src(std::size_t(width) * height);
    std::mt19937 random(5);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            src[std::size_t(y) * width + x] = std::uint16_t((x * 7 + y * 3 + random() % 400) & 0xFFF);
    struct roi {
        int x, y, w, h;
    };
    const roi rois[] = {{0, 0, 1, 1},         {3, 5, 17, 20},   {120, 200, 50, 180},
                        {0, 100, 40, 360},    {10, 0, 30, 460},  {width - 1, height - 1, 1, 1}};
    owned_context banded(width, height);
    owned_context staged(width, height);
    for (const int preset : {0, 2})  // one preset per gain algorithm
        for (const roi& r : rois)
            EXPECT_EQ(run(banded.get(), preset, 0, src, width, height, r.x, r.y, r.w, r.h),
                      run_stage_by_stage(staged.get(), preset, 0, src, width, height, r.x, r.y, r.w, r.h))
                << "preset " << preset << " roi " << r.x << "," << r.y << " " << r.w << "x" << r.h;
}

// The kit's operations work in the context's scratch: with the heap refusing everything
// after the transforms' four blocks, a call on a fresh context (whose planes hold no
// earlier results) still gives its bytes. The ROI has the context's largest size and
// alignment, so its window is the largest too. The fast forms take working memory, the
// plain ones none; every form gives the same bytes, so the other tests do not mind.
TEST(Pipeline, CallAllocatesNothingButTheTransformsBlocks)
{
    kit::select_processor_forms();
    const int width = 420, height = 400;
    std::vector<std::uint16_t> src(std::size_t(width) * height);
    std::mt19937 random(5);
    for (auto& s : src)
        s = std::uint16_t(random() & 0xFFF);
    for (const int preset : {0, 2}) {
        owned_context fed(333, 301);
        owned_context refused(333, 301);
        const auto reference = run(fed.get(), preset, 1, src, width, height, 7, 11, 333, 301);
        kit::fail_allocation_after(4);
        const auto result = run(refused.get(), preset, 1, src, width, height, 7, 11, 333, 301);
        kit::fail_allocation_after(-1);
        EXPECT_EQ(result, reference) << "preset " << preset;
    }
}

TEST(Pipeline, TransformWithoutWorkMemoryGivesStatusOne)
{
    owned_context c(16, 16);
    std::vector<std::uint16_t> src(128 * 128, 100);
    std::vector<std::uint16_t> dst(16 * 16);
    for (const int failing : {0, 1, 2, 3}) {  // state or buffer, of the forward or the inverse
        kit::fail_allocation_after(failing);
        EXPECT_EQ(enh_process_region(c.get(), 0, src.data(), 128, 128, 256, 12, 0, 0, 16, 16, gain_at_max,
                                     gain_at_median, gain_at_min, dst.data(), 32),
                  enh_no_context_or_memory)
            << "allocation " << failing;
    }
    kit::fail_allocation_after(-1);
}

}  // namespace
