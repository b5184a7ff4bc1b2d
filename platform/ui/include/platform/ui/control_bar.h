#pragma once
// CControlBar: a bar along a frame's side (toolbars, dialog bars, resizable
// docking bars). The frame lays its bars out by asking each for its size
// (CalcFixedLayout, CalcDynamicLayout); a bar may also float in a small frame
// of its own, whose caption is the bar's window text.

#include <memory>

#include "platform/ui/wnd.h"

class CFrameWnd;

// Bar styles: where a bar lies or may dock, its borders and its sizing.
inline constexpr DWORD CBRS_NOALIGN = 0x00000000;
inline constexpr DWORD CBRS_FLOATING = 0x00000001;
inline constexpr DWORD CBRS_SIZE_FIXED = 0x00000002;
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x00000004;
inline constexpr DWORD CBRS_HIDE_INPLACE = 0x00000008;
inline constexpr DWORD CBRS_TOOLTIPS = 0x00000010;
inline constexpr DWORD CBRS_FLYBY = 0x00000020;
inline constexpr DWORD CBRS_FLOAT_MULTI = 0x00000040;
inline constexpr DWORD CBRS_BORDER_3D = 0x00000080;
inline constexpr DWORD CBRS_BORDER_LEFT = 0x00000100;
inline constexpr DWORD CBRS_BORDER_TOP = 0x00000200;
inline constexpr DWORD CBRS_BORDER_RIGHT = 0x00000400;
inline constexpr DWORD CBRS_BORDER_BOTTOM = 0x00000800;
inline constexpr DWORD CBRS_BORDER_ANY = 0x00000F00;
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x00001000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x00002000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x00004000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x00008000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0x0000F000;
inline constexpr DWORD CBRS_GRIPPER = 0x00400000;
inline constexpr DWORD CBRS_ORIENT_HORZ = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
inline constexpr DWORD CBRS_ORIENT_VERT = CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT;
inline constexpr DWORD CBRS_ORIENT_ANY = CBRS_ORIENT_HORZ | CBRS_ORIENT_VERT;
inline constexpr DWORD CBRS_LEFT = CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT;
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr DWORD CBRS_RIGHT = CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT;
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;

// What a layout request asks (CalcDynamicLayout's mode).
inline constexpr DWORD LM_STRETCH = 0x01;   // as wide (or high) as the frame
inline constexpr DWORD LM_HORZ = 0x02;      // a horizontal layout
inline constexpr DWORD LM_MRUWIDTH = 0x04;  // the width last used while floating
inline constexpr DWORD LM_HORZDOCK = 0x08;  // docked on a top or bottom side
inline constexpr DWORD LM_VERTDOCK = 0x10;  // docked on a left or right side
inline constexpr DWORD LM_LENGTHY = 0x20;   // length is a height, not a width
inline constexpr DWORD LM_COMMIT = 0x40;    // the size is the one kept

// The class library's ids of bars and of the frame's dock sides.
inline constexpr UINT AFX_IDW_CONTROLBAR_FIRST = 0xE800;
inline constexpr UINT AFX_IDW_CONTROLBAR_LAST = 0xE8FF;
inline constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
inline constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
inline constexpr UINT AFX_IDW_DOCKBAR_TOP = 0xE81B;
inline constexpr UINT AFX_IDW_DOCKBAR_LEFT = 0xE81C;
inline constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 0xE81D;
inline constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 0xE81E;
inline constexpr UINT AFX_IDW_DOCKBAR_FLOAT = 0xE81F;

// Sent to a frame to show a command's help in its status bar (wParam: the
// command id; AFX_IDS_IDLEMESSAGE for the idle text).
inline constexpr UINT WM_SETMESSAGESTRING = 0x0362;
inline constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001;

class CControlBar : public CWnd {
public:
    CControlBar();
    ~CControlBar() override;

    // The sides (CBRS_ALIGN_...) the bar may dock on; 0: it only floats or stays put.
    void EnableDocking(DWORD dockStyle);
    DWORD GetEnabledAlignment() const;
    BOOL IsFloating() const;
    // Whether the bar's window is shown (in its dock side or floating).
    BOOL IsVisible() const;
    // The frame the bar docks in: its main frame, or the small floating frame
    // while it floats. Null before the bar is placed.
    CFrameWnd* GetDockingFrame() const;
    // The small frame the bar floats in (a caller may move it), else the main frame.
    CFrameWnd* GetParentFrame() const;

    // The CBRS_ bits (alignment, borders, tool tips, sizing).
    DWORD GetBarStyle() const;
    void SetBarStyle(DWORD style);

    // Its size docked along a side (horz: top or bottom) or stretched to the frame.
    virtual CSize CalcFixedLayout(BOOL stretch, BOOL horz);
    // Its size for a request: length is a width (or a height with
    // LM_LENGTHY), -1 for the bar's own choice; mode holds LM_ bits. The base
    // answers with CalcFixedLayout.
    virtual CSize CalcDynamicLayout(int length, DWORD mode);
    // Brings the bar's items up to date through target's update handlers
    // (cmd_ui.h); with disableIfNoHandler an item target has no handler for
    // is disabled. A plain bar has no items.
    virtual void OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler);

    struct BarData;
    BarData& Bar() const { return *m_bar; }

private:
    std::unique_ptr<BarData> m_bar;
};
