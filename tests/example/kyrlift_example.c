/* Enhances a 100 x 80 region of a 12-bit image with preset 1 and checks every status. */
#include <kyrlift.h>

#include <stdint.h>
#include <stdio.h>

enum { width = 256, height = 256, roi_x = 64, roi_y = 32, roi_width = 100, roi_height = 80 };

static uint16_t image[height][width];
static uint16_t enhanced[roi_height][roi_width];

int main(void)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image[y][x] = (uint16_t)((x * 16 + (x / 8 + y / 8) % 2 * 300) & 4095);

    enh_context* context = NULL;
    int status = KYR_ENH_alloc(roi_width, roi_height, &context);
    if (status != 0) {
        fprintf(stderr, "KYR_ENH_alloc failed with status %d\n", status);
        return 1;
    }
    /* Variant before preset; steps in bytes; dst receives the ROI alone. */
    status = KYR_ENH_filter(context, 0, 1, &image[0][0], width, height, (int)sizeof image[0], 12, roi_x, roi_y,
                            roi_width, roi_height, &enhanced[0][0], (int)sizeof enhanced[0]);
    KYR_ENH_free(&context);
    if (status != 0) {
        fprintf(stderr, "KYR_ENH_filter failed with status %d\n", status);
        return 1;
    }
    printf("kyrlift %s: first sample of the ROI %u, enhanced %u\n", KYR_ENH_version(), image[roi_y][roi_x],
           enhanced[0][0]);
    return 0;
}
