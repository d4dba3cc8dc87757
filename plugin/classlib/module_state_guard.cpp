#include "classlib/module_state_guard.h"

CModuleStateGuard::CModuleStateGuard(const CModuleState* state)
{
    if (state->m_activationContext)
        m_activated = ActivateActCtx(state->m_activationContext.get(), &m_cookie) != FALSE;
}

CModuleStateGuard::~CModuleStateGuard()
{
    if (m_activated)
        DeactivateActCtx(0, m_cookie);
}
