#pragma once
// "Double Polar": a new point from two stations' sights (horizontal
// direction, zenith angle, slope distance) and a combined distance
// correction. Each Process orients each station in its own orientation
// dialog and adds and draws the weighted mean of the two provisional
// points; once the database has taken it, lists both provisional points,
// the misclosure and the point kept. The target name is kept. The dialog
// stays open until Close.

#include <memory>

#include "survey/entry/survey_dialog.h"

class CDoublePolarCalcDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 109;
    static constexpr int kFirst = 1000, kFirstDirection = 1099, kFirstVertical = 1100, kFirstDistance = 1101;
    static constexpr int kSecond = 1001, kSecondDirection = 1102, kSecondVertical = 1103,
                         kSecondDistance = 1003;
    static constexpr int kFactor = 1104, kTarget = 1004, kSurface = 1005;

    explicit CDoublePolarCalcDlg(CWnd* parent);
    ~CDoublePolarCalcDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
