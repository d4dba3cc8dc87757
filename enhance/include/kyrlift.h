/* kyrlift: multi-scale enhancement of a region of a 16-bit single-channel image.

   Statuses: every function but KYR_ENH_version returns one of these.
     0  success.
     1  no context (KYR_ENH_filter and KYR_ENH_free given a null one), or no memory
        (KYR_ENH_alloc; KYR_ENH_filter when its transforms cannot obtain their small work
        buffers).
     2  invalid argument: a size, preset, variant, image or ROI outside the limits given below.
   After a failed call *context_ptr is null and dst is untouched.

   Samples are unsigned 16-bit, one channel, row by row; every step is the distance in bytes
   from the first sample of a row to that of the next, and must be positive. Pointers and
   steps are not checked: the caller makes them address what is described below.

   Threads: every call runs to completion on the caller's thread; the library starts no
   thread and takes no lock. A context is the scratch memory of its filter calls, so it serves
   one thread at a time and must not be freed during a call; separate contexts are independent
   and may be used on different threads at once. KYR_ENH_version touches no context. */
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

/* Opaque enhancement context: scratch planes for ROIs up to a maximum size. */
typedef struct enh_context enh_context;

/* Creates a context for ROIs of up to max_width x max_height samples, of about
   20 x (max_width + 86) x (max_height + 86) bytes plus at most 640 KB of working memory for
   the local statistics (so that a filter call neither allocates it nor takes it from the
   caller's stack), and stores it in *context_ptr. Allocate one for the largest ROI to be
   filtered and use it for any number of calls.
   Returns 0; 2 if max_width or max_height is below 1; 1 if the memory cannot be obtained (or
   its size is too large to represent). *context_ptr is set to null first, so it is null after
   every failure. */
int KYR_CALL KYR_ENH_alloc(int max_width, int max_height, enh_context** context_ptr);

/* Enhances the ROI (roi_x, roi_y, roi_width, roi_height) of the source image into dst.
   Note that variant comes before preset.

   The ROI, with a margin around it, is split by a two-level wavelet-packet transform into 16
   bands: the coarsest (the local brightness), 3 coarse detail bands and 12 fine ones. Each
   coefficient is scaled by a gain that runs from its band's gain at the local minimum of the
   magnitudes around it, below 1, to its gain at the local maximum, above 1: weak detail such
   as noise is damped, strong detail lifted, and in the coarsest band the locally darkest
   parts darken, the brightest brighten. A coefficient whose neighbourhood is flat is kept.
     preset 0: detail from 0.95 up to 1.4 (coarse) and 1.2 (fine); coarsest band 0.725 to 1.035.
     preset 1: like preset 0, but coarse detail up to 1.6; coarsest band 0.78 to 1.028.
     preset 2: also weighs the local median, through which the gain passes: every detail band
               from 0.95 up to 1.2, through 1.05 (coarse) and 1.0 (fine) at the median; the
               coarsest band stays close to 1 (0.97, 0.99, 1.03).
     variant 0: as above.
     variant 1: changes only the coarsest band, towards 1, so the brightness moves less: 0.85 to
               1.02 (preset 0), 0.9 to 1.018 (preset 1), 0.985, 0.995, 1.02 (preset 2).

   src: the first sample of the whole image, not of the ROI: src_height rows of at least
        src_width samples, src_step bytes apart. It is read around the ROI (up to 43 samples
        beyond each of its sides, within the image) and never written.
   Limits: the image is at least 128 x 128 samples; the ROI is at least 1 x 1, at most the
        context's maximum size, and lies wholly inside the image, at any position, its edges
        included (beyond them the image is taken as mirrored).
   bits: the output's significant bits. Every output sample is rounded to the nearest integer
        (halves to even) and clamped to 0 .. 2^(bits mod 32) - 1, and to 65535: bits 1 to 16
        give the usual ranges (12: 0 to 4095), 17 to 31 leave only the 16-bit bound, 0 and 32
        make every output sample 0, and only the low five bits count (-16 acts as 16). The
        source samples are not checked against it.
   dst: receives the enhanced ROI alone, roi_height rows of roi_width samples from dst itself
        (not offset by roi_x, roi_y), dst_step bytes apart. Nothing else is written: not the
        rest of a row, not the bytes between rows.

   Returns 0; 2 if preset or variant is out of range (checked first, even before the
   context); 1 if context is null; 2 if the image or ROI is outside the limits; 1 if the
   transforms' work memory cannot be obtained. After a failure dst is untouched. The same call
   gives the same bytes on every build and processor, on a fresh or a used context. */
int KYR_CALL KYR_ENH_filter(enh_context* context, int variant, int preset,
                            const uint16_t* src, int src_width, int src_height, int src_step,
                            int bits, int roi_x, int roi_y, int roi_width, int roi_height,
                            uint16_t* dst, int dst_step);

/* Destroys the context in *context_ptr and sets *context_ptr to null. Returns 0; 1 if
   *context_ptr is null, so a second free of the same pointer does no harm. */
int KYR_CALL KYR_ENH_free(enh_context** context_ptr);

/* The library's version, "4.2": a static string, the same pointer on every call; needs no
   context. */
const char* KYR_CALL KYR_ENH_version(void);

#ifdef __cplusplus
}
#endif

#endif
