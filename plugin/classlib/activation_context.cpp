/*
 * Builds a Win32 activation context from a manifest resource in a module and keeps its handle
 * under single ownership. The factory tries resource ids in turn and wraps the first handle that
 * works; a move empties its source, so one context is never released twice.
 */
#include "classlib/activation_context.h"

#include <utility>

namespace {

HANDLE CreateFromResource(HMODULE module, WORD resourceId)
{
    char path[MAX_PATH] = {};
    if (GetModuleFileNameA(module, path, MAX_PATH) == 0)
        return nullptr;
    ACTCTXA request = {};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID;
    request.lpSource = path;
    request.lpResourceName = MAKEINTRESOURCEA(resourceId);
    request.hModule = module;
    const HANDLE handle = CreateActCtxA(&request);
    // CreateActCtxA reports failure as INVALID_HANDLE_VALUE, not null; mapping it to null lets the
    // rest of the class test for null alone.
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

}  // namespace

ActivationContext ActivationContext::FromModuleManifest(HMODULE module)
{
    for (const WORD resourceId : {2, 3, 1}) {
        if (const HANDLE handle = CreateFromResource(module, resourceId))
            return ActivationContext(handle);
    }
    return ActivationContext();
}

ActivationContext::~ActivationContext()
{
    reset();
}

ActivationContext::ActivationContext(ActivationContext&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr))
{
}

ActivationContext& ActivationContext::operator=(ActivationContext&& other) noexcept
{
    // Without this test a self-move would release the context and leave the object empty.
    if (this != &other) {
        reset();
        m_handle = std::exchange(other.m_handle, nullptr);
    }
    return *this;
}

void ActivationContext::reset()
{
    if (m_handle != nullptr)
        ReleaseActCtx(std::exchange(m_handle, nullptr));
}
