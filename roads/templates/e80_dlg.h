#pragma once
// "Cumulative E80 Calculator": the design traffic of a road lane from one
// axle-load measurement, the growth before opening, the lane's share and
// the growth over the design period. Calculated on opening and on
// "&Recalculate"; the caller takes the last design traffic calculated.

#include <memory>

#include "shell/dialog_fields.h"

class CE80Dlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 232;
    static constexpr int kAxleLoad = 1556, kAxles = 1557, kAxlesSpin = 1558, kFactor = 1559,
                         kFactorSpin = 1560, kDaily = 1561, kYearsBefore = 1562, kGrowthBefore = 1563,
                         kGrowthBeforeSpin = 1564, kInitialYear = 1565, kLaneCount = 1566, kLane = 1567,
                         kDesignYears = 1568, kGrowthAfter = 1569, kGrowthAfterSpin = 1570, kDesign = 1571,
                         kLaneFactor = 1572, kRecalculate = 1573;

    explicit CE80Dlg(CWnd* parent);
    ~CE80Dlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The design traffic of the last calculation; 0 before one, or when
    // the axle load was 0. OK does not calculate again.
    double GetDesignTraffic() const { return m_designTraffic; }

private:
    void Calculate();
    void OnLaneCountChanged();

    struct Fields;
    std::unique_ptr<Fields> m_fields;
    double m_designTraffic = 0.0;
};
