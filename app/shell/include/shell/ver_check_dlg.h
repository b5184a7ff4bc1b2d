#pragma once
// "Version Checking", the version check's settings, and "Update Available",
// the notice of an update to the version in use.

#include <memory>

#include "platform/ui/dialog.h"

class CVerCheckDlg : public CDialog {
public:
    static constexpr int kResourceId = 259;
    static constexpr int kEnable = 1329, kDays = 1330, kModem = 1331, kLan = 1332, kAutoDetect = 1333;

    explicit CVerCheckDlg(CWnd* parent);
    ~CVerCheckDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void EnableSettings();

    struct Controls;
    std::unique_ptr<Controls> m_controls;
};

class CUpdateDlg : public CDialog {
public:
    static constexpr int kResourceId = 260;
    static constexpr int kUpdateLink = 1334;

    explicit CUpdateDlg(CWnd* parent);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

// CONFIGVERCHECK: the settings dialog on demand.
void ConfigVerCheckCommand();
