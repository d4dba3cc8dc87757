// Which instruction sets the processor and the operating system offer.
#pragma once

namespace kit {

enum class isa { plain, sse2, avx2 };

// The highest level that both the processor and the saved register state support.
isa best_isa();

// AVX2 with BMI1, BMI2 and POPCNT, and a bit deposit (pdep) that is not microcoded: AMD
// processors before family 19h take hundreds of cycles for it.
bool has_fast_bit_deposit();

}  // namespace kit
