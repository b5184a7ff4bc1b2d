#pragma once
// "Parallel Intersection": how far each of the two picked lines is moved
// aside (positive to the right of its direction), and the new point's name.

#include <memory>

#include "platform/ui/dialog.h"

class CParallelDetailDlg : public CDialog {
public:
    static constexpr int kResourceId = 16132;
    static constexpr int kLabels[2] = {1641, 1642};
    static constexpr int kOffsets[2] = {1643, 1644};
    static constexpr int kName = 1645;

    explicit CParallelDetailDlg(CWnd* parent);
    ~CParallelDetailDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
