#include "window.h"

#include "kit/convert.h"
#include "kit/mirror.h"
#include "plane.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int margin = 40;

int round_up_to_4(int n)
{
    return (n + 3) / 4 * 4;
}

// Fills the gap after the image by reflection about the image's last column (row), which
// is repeated once. Where the gap is wider than the converted block, the reflection folds
// back inside the block, so nothing outside the window is read.
void reflect_after(float* plane, int step, int first_gap, int gap, int block, int fixed_start, int fixed_length,
                   kit::axis about)
{
    int filled = first_gap;
    while (gap > 0) {
        const int n = std::min(gap, block);
        if (about == kit::axis::vertical)
            kit::mirror(enh_at(plane, step, filled - n, fixed_start), step, enh_at(plane, step, filled, fixed_start),
                        step, n, fixed_length, about);
        else
            kit::mirror(enh_at(plane, step, fixed_start, filled - n), step, enh_at(plane, step, fixed_start, filled),
                        step, fixed_length, n, about);
        filled += n;
        gap -= n;
    }
}

}  // namespace

enh_window enh_window_around(int roi_x, int roi_y, int roi_width, int roi_height)
{
    const int ax = roi_x % 4;
    const int ay = roi_y % 4;
    enh_window w;
    w.width = round_up_to_4(roi_width + ax + 2 * margin);
    w.height = round_up_to_4(roi_height + ay + 2 * margin);
    w.roi_x = margin + ax;
    w.roi_y = margin + ay;
    w.source_x = roi_x - ax - margin;
    w.source_y = roi_y - ay - margin;
    return w;
}

enh_clip enh_clip_to_image(const enh_window& window, int src_width, int src_height)
{
    const int xs = std::max(window.source_x, 0);
    const int xe = std::min(src_width - 1, window.source_x + window.width - 1);
    const int ys = std::max(window.source_y, 0);
    const int ye = std::min(src_height - 1, window.source_y + window.height - 1);
    enh_clip c;
    c.left = xs - window.source_x;
    c.top = ys - window.source_y;
    c.width = xe - xs + 1;
    c.height = ye - ys + 1;
    c.right = window.width - c.left - c.width;
    c.bottom = window.height - c.top - c.height;
    return c;
}

// Window plane 0 from the source: the part inside the image converted, the gaps mirrored
// about the image's edges (left and right on the converted rows first, then top and
// bottom across the whole width, so the corners come from mirrored columns).
void enh_fill_window(float* plane, int step, const std::uint16_t* src, int src_step, const enh_window& window,
                     const enh_clip& clip)
{
    const std::uint16_t* first = enh_at(src, src_step, window.source_x + clip.left, window.source_y + clip.top);
    kit::convert_u16_f32(first, src_step, enh_at(plane, step, clip.left, clip.top), step, clip.width, clip.height);

    if (clip.left > 0)
        kit::mirror(enh_at(plane, step, clip.left + 1, clip.top), step, enh_at(plane, step, 0, clip.top), step,
                    clip.left, clip.height, kit::axis::vertical);
    reflect_after(plane, step, clip.left + clip.width, clip.right, clip.width, clip.top, clip.height,
                  kit::axis::vertical);
    if (clip.top > 0)
        kit::mirror(enh_at(plane, step, 0, clip.top + 1), step, enh_at(plane, step, 0, 0), step, window.width,
                    clip.top, kit::axis::horizontal);
    reflect_after(plane, step, clip.top + clip.height, clip.bottom, clip.height, 0, window.width,
                  kit::axis::horizontal);
}
