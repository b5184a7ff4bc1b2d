#pragma once
// "PI Details": one PI of the alignment (name, coordinates, centre-line
// offset, radius and transition lengths) edited in the horizontal dialog
// values' editPI, the length of its circular arc shown as the user types.
// At the first and last PI the radius field holds the start or end
// chainage and the PI has no transitions. OK also stores the automatic
// transition flag in the design file's [DesignCriteria] AutoRecalcTrlen.

#include <memory>

#include "horizontal/alignment_dialog.h"

struct HorCurveRec;

class CHorEditDetailsDlg : public CAlignmentDialog {
public:
    static constexpr int kResourceId = 126;
    static constexpr int kName = 1775, kY = 1114, kX = 1115, kOffset = 1038, kAutoTransitions = 1805,
                         kRadius = 1086, kIn = 1112, kOut = 1113, kCurveLength = 1730;
    static constexpr int kYLabel = 1406, kXLabel = 1407, kRadiusLabel = 1395, kTransitionsLabel = 1408,
                         kInLabel = 1409, kOutLabel = 1410;

    // index counts the PIs from 1; rows is the alignment's PI array;
    // autoTransitions receives the automatic transition flag on OK.
    CHorEditDetailsDlg(CWnd* parent, int index, int startIndex, const HorCurveRec* rows, int& autoTransitions);
    ~CHorEditDetailsDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    bool IsEnd() const;
    double SuggestedRadius() const;
    void ShowCurveLength();
    // The bearings to and from the neighbouring PIs for the PI where the
    // fields put it.
    void UpdateBearings();
    void ApplyAutomaticRule();

    struct Fields;
    std::unique_ptr<Fields> m_fields;
    const HorCurveRec* m_rows;
    int m_index;
    int m_startIndex;
    double m_deflection;
    double m_backBearing;
    double m_forwardBearing;
    int& m_autoTransitions;
    bool m_settingUp = false;
};
