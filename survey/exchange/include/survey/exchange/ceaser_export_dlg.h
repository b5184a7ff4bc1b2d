#pragma once
// "Export Ceaser TIN": the surface whose triangles are exported and the
// constants applied to their corners, added or multiplying them ("Apply
// constants" opens the constants, their labels and "Add" and "Multiply").
// OK takes an active surface only and no constant of 0 to multiply by, then
// stores the surface as the project's [Terrain] BaseSurf and the constants
// and the add flag as [CeaserExport] Setting.

#include <memory>

#include "survey/entry/survey_dialog.h"
#include "survey/exchange/import_state.h"

class CExportCeaserDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 1861;
    static constexpr int kSurface = 1862, kApplyConstants = 1863, kYLabel = 1864, kConstantY = 1865,
                         kXLabel = 1866, kConstantX = 1867, kZLabel = 1868, kConstantZ = 1869, kAdd = 1870,
                         kMultiply = 1871;

    // Shows settings; OK's values become settings.
    CExportCeaserDlg(CWnd* parent, CeaserExportSettings& settings);
    ~CExportCeaserDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;

private:
    CeaserExportSettings& m_settings;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};

// The runner: the export's settings read (the project's [Terrain] BaseSurf,
// default 1; [CeaserExport] Setting "Y,X,height,add", default 0, 0, 0, 1;
// the constants off) into the exchange state, then the dialog on them.
// 1 on OK, else 0.
int surveyExportCeaserDialog();
