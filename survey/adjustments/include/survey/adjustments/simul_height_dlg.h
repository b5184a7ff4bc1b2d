#pragma once
// "Simultaneous Heighting": two stations observed from each other, each
// with its name, its two faces' zenith readings to the other and its
// instrument height, the rejection limit and the slope distance between
// them. Each "Process" takes station 1's values into
// heightingCommandSettings() (its instrument height as instrumentHeight,
// station 2's as targetHeight) and hands them to the command with station
// 2's readings; the dialog stays open until Cancel.

#include <functional>
#include <memory>

#include "survey/entry/survey_dialog.h"

class CSimulHeightDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 148;
    static constexpr int kBase = 1159, kBaseLeft = 1226, kBaseRight = 1227, kBaseInstrument = 1228;
    static constexpr int kTarget = 1004, kTargetLeft = 1229, kTargetRight = 1230, kTargetInstrument = 1231;
    static constexpr int kLimit = 1162, kSlope = 1221;

    // Station 2's face-left and face-right zenith readings, radians; true
    // when the dialog should go back to station 1 for the next pair.
    using Process = std::function<bool(double targetLeft, double targetRight)>;

    CSimulHeightDlg(CWnd* parent, Process process);
    ~CSimulHeightDlg() override;

    BOOL OnInitDialog() override;
    // "Process", the default button: the dialog stays open.
    void OnOK() override;

private:
    Process m_process;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
