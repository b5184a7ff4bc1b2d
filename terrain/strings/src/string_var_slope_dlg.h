#pragma once
// "String Change Slopes": the cut and fill slopes a range of a toeline
// string takes, written to the job's [Banks] on OK.

#include <memory>

#include "platform/ui/dialog.h"

struct StringSettings;

class CStringVarSlopeDlg : public CDialog {
public:
    static constexpr int kResourceId = 10077;
    static constexpr int kCut = 1089, kFill = 1090;

    explicit CStringVarSlopeDlg(StringSettings& settings, CWnd* parent = nullptr);
    ~CStringVarSlopeDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    StringSettings& m_settings;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
