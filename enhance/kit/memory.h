// The kit's memory: zero-filled byte blocks aligned to 64 bytes.
#pragma once

#include <cstddef>
#include <memory>

namespace kit {

constexpr std::size_t block_alignment = 64;

// Null when the heap refuses the block.
void* alloc_zeroed(std::size_t size);
void free_bytes(void* block);

struct block_deleter {
    void operator()(void* block) const { free_bytes(block); }
};
using block_ptr = std::unique_ptr<unsigned char[], block_deleter>;

inline block_ptr alloc_block(std::size_t size)
{
    return block_ptr(static_cast<unsigned char*>(alloc_zeroed(size)));
}

// Test seam: the allocation `countdown` allocations from now fails (0: the next one);
// a negative countdown lets every allocation through again.
void fail_allocation_after(int countdown);

}  // namespace kit
