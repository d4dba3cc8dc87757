// Where each of the 16 subbands lies in a level-2 coefficient plane.
#pragma once

struct enh_subband_region {
    int x;
    int y;
    int width;
    int height;
};

// Subband b = 8 i1 + 4 i2 + 2 i3 + i4: i1 and i2 pick the lower and right half of the
// plane, i3 and i4 the lower and right half within it. The 16 regions tile the plane.
constexpr enh_subband_region enh_subband_region_of(int b, int width, int height)
{
    const int i1 = (b >> 3) & 1;
    const int i2 = (b >> 2) & 1;
    const int i3 = (b >> 1) & 1;
    const int i4 = b & 1;
    return {i2 * width / 2 + i4 * width / 4, i1 * height / 2 + i3 * height / 4, width / 4, height / 4};
}
