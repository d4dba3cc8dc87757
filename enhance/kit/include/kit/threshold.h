// Two-sided threshold in place.
#pragma once

namespace kit {

using threshold_form = void(float* image, int step, int width, int height, float lower, float lower_value,
                            float upper, float upper_value);

// Below `lower` becomes lower_value, above `upper` becomes upper_value; the rest, and a
// NaN, is left alone. lower must not exceed upper.
threshold_form threshold;

namespace plain {
threshold_form threshold;
}  // namespace plain

}  // namespace kit
