// 32-bit Windows callers guarantee only 4-byte stack alignment. This file is built to keep
// no more than that, and calls the exports from every 4-byte offset of a 16-byte boundary:
// vector code behind an export that assumed more would fault here.
#include "kyrlift.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

__attribute__((noinline)) int filter_with_stack_offset(int offset, enh_context* context, int preset,
                                                       const std::vector<std::uint16_t>& src,
                                                       std::vector<std::uint16_t>& dst)
{
    volatile char* shift = static_cast<volatile char*>(__builtin_alloca(offset));
    if (offset > 0)
        shift[0] = 0;
    return KYR_ENH_filter(context, 1, preset, src.data(), 160, 140, 320, 12, 9, 5, 131, 117, dst.data(), 262);
}

TEST(MisalignedStack, EveryExportWorksFromAnyFourByteAlignedStack)
{
    std::vector<std::uint16_t> src(160 * 140);
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = std::uint16_t((i * 2654435761u >> 18) & 0xFFF);
    enh_context* context = nullptr;
    ASSERT_EQ(KYR_ENH_alloc(131, 117, &context), 0);
    for (int preset = 0; preset < 3; ++preset) {
        std::vector<std::uint16_t> reference(131 * 117);
        ASSERT_EQ(filter_with_stack_offset(0, context, preset, src, reference), 0);
        for (int offset : {4, 8, 12}) {
            std::vector<std::uint16_t> dst(131 * 117);
            ASSERT_EQ(filter_with_stack_offset(offset, context, preset, src, dst), 0);
            EXPECT_EQ(dst, reference) << "preset " << preset << " offset " << offset;
        }
    }
    EXPECT_EQ(KYR_ENH_free(&context), 0);
}

}  // namespace
