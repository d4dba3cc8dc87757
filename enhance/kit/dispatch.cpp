#include "dispatch.h"

#include "arith.h"
#include "convert.h"
#include "dwt.h"
#include "median.h"
#include "mirror.h"
#include "rank_filter.h"
#include "statistics.h"
#include "threshold.h"

namespace kit {
namespace {

forms plain_forms()
{
    forms f{};
    f.convert_u16_f32 = plain::convert_u16_f32;
    f.convert_f32_u16 = plain::convert_f32_u16;
    f.mirror_vertical = plain::mirror_vertical;
    f.mirror_horizontal = plain::mirror_horizontal;
    f.threshold = plain::threshold;
    f.abs_f32 = plain::abs_f32;
    f.add_const = plain::add_const;
    f.add_const_in_place = plain::add_const_in_place;
    f.mul_const_in_place = plain::mul_const_in_place;
    f.min_max = plain::min_max;
    f.max_filter = plain::max_filter;
    f.min_filter = plain::min_filter;
    f.median_u16 = plain::median_u16;
    f.dwt_forward = plain::dwt_forward;
    f.dwt_inverse = plain::dwt_inverse;
    return f;
}

void install_sse2(forms& f)
{
    f.dwt_forward = sse2::dwt_forward;
    f.dwt_inverse = sse2::dwt_inverse;
}

void install_avx2(forms& f)
{
    f.dwt_forward = avx2::dwt_forward;
    f.dwt_inverse = avx2::dwt_inverse;
}

forms active_forms = plain_forms();

}  // namespace

forms forms_for(isa level)
{
    forms f = plain_forms();
    if (level >= isa::sse2)
        install_sse2(f);
    if (level >= isa::avx2)
        install_avx2(f);
    return f;
}

const forms& active()
{
    return active_forms;
}

void select_processor_forms()
{
    active_forms = forms_for(best_isa());
}

}  // namespace kit
