#pragma once
// "Curve Fitting": the curve to fit, the terrain point it must pass through
// and its transitions, shown from and taken back into the horizontal
// dialog values; OK stores them in the project's [HorizCurve] Fit.

#include <memory>

#include "horizontal/alignment_dialog.h"

class CHorCurveFitDlg : public CAlignmentDialog {
public:
    static constexpr int kResourceId = 125;
    static constexpr int kCurve = 1081, kPoint = 1111, kIn = 1112, kOut = 1113;

    explicit CHorCurveFitDlg(CWnd* parent);
    ~CHorCurveFitDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
