/* kyrlift: multi-scale enhancement of a region of a 16-bit single-channel image. */
#ifndef KYRLIFT_H
#define KYRLIFT_H

#include <stdint.h>

#if defined(_WIN32)
#define KYR_CALL __cdecl
#else
#define KYR_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Opaque enhancement context: scratch planes for regions up to a maximum size. */
typedef struct enh_context enh_context;

/* Statuses: 0 success, 1 no context or no memory, 2 invalid argument. */

/* Creates a context for regions of up to max_width x max_height samples. */
int KYR_CALL KYR_ENH_alloc(int max_width, int max_height, enh_context** context_ptr);

/* Enhances the ROI (roi_x, roi_y, roi_width, roi_height) of the source image into dst,
   which receives the ROI alone. Note that variant comes before preset. */
int KYR_CALL KYR_ENH_filter(enh_context* context, int variant, int preset,
                            const uint16_t* src, int src_width, int src_height, int src_step,
                            int bits, int roi_x, int roi_y, int roi_width, int roi_height,
                            uint16_t* dst, int dst_step);

/* Destroys the context and sets *context_ptr to null. */
int KYR_CALL KYR_ENH_free(enh_context** context_ptr);

/* The library's version, "4.2". */
const char* KYR_CALL KYR_ENH_version(void);

#ifdef __cplusplus
}
#endif

#endif
