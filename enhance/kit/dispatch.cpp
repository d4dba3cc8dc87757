/*
 * Chooses which implementation of each kit operation runs on this processor. A table of function
 * pointers starts with the plain forms, and select_processor_forms replaces it with one built by
 * forms_for, which layers the SSE2 and then the AVX2 forms over the plain ones. The kit's
 * functions read the table through active() on each call, so they work before the upgrade too,
 * only with the plain forms.
 */
#include "dispatch.h"

#include "arith.h"
#include "convert.h"
#include "dwt.h"
#include "gain_scale.h"
#include "median.h"
#include "mirror.h"
#include "rank_filter.h"
#include "statistics.h"
#include "threshold.h"

#include "processor_forms.h"

namespace kit {
namespace {

// Constant, so that the table is in place before any code of the process runs.
constexpr forms plain_forms()
{
    // Value-initialised, so an entry that is not assigned below stays null and a call through it
    // would crash; a new member of forms needs its line here.
    forms f{};
    f.convert_u16_f32 = plain::convert_u16_f32;
    f.convert_f32_u16 = plain::convert_f32_u16;
    f.mirror_vertical = plain::mirror_vertical;
    // No instruction set replaces this entry, so it stays plain at every level.
    f.mirror_horizontal = plain::mirror_horizontal;
    f.threshold = plain::threshold;
    f.abs_f32 = plain::abs_f32;
    f.add_const = plain::add_const;
    f.add_const_in_place = plain::add_const_in_place;
    f.mul_const_in_place = plain::mul_const_in_place;
    f.min_max = plain::min_max;
    f.max_filter = plain::max_filter;
    f.min_filter = plain::min_filter;
    f.max_min_filter = plain::max_min_filter;
    f.median_u16 = plain::median_u16;
    f.dwt_forward = plain::dwt_forward;
    f.dwt_inverse = plain::dwt_inverse;
    f.scale_between = plain::scale_between;
    f.scale_around_median = plain::scale_around_median;
    return f;
}

// The lane-wide forms that every instruction set has, each in its own namespace.
#define KIT_INSTALL_LANE_FORMS(level)                                                                              \
    f.convert_u16_f32 = level::convert_u16_f32;                                                                    \
    f.convert_f32_u16 = level::convert_f32_u16;                                                                    \
    f.mirror_vertical = level::mirror_vertical;                                                                    \
    f.threshold = level::threshold;                                                                                \
    f.abs_f32 = level::abs_f32;                                                                                    \
    f.add_const = level::add_const;                                                                                \
    f.add_const_in_place = level::add_const_in_place;                                                              \
    f.mul_const_in_place = level::mul_const_in_place;                                                              \
    f.min_max = level::min_max;                                                                                    \
    f.max_filter = level::max_filter;                                                                              \
    f.min_filter = level::min_filter;                                                                              \
    f.max_min_filter = level::max_min_filter;                                                                      \
    f.dwt_forward = level::dwt_forward;                                                                            \
    f.dwt_inverse = level::dwt_inverse;                                                                            \
    f.scale_between = level::scale_between;                                                                        \
    f.scale_around_median = level::scale_around_median;

void install_sse2(forms& f)
{
    // The macro assigns to a variable called f, so the parameter must keep that name.
    KIT_INSTALL_LANE_FORMS(sse2)
    f.median_u16 = sse2::median_u16;
}

void install_avx2(forms& f)
{
    // The median is left out of the macro because its AVX2 form is installed only where bit
    // deposit is fast. Elsewhere the entry keeps what install_sse2 put there: an AMD processor
    // with AVX2 but a family below 0x19 runs the SSE2 median beside AVX2 forms for the rest. The
    // test looks at the running processor, not at the requested level.
    KIT_INSTALL_LANE_FORMS(avx2)
    if (has_fast_bit_deposit())
        f.median_u16 = avx2::median_u16;
}

#undef KIT_INSTALL_LANE_FORMS

forms active_forms = plain_forms();

}  // namespace

// Builds a separate table and leaves the active one alone. The level is not checked against the
// processor, so calling forms above what it supports would execute unknown instructions.
forms forms_for(isa level)
{
    forms f = plain_forms();
    if (level >= isa::sse2)
        install_sse2(f);
    // Must follow the SSE2 step, which would otherwise overwrite the AVX2 entries.
    if (level >= isa::avx2)
        install_avx2(f);
    return f;
}

const forms& active()
{
    // A reference to the live table, not a copy, so a caller that keeps it sees the upgrade.
    return active_forms;
}

void select_processor_forms()
{
    // An ordinary struct assignment without a lock, so it has to finish before another thread
    // calls into the kit.
    active_forms = forms_for(best_isa());
}

}  // namespace kit
