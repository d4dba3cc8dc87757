// The AVX2 forms. The median keeps its SSE2 form: it counts, it does not compute lane-wide.
#include "forms.h"
#include "lane_forms.h"
#include "lanes_avx2.h"

namespace kit::avx2 {

void install_forms(forms& f)
{
    install_lane_forms<lanes>(f);
}

}  // namespace kit::avx2
