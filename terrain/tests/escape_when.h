#pragma once
// Presses Escape (the CAD window's abort flag) as soon as the help line
// shows the text, looking once each time the waiting messages run.

#include <string>
#include <utility>

#include "cad/window/cad_window.h"
#include "database_fixture.h"
#include "platform/ui/wnd.h"

class EscapeWhen : public CWnd {
public:
    EscapeWhen(const DatabaseTest& test, CCadWindow& cad, std::string text)
        : m_test(test), m_cad(cad), m_text(std::move(text)) {
        Create(nullptr, "Escape", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0);
        PostMessage(kLook, 0, 0);
    }
    ~EscapeWhen() override { DestroyWindow(); }
    bool Pressed() const { return m_pressed; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kLook && !m_pressed) {
            if (m_test.HelpLine().find(m_text) != std::string::npos) {
                m_cad.SetAbortFlag(true);
                m_pressed = true;
            } else {
                PostMessage(kLook, 0, 0);
            }
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    static constexpr UINT kLook = WM_USER + 91;
    const DatabaseTest& m_test;
    CCadWindow& m_cad;
    std::string m_text;
    bool m_pressed = false;
};
