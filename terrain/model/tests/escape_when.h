#pragma once
// Presses Escape (the CAD window's abort flag) as soon as the help line
// shows the text, or a condition holds, looking once each time the waiting
// messages run; or does what the user does there instead.

#include <functional>
#include <string>
#include <utility>

#include "cad/window/cad_window.h"
#include "database_fixture.h"
#include "platform/ui/wnd.h"

class EscapeWhen : public CWnd {
public:
    EscapeWhen(std::function<bool()> when, std::function<void()> press)
        : m_when(std::move(when)), m_press(std::move(press)) {
        Create(nullptr, "Escape", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0);
        PostMessage(kLook, 0, 0);
    }
    EscapeWhen(CCadWindow& cad, std::function<bool()> when)
        : EscapeWhen(std::move(when), [&cad] { cad.SetAbortFlag(true); }) {}
    EscapeWhen(const DatabaseTest& test, CCadWindow& cad, std::string text)
        : EscapeWhen(cad, [&test, text = std::move(text)] {
              return test.HelpLine().find(text) != std::string::npos;
          }) {}
    ~EscapeWhen() override { DestroyWindow(); }
    bool Pressed() const { return m_pressed; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kLook && !m_pressed) {
            if (m_when()) {
                m_press();
                m_pressed = true;
            } else {
                PostMessage(kLook, 0, 0);
            }
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    static constexpr UINT kLook = WM_USER + 91;
    std::function<bool()> m_when;
    std::function<void()> m_press;
    bool m_pressed = false;
};
