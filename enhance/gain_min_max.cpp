// Temporary: coefficients pass unchanged until the gain algorithm is in.
#include "gain_min_max.h"

int enh_gain_min_max(const float*, int, int, float*, float*, float*, const float*, const float*, float*, int)
{
    return 0;
}
