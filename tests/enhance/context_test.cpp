#include "context.h"
#include "status.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using owned_context = context_owner<enh_alloc_context, enh_free_context>;

TEST(ContextAlloc, SmallestContextHasItsPlanesOneAfterAnother)
{
    const owned_context c(1, 1);
    ASSERT_NE(c.get(), nullptr);
    EXPECT_EQ(c->step, 384);  // 4 x 87 = 348, rounded up to 64
    EXPECT_EQ(c->max_width, 1);
    EXPECT_EQ(c->max_height, 1);
    const auto block = reinterpret_cast<std::uintptr_t>(c->block);
    EXPECT_EQ(block % 64, 0u);
    for (int k = 0; k < enh_plane_count; ++k) {
        const auto plane = reinterpret_cast<std::uintptr_t>(c->planes[k]);
        EXPECT_EQ(plane - block, std::uintptr_t((k * 87 + 40) * 384 + 40 * 4)) << "plane " << k;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(enh_plane_origin(*c, k)) - block, std::uintptr_t(k * 87 * 384));
    }
}

TEST(ContextAlloc, BlockStartsZeroed)
{
    const owned_context c(37, 5);
    ASSERT_NE(c.get(), nullptr);
    const auto* bytes = static_cast<const unsigned char*>(c->block);
    const std::size_t size = std::size_t(c->step) * 5 * (5 + 86);
    std::size_t nonzero = 0;
    for (std::size_t i = 0; i < size; ++i)
        nonzero += bytes[i] != 0;
    EXPECT_EQ(nonzero, 0u);
}

// The planes' block is the first allocation, the kit's scratch the second; the sanitizer
// build's leak check sees anything kept.
TEST(ContextAlloc, RefusedBlockOrScratchLeavesNothingBehind)
{
    for (const int refused : {0, 1}) {
        enh_context* c = reinterpret_cast<enh_context*>(std::uintptr_t{0x1234});
        kit::fail_allocation_after(refused);
        EXPECT_EQ(enh_alloc_context(100, 100, &c), enh_no_context_or_memory) << "allocation " << refused;
        kit::fail_allocation_after(-1);
        EXPECT_EQ(c, nullptr);
    }
}

}  // namespace
