#pragma once
// "Compare Details": how near two points must lie to be listed by the
// compare: within a plan distance, or within it and a height difference of
// each other, starting from the points of one surface. OK keeps the choice
// in the project for the next compare.

#include <cstdint>
#include <memory>

#include "survey/entry/survey_dialog.h"

// What the compare is asked to do.
struct tCompareChoice {
    std::uint16_t surface = 2;
    double radius = 0.5;
    // 1 plan radius only, 2 with the height difference.
    int option = 0;
    double heightDiff = 0.5;
};

class CCompareDetailDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 105;
    static constexpr int kSurface = 1005, kDistance = 1069, kPlanRadius = 1070, kHeightDifference = 1071,
                         kHeightDiff = 1072;

    CCompareDetailDlg(CWnd* parent, const tCompareChoice& choice);
    ~CCompareDetailDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // As OK took it.
    const tCompareChoice& Choice() const { return m_choice; }

private:
    void EnableHeightDiff();

    tCompareChoice m_choice;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
