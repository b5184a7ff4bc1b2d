#pragma once
// The "Grid Settings" dialog: horizontal and vertical grid spacing (0.1 to
// 1000) and the grid pen.

#include <memory>

#include "platform/ui/dialog.h"

class CGridDlg : public CDialog {
public:
    static constexpr int kResourceId = 9006;
    static constexpr int kHorizontal = 9035, kVertical = 9036, kPen = 9037;

    CGridDlg(CWnd* parent, double horizontal, double vertical, int pen);
    ~CGridDlg() override;

    void GetGrid(double& horizontal, double& vertical, int& pen) const;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    double m_horizontal;
    double m_vertical;
    int m_pen;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
