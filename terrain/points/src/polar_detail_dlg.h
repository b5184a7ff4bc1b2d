#pragma once
// "Polar from": the direction and distance from the picked base point to the
// new point, and the new point's name.

#include <memory>

#include "platform/ui/dialog.h"

struct SURVCOORD;

class CPolarDetailDlg : public CDialog {
public:
    static constexpr int kResourceId = 16130;
    static constexpr int kDirection = 1631, kDistance = 1632, kName = 1633;

    CPolarDetailDlg(CWnd* parent, const SURVCOORD& base);
    ~CPolarDetailDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    const SURVCOORD& m_base;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
