#pragma once
// "Join Calculations": the direction and distance from a base station to a
// target station, listed on each Process as a Standard, Radial or Chained
// join; the dialog stays open until Close. A join creates no point.

#include <memory>

#include "survey/calculations/calc_type.h"
#include "survey/entry/survey_dialog.h"

class CJoinCalcDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 124;
    static constexpr int kBase = 1159, kTarget = 1004;

    explicit CJoinCalcDlg(CWnd* parent);
    ~CJoinCalcDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Whose "Joins from" head the radial joins listed last.
    RadialBase m_radialBase;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
