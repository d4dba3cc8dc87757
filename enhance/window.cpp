#include "window.h"

#include <algorithm>

namespace {

constexpr int margin = 40;

int round_up_to_4(int n)
{
    return (n + 3) / 4 * 4;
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
