// Demonstration: enhances a region of a generated 12-bit image with each preset and writes
// the image before and after as PNG files a person can look at, and the region of all four
// side by side.
#include "kyrlift.h"
#include "png_writer.h"
#include "synthetic_image.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using grey_image = std::vector<std::uint8_t>;

constexpr int width = 640, height = 480, bits = 12;
// A region with an edge of the disc, of the bar and the fine ridges, whose detail the
// presets change visibly.
constexpr int roi_x = 256, roi_y = 232, roi_width = 192, roi_height = 144;
// A panel of the side-by-side picture: the ROI with its frame and a little of its
// surroundings; white gaps between the panels.
constexpr int margin = 12, gap = 6;
constexpr int panel_width = roi_width + 2 * margin, panel_height = roi_height + 2 * margin;

// The samples from `low` to `high` spread over the 256 grey levels, clamped.
struct grey_levels {
    int low, high;
};
constexpr grey_levels full_range = {0, 1 << bits};

// To 8-bit grey, with a thin white frame around the ROI.
grey_image to_grey(const std::vector<std::uint16_t>& image, grey_levels levels)
{
    grey_image grey(image.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool frame = (x == roi_x - 1 || x == roi_x + roi_width) && y >= roi_y - 1 && y <= roi_y + roi_height;
            const bool frame_row = (y == roi_y - 1 || y == roi_y + roi_height) && x >= roi_x - 1 && x <= roi_x + roi_width;
            const std::size_t i = std::size_t(y) * width + x;
            const int level = (int(image[i]) - levels.low) * 256 / (levels.high - levels.low);
            grey[i] = (frame || frame_row) ? 255 : std::uint8_t(std::clamp(level, 0, 255));
        }
    return grey;
}

// The range of the ROI's samples over every image, so that the panels show its detail
// alike.
grey_levels roi_range(const std::vector<std::vector<std::uint16_t>>& images)
{
    grey_levels range = {1 << bits, 0};
    for (const auto& image : images)
        for (int y = roi_y; y < roi_y + roi_height; ++y)
            for (int x = roi_x; x < roi_x + roi_width; ++x) {
                range.low = std::min<int>(range.low, image[std::size_t(y) * width + x]);
                range.high = std::max<int>(range.high, image[std::size_t(y) * width + x] + 1);
            }
    return range;
}

// The framed ROI of every image, left to right in one row.
grey_image side_by_side(const std::vector<std::vector<std::uint16_t>>& images, int row_width)
{
    const grey_levels levels = roi_range(images);
    grey_image row(std::size_t(row_width) * panel_height, 255);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const grey_image grey = to_grey(images[i], levels);
        for (int y = 0; y < panel_height; ++y) {
            const auto from = grey.begin() + std::ptrdiff_t(roi_y - margin + y) * width + (roi_x - margin);
            const auto to = row.begin() + std::ptrdiff_t(y) * row_width + std::ptrdiff_t(i) * (panel_width + gap);
            std::copy(from, from + panel_width, to);
        }
    }
    return row;
}

// The image with its ROI enhanced by the preset (variant 0); the status of the call.
int enhance(enh_context* context, int preset, const std::vector<std::uint16_t>& original,
            std::vector<std::uint16_t>& after)
{
    after = original;
    std::uint16_t* roi = after.data() + std::size_t(roi_y) * width + roi_x;
    return KYR_ENH_filter(context, 0, preset, original.data(), width, height, width * 2, bits, roi_x, roi_y, roi_width,
                          roi_height, roi, width * 2);
}

bool reported(const std::string& name, bool written)
{
    std::printf(written ? "  wrote %s\n" : "  could not write %s\n", name.c_str());
    return written;
}

bool write_picture(const std::string& name, const std::vector<std::uint16_t>& image)
{
    return reported(name, write_grey_png(name, width, height, to_grey(image, full_range)));
}

// Frees the context on every way out.
struct context_owner {
    enh_context* context = nullptr;
    ~context_owner() { KYR_ENH_free(&context); }
};

}  // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : ".";
    std::printf("kyrlift %s: region %dx%d at (%d, %d) of a %dx%d %d-bit image\n", KYR_ENH_version(), roi_width,
                roi_height, roi_x, roi_y, width, height, bits);
    std::vector<std::vector<std::uint16_t>> images = {make_synthetic_image(width, height, bits, 2026)};
    if (!write_picture(folder + "/before.png", images[0]))
        return 1;

    context_owner owner;
    if (KYR_ENH_alloc(roi_width, roi_height, &owner.context) != 0)
        return 1;
    for (int preset = 0; preset < 3; ++preset) {
        images.emplace_back();
        const int status = enhance(owner.context, preset, images[0], images.back());
        if (status != 0) {
            std::printf("  preset %d failed with status %d\n", preset, status);
            return 1;
        }
        if (!write_picture(folder + "/preset" + std::to_string(preset) + ".png", images.back()))
            return 1;
    }

    // Before, presets 0, 1 and 2, left to right.
    const std::string name = folder + "/presets.png";
    const int row_width = int(images.size()) * (panel_width + gap) - gap;
    return reported(name, write_grey_png(name, row_width, panel_height, side_by_side(images, row_width))) ? 0 : 1;
}
