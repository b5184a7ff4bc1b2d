#pragma once
// The "View Exaggeration" dialog: how many times the road window stretches
// levels against distances (1 to 10).

#include <memory>

#include "platform/ui/dialog.h"

class CScaleDlg : public CDialog {
public:
    static constexpr int kResourceId = 9007;
    static constexpr int kRatio = 9039;

    CScaleDlg(CWnd* parent, int ratio);
    ~CScaleDlg() override;

    // After OK: the exaggeration.
    int Ratio() const { return m_ratio; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // Accepted; this dialog has no help page.
    BOOL OnHelpInfo(void*) override { return TRUE; }

private:
    struct Controls;
    std::unique_ptr<Controls> m_controls;
    int m_ratio;
};
