// Temporary pass-through until the transforms are in: the window goes unchanged to the
// coefficient plane and comes back unchanged.
#include "wavelet.h"

#include "kit/rows.h"

#include <cstring>

int enh_wavelet_forward2(const float* window, int width, int height, int window_step, float*, int,
                         const float*, const float*, float* level2, int level2_step)
{
    for (int y = 0; y < height; ++y)
        std::memcpy(kit::row(level2, level2_step, y), kit::row(window, window_step, y), sizeof(float) * width);
    return 0;
}

int enh_wavelet_inverse2(const float*, int, int, int, float*, int, const float*, const float*, float*, int)
{
    return 0;
}
