#pragma once
// "Intersection Calculation": a new point where oriented directions observed
// at two known stations meet, stored, drawn and listed on every Process; the
// dialog stays open until Close and proposes the same new-point name again.

#include "survey/calculations/calc_fixing_dlg.h"

class CIntersectCalcDlg : public CCalcFixingDlg {
public:
    static constexpr int kResourceId = 123;
    static constexpr int kFirst = 1000, kFirstDirection = 1002, kSecond = 1001, kSecondDirection = 1172;
    static constexpr int kTarget = 1004, kSurface = 1005;

    explicit CIntersectCalcDlg(CWnd* parent);

private:
    void Fix(std::span<const CalcStation> stations, const SurveyCalcState& state) override;
};
