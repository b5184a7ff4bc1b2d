#pragma once
// "Survey Details": the chainage range, target surface and name suffix of
// the exchange of chainage points between the road file and the point
// database. OK stores the range in the design file's [Vazuv] Range and the
// surface and suffix in the project's [HorizCurve] Survey; coordinates
// taken from the point database need neither surface nor suffix.

#include <memory>

#include "horizontal/alignment_dialog.h"

class CHorSurveyDlg : public CAlignmentDialog {
public:
    static constexpr int kResourceId = 128;
    static constexpr int kStart = 1019, kStop = 1020, kSurface = 1120, kSuffix = 1121, kSurfaceLabel = 1411,
                         kSuffixLabel = 1412;

    explicit CHorSurveyDlg(CWnd* parent);
    ~CHorSurveyDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
