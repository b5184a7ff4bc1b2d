#pragma once
// "Flow Direction": how the water course and its catchment are drawn and
// whether they are stored in the drawing.

#include <memory>

#include "platform/ui/dialog.h"

class CFlowDirnDlg : public CDialog {
public:
    static constexpr int kResourceId = 318;
    static constexpr int kCoursePen = 1501, kCourseCad = 1502, kCourseLayer = 1503;
    static constexpr int kCatchmentPen = 1504, kCatchmentCad = 1505, kCatchmentLayer = 1506;

    // Shows the drainage settings; on OK changes them and writes [Terrain] FlowDirn.
    explicit CFlowDirnDlg(CWnd* parent);
    ~CFlowDirnDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
