#pragma once
// CStatusBar: the bar of text panes along the bottom of a frame. Each pane is
// named by an indicator id; a pane with an id is as wide as the id's string
// resource in the bar's font, the first separator pane stretches over the
// rest. Programs also write it as the common control: SB_SETTEXT with the
// pane index (and SBT_ style bits in the high byte) and the text.

#include <chrono>
#include <string>
#include <vector>

#include "platform/gdi/gdi_objects.h"
#include "platform/ui/control_bar.h"
#include "platform/ui/wnd.h"

inline constexpr UINT ID_SEPARATOR = 0;
// Pane styles.
inline constexpr UINT SBPS_NORMAL = 0x0000;
inline constexpr UINT SBPS_NOBORDERS = 0x0100;
inline constexpr UINT SBPS_POPOUT = 0x0200;
inline constexpr UINT SBPS_DISABLED = 0x04000000;
inline constexpr UINT SBPS_STRETCH = 0x08000000;
// Text styles of SB_SETTEXT (high byte of wParam).
inline constexpr UINT SBT_NOBORDERS = 0x0100;
inline constexpr UINT SBT_POPOUT = 0x0200;
// Messages of the status bar control.
inline constexpr UINT SB_SETTEXT = WM_USER + 1;
inline constexpr UINT SB_GETTEXT = WM_USER + 2;
inline constexpr UINT SB_GETTEXTLENGTH = WM_USER + 3;
inline constexpr UINT SB_SETPARTS = WM_USER + 4;
inline constexpr UINT SB_GETPARTS = WM_USER + 6;

class CStatusBar;

// The status bar as the common control sees it: parts by their right edges
// in client coordinates (-1: up to the bar's right end).
class CStatusBarCtrl {
public:
    explicit CStatusBarCtrl(CStatusBar& bar) : m_bar(bar) {}
    BOOL SetParts(int count, const int* rightEdges);
    // Copies at most count right edges; returns the number of parts.
    int GetParts(int count, int* rightEdges) const;
    // type: 0 or SBT_NOBORDERS / SBT_POPOUT.
    BOOL SetText(LPCSTR text, int part, int type);
    std::string GetText(int part) const;
    BOOL GetRect(int part, RECT* rect) const;

private:
    CStatusBar& m_bar;
};

class CStatusBar : public CWnd {
public:
    CStatusBar();
    ~CStatusBar() override;

    // A child of parent along its bottom edge; in a main frame it takes the
    // frame's status area, below every docked bar.
    virtual BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                        UINT id = AFX_IDW_STATUS_BAR);
    BOOL CreateEx(CWnd* parent, DWORD controlStyle = 0, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                  UINT id = AFX_IDW_STATUS_BAR);

    // One pane per id; FALSE when an id other than ID_SEPARATOR has no string.
    BOOL SetIndicators(const UINT* ids, int count);
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    // Whether the bar is shown, its parent shown or not (a dialog not yet opened).
    BOOL IsVisible() const;
    // width is the text width of the pane, borders not counted.
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
    UINT GetPaneStyle(int index) const;
    void SetPaneStyle(int index, UINT style);
    int CommandToIndex(UINT id) const;
    BOOL SetPaneText(int index, LPCSTR text, BOOL update = TRUE);
    std::string GetPaneText(int index) const;
    void GetPaneText(int index, std::string& text) const { text = GetPaneText(index); }
    // The pane's rectangle in the bar's client coordinates.
    void GetItemRect(int index, RECT* rect) const;

    // The font the panes are measured and drawn in.
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() { return &m_font; }

    CStatusBarCtrl& GetStatusBarCtrl() { return m_ctrl; }

    // Each pane's indicator id offered to target (cmd_ui.h): a disabled pane
    // shows no text, a checked one pops out; the message pane is left alone.
    virtual void OnUpdateCmdUI(CWnd* target, BOOL disableIfNoHandler);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Takes the window's font as the bar's.
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnTimer(UINT_PTR eventId) override;

private:
    friend class CStatusBarCtrl;
    struct Pane {
        UINT id = ID_SEPARATOR;
        UINT style = SBPS_NORMAL;
        int width = 0;
    };
    struct Part {
        int right = -1;
        std::string text;
        UINT type = 0;
    };

    // The parts from the panes and the bar's width, as the bar lays itself out.
    void LayOutPanes();
    void FitHeight();
    int TextWidth(const std::string& text);
    RECT PartRect(int part) const;
    void SetPartText(int part, const std::string& text, UINT type, bool update);
    void ShowChangedPart(int part);

    std::vector<Pane> m_panes;
    std::vector<Part> m_parts;
    CFont m_font;
    CStatusBarCtrl m_ctrl;
    std::chrono::steady_clock::time_point m_painted{};
    bool m_textsHeld = false;  // changed texts wait for the bar's timer
};
