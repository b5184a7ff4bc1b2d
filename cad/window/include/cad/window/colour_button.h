#pragma once
// The pen button of the libraries' dialogs: an owner-drawn button (its table
// entry carries BS_OWNERDRAW) painted in a pen's colour in the current CAD
// view, captioned with the pen number or a name. A click, while clicking is
// enabled and a CAD view is current, chooses a pen with the pen dialog (or,
// for a button standing for a plain colour, a colour with the colour
// chooser) and tells the parent kPenChangedMessage; without a view it is a
// plain button's click.

#include <string>

#include "cad/base/cad_export.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"

class CAD_EXPORT CColourButton : public CButton {
public:
    static constexpr UINT kPenChangedMessage = 9789;

    CColourButton();
    ~CColourButton() override;

    // Pen mode with the number as caption.
    void SetPen(int pen);
    // Pen mode with caption as caption; pen 256 takes the pen of layer (-1: the current layer).
    void SetPen(int pen, const char* caption, int layer);
    // Stands for the plain colour (its low 24 bits); the caption stays.
    void SetButtonColour(COLORREF colour);
    COLORREF GetButtonColour() const { return m_colour; }
    int GetPen() const { return m_pen; }
    // Clicks no longer open a chooser.
    void DisableClick() { m_clickEnabled = false; }

    virtual void DrawItem(DRAWITEMSTRUCT* item);
    void OnLButtonDown(UINT flags, CPoint point) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void Repaint();

    int m_pen = 1;
    COLORREF m_colour;
    bool m_clickEnabled = true;
    bool m_penMode = true;
    bool m_numberCaption = true;
    std::string m_caption;
};
