#pragma once
// "Bank Creation Details": a constant added to the terrace points' levels
// before the banks are built, and serial numbers on the toe points' names.
// Kept for the command only, never in a settings file.

#include <memory>

#include "terrace_settings_dlg.h"

class CAdjustDetailsDlg : public CTerraceSettingsDlg {
public:
    static constexpr int kResourceId = 344;
    static constexpr int kAddElevation = 1140, kElevation = 1141, kAddSerial = 1142;

    explicit CAdjustDetailsDlg(CWnd* parent);
    ~CAdjustDetailsDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
