#pragma once
// "LO to Geo Details": the constants added to stored points before they are
// converted from the project's LO to geographical coordinates, which points,
// and the format the results are given in.

#include <memory>

#include "survey/conversions/stored_points_detail_dlg.h"

class CLoGeoDetailDlg : public CStoredPointsDetailDlg {
public:
    static constexpr int kResourceId = 242;
    static constexpr int kLo = 1001, kYBefore = 1002, kXBefore = 1003, kYLabel = 1004, kXLabel = 1005;
    static constexpr int kDms = 1006, kDecimal = 1007, kSelected = 1008, kAll = 1009;

    // format: 1 D.MMSS, 0 decimal degrees. The points start as "Selected points".
    CLoGeoDetailDlg(CWnd* parent, const CONVDETAIL& detail, int format);
    ~CLoGeoDetailDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // As OK took it.
    int Format() const { return m_format; }

private:
    int m_format;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
