#pragma once
// "Listing Details": whether an automatic listing lists the points in the
// database's order or sorted, and by what. OK writes the listing kind and
// the sort key (listing_kinds.h) into the listing state; the sort keys are
// open only while "Sorted" is chosen.

#include "survey/entry/survey_dialog.h"

class CSortDetailsDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 163;
    static constexpr int kFile = 1330, kSorted = 1331, kSortGroup = 1332, kName = 1333, kY = 1334, kX = 1335,
                         kHeight = 1336;

    explicit CSortDetailsDlg(CWnd* parent);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void EnableSortKeys();
};
