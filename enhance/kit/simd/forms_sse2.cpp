// The SSE2 forms.
#include "forms.h"
#include "lane_forms.h"
#include "lanes_sse2.h"

namespace kit::sse2 {

void install_forms(forms& f)
{
    install_lane_forms<lanes>(f);
    f.median_u16 = median_u16;
}

}  // namespace kit::sse2
