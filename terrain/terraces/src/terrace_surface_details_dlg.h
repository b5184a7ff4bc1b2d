#pragma once
// "Surface Details": the surface holding the terrace, for the commands that
// delete its banks or drag it.

#include <memory>

#include "terrace_settings_dlg.h"

class CSurfaceDetailsDlg : public CTerraceSettingsDlg {
public:
    static constexpr int kResourceId = 341;
    static constexpr int kTerraceSurface = 1110;

    explicit CSurfaceDetailsDlg(CWnd* parent);
    ~CSurfaceDetailsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
