#pragma once
// "Forward Heighting": a base and a target station, the instrument and
// target heights, the rejection limit and the two faces' zenith readings.
// Each "Process" takes the values into heightingCommandSettings() and hands
// them to the command; the dialog stays open until "Close".

#include <memory>

#include "survey/adjustments/heighting_records.h"
#include "survey/entry/survey_dialog.h"

class CForwardHeightDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 118;
    static constexpr int kBase = 1159, kTarget = 1004, kInstrument = 1160, kTargetHeight = 1161;
    static constexpr int kLimit = 1162, kCircleLeft = 1163, kCircleRight = 1164;

    CForwardHeightDlg(CWnd* parent, HeightingProcess process);
    ~CForwardHeightDlg() override;

    BOOL OnInitDialog() override;
    // "Process", the default button: the dialog stays open.
    void OnOK() override;

private:
    HeightingProcess m_process;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
