#pragma once
// The current CAD window's redraws off while the sheet reads or writes a
// table, and on again however the work ends.

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"

class CadRedrawsOff {
public:
    CadRedrawsOff() : m_view(cadGetCurrentView()) {
        if (m_view != nullptr)
            m_view->gsSetCanRedraw(false);
    }
    ~CadRedrawsOff() {
        if (m_view != nullptr)
            m_view->gsSetCanRedraw(true);
    }
    CadRedrawsOff(const CadRedrawsOff&) = delete;
    CadRedrawsOff& operator=(const CadRedrawsOff&) = delete;

private:
    CCadWindow* m_view;
};
