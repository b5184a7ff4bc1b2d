#pragma once
// "Trilateration Calculation": the two points at horizontal distances
// measured from two known stations listed on every Process, and the one the
// user adopts stored, drawn and listed; the dialog stays open until Close
// and proposes the same new-point name again.

#include "survey/calculations/calc_fixing_dlg.h"

class CTrilaterateCalcDlg : public CCalcFixingDlg {
public:
    static constexpr int kResourceId = 162;
    static constexpr int kFirst = 1000, kFirstDistance = 1101, kSecond = 1001, kSecondDistance = 1003;
    static constexpr int kTarget = 1004, kSurface = 1005;

    explicit CTrilaterateCalcDlg(CWnd* parent);

private:
    void Fix(std::span<const CalcStation> stations, const SurveyCalcState& state) override;
};
