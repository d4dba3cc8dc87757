// Owner of one activation context made from a module's manifest resource.
#pragma once
#include <windows.h>

class ActivationContext {
public:
    ActivationContext() = default;
    ~ActivationContext();
    ActivationContext(ActivationContext&& other) noexcept;
    ActivationContext& operator=(ActivationContext&& other) noexcept;
    ActivationContext(const ActivationContext&) = delete;
    ActivationContext& operator=(const ActivationContext&) = delete;

    // The context of the module's manifest resource 2, failing that 3, failing that 1;
    // empty when the module has none of them.
    static ActivationContext FromModuleManifest(HMODULE module);

    HANDLE get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }

private:
    explicit ActivationContext(HANDLE handle) : m_handle(handle) {}
    void reset();

    HANDLE m_handle = nullptr;
};
