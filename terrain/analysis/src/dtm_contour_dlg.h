#pragma once
// "DTM Contour Details": the interval between the grid's contours.

#include <memory>

#include "platform/ui/dialog.h"

class CDTMContourDlg : public CDialog {
public:
    static constexpr int kResourceId = 111;
    static constexpr int kInterval = 1180;

    // interval is shown, and on OK changed and stored as the job's [Contour] Interval.
    CDTMContourDlg(CWnd* parent, double& interval);
    ~CDTMContourDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    double& m_interval;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
