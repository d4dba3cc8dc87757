// The AVX2 forms. The median's AVX2 form needs bit deposit too, and fast (see cpu.h);
// elsewhere it keeps its SSE2 form.
#include "forms.h"
#include "lane_forms.h"
#include "lanes_avx2.h"

namespace kit::avx2 {

void install_forms(forms& f)
{
    install_lane_forms<lanes>(f);
    if (has_fast_bit_deposit())
        f.median_u16 = median_u16;
}

}  // namespace kit::avx2
