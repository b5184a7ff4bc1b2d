#pragma once
// CSurfaceCombo: a list of the point database's 128 surfaces (optionally
// after "None"), or of the project's contour files by their surface, each
// item holding its surface number. Owner-drawn, each surface shows a box in
// its pen's colour when shown, crossed when hidden, and its name in light
// grey while inactive.

#include "platform/ui/controls.h"

class CSurfaceCombo : public CComboBox {
public:
    static const char* const kNONE;
    static const char* const kDTMCONTOUR;
    static const char* const kDTMDIFF;

    void Init();
    // Init, then "None" (surface 0) first.
    void InitEx();
    void InitContours();
    // Fills the list first when it is not filled.
    void SetSurface(unsigned short surface);
    unsigned short GetSurface();

    void DrawItem(DRAWITEMSTRUCT* item) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    bool m_filled = false;
    bool m_withNone = false;
};
