// The processor-specific forms of the kit's operations, with the signatures of the
// `forms` table. dispatch.cpp installs them; tests compare them with the plain forms.
#pragma once

#include <cstdint>

// One list serves both instruction levels, so a signature changed here changes in both namespaces,
// and the definitions of both have to follow. Each line but the last ends in a backslash, and a
// line comment inside the list would swallow the declarations after it, because lines are joined
// before comments are removed. Neighbouring parameters often share a type, as the four floats of
// threshold or the pointers mn, md and mx of scale_around_median do, so the compiler does not
// notice arguments given in the wrong order.
#define KIT_PROCESSOR_FORMS                                                                                        \
    void convert_u16_f32(const std::uint16_t* src, int src_step, float* dst, int dst_step, int width,             \
                         int height);                                                                              \
    void convert_f32_u16(const float* src, int src_step, std::uint16_t* dst, int dst_step, int width,             \
                         int height);                                                                              \
    void mirror_vertical(const float* src, int src_step, float* dst, int dst_step, int width, int height);        \
    void threshold(float* image, int step, int width, int height, float lower, float lower_value, float upper,    \
                   float upper_value);                                                                             \
    void abs_f32(const float* src, int src_step, float* dst, int dst_step, int width, int height);                \
    void add_const(const float* src, int src_step, float value, float* dst, int dst_step, int width, int height); \
    void add_const_in_place(float value, float* image, int step, int width, int height);                          \
    void mul_const_in_place(float value, float* image, int step, int width, int height);                          \
    void min_max(const float* src, int step, int width, int height, float* min, float* max);                      \
    void max_min_filter(const float* src, int src_step, float* max_dst, int max_step, float* min_dst,             \
                        int min_step, int width, int height, int mask_width, int mask_height, int anchor_x,       \
                        int anchor_y);                                                                             \
    void max_filter(const float* src, int src_step, float* dst, int dst_step, int width, int height,              \
                    int mask_width, int mask_height, int anchor_x, int anchor_y);                                  \
    void min_filter(const float* src, int src_step, float* dst, int dst_step, int width, int height,              \
                    int mask_width, int mask_height, int anchor_x, int anchor_y);                                  \
    void scale_between(const float* v, const float* c, const float* mn, const float* mx, float* out, int count,   \
                       float min_gain, float gain_span);                                                           \
    void scale_around_median(const float* v, const float* c, const float* mn, const float* md, const float* mx,  \
                             float* out, int count, float median_gain, float min_step, float max_step);

namespace kit {

namespace sse2 {
// These names repeat those in kit::plain and partly those in kit itself. Inside this namespace an
// unqualified max_filter means the form declared here, not the kit function that goes through the
// active table. mirror_horizontal has no entry in the list; its plain form already copies whole
// rows with memcpy.
KIT_PROCESSOR_FORMS
// Counting, not lane-wide: the one form serves both levels.
void median_u16(const std::uint16_t* src, int src_step, std::uint16_t* dst, int dst_step, int width, int height,
                int mask_width, int mask_height, int anchor_x, int anchor_y);
}  // namespace sse2

namespace avx2 {
// The same declarations again, as separate functions: a form defined only in sse2 still compiles
// here and fails at link time once something refers to the avx2 one. median_u16 stands outside the
// list in both namespaces, so a change to its signature has to be made twice.
KIT_PROCESSOR_FORMS
// Installed only where bit deposit is fast (see cpu.h).
void median_u16(const std::uint16_t* src, int src_step, std::uint16_t* dst, int dst_step, int width, int height,
                int mask_width, int mask_height, int anchor_x, int anchor_y);
}  // namespace avx2

}  // namespace kit

#undef KIT_PROCESSOR_FORMS
