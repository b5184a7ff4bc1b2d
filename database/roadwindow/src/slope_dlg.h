#pragma once
// The "Fixed Slope" dialog: the slope in percent to which the road window
// locks the cursor's movement.

#include <memory>

#include "platform/ui/dialog.h"

class CSlopeDlg : public CDialog {
public:
    static constexpr int kResourceId = 9005;
    static constexpr int kSlope = 9033;

    CSlopeDlg(CWnd* parent, double slope);
    ~CSlopeDlg() override;

    // After OK: the slope in percent.
    double Slope() const { return m_slope; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // Accepted; this dialog has no help page.
    BOOL OnHelpInfo(void*) override { return TRUE; }

private:
    struct Controls;
    std::unique_ptr<Controls> m_controls;
    double m_slope;
};
