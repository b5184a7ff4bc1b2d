#pragma once
// "Validate Horizontal Alignment": the curves the design criteria found
// without a radius or in need of transitions, each suggested value accepted
// or changed in a grid, and what to do when the start PI has moved. OK
// ("Alter") takes the grid back into the findings and sets the start-change
// mode; Cancel ("Ignore") changes nothing. [RoadHDesign] IgnoreZero is
// shown and stored.

#include <memory>

#include "horizontal/alignment_dialog.h"

class CGridWindow;
class UI_LIST;

class CHorValidateDlg : public CAlignmentDialog {
public:
    static constexpr int kResourceId = 307;
    static constexpr int kStartGroup = 1866, kAlterStart = 1863, kShiftPoints = 1864, kIgnore = 1865,
                         kNoRadiusLabel = 1860, kTransitionsLabel = 1861, kGrid = 1471, kAlwaysIgnore = 1867;
    // Without findings the grid's part of the dialog is left off.
    static constexpr int kGridPartHeight = 255, kButtonsRise = 250;

    // findings: CHorValid records, or null; startMove: metres; mode
    // receives the start-change mode on OK: 0 ignore, 1 alter the start
    // chainage, 2 shift the vertical and edge points.
    CHorValidateDlg(CWnd* parent, UI_LIST* findings, double startMove, int& mode);
    ~CHorValidateDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    CGridWindow* Grid() const { return m_grid.get(); }

private:
    void FillGrid();
    void LeaveGridOut();

    UI_LIST* m_findings;
    double m_startMove;
    int& m_mode;
    std::unique_ptr<CGridWindow> m_grid;
};
