#pragma once
// "Project Coordinates": the centre point and scale of a project without
// drawing, which the project opens its empty drawing at.

#include <memory>

#include "platform/ui/dialog.h"

class CProjCoordsDlg : public CDialog {
public:
    static constexpr int kResourceId = 308;
    static constexpr int kHorizontal = 1446, kVertical = 1447, kScale = 1448;

    CProjCoordsDlg(double horizontal, double vertical, int scale, CWnd* parent);
    ~CProjCoordsDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

    // After OK: the values entered.
    double m_horizontal;
    double m_vertical;
    int m_scale;

private:
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
