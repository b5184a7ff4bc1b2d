#pragma once
// The road frame's information bar (template 103): the vertical alignment's
// levels, grades and curve values at the cursor, as static texts.

#include "platform/ui/dialog_bar.h"

struct SInfoBarData;

class CVertInfoBarDlg : public CDialogBar {
public:
    static constexpr UINT kTemplateId = 103;
    static constexpr int kRoadLevelId = 1773, kLine1LevelId = 1775, kDifferenceId = 1776, kGradeId = 1772,
                         kCurveId = 1467, kKValueId = 1768, kMinimumKId = 1769, kBackGradeId = 1770,
                         kForwardGradeId = 1771;

    // The bar's controls as the template declares them.
    static const DlgTemplate& Template();

    CVertInfoBarDlg();
    ~CVertInfoBarDlg() override;

    // Fills the fields and redraws the bar at once.
    void ShowValues(const SInfoBarData& data);

    // The bar stays where its frame lays it: a move needs no work of its own.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
