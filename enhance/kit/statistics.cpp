/*
 * Scans a float region row by row in scalar code for its extremes, and forwards the general entry
 * to the form that active() supplies.
 */
#include "kit/statistics.h"

#include "kit/dispatch.h"
#include "kit/rows.h"

#include <limits>

namespace kit::plain {

void min_max(const float* src, int step, int width, int height, float* min, float* max)
{
    // Starting from opposite infinities lets the first number replace both; a region without
    // samples leaves them as they are.
    float lowest = std::numeric_limits<float>::infinity();
    float highest = -lowest;
    for (int y = 0; y < height; ++y) {
        const float* in = row(src, step, y);
        for (int x = 0; x < width; ++x) {
            // Two independent tests, since a first sample of 5 must become both lowest and
            // highest.
            if (in[x] < lowest)
                lowest = in[x];
            if (in[x] > highest)
                highest = in[x];
        }
    }
    *min = lowest;
    *max = highest;
}

}  // namespace kit::plain

namespace kit {

void min_max(const float* src, int step, int width, int height, float* min, float* max)
{
    active().min_max(src, step, width, height, min, max);
}

}  // namespace kit
