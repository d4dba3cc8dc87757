// Which instruction sets the processor and the operating system offer.
#pragma once

namespace kit {

enum class isa { plain, sse2, avx2 };

// The highest level that both the processor and the saved register state support.
isa best_isa();

}  // namespace kit
