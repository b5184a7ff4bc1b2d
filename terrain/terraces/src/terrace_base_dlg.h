#pragma once
// "Terrace Base Details": the level of a terrace's top, the slopes of its
// banks and the surface the generated points go on.

#include <memory>

#include "terrace_settings_dlg.h"

class CTerraceBaseDlg : public CTerraceSettingsDlg {
public:
    static constexpr int kResourceId = 345;
    static constexpr int kLevel = 1150, kCutSlope = 1151, kFillSlope = 1152, kSurface = 1153;

    explicit CTerraceBaseDlg(CWnd* parent);
    ~CTerraceBaseDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
