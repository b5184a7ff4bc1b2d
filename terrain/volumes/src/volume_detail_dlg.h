#pragma once
// "Volume Details": the datum above which the surface volume is measured,
// from -10000 up to the proposal (just below the surface's lowest point) that
// DatumElevation holds when it opens; OK leaves the datum chosen there.

#include <memory>

#include "platform/ui/dialog.h"

class CVolumeDetailDlg : public CDialog {
public:
    static constexpr int kResourceId = 140;
    static constexpr int kDatum = 1133;

    explicit CVolumeDetailDlg(CWnd* parent);
    ~CVolumeDetailDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};

// Shows the dialog over the main frame; 1 on OK, else 0 (the datum as it was).
int terrainVolumeDetailDialog();
