#include "kit/dispatch.h"

#include "simd/forms.h"

namespace kit {
namespace {

// Constant, so that the table is in place before any code of the process runs.
constexpr forms plain_forms()
{
    forms f{};
    f.convert_u16_f32 = plain::convert_u16_f32;
    f.convert_f32_u16 = plain::convert_f32_u16;
    f.quantise_u16 = plain::quantise_u16;
    f.dequantise_u16 = plain::dequantise_u16;
    f.mirror_vertical = plain::mirror_vertical;
    f.mirror_horizontal = plain::mirror_horizontal;
    f.threshold = plain::threshold;
    f.abs_f32 = plain::abs_f32;
    f.min_max = plain::min_max;
    f.max_min_filter = plain::max_min_filter;
    f.median_u16 = plain::median_u16;
    f.dwt_forward = plain::dwt_forward;
    f.dwt_inverse = plain::dwt_inverse;
    f.scale_between = plain::scale_between;
    f.scale_around_median = plain::scale_around_median;
    return f;
}

// Each level's forms, installed in this order over those of the levels before it.
struct level_forms {
    isa level;
    void (*install)(forms& f);
};
constexpr level_forms levels[] = {{isa::sse2, sse2::install_forms}, {isa::avx2, avx2::install_forms}};

forms active_forms = plain_forms();

}  // namespace

forms forms_for(isa level)
{
    forms f = plain_forms();
    for (const level_forms& l : levels)
        if (level >= l.level)
            l.install(f);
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
