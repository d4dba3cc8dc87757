// Which class-library object stands for which window: permanent entries for the windows
// that an object owns or has subclassed, and temporary wrappers for any other window.
#pragma once
#include <windows.h>

class CWnd;

namespace window_map {

CWnd* FindPermanent(HWND window);
void AddPermanent(HWND window, CWnd* object);
void RemovePermanent(HWND window);

// A wrapper that only holds the handle; it lives as long as the module and never
// destroys its window.
CWnd* Temporary(HWND window);

}  // namespace window_map
