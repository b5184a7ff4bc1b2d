#pragma once
// "Point Adoption": which of the two points a calculation found it goes on
// with, each button showing the text the calculation formatted for it.

#include <string>

#include "survey/entry/survey_dialog.h"
#include "survey/entry/survey_records.h"

class CSelectDetailsDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 147;
    static constexpr int kFirst = 1224, kSecond = 1225;

    // Shows the two solution texts of the calculation.
    CSelectDetailsDlg(CWnd* parent, const CALC_SOLUTION& calculation);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // 1 or 2, as OK took it.
    int Solution() const { return m_solution; }

private:
    std::string m_first;
    std::string m_second;
    int m_solution = 1;
};
