/*
 * Keeps two maps keyed by window handle: the permanent one points to objects owned elsewhere, the
 * temporary one owns its wrappers.
 */
#include "classlib/window_map.h"

#include <map>
#include <memory>

#include "classlib/window.h"

namespace window_map {
namespace {

std::map<HWND, CWnd*>& Permanent()
{
    // Built on first use, so it is ready even for callers running during static initialisation.
    static std::map<HWND, CWnd*> map;
    return map;
}

std::map<HWND, std::unique_ptr<CWnd>>& Temporaries()
{
    static std::map<HWND, std::unique_ptr<CWnd>> map;
    return map;
}

}  // namespace

CWnd* FindPermanent(HWND window)
{
    const auto found = Permanent().find(window);
    return found != Permanent().end() ? found->second : nullptr;
}

void AddPermanent(HWND window, CWnd* object)
{
    Permanent()[window] = object;
}

void RemovePermanent(HWND window)
{
    Permanent().erase(window);
}

CWnd* Temporary(HWND window)
{
    // The first request for a handle creates an empty slot; later requests get the same wrapper.
    std::unique_ptr<CWnd>& wrapper = Temporaries()[window];
    if (!wrapper)
        wrapper.reset(new CWnd(window));
    return wrapper.get();
}

}  // namespace window_map
