// Where a window goes to be centred over a reference rectangle.
#pragma once
#include <windows.h>

struct Placement {
    int left;
    int top;
    int width;
    int height;
};

// The window keeps its size; int arithmetic, each halving truncating toward zero.
Placement CentredPlacement(const RECT& reference, const RECT& window);
