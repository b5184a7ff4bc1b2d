#pragma once
// "User Conversion": the factor by which values are multiplied, the
// conversion state's user factor.

#include <memory>

#include "survey/conversions/unit_table.h"
#include "survey/entry/survey_dialog.h"

class CUserDetailDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 1847;
    static constexpr int kFactor = 1848;

    // factor: the factor shown on opening.
    CUserDetailDlg(CWnd* parent, const UNITCONV& conversion, double factor);
    ~CUserDetailDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // As OK took it: the factor as the record's to factor.
    const UNITCONV& Conversion() const { return m_conversion; }

private:
    UNITCONV m_conversion;
    double m_factor;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
