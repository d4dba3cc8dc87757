/*
 * Looks up a dialog's child control and subclasses it into an object not yet bound.
 */
#include "classlib/data_exchange.h"

HWND CDataExchange::PrepareCtrl(int id) const
{
    return GetDlgItem(m_pDlgWnd->m_hWnd, id);
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& control)
{
    if (control.m_hWnd == nullptr)
        control.SubclassWindow(exchange->PrepareCtrl(id));
}
