#pragma once
// "Intersection Calculation": a new point where oriented directions observed
// at two known stations meet, stored, drawn and listed on every Process; the
// dialog stays open until Close and proposes the same new-point name again.

#include <memory>

#include "survey/entry/survey_dialog.h"

class CIntersectCalcDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 123;
    static constexpr int kFirst = 1000, kFirstDirection = 1002, kSecond = 1001, kSecondDirection = 1172;
    static constexpr int kTarget = 1004, kSurface = 1005;

    explicit CIntersectCalcDlg(CWnd* parent);
    ~CIntersectCalcDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
