#pragma once
// The picker's two windows: the grid, a child over the frame that paints the
// characters and hands the mouse to the dialog, and the enlarged character
// above the grid while the mouse is over it.

#include "map/ui/symbol_picker_dlg.h"
#include "platform/ui/paint_dc.h"

class CSymbolPickerDlg::GridWnd : public CWnd {
public:
    explicit GridWnd(CSymbolPickerDlg& dialog) : m_dialog(dialog) {}
    void OnPaint() override {
        CPaintDC dc(this);
        m_dialog.PaintGrid(dc);
    }
    // The dialog decides in its own coordinates, as it does for moves it captures.
    void OnMouseMove(UINT flags, CPoint point) override { m_dialog.OnMouseMove(flags, ToDialog(point)); }
    void OnLButtonUp(UINT flags, CPoint point) override { m_dialog.OnLButtonUp(flags, ToDialog(point)); }

private:
    CPoint ToDialog(CPoint point) const {
        const CRect grid = m_dialog.GetGridRect();
        return CPoint(point.x + grid.left, point.y + grid.top);
    }
    CSymbolPickerDlg& m_dialog;
};

class CSymbolPickerDlg::PreviewWnd : public CWnd {
public:
    explicit PreviewWnd(CSymbolPickerDlg& dialog) : m_dialog(dialog) {}
    void OnPaint() override {
        CPaintDC dc(this);
        m_dialog.PaintPreview(dc);
    }

private:
    CSymbolPickerDlg& m_dialog;
};
