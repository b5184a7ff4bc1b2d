#pragma once
// "LO to LO Details": the LO system stored points are converted to, the
// constants added before and subtracted after, and which points.

#include <memory>

#include "survey/conversions/stored_points_detail_dlg.h"

class CLoLoDetailDlg : public CStoredPointsDetailDlg {
public:
    static constexpr int kResourceId = 243;
    static constexpr int kOldLo = 1001, kNewLo = 1002;
    static constexpr int kYBefore = 1003, kXBefore = 1004, kYAfter = 1005, kXAfter = 1006;
    static constexpr int kYBeforeLabel = 1007, kXBeforeLabel = 1008, kYAfterLabel = 1009, kXAfterLabel = 1010;
    static constexpr int kSelected = 1011, kAll = 1012;

    // The new LO opens as the next system but one from the old (two degrees
    // east, or west of a negative LO); the points start as "Selected points".
    CLoLoDetailDlg(CWnd* parent, const CONVDETAIL& detail);
    ~CLoLoDetailDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
