#pragma once
// "Polar Calculation": a new point from a base station by an observed
// direction and distance, Field (slope distance, zenith angle, orientation
// and trigonometric height) or Plan (horizontal distance); on each Process
// the point is added, drawn and listed as a Standard, Radial or Chained polar
// and the target name advances. The dialog stays open until Close.

#include <memory>

#include "survey/calculations/calc_type.h"
#include "survey/entry/survey_dialog.h"

class CPolarCalcDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 142;
    static constexpr int kBase = 1159, kField = 1423, kPlan = 1424, kDirection = 1213;
    static constexpr int kDistance = 1214, kDistanceLabel = 1425, kVertical = 1215, kVerticalLabel = 1426;
    static constexpr int kOrientation = 1429, kOrientationLabel = 1430, kTarget = 1004;
    static constexpr int kIncludeHeight = 1416, kInstrument = 1417, kInstrumentLabel = 1419;
    static constexpr int kTargetHeight = 1418, kTargetHeightLabel = 1420, kSurface = 1005;

    explicit CPolarCalcDlg(CWnd* parent);
    ~CPolarCalcDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    // The fields Field or Plan and the height box leave open, and the
    // distance's label.
    void ShowMeasurements();
    // The tip of a control as its measurement and enabling now are.
    const char* ToolTip(int id) const;

    // Whose "Radial Polars from" head the radial polars listed last.
    RadialBase m_radialBase;
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
