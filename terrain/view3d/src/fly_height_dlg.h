#pragma once
// "Fly Height": the surface elevation of a fly path point whose height no
// surface gave, typed by the user.

#include <memory>

#include "platform/ui/dialog.h"

class CFlyHeightDlg : public CDialog {
public:
    static constexpr int kResourceId = 115;
    static constexpr int kElevation = 1096;

    // level is shown and, on OK, replaced by the value typed.
    CFlyHeightDlg(CWnd* parent, double* level);
    ~CFlyHeightDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    double* m_level;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
