#pragma once
// The pen button of the libraries' dialogs: an owner-drawn button (its table
// entry carries BS_OWNERDRAW) showing a pen's number on that pen's colour in
// the current CAD view. A click, while clicking is enabled and a CAD view is
// current, chooses a pen with the pen dialog and tells the parent
// kPenChangedMessage; without a view it is a plain button's click.

#include "cad/base/cad_export.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"

class CAD_EXPORT CColourButton : public CButton {
public:
    static constexpr UINT kPenChangedMessage = 9789;

    CColourButton();
    // Shows the pen's number and colour.
    void SetPen(int pen);
    int GetPen() const { return m_pen; }
    void EnableClicking(bool enable) { m_clicking = enable; }

    void DrawItem(DRAWITEMSTRUCT* item);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    int m_pen = 1;
    COLORREF m_colour;
    bool m_clicking = true;
};
