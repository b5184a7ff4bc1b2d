#pragma once
// CTabCtrlEx: the output bar's tabs, drawn by the program: each tab's image
// and centred text, the current tab in its own colour and font.

#include "platform/gdi/gdi_objects.h"
#include "platform/ui/tab_ctrl.h"

class CTabCtrlEx : public CTabCtrl {
public:
    // Sets the text colours of the current tab and of the others, and repaints.
    void SetColours(COLORREF selected, COLORREF normal);
    // The tab fonts become copies of the given fonts; the control shows the
    // larger (by height value) of the two.
    void SetFonts(CFont* selected, CFont* normal);
    // Both fonts from the control's font (or the system's message font) with
    // these weights and styles; the control shows the heavier of the two.
    void SetFontStyles(int selectedWeight, BOOL selectedItalic, BOOL selectedUnderline, int normalWeight,
                       BOOL normalItalic, BOOL normalUnderline);

    COLORREF GetSelectedColour() const { return m_selectedColour; }
    COLORREF GetNormalColour() const { return m_normalColour; }
    CFont& GetSelectedFont() { return m_selectedFont; }
    CFont& GetNormalFont() { return m_normalFont; }

    void DrawItem(DRAWITEMSTRUCT* item) override;
    // The control is always drawn by its owner.
    void PreSubclassWindow() override;

private:
    void ShowFont(const CFont& font);

    COLORREF m_selectedColour = 0xFF0000;  // blue
    COLORREF m_normalColour = 0x323232;    // dark grey
    CFont m_selectedFont;
    CFont m_normalFont;
};
