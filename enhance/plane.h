// Addressing a plane (a work plane or the caller's image): positions from its origin with
// row steps in bytes, and a float plane's memory as 16-bit samples.
#pragma once

#include "kit/rows.h"

#include <cstdint>

// Sample (x, y): x samples right of and y rows below the origin.
template <typename T>
T* enh_at(T* plane, int step, int x, int y)
{
    return kit::row(plane, step, y) + x;
}

// Where a stage puts rows that its caller needs only while it works on their band: at their
// positions in a whole plane, or each band's rows from row 0 of the plane, where they stay
// in the cache and spare the memory a plane's worth of traffic.
enum class enh_rows_kept { whole_plane, band_only };

// The 16-bit view of a float plane: the same origin and row step in bytes, so that 16-bit
// samples 2k and 2k + 1 of a row share the four bytes of float sample k, the low half
// first (the targets are little-endian). Gain algorithm 1 keeps its 16-bit scratch there
// rather than obtain memory of its own.
//
// The same bytes are then read as the other type: the conversion of the median scratch
// back to floats reads, at the border positions, halves of floats that the scaling stored,
// and the gain step reads the quantised levels left in the maximum plane as floats. Strict
// aliasing lets the compiler assume that such a read and the store before it do not touch
// the same memory, and reorder them; the kit's operations make these accesses, so the
// whole library (kit included) is built with -fno-strict-aliasing. Reading through memcpy
// or char instead would have to go into every kernel of the kit that touches a plane.
inline std::uint16_t* enh_view16(float* plane)
{
    return reinterpret_cast<std::uint16_t*>(plane);
}
