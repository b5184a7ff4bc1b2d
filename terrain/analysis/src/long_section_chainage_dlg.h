#pragma once
// "Chainage Details": the stretch of the current road's alignment a long
// section runs along.

#include <memory>

#include "platform/ui/dialog.h"

class CChainageDlg : public CDialog {
public:
    static constexpr int kResourceId = 343;
    static constexpr int kStart = 1001, kStop = 1002;

    // start and stop are shown and, on OK, changed and written to the road's
    // design file.
    CChainageDlg(CWnd* parent, double& start, double& stop);
    ~CChainageDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    double& m_start;
    double& m_stop;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
