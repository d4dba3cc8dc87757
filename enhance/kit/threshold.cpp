/*
 * Replaces out-of-range samples in place, one at a time, and forwards the general entry to the
 * form that active() supplies.
 */
#include "kit/threshold.h"

#include "kit/dispatch.h"
#include "kit/rows.h"

namespace kit::plain {

void threshold(float* image, int step, int width, int height, float lower, float lower_value, float upper,
               float upper_value)
{
    for (int y = 0; y < height; ++y) {
        float* p = row(image, step, y);
        for (int x = 0; x < width; ++x) {
            // A NaN fails both tests and stays. The else shields a replaced sample from the second
            // test: with lower 0, lower_value 9 and upper 5, -1 becomes 9, not upper_value.
            if (p[x] < lower)
                p[x] = lower_value;
            else if (p[x] > upper)
                p[x] = upper_value;
        }
    }
}

}  // namespace kit::plain

namespace kit {

void threshold(float* image, int step, int width, int height, float lower, float lower_value, float upper,
               float upper_value)
{
    active().threshold(image, step, width, height, lower, lower_value, upper, upper_value);
}

}  // namespace kit
