#pragma once
// "Parallel Point": the new point where two lines meeting at a known corner
// cross once each is offset, stored, drawn and listed on every Process
// unless the result is doubtful; the dialog stays open until Close and
// proposes the same new-point name again.

#include "survey/calculations/calc_fixing_dlg.h"

class CParallelCalcDlg : public CCalcFixingDlg {
public:
    static constexpr int kResourceId = 137;
    static constexpr int kFirst = 1000, kMiddle = 1001, kLast = 1208, kTarget = 1004, kSurface = 1005;
    static constexpr int kFirstOffset = 1101, kSecondOffset = 1003;

    explicit CParallelCalcDlg(CWnd* parent);

private:
    void Fix(std::span<const CalcStation> points, const SurveyCalcState& state) override;
};
