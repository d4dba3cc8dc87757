/*
 * Creates and frees the context that filter calls work in: a record, one block holding the float
 * planes one after another, and a second block of working memory. Sizes are computed and checked
 * before either block is allocated, with 0 meaning that a size cannot be represented. Smart
 * pointers own everything until the last allocation has succeeded, so an early return leaks
 * nothing and leaves the caller's pointer null. The record then holds raw pointers, which the free
 * function must release itself.
 */
#include "context.h"

#include "kit/memory.h"
#include "pipeline.h"
#include "status.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <new>

namespace {

constexpr std::int64_t plane_alignment = 64;

std::int64_t row_step_bytes(int max_width)
{
    // In 64 bits, so that no int width overflows. Width 1024 gives 4 * 1110 = 4440 bytes, rounded
    // up to 4480.
    const std::int64_t bytes = 4 * (std::int64_t{max_width} + enh_plane_margin);
    return (bytes + plane_alignment - 1) / plane_alignment * plane_alignment;
}

// The block's size in bytes, or 0 when it (or the step) cannot be represented here.
std::size_t block_size_bytes(std::int64_t step, int max_height)
{
    if (step > std::numeric_limits<int>::max())
        return 0;
    const std::int64_t rows = enh_plane_count * (std::int64_t{max_height} + enh_plane_margin);
    std::int64_t bytes = 0;
    if (__builtin_mul_overflow(step, rows, &bytes))
        return 0;
    // Matters where pointers have 32 bits: the product fits 64 bits but may exceed what a pointer
    // difference can hold.
    if (static_cast<std::uint64_t>(bytes) > std::numeric_limits<std::ptrdiff_t>::max())
        return 0;
    return static_cast<std::size_t>(bytes);
}

// The kit's working memory for the largest window, or 0 when that window's sides cannot
// be represented.
std::size_t scratch_size_bytes(int max_width, int max_height)
{
    // Keeps side plus margin within int.
    constexpr int largest_side = std::numeric_limits<int>::max() - enh_plane_margin;
    if (max_width > largest_side || max_height > largest_side)
        return 0;
    return enh_region_scratch_bytes(max_width, max_height);
}

}  // namespace

int enh_alloc_context(int max_width, int max_height, enh_context** context_ptr)
{
    *context_ptr = nullptr;
    if (max_width < 1 || max_height < 1)
        return enh_invalid_argument;

    std::unique_ptr<enh_context> record(new (std::nothrow) enh_context{});
    if (!record)
        return enh_no_context_or_memory;

    const std::int64_t step = row_step_bytes(max_width);
    const std::size_t size = block_size_bytes(step, max_height);
    const std::size_t scratch_bytes = scratch_size_bytes(max_width, max_height);
    if (size == 0 || scratch_bytes == 0)
        return enh_no_context_or_memory;
    // Zero-filled, so that nothing a call reads is ever undefined.
    kit::block_ptr block = kit::alloc_block(size);
    if (!block)
        return enh_no_context_or_memory;
    kit::block_ptr scratch = kit::alloc_block(scratch_bytes);
    if (!scratch)
        return enh_no_context_or_memory;

    unsigned char* bytes = block.get();
    const std::int64_t plane_rows = std::int64_t{max_height} + enh_plane_margin;
    for (int k = 0; k < enh_plane_count; ++k) {
        // Skips k whole planes, then 40 rows and 40 floats. With a step of 4480 and 1110 rows,
        // plane 1 starts at 1150 * 4480 + 160 = 5152160.
        const std::int64_t offset = (k * plane_rows + enh_plane_inset) * step + 4 * enh_plane_inset;
        record->planes[k] = reinterpret_cast<float*>(bytes + offset);
    }
    record->step = static_cast<int>(step);
    record->max_width = max_width;
    record->max_height = max_height;
    record->scratch = scratch.release();
    record->scratch_bytes = scratch_bytes;
    record->block = block.release();
    *context_ptr = record.release();
    return enh_ok;
}

int enh_free_context(enh_context** context_ptr)
{
    std::unique_ptr<enh_context> record(*context_ptr);
    if (!record)
        return enh_no_context_or_memory;
    kit::free_bytes(record->block);
    kit::free_bytes(record->scratch);
    *context_ptr = nullptr;
    return enh_ok;
}

float* enh_plane_origin(const enh_context& context, int plane)
{
    auto* inset = reinterpret_cast<unsigned char*>(context.planes[plane]);
    // Undoes that inset in bytes, the unit of step.
    return reinterpret_cast<float*>(inset - std::ptrdiff_t{enh_plane_inset} * context.step - 4 * enh_plane_inset);
}
