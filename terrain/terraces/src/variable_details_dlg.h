#pragma once
// "Variable Slope Details", the first of the two: the sections' spacing and
// search distance, the suffix of the bank points' names and, for a terrace
// raised or lowered until cut and fill balance, the volume settings. The
// slopes come side by side from the second.

#include <memory>

#include "terrace_settings_dlg.h"

class CVariableDetailsDlg : public CTerraceSettingsDlg {
public:
    static constexpr int kResourceId = 136;
    static constexpr int kSpacing = 1091, kSearch = 1092, kSuffix = 1093, kOptimize = 1094, kPercent = 1095,
                         kCompactionLabel = 10013, kCompaction = 1084, kTopsoilLabel = 10014, kTopsoil = 1083,
                         kExclusions = 1099, kReportLabel = 10170, kBand = 10164, kPrism = 10165;

    explicit CVariableDetailsDlg(CWnd* parent);
    ~CVariableDetailsDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // The controls that count only with optimisation on follow its box; the
    // exclusions box also wants the project's polygon names.
    void UpdateControls();

private:
    int m_polygonNames = 0;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
