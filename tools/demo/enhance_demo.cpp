// Demonstration: enhances a region of a generated 12-bit image with each preset and writes
// the image before and after as PNG files a person can look at.
#include "kyrlift.h"
#include "png_writer.h"
#include "synthetic_image.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int width = 640, height = 480, bits = 12;
// The region is centred: 160 + 320 + 160 = 640 columns and 120 + 240 + 120 = 480 rows, which
// leaves room for the frame.
constexpr int roi_x = 160, roi_y = 120, roi_width = 320, roi_height = 240;

// 12-bit samples to 8-bit grey, with a thin frame around the ROI.
std::vector<std::uint8_t> to_grey(const std::vector<std::uint16_t>& image)
{
    std::vector<std::uint8_t> grey(image.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The frame runs one pixel outside the region, at columns 159 and 480 and rows 119 and
            // 360, so it hides no enhanced sample.
            const bool frame = (x == roi_x - 1 || x == roi_x + roi_width) && y >= roi_y - 1 && y <= roi_y + roi_height;
            const bool frame_row = (y == roi_y - 1 || y == roi_y + roi_height) && x >= roi_x - 1 && x <= roi_x + roi_width;
            const std::size_t i = std::size_t(y) * width + x;
            // Keeps the upper 8 of the 12 bits: 4095 >> 4 is 255 and 2048 >> 4 is 128.
            grey[i] = (frame || frame_row) ? 255 : std::uint8_t(image[i] >> (bits - 8));
        }
    return grey;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : ".";
    const std::vector<std::uint16_t> original = make_synthetic_image(width, height, bits, 2026);
    if (!write_grey_png(folder + "/before.png", width, height, to_grey(original)))
        return 1;
    std::printf("kyrlift %s: region %dx%d at (%d, %d) of a %dx%d %d-bit image\n", KYR_ENH_version(), roi_width,
                roi_height, roi_x, roi_y, width, height, bits);
    std::printf("  wrote %s/before.png\n", folder.c_str());

    enh_context* context = nullptr;
    if (KYR_ENH_alloc(roi_width, roi_height, &context) != 0)
        return 1;
    for (int preset = 0; preset < 3; ++preset) {
        // A fresh copy for each preset keeps the samples around the region original and stops one
        // preset from building on another.
        std::vector<std::uint16_t> after = original;
        // Points at the region's first sample, index 120 * 640 + 160 = 76960. With the full
        // image's row length of 1280 bytes as the output stride, the result lands in place.
        std::uint16_t* roi = after.data() + std::size_t(roi_y) * width + roi_x;
        const int status = KYR_ENH_filter(context, 0, preset, original.data(), width, height, width * 2, bits, roi_x,
                                          roi_y, roi_width, roi_height, roi, width * 2);
        const std::string name = folder + "/preset" + std::to_string(preset) + ".png";
        // A failed filter call skips the PNG; a failure reported with status 0 therefore means the
        // file could not be written.
        if (status != 0 || !write_grey_png(name, width, height, to_grey(after))) {
            std::printf("  preset %d failed with status %d\n", preset, status);
            KYR_ENH_free(&context);
            return 1;
        }
        std::printf("  preset %d: wrote %s\n", preset, name.c_str());
    }
    KYR_ENH_free(&context);
    return 0;
}
