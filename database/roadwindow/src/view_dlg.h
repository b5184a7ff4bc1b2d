#pragma once
// The "View Settings" dialog: the limits of the road window's view, Top and
// Bottom in levels, Left and Right in chainage or offset. Top must lie above
// Bottom and Right beyond Left.

#include <memory>

#include "platform/ui/dialog.h"

class CViewDlg : public CDialog {
public:
    static constexpr int kResourceId = 9003;
    static constexpr int kTop = 9025, kLeft = 9026, kRight = 9027, kBottom = 9028;

    CViewDlg(CWnd* parent, double top, double left, double right, double bottom);
    ~CViewDlg() override;

    // After OK: the limits entered.
    void GetSettings(double& top, double& left, double& right, double& bottom) const;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    // Shows the message with the focus on the field at fault.
    void Refuse(const char* message, int field);

    struct Controls;
    std::unique_ptr<Controls> m_controls;
    double m_top;
    double m_left;
    double m_right;
    double m_bottom;
};
