/*
 * Aligned blocks are cut out of larger heap blocks, so a block must be released through
 * free_bytes: std::free needs the address that the heap gave.
 */
#include "kit/memory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace kit {

// The pointer that the heap returned is kept just before the aligned block.
void* alloc_zeroed(std::size_t size)
{
    constexpr std::size_t header = block_alignment + sizeof(void*);
    if (size > SIZE_MAX - header)
        return nullptr;
    void* raw = heap_zeroed(size + header);
    if (!raw)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw) + sizeof(void*);
    // With 8-byte pointers and raw at 1000, start is 1008, the block begins at 1024 and its saved
    // pointer at 1016.
    auto* aligned = reinterpret_cast<void*>((start + block_alignment - 1) & ~(std::uintptr_t{block_alignment} - 1));
    std::memcpy(static_cast<unsigned char*>(aligned) - sizeof(void*), &raw, sizeof(void*));
    return aligned;
}

void free_bytes(void* block)
{
    if (!block)
        return;
    void* raw = nullptr;
    std::memcpy(&raw, static_cast<unsigned char*>(block) - sizeof(void*), sizeof(void*));
    std::free(raw);
}

}  // namespace kit
