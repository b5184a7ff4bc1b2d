#pragma once
// The "Fixed Slope" dialog: the slope in percent to which the road window
// locks the cursor's movement.

#include "road_number_dlg.h"

class CSlopeDlg : public CRoadNumberDlg<CFloatEdit, double> {
public:
    static constexpr int kResourceId = 9005;
    static constexpr int kSlope = 9033;

    CSlopeDlg(CWnd* parent, double slope);

    // After OK: the slope in percent.
    double Slope() const { return m_value; }
};
