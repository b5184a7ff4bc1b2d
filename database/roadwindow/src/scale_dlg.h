#pragma once
// The "View Exaggeration" dialog: how many times the road window stretches
// levels against distances (1 to 10).

#include "road_number_dlg.h"

class CScaleDlg : public CRoadNumberDlg<CIntEdit, int> {
public:
    static constexpr int kResourceId = 9007;
    static constexpr int kRatio = 9039;

    CScaleDlg(CWnd* parent, int ratio);

    // After OK: the exaggeration.
    int Ratio() const { return m_value; }
};
