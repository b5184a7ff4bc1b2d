#pragma once
// "Dam Volumes": the water level, the surface, the slice thickness, what is
// drawn, the lowest point's new name and the reservoir stage file.

#include <memory>

#include "platform/ui/dialog.h"

struct DamSettings;

class CDamVolumesDlg : public CDialog {
public:
    static constexpr int kResourceId = 296;
    static constexpr int kWaterLevel = 1401, kSurface = 1402, kDepth = 1403, kCadOutput = 1404;
    static constexpr int kLabelLowest = 1405, kLowestName = 1406, kReservoir = 1407, kReservoirFile = 1408;
    static constexpr int kBrowse = 1409;

    // settings is shown and, on OK, changed and written to the job's [Terrain] DamVol.
    CDamVolumesDlg(CWnd* parent, DamSettings& settings);
    ~CDamVolumesDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void EnableName();
    void EnableReservoir();
    // Reservoir output off, its box unchecked and focused.
    void RefuseReservoir();
    void Browse();

    DamSettings& m_settings;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
