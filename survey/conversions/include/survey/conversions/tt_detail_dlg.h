#pragma once
// "t-T Correction Details": the base point the directions were observed
// from, the constants added to stored points first, and which points.

#include <memory>

#include "survey/conversions/stored_points_detail_dlg.h"

class CTTDetailDlg : public CStoredPointsDetailDlg {
public:
    static constexpr int kResourceId = 245;
    static constexpr int kName = 1001, kYBefore = 1002, kXBefore = 1003, kYLabel = 1004, kXLabel = 1005;
    static constexpr int kSelected = 1006, kAll = 1007;

    // The base opens as "P1" and the points as "Selected points".
    CTTDetailDlg(CWnd* parent, const CONVDETAIL& detail);
    ~CTTDetailDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
