#pragma once
// "Goldfields": which gold-field mining grid the conversion starts from.

#include "survey/entry/survey_dialog.h"

class CGoldFieldsDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 533;
    static constexpr int kGroup = 1701;
    // The grids' options in the order of their selection numbers.
    static constexpr int kFirstGrid = 1702, kLastGrid = 1706;

    // Opens on the grid of selection; one outside 0 to 3 opens on the last.
    CGoldFieldsDlg(CWnd* parent, int selection);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // 0 to 4, as OK took it.
    int Selection() const { return m_selection; }

private:
    int m_selection;
};

// The dialog over the conversion's mining-grid number, which takes the
// grid chosen on OK; 1 on OK, else 0 with the number as it was.
int surveyGoldFieldsDialog(int& selection);
