#pragma once
// "Resection Calculation": the directions to (or from) the three picked
// points, and the new point's name.

#include <memory>

#include "platform/ui/dialog.h"

class CResectionDetailDlg : public CDialog {
public:
    static constexpr int kResourceId = 16131;
    static constexpr int kLabels[3] = {1634, 1635, 1636};
    static constexpr int kDirections[3] = {1637, 1638, 1639};
    static constexpr int kName = 1640;

    explicit CResectionDetailDlg(CWnd* parent);
    ~CResectionDetailDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
