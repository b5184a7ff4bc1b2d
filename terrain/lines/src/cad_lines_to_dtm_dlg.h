#pragma once
// "Lines from CAD lines": the CAD lines of every layer or of one visible
// layer, the surface their ends' heights are interpolated from and the one
// the new points go on, the points' name and break or feature lines. Kept in
// the job as [Mapping] Cadlines.

#include <memory>
#include <string>

#include "cad_lines_to_dtm.h"
#include "platform/ui/dialog.h"

CadLinesSettings& terrainCadLinesSettings();

class CCadWindow;

// The name of the CAD layer of that index and whether it is shown; false,
// the window saying the index is out of range, for no such layer.
bool cadLinesLayer(CCadWindow& cad, int index, std::string& name, bool& shown);

class CLinesFromCadDlg : public CDialog {
public:
    static constexpr int kResourceId = 10039;
    static constexpr int kAllLayers = 1401, kVisibleLayer = 1402, kLayer = 1403, kInterpolate = 1404,
                         kStore = 1405, kName = 1406, kBreak = 1407, kFeature = 1408;

    CLinesFromCadDlg(CWnd* parent, CadLinesSettings& settings);
    ~CLinesFromCadDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Takes the answers into the settings and the job.
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    void FillLayers();
    void EnableLayers();

    CadLinesSettings& m_settings;
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};

// [Mapping] Cadlines read, the dialog shown; 1 on OK, else 0.
int terrainLinesFromCadDialog();
