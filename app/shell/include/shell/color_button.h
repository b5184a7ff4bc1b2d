#pragma once
// CColorButton: an owner-drawn button (BS_OWNERDRAW in its table entry) that
// shows a CAD pen's colour with a label; a click chooses another pen with the
// design-environment CAD window's pen chooser and tells the parent with
// message 1234 (the button's window as wParam).

#include <string>

#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"
#include "platform/ui/tab_ctrl.h"

class CColorButton : public CButton {
public:
    static constexpr UINT kPenChosen = 1234;

    void SetColor(COLORREF colour);
    COLORREF GetColor() const { return m_colour; }
    void SetLabel(const char* label);
    // The pen and its colour in the design-environment CAD window's pen table.
    void SetPen(int pen);
    int GetPen() const { return m_pen; }

    virtual void DrawItem(DRAWITEMSTRUCT* item);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void Repaint();

    std::string m_label;  // at most 255 characters
    COLORREF m_colour = 0;
    int m_pen = 0;
    int m_selectionMode = 0;  // 0: a CAD pen
};
