#pragma once
// CToolTipCtrl: tips for tools (a window or a rectangle of it). Resting the
// mouse on an active tool shows its text; a button press hides it. Mouse
// messages relayed with RelayEvent tell the control which tool is under it.

#include <string>

#include "platform/ui/wnd.h"

// Tips show whether or not their window is active (here they always do).
inline constexpr DWORD TTS_ALWAYSTIP = 0x01;

class CToolTipCtrl : public CWnd {
public:
    CToolTipCtrl();
    ~CToolTipCtrl() override;

    // The tip window of owner (whose tools it serves).
    BOOL Create(CWnd* owner, DWORD style = 0);
    // A tool: rect (wnd's client coordinates) or, without one, wnd's whole
    // client area; id tells the tools of one window apart.
    BOOL AddTool(CWnd* wnd, LPCSTR text, const RECT* rect = nullptr, UINT_PTR id = 0);
    void DelTool(CWnd* wnd, UINT_PTR id = 0);
    void SetToolRect(CWnd* wnd, UINT_PTR id, const RECT* rect);
    void UpdateTipText(LPCSTR text, CWnd* wnd, UINT_PTR id = 0);
    // The tool's text; empty when there is no such tool.
    std::string GetToolText(CWnd* wnd, UINT_PTR id = 0) const;
    int GetToolCount() const;
    // An inactive control shows no tips.
    void Activate(BOOL activate);
    BOOL IsActive() const;
    // A mouse message of a tool's window (WM_MOUSEMOVE, button messages).
    void RelayEvent(MSG* msg);
    // The text of the tip shown now, empty when none is.
    std::string GetShownText() const;
    void Pop();

    struct TipData;
    TipData& Tips() const { return *m_tips; }

private:
    std::unique_ptr<TipData> m_tips;
};
