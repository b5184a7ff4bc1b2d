#pragma once
// Clicks played into a real CAD window, one each time its point input waits,
// then the input ended as the DONE key command ends it; and a host frame
// that notes the prompts the window shows.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/window/cad_app.h"
#include "cad/window/cad_window.h"
#include "platform/ui/wnd.h"

// A click that is not made: the action before it alone answers that wait.
inline const CPoint kNoClick{-32768, -32768};

// Plays clicks into the window one at a time, each when a point input is
// waiting for it (beforeClick, when given, acts as the user just before),
// then ends each further input as the DONE key command does.
class ClickFeeder : public CWnd {
public:
    ClickFeeder(CCadWindow& window, std::vector<CPoint> clicks,
                std::function<void(CCadWindow&)> beforeClick = {})
        : m_window(window), m_clicks(std::move(clicks)), m_beforeClick(std::move(beforeClick)) {
        Create(nullptr, "feeder", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
        SetTimer(1, 1, nullptr);
    }
    void OnTimer(UINT_PTR) override {
        if (!cadPointInput().waiting)
            return;
        // Every wait after the last click is ended: a command that asks again
        // (the next balloon after a leader) ends too.
        if (m_next == m_clicks.size()) {
            m_window.Engine().ExecuteCommandLine("#DONE");
            return;
        }
        if (m_beforeClick)
            m_beforeClick(m_window);
        const CPoint p = m_clicks[m_next++];
        if (p == kNoClick)
            return;
        const LPARAM at = MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
        m_window.SendMessage(WM_MOUSEMOVE, 0, at);
        m_window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        m_window.SendMessage(WM_LBUTTONUP, 0, at);
    }

private:
    CCadWindow& m_window;
    std::vector<CPoint> m_clicks;
    std::size_t m_next = 0;
    std::function<void(CCadWindow&)> m_beforeClick;
};

// The host's frame: notes the prompts the window shows.
class PromptFrame : public CWnd {
public:
    PromptFrame() { Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kCadPromptMessage)
            prompts.emplace_back(reinterpret_cast<const char*>(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    bool Shown(const std::string& prompt) const {
        return std::find(prompts.begin(), prompts.end(), prompt) != prompts.end();
    }
    std::vector<std::string> prompts;
};
