#pragma once
// "Placing Joins": the base station and the walking distance of placing
// joins, taken into the calculation state on OK.

#include <memory>

#include "survey/entry/survey_dialog.h"

class CPlacingJoinCalcDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 138;
    static constexpr int kBase = 1000, kWalking = 1101;

    explicit CPlacingJoinCalcDlg(CWnd* parent);
    ~CPlacingJoinCalcDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
