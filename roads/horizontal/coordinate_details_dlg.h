#pragma once
// "Coordination Details": the settings of a chainage walk along the
// alignment (range, intervals, offsets, placing search radius and the
// walk's options), shown from and taken back into the walk settings; OK
// stores them in the project's [HorizCurve] Coord and the range in the
// design file's [Vazuv] Range. Which fields apply follows the operation
// under way (horState().operation).

#include <memory>

#include "horizontal/alignment_dialog.h"

class CCoordinateDetailsDlg : public CAlignmentDialog {
public:
    static constexpr int kResourceId = 117;
    static constexpr int kStart = 1019, kStop = 1020, kStraights = 1080, kCurves = 1081, kFromIndex = 1083,
                         kKeyChainages = 1956, kLeft = 1084, kRight = 1085, kRadius = 1086, kRound = 1082,
                         kSpreadsheet = 1023;
    static constexpr int kIntervalsGroup = 1399, kStraightsLabel = 1394, kCurvesLabel = 1395, kLeftLabel = 1396,
                         kRightLabel = 1397, kRadiusLabel = 1398;

    explicit CCoordinateDetailsDlg(CWnd* parent);
    ~CCoordinateDetailsDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    // Intervals apply only when the walk makes its own chainages.
    void ApplyIntervalRule();

    struct Fields;
    std::unique_ptr<Fields> m_fields;
};
