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

enh_window_filler::enh_window_filler(float* plane, int step, const std::uint16_t* src, int src_step,
                                     const enh_window& window, const enh_clip& clip)
    : plane_(plane), step_(step), src_(src), src_step_(src_step), window_(window), clip_(clip),
      converted_(clip.top)
{
}

// The converted rows [converted_, last), mirrored left and right.
void enh_window_filler::convert_rows(int last)
{
    if (converted_ >= last)
        return;
    const int rows = last - converted_;
    const std::uint16_t* first = enh_at(src_, src_step_, window_.source_x + clip_.left, window_.source_y + converted_);
    kit::convert_u16_f32(first, src_step_, enh_at(plane_, step_, clip_.left, converted_), step_, clip_.width, rows);
    if (clip_.left > 0)
        kit::mirror(enh_at(plane_, step_, clip_.left + 1, converted_), step_, enh_at(plane_, step_, 0, converted_),
                    step_, clip_.left, rows, kit::axis::vertical);
    reflect_after(plane_, step_, clip_.left + clip_.width, clip_.right, clip_.width, converted_, rows,
                  kit::axis::vertical);
    converted_ = last;
}

// Rows in order: the top gap takes its rows from the converted rows just below it and the
// bottom gap from those just above it, so each gap is filled, across the whole width, as
// soon as the first of its rows is asked for.
void enh_window_filler::fill_up_to(int rows)
{
    const int top = clip_.top;
    const int bottom = clip_.top + clip_.height;
    if (rows > 0 && top > 0 && !top_filled_) {
        convert_rows(std::min(2 * top + 1, bottom));
        kit::mirror(enh_at(plane_, step_, 0, top + 1), step_, enh_at(plane_, step_, 0, 0), step_, window_.width, top,
                    kit::axis::horizontal);
        top_filled_ = true;
    }
    convert_rows(std::min(rows, bottom));
    if (rows > bottom && !bottom_filled_) {
        reflect_after(plane_, step_, bottom, clip_.bottom, clip_.height, 0, window_.width, kit::axis::horizontal);
        bottom_filled_ = true;
    }
}

void enh_fill_window(float* plane, int step, const std::uint16_t* src, int src_step, const enh_window& window,
                     const enh_clip& clip)
{
    enh_window_filler filler(plane, step, src, src_step, window, clip);
    filler.fill_up_to(window.height);
}
