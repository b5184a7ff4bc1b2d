#pragma once
// CWaitCursor: the wait cursor for as long as the object lives, the cursor
// before it given back at the end.

#include "platform/ui/ui_defs.h"
#include "platform/ui/wnd.h"

class CWaitCursor {
public:
    CWaitCursor() : m_previous(SetCursor(LoadStandardCursor(IDC_WAIT))) {}
    ~CWaitCursor() { SetCursor(m_previous); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    HCURSOR m_previous;
};
