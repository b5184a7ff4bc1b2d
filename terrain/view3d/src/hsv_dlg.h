#pragma once
// CHSVDlg: "Hue Select", a hue in degrees picked with a slider over a swatch
// of that hue at full saturation and value.

#include <memory>

#include "view3d_small_dlg.h"

class CHSVDlg : public CView3DSmallDlg {
public:
    static constexpr int kResourceId = 10008;
    static constexpr int kSlider = 10096, kSwatch = 10097;

    // hue: 0 to 360; after OK m_hue holds the chosen hue.
    CHSVDlg(CWnd* parent, int hue);
    ~CHSVDlg() override;

    int m_hue = 0;

    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

// The swatch's colour of a hue: full saturation and value, each component
// times 255 and cut to a whole number.
COLORREF terrainHueColour(int hue);
