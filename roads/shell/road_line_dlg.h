#pragma once
// "Section Lines": the ten lines the section editor shows (layer, pen,
// shown), the active line and the switches for template layerworks, kerbs
// and crossing pipes, edited in the section editor's module values; OK
// stores them in the project's [Vazuv] keys.

#include <memory>

#include "platform/ui/dialog.h"

class CRoadLineDlg : public CDialog {
public:
    static constexpr int kResourceId = 163;
    struct LineControls {
        int display, layer, pen, active;
    };
    static constexpr LineControls kLines[10] = {
        {1298, 1283, 1370, 1451}, {1345, 1254, 1371, 1452}, {1299, 1284, 1372, 1453},
        {1352, 1285, 1373, 1454}, {1300, 1286, 1374, 1455}, {1305, 1287, 1375, 1456},
        {1301, 1288, 1376, 1457}, {1306, 1289, 1377, 1458}, {1302, 1290, 1378, 1459},
        {1307, 1291, 1379, 1460}};
    static constexpr int kShowLayers = 1190, kShowKerbs = 1191, kShowCrossingPipes = 1954,
                         kCrossingPipePen = 1786;

    explicit CRoadLineDlg(CWnd* parent);
    ~CRoadLineDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};
