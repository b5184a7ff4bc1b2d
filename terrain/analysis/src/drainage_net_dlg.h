#pragma once
// "Drainage network": the upstream count that makes a route, how routes and
// catchments are drawn, and whether outlets are clicked afterwards; the
// catchment group shows only while they are.

#include <memory>

#include "platform/ui/dialog.h"

class CDrainageNetDlg : public CDialog {
public:
    static constexpr int kResourceId = 319;
    static constexpr int kThreshold = 1521, kThresholdSpin = 1522;
    static constexpr int kCoursePen = 1523, kCourseCad = 1524, kCourseLayer = 1525;
    static constexpr int kShadeGrid = 1526, kSubsequent = 1527;
    static constexpr int kCatchmentGroup = 1528, kCatchmentPenLabel = 1529;
    static constexpr int kCatchmentPen = 1530, kCatchmentCad = 1531, kCatchmentLayer = 1532;
    // What the dialog grows by when the catchment group shows.
    static constexpr int kCatchmentHeight = 85;

    // Shows the drainage settings; on OK changes them and writes [Terrain] Drainage.
    explicit CDrainageNetDlg(CWnd* parent);
    ~CDrainageNetDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    // Shows or hides the catchment group, the dialog and its buttons moved by
    // the group's height.
    void ShowCatchments(bool show);

    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
