#pragma once
// "Cross Section Interval": the spacing of the chainages the fast cross
// sections lay along a picked line.

#include <memory>

#include "platform/ui/dialog.h"

class CXIntervalDlg : public CDialog {
public:
    static constexpr int kResourceId = 141;
    static constexpr int kInterval = 1082;

    // Shows the cross-section settings' interval and sets it on OK.
    explicit CXIntervalDlg(CWnd* parent);
    ~CXIntervalDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
