#include "kit/memory.h"

#include <cstdlib>

namespace kit {

// calloc leaves large blocks to the system's zero pages instead of touching them.
void* heap_zeroed(std::size_t size)
{
    return std::calloc(1, size);
}

}  // namespace kit
