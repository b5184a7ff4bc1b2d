#pragma once
// "Arc-Line Intersection": the two points where a direction observed from a
// known station cuts an arc of known radius about a known centre, listed on
// every Process, and the one the user adopts stored, drawn and listed; the
// dialog stays open until Close and proposes the same new-point name again.

#include "survey/calculations/calc_fixing_dlg.h"

class CArcLineCalcDlg : public CCalcFixingDlg {
public:
    static constexpr int kResourceId = 100;
    static constexpr int kStation = 1000, kCentre = 1001, kDirection = 1002, kRadius = 1003;
    static constexpr int kTarget = 1004, kSurface = 1005;

    explicit CArcLineCalcDlg(CWnd* parent);

private:
    void Fix(std::span<const CalcStation> stations, const SurveyCalcState& state) override;
};
