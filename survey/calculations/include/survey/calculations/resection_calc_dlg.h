#pragma once
// "Resection Calculation": the occupied station from directions observed
// there to three known points, stored, drawn and listed with the orientation
// correction on every Process; the dialog stays open until Close and
// proposes the same new-point name again.

#include "survey/calculations/calc_fixing_dlg.h"

class CResectionCalcDlg : public CCalcFixingDlg {
public:
    static constexpr int kResourceId = 143;
    static constexpr int kFirst = 1000, kFirstDirection = 1216, kSecond = 1001, kSecondDirection = 1217;
    static constexpr int kThird = 1208, kThirdDirection = 1218, kTarget = 1004, kSurface = 1005;

    explicit CResectionCalcDlg(CWnd* parent);

private:
    void Fix(std::span<const CalcStation> stations, const SurveyCalcState& state) override;
};
