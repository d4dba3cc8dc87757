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

// Zero-filled bytes from the heap beneath alloc_zeroed, null when refused. In a file of
// its own (heap.cpp), so that a test build can link another heap in its place.
void* heap_zeroed(std::size_t size);

}  // namespace kit
