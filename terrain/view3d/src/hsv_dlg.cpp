/*
 * Lets the user pick a hue from 0 to 360 with a slider and shows it as a colour swatch. m_hue is
 * the state everything shares: the constructor takes the starting value, a slider scroll updates
 * it in WindowProc, and the swatch's paint callback reads it. A change is therefore shown by
 * invalidating the swatch, not by drawing directly.
 */
#include "hsv_dlg.h"

#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_defs.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "view_wnd.h"

namespace {

using D = CHSVDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Hue Select",
    {
        {D::kSlider, DlgKind::Slider, "", nullptr, 7, 7, 186, 20},
        {D::kSwatch, DlgKind::Static, "", nullptr, 7, 32, 186, 24},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 33, 63, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 88, 63, 50, 14},
        {IDHELP, DlgKind::PushButton, "Help", nullptr, 143, 63, 50, 14},
    },
    200,
    84,
};

const DbfToolTip kTips[] = {
    {D::kSlider, "Drag to select colour"},
};

constexpr int kHueTicks = 30;

}  // namespace

COLORREF terrainHueColour(int hue) {
    double r = 0, g = 0, b = 0;
    HsvToRgb(hue, 1, 1, r, g, b);
    return RGB(static_cast<int>(r * 255), static_cast<int>(g * 255), static_cast<int>(b * 255));
}

struct CHSVDlg::Parts {
    CSliderCtrl slider;
};

CHSVDlg::CHSVDlg(CWnd* parent, int hue)
    : CView3DSmallDlg(kTemplate, parent, "Terrain/Dialogs/Hue_Select_Dialog.htm", kTips),
      m_hue(hue),
      m_parts(std::make_unique<Parts>()) {}

// Defined here, where Parts is complete, as the unique_ptr needs the full type to delete it.
CHSVDlg::~CHSVDlg() = default;

BOOL CHSVDlg::OnInitDialog() {
    CView3DSmallDlg::OnInitDialog();
    CSliderCtrl& slider = m_parts->slider;
    slider.SubclassDlgItem(kSlider, this);
    // The range is set before the position, since a trackbar starts with 0 to 100 and would clamp
    // a hue such as 200.
    slider.SetRange(0, 360);
    slider.SetTicFreq(kHueTicks);
    slider.SetPos(m_hue);
    CWnd& swatch = *GetDlgItem(kSwatch);
    // The callback reads m_hue at each paint, so it needs no renewal when the hue changes.
    uiSetPaintOver(swatch, [this, &swatch](CDC& dc) {
        RECT inside{};
        swatch.GetClientRect(&inside);
        inside.left += 1;
        inside.top += 1;
        inside.right -= 1;
        inside.bottom -= 1;
        const COLORREF colour = terrainHueColour(m_hue);
        dc.FillSolidRect(&inside, colour);
        dc.SetBkColor(colour);
        dc.DrawText(std::to_string(m_hue), &inside, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    });
    return TRUE;
}

LRESULT CHSVDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CView3DSmallDlg::WindowProc(message, wParam, lParam);
    CWnd* swatch = GetDlgItem(kSwatch);
    // For a scroll from a control, lParam is its window handle, which tells this slider from other
    // sources.
    if (message == WM_HSCROLL && reinterpret_cast<HWND>(lParam) == m_parts->slider.m_hWnd) {
        m_hue = m_parts->slider.GetPos();
        if (swatch != nullptr)
            swatch->Invalidate();
    } else if (message == WM_PAINT && swatch != nullptr) {
        swatch->Invalidate();
    }
    return result;
}
