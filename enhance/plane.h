// Addressing a work plane: positions from its origin, and its memory as 16-bit samples.
#pragma once

#include "kit/rows.h"

#include <cstdint>

// Sample (x, y): x samples right of and y rows below the origin.
template <typename T>
T* enh_at(T* plane, int step, int x, int y)
{
    return kit::row(plane, step, y) + x;
}

// The plane's memory as unsigned 16-bit samples with the same origin and row step, so
// 16-bit samples 2k and 2k + 1 of a row share the bytes of float sample k. Scratch data
// lives there; the library is built without strict aliasing.
inline std::uint16_t* enh_view16(float* plane)
{
    return reinterpret_cast<std::uint16_t*>(plane);
}
