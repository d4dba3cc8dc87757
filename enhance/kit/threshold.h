// Two-sided threshold in place.
#pragma once

#include "dispatch.h"

namespace kit {

namespace plain {
void threshold(float* image, int step, int width, int height, float lower, float lower_value, float upper,
               float upper_value);
}  // namespace plain

// Below `lower` becomes lower_value, above `upper` becomes upper_value; the rest, and a
// NaN, is left alone. lower must not exceed upper.
inline void threshold(float* image, int step, int width, int height, float lower, float lower_value, float upper,
                      float upper_value)
{
    active().threshold(image, step, width, height, lower, lower_value, upper, upper_value);
}

}  // namespace kit
