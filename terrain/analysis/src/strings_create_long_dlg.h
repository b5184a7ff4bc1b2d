#pragma once
// "Create String Long": the name of the terrain string a line chain of the
// model is made into.

#include <memory>

#include "platform/ui/dialog.h"

struct StringSettings;

class CCreateStringLongDlg : public CDialog {
public:
    static constexpr int kResourceId = 10080;
    static constexpr int kNameLabel = 10370, kName = 10302;

    // On OK the name, new to the project, is the settings' current string.
    CCreateStringLongDlg(CWnd* parent, StringSettings& settings);
    ~CCreateStringLongDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    StringSettings& m_settings;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
