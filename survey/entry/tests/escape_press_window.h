#pragma once
// Presses Escape, as the CAD window takes it, at the first message pump
// after pressed() holds: it looks each time the waiting messages run, so a
// command's walk sees the press at its next Escape test.

#include <functional>
#include <utility>

#include "cad/window/cad_window.h"
#include "platform/ui/wnd.h"

class EscapePressWindow : public CWnd {
public:
    EscapePressWindow(CCadWindow& cad, std::function<bool()> pressed)
        : m_cad(cad), m_pressed(std::move(pressed)) {
        Create(nullptr, "Escape", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0);
        PostMessage(kLook, 0, 0);
    }
    ~EscapePressWindow() override { DestroyWindow(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kLook) {
            if (m_pressed())
                m_cad.SetAbortFlag(true);
            else
                PostMessage(kLook, 0, 0);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    static constexpr UINT kLook = WM_USER + 94;
    CCadWindow& m_cad;
    std::function<bool()> m_pressed;
};
