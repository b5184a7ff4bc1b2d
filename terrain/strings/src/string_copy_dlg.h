#pragma once
// "Copy String": the name of the copy and the two plan shifts of the string
// copy command.

#include <memory>

#include "platform/ui/dialog.h"

struct StringSettings;

class CStringCopyDlg : public CDialog {
public:
    static constexpr int kResourceId = 10078;
    static constexpr int kName = 10394, kShift1 = 10395, kShift2 = 10396, kAxis1 = 10398, kAxis2 = 10399;

    // settings' current string is the one copied; on OK its child string
    // name and copy shifts are changed and [TerrainStrings] CopyString written.
    CStringCopyDlg(CWnd* parent, StringSettings& settings);
    ~CStringCopyDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    StringSettings& m_settings;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
