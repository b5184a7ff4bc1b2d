#pragma once
// "Terrace Volume Details": the settings of a terrace's cut and fill volume
// report, its depth intervals through "Set Depths", and the cut and fill
// dots drawn as CAD points on a chosen layer.

#include <memory>

#include "terrace_settings_dlg.h"

class CTerraceVolumeDlg : public CTerraceSettingsDlg {
public:
    static constexpr int kResourceId = 346;
    static constexpr int kName = 1160, kGridInterval = 1161, kSetDepths = 1162, kCadOutput = 1163,
                         kLayer = 1164;

    explicit CTerraceVolumeDlg(CWnd* parent);
    ~CTerraceVolumeDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void FillLayers();

    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
