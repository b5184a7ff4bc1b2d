#pragma once
// The "CAD VMem Preferences" dialog: the temporary folder of the drawing
// store and the memory it may use before virtual drawings spill to disk.

#include <string>

#include "cad/base/cad_export.h"
#include "cad/base/dialog_settings.h"
#include "cad/store/vmem_settings.h"
#include "platform/ui/dialog.h"

class CAD_EXPORT CSetVMemDlg : public CDialog {
public:
    static constexpr int IDD = 140;
    static constexpr int kPathEdit = 101;
    static constexpr int kMemoryEdit = 102;
    static constexpr int kBrowse = 3;

    CSetVMemDlg(tVmemSettings& settings, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;

private:
    tVmemSettings& m_settings;
};
