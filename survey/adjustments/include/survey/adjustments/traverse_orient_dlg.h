#pragma once
// "Orientation Correction": the correction the reduction computed at a
// set-up, shown in packed degrees, minutes and seconds to whole seconds, for
// the user to accept or overrule.

#include <memory>

#include "survey/entry/survey_dialog.h"

class CTraverseOrientDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 161;
    static constexpr int kCorrection = 1107;

    // correction in radians.
    CTraverseOrientDlg(CWnd* parent, double correction);
    ~CTraverseOrientDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // Radians: as given, or as OK took it.
    double Correction() const { return m_correction; }

private:
    double m_correction;
    std::unique_ptr<CFloatEdit> m_field;
};
