#pragma once
// Dynamic creation: a class's record of its name and of how to make an object
// of it with its default constructor, so a frame can make a window of a class
// it is handed (CMDIFrameWnd::CreateNewChild).

#include "platform/win/windefs.h"

class CWnd;

struct CRuntimeClass {
    LPCSTR m_lpszClassName = nullptr;
    CWnd* (*m_pfnCreateObject)() = nullptr;

    // A new object of the class, null when the class cannot be made.
    CWnd* CreateObject() const { return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr; }
};
