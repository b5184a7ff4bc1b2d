#pragma once
// The legend list window of an open project: one row per theme in drawing
// order, each a "..." button, a check box with the theme's name that shows
// or hides it, and below it the samples of a shown theme's legend. Dragging
// a row up or down changes the order the themes are drawn in. The project
// database makes it as a group of the shortcut bar when a project opens
// (map_legend_window.h) and destroys it when the project closes.

#include <memory>

#include "core/ui_list.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/mfc_types.h"
#include "platform/ui/wnd.h"

class CThemeWidgets;

// Row i's controls: its check box and its "..." button.
inline constexpr UINT kLegendRowStride = 256;
inline constexpr UINT kLegendCheckBoxId = 100;
inline constexpr UINT kLegendButtonId = 101;

class CLegendListWnd : public CWnd {
public:
    CLegendListWnd();
    ~CLegendListWnd() override;

    // A visible, bordered child of parent with both scroll bars.
    BOOL Create(CWnd* parent, const RECT& rect, UINT id);

    // The rows made again from a theme list (of CTheme, in list order); a
    // null list leaves none.
    void BuildList(UI_LIST* themes);
    // Deletes the rows; reset also puts the scroll positions and totals
    // back to 0 and redraws.
    void ClearList(int reset);
    // show 1 or 0 as every listed theme's legend Visible, then the rows made
    // again. Nothing without rows.
    void ShowAllThemes(int show);
    // Each bar shown while its total reaches the client size; a bar that
    // changed puts both positions back to 0 and lays the rows out again;
    // the ranges follow the totals and the client size.
    void UpdateScrollBars();

    // The rows (of CThemeWidgets), in list order; null when there are none.
    UI_LIST* GetRows() const { return m_pRows.get(); }
    int GetTotalHeight() const { return m_TotalHeight; }
    int GetTotalWidth() const { return m_TotalWidth; }
    int GetVScrollPos() const { return m_VScrollPos; }
    int GetHScrollPos() const { return m_HScrollPos; }
    bool IsHScrollShown() const { return m_HScrollShown; }
    bool IsVScrollShown() const { return m_VScrollShown; }
    bool IsDragging() const { return m_bDragging; }

    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    void OnVScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar) override;
    void OnHScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnCaptureChanged(CWnd* window) override;

private:
    void TakeClientSize();
    // The rows from the project's theme list.
    void Rebuild();
    // The bars' ranges and positions from the totals.
    void SetRanges();
    // Each bar shown or hidden by its total; true when either changed.
    bool ShowBars();
    // Every row, its buttons and samples moved by the scroll.
    void ScrollRows(int dx, int dy);
    void DrawDragRect();
    // The dragged row's theme placed by the drop, the theme list sorted and
    // numbered again.
    void Reorder(int dropY);

    CRect m_ClientRect;
    CRect m_DragRect;
    bool m_bDragging = false;
    int m_RowHeight = 20;
    int m_VScrollPos = 0;
    int m_HScrollPos = 0;
    int m_TotalHeight = 0;
    int m_TotalWidth = 0;
    int m_ClientHeight = 0;
    int m_ClientWidth = 0;
    CFont m_Font;
    bool m_HScrollShown = false;
    bool m_VScrollShown = false;
    CThemeWidgets* m_pDragRow = nullptr;
    CThemeWidgets* m_pDropRow = nullptr;
    int m_LastY = 0;
    std::unique_ptr<UI_LIST> m_pRows;
};
