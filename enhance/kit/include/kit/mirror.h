// Mirror of a plane of 32-bit samples, which are moved unchanged.
#pragma once

namespace kit {

enum class axis { vertical, horizontal };

// One axis each: dst(x, y) = src(width - 1 - x, y) about the vertical axis, dst(x, y) =
// src(x, height - 1 - y) about the horizontal one.
using mirror_form = void(const float* src, int src_step, float* dst, int dst_step, int width, int height);

// About either axis. Source and destination do not overlap.
void mirror(const float* src, int src_step, float* dst, int dst_step, int width, int height, axis about);

namespace plain {
mirror_form mirror_vertical;
mirror_form mirror_horizontal;
}  // namespace plain

}  // namespace kit
