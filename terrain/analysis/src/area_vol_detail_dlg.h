#pragma once
// "Area Details", "Volume Details" or "Model Validation": the surface the
// area, volume or validation command works on, the surface family's current
// surface, kept in the job's [Terrain] BaseSurf.

#include <cstdint>
#include <memory>

#include "terrace_settings_dlg.h"

class CAreaVolDetailDlg : public CTerraceSettingsDlg {
public:
    static constexpr int kResourceId = 340;
    static constexpr int kSurfaceLabel = 1111, kSurface = 1112;
    static constexpr std::uint16_t kVolume = 0, kArea = 1, kValidation = 3;

    // mode: kVolume, kValidation, or any other for an area.
    CAreaVolDetailDlg(CWnd* parent, std::uint16_t mode);
    ~CAreaVolDetailDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::uint16_t m_mode;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
