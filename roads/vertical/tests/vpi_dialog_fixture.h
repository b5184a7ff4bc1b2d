#pragma once
// The VPI dialog watched: what it shows as OK is pressed, read into the
// test's own record; and a VPI made from its chainage and level.

#include <string>

#include "vertical/vertical_alignment.h"
#include "vertical/vpi_details_dlg.h"

// What the VPI dialog shows as OK is pressed.
struct VpiShown {
    std::string title;
    bool backEnabled = true;
    bool frontEnabled = true;
    double back = 0.0;
    double front = 0.0;
    std::string curve;
    std::string currentK;
    std::string minimumK;
    std::string arc;
    COLORREF kColour = 0;
};

class WatchedVpiDlg : public CVerCurveDetailsDlg {
public:
    WatchedVpiDlg(CWnd* parent, const VerticalPoint* points, int count, int existing, VpiShown& shown)
        : CVerCurveDetailsDlg(parent, points, count, existing), m_shown(shown) {}
    void OnOK() override {
        GetWindowText(m_shown.title);
        m_shown.backEnabled = GetDlgItem(kBackGrade)->IsWindowEnabled() != FALSE;
        m_shown.frontEnabled = GetDlgItem(kFrontGrade)->IsWindowEnabled() != FALSE;
        m_shown.back = BackGrade();
        m_shown.front = FrontGrade();
        GetDlgItemText(kCurve, m_shown.curve);
        GetDlgItemText(kCurrentK, m_shown.currentK);
        GetDlgItemText(kMinimumK, m_shown.minimumK);
        GetDlgItemText(kArcLength, m_shown.arc);
        m_shown.kColour = KColour();
        CVerCurveDetailsDlg::OnOK();
    }

private:
    VpiShown& m_shown;
};

inline VerticalPoint VpiAt(double chainage, double level) {
    VerticalPoint p{};
    p.chainage = chainage;
    p.level = level;
    return p;
}
