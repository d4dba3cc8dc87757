#include "memory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace kit {
namespace {

int allocations_until_failure = -1;

bool allocation_refused()
{
    if (allocations_until_failure < 0)
        return false;
    return allocations_until_failure-- == 0;
}

}  // namespace

// calloc leaves large blocks to the system's zero pages instead of touching them; the
// pointer it returned is kept just before the aligned block.
void* alloc_zeroed(std::size_t size)
{
    constexpr std::size_t header = block_alignment + sizeof(void*);
    if (allocation_refused() || size > SIZE_MAX - header)
        return nullptr;
    void* raw = std::calloc(1, size + header);
    if (!raw)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw) + sizeof(void*);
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

void fail_allocation_after(int countdown)
{
    allocations_until_failure = countdown;
}

}  // namespace kit
