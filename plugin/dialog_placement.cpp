/*
 * Shifts a window's top-left corner by the distance between the two centres.
 */
#include "dialog_placement.h"

Placement CentredPlacement(const RECT& reference, const RECT& window)
{
    // Reference 0 to 800, window 100 to 300: 400 + 100 - 200 puts left at 300.
    const int left = (reference.left + reference.right) / 2 + window.left - (window.left + window.right) / 2;
    const int top = (reference.top + reference.bottom) / 2 + window.top - (window.top + window.bottom) / 2;
    return Placement{left, top, window.right - window.left, window.bottom - window.top};
}
