// Attributes of the functions that outside callers enter.
#pragma once

// Visible from the shared library; realigns the stack, since 32-bit Windows callers
// guarantee only 4-byte alignment while the vector code assumes 16.
#define KYR_EXPORT extern "C" __attribute__((visibility("default"), force_align_arg_pointer))
