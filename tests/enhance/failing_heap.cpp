// The kit's heap in the test build. Linked into a test program, it stands in for the
// library's heap.cpp, which the linker then never takes from the kit's archive.
#include "kit/memory.h"
#include "test_support.h"

#include <cstdlib>

namespace {

int allocations_until_failure = -1;

bool allocation_refused()
{
    if (allocations_until_failure < 0)
        return false;
    return allocations_until_failure-- == 0;
}

}  // namespace

namespace kit {

void* heap_zeroed(std::size_t size)
{
    return allocation_refused() ? nullptr : std::calloc(1, size);
}

void fail_allocation_after(int countdown)
{
    allocations_until_failure = countdown;
}

}  // namespace kit
