// The processor-specific forms as dispatch.cpp installs them: each instruction set's file
// sets the forms it has in a table that holds the plain forms or those of a lower set.
#pragma once

#include "kit/dispatch.h"

namespace kit {

namespace sse2 {
void install_forms(forms& f);
// Counting, not lane-wide: the one form serves both levels.
median_u16_form median_u16;
}  // namespace sse2

namespace avx2 {
void install_forms(forms& f);
// Installed only where bit deposit is fast (see cpu.h).
median_u16_form median_u16;
}  // namespace avx2

}  // namespace kit
