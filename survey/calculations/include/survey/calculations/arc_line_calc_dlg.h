#pragma once
// "Arc-Line Intersection": the two points where a direction observed from a
// known station cuts an arc of known radius about a known centre, listed on
// every Process, and the one the user adopts stored, drawn and listed; the
// dialog stays open until Close and proposes the same new-point name again.

#include <memory>

#include "survey/entry/survey_dialog.h"

class CArcLineCalcDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 100;
    static constexpr int kStation = 1000, kCentre = 1001, kDirection = 1002, kRadius = 1003;
    static constexpr int kTarget = 1004, kSurface = 1005;

    explicit CArcLineCalcDlg(CWnd* parent);
    ~CArcLineCalcDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
