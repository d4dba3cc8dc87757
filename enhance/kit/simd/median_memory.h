// The working memory of the median's fast forms: its layout, and its size for a region, in
// a header of their own, so that the kit's plain code can size it without calling code
// built for a processor that it may not assume. Everything here has internal linkage.
#pragma once

#include "kit/memory.h"

#include <cstddef>
#include <cstdint>

namespace kit {
namespace {

// --- SSE2: a count per level --------------------------------------------------------------

namespace level_counts {

constexpr int levels = 65536;
// 16 spare counts before level 0 and after the last, so that runs of 16 never leave them.
constexpr int spare = 16;
// Counts are 16-bit lanes, summed as signed ones, so a mask may hold at most this many
// samples; up to 255 the counts are bytes, which halves their memory.
constexpr long long largest_mask = 32767;
constexpr long long largest_byte_mask = 255;

constexpr std::size_t bytes(int mask_width, int mask_height)
{
    const long long samples = static_cast<long long>(mask_width) * mask_height;
    if (samples > largest_mask)
        return 0;
    return std::size_t{spare + levels + spare} * (samples <= largest_byte_mask ? 1 : 2);
}

}  // namespace level_counts

// --- AVX2: ranked strips and per-column bin tables ----------------------------------------

namespace rank_tables {

constexpr int strip_columns = 80;
constexpr int most_ranks = 32768;
constexpr int bin_ranks = 64;
constexpr int bins_per_super = 32;
constexpr int super_bins = 16;
constexpr int super_ranks = bin_ranks * bins_per_super;
// Byte counts of a window's samples.
constexpr int largest_mask = 255;
// Wider masks would leave too few outputs per strip.
constexpr int widest_mask = 48;

static_assert(super_ranks * super_bins == most_ranks, "the super bins cover every rank");

// One column's counts side by side, so that one pointer per column reaches both.
struct column_counts {
    alignas(32) std::uint8_t bin_below[super_bins][bins_per_super];
    std::uint8_t super_below[super_bins];
};

// One band's tables at fixed offsets from one base, the rank bits after them and only as
// many bins as the band's ranks fill.
struct tables {
    alignas(block_alignment) column_counts columns[strip_columns];
    std::uint16_t rank_of[most_ranks];   // by position in the band, row after row
    std::uint16_t level_of[most_ranks];  // by rank
    alignas(32) std::uint16_t next_rank[65536];  // by level, while the band is ranked
};

constexpr bool serves(int mask_width, int mask_height)
{
    return mask_width <= widest_mask && static_cast<long long>(mask_width) * mask_height <= largest_mask;
}

// A bound on the ranks of any band of the region, in 64 bits for any region size.
constexpr int largest_band(int width, int height, int mask_width, int mask_height)
{
    const long long columns = static_cast<long long>(width) + mask_width - 1;
    const long long rows = static_cast<long long>(height) + mask_height - 1;
    const long long band = (columns < strip_columns ? columns : strip_columns) * rows;
    return static_cast<int>(band < most_ranks ? band : most_ranks);
}

// One 32-bit word per 32 ranks and column, the columns of one word side by side; whole
// 64-rank bins of them.
constexpr std::size_t words_bytes(int ranks)
{
    return static_cast<std::size_t>((ranks + bin_ranks - 1) / bin_ranks) * strip_columns * 8;
}

constexpr std::size_t bytes(int width, int height, int mask_width, int mask_height)
{
    if (width <= 0 || height <= 0 || !serves(mask_width, mask_height))
        return 0;
    return sizeof(tables) + words_bytes(largest_band(width, height, mask_width, mask_height));
}

}  // namespace rank_tables

}  // namespace
}  // namespace kit
