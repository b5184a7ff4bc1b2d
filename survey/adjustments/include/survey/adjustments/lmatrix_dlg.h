#pragma once
// "Observation Matrix Inspection": the observations of a least-squares
// adjustment with their residuals in a read-only grid, looked at before the
// adjustment goes on ("Proceed") or is given up (Cancel). The arrays stay
// the caller's; nothing is written back.

#include <memory>

#include "survey/adjustments/adjustment_records.h"
#include "survey/entry/survey_dialog.h"

class CGridWindow;

class CLMatrixDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 174;
    static constexpr int kGrid = 1392;
    static constexpr int kFromColumn = 1, kToColumn = 2, kValueColumn = 3, kDiffColumn = 4;

    // Both arrays count long; they must outlive the dialog.
    CLMatrixDlg(CWnd* parent, int count, const AdjustMisclosure* residuals,
                const AdjustObservation* observations);
    ~CLMatrixDlg() override;

    BOOL OnInitDialog() override;
    void OnDestroy() override;

    CGridWindow* Grid() const { return m_grid.get(); }

private:
    int m_count;
    const AdjustMisclosure* m_residuals;
    const AdjustObservation* m_observations;
    std::unique_ptr<CGridWindow> m_grid;
};
