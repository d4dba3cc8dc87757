// Where the float working window of one request lies, in source and window coordinates.
#pragma once

#include <cstdint>

struct enh_window {
    int width = 0;   // D: a multiple of 4 holding the ROI and 40 to 43 samples of margin each side
    int height = 0;  // E
    int roi_x = 0;   // the ROI's position in the window
    int roi_y = 0;
    int source_x = 0;  // source position of window (0, 0); may lie outside the image
    int source_y = 0;
};

// The part of the window that lies inside the image, and the gaps around it.
struct enh_clip {
    int left = 0;  // L, T: window columns (rows) before the image
    int top = 0;
    int width = 0;  // cw, ch: the converted block
    int height = 0;
    int right = 0;  // R, B: window columns (rows) after the image
    int bottom = 0;
};

enh_window enh_window_around(int roi_x, int roi_y, int roi_width, int roi_height);
enh_clip enh_clip_to_image(const enh_window& window, int src_width, int src_height);

// Fills the window in `plane` (at its origin, row step `step`) from the source: the part
// inside the image converted to float, the gaps mirrored about the image's edges.
void enh_fill_window(float* plane, int step, const std::uint16_t* src, int src_step, const enh_window& window,
                     const enh_clip& clip);

// The same window filled band by band of rows, for a caller that reads each band while it
// is still in the cache. The plane ends up as enh_fill_window leaves it.
class enh_window_filler {
public:
    enh_window_filler(float* plane, int step, const std::uint16_t* src, int src_step, const enh_window& window,
                      const enh_clip& clip);

    // Fills at least window rows 0 to rows - 1.
    void fill_up_to(int rows);

private:
    void convert_rows(int last);

    float* plane_;
    int step_;
    const std::uint16_t* src_;
    int src_step_;
    enh_window window_;
    enh_clip clip_;
    int converted_;
    bool top_filled_ = false;
    bool bottom_filled_ = false;
};
