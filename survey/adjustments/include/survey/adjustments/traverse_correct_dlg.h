#pragma once
// "Temperature & Elevation corrections": the mean elevation and the
// temperature correction the full traverse reduction applies, opening with
// the values last accepted and taking a value out of range as its nearer
// limit.

#include <memory>

#include "survey/entry/survey_dialog.h"

class CTraverseCorrectDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 159;
    static constexpr int kElevation = 1179, kTemperature = 1274;

    struct Values {
        double meanElevation = 0.0;
        double temperatureCorrection = 0.0;
    };

    CTraverseCorrectDlg(CWnd* parent, Values shown);
    ~CTraverseCorrectDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // As shown, or as OK took them.
    const Values& Taken() const { return m_values; }

private:
    Values m_values;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
