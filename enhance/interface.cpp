// The library's four exported functions.
#include "include/kyrlift.h"

#include "context.h"
#include "export.h"
#include "pipeline.h"
#include "status.h"
#include "tables.h"

KYR_EXPORT int KYR_CALL KYR_ENH_alloc(int max_width, int max_height, enh_context** context_ptr)
{
    return enh_alloc_context(max_width, max_height, context_ptr);
}

KYR_EXPORT int KYR_CALL KYR_ENH_filter(enh_context* context, int variant, int preset, const uint16_t* src,
                                       int src_width, int src_height, int src_step, int bits, int roi_x, int roi_y,
                                       int roi_width, int roi_height, uint16_t* dst, int dst_step)
{
    // Both indices are checked before they select a table entry; the remaining arguments are
    // passed on as they came.
    if (preset < 0 || preset >= enh_preset_count || variant < 0 || variant >= enh_variant_count)
        return enh_invalid_argument;
    // One row offset serves all three gain tables, so they must share the same layout. The tables
    // are passed in the order maximum, median, minimum.
    const int row = enh_gain_row_start(preset, variant);
    return enh_process_region(context, preset_algorithm[preset], src, src_width, src_height, src_step, bits, roi_x,
                              roi_y, roi_width, roi_height, gain_at_max + row, gain_at_median + row,
                              gain_at_min + row, dst, dst_step);
}

KYR_EXPORT int KYR_CALL KYR_ENH_free(enh_context** context_ptr)
{
    return enh_free_context(context_ptr);
}

KYR_EXPORT const char* KYR_CALL KYR_ENH_version(void)
{
    // A string literal with static lifetime, which the caller must not free.
    return "4.2";
}
