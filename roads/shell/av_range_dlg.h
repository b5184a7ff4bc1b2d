#pragma once
// "Chainage Range": the entry of every area/volume process. The range, the
// base and batter layers and the spreadsheet output of the process the
// area/volume values name; in the template form also the automatic
// solidify, in the manual-optimisation form the layers alone. OK takes
// them back and stores them; Cancel leaves everything.

#include <memory>

#include "shell/dialog_fields.h"

// What "Solidify Settings" runs (locked 1): the solidify settings' runner,
// set as the library loads; without it the button only hands the values on.
using SolidifySettingsRun = int (*)(int locked);
void roadSetSolidifySettingsRun(SolidifySettingsRun run);

class CAVRangeDetailsDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 103;
    static constexpr int kStart = 1019, kStop = 1020, kBaseLayer = 1021, kBatterLayer = 1022,
                         kSpreadsheet = 1023, kWarning = 1880, kAutoSolidify = 1957, kSolidify = 1958,
                         kStartLabel = 1385, kStopLabel = 1383;

    CAVRangeDetailsDlg(CWnd* parent, int manualOptimise, int applyTemplate);
    ~CAVRangeDetailsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;

private:
    struct Fields;
    std::unique_ptr<Fields> m_fields;
    int m_manual;
    int m_apply;
};
