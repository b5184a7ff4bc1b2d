#pragma once
// "Fixed Slope Details": the cut and fill slopes of banks all round a
// terrace, the sections' spacing and search distance, the suffix of the bank
// points' names and, for a terrace raised or lowered until cut and fill
// balance, the volume settings.

#include <memory>

#include "terrace_settings_dlg.h"

class CFixedSlopeDlg : public CTerraceSettingsDlg {
public:
    static constexpr int kResourceId = 343;
    static constexpr int kCutSlope = 1130, kFillSlope = 1131, kSpacing = 1132, kSearch = 1133, kSuffix = 1134,
                         kOptimize = 1135, kTolerance = 1136;

    explicit CFixedSlopeDlg(CWnd* parent);
    ~CFixedSlopeDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void EnableOptimization();

    int m_polygonFences = 0;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
