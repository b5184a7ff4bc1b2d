#pragma once
// "DXF Layers": the list of CAD layer names the terrain DXF export creates,
// kept in the program settings ([DXF Export] LayerCount, Layer1 ...).

#include "platform/ui/dialog.h"

class CDXFLayerDlg : public CDialog {
public:
    static constexpr int kResourceId = 16150;
    static constexpr int kName = 1751, kAdd = 1752, kList = 1753, kDelete = 1754;
    static constexpr int kNameLength = 31;

    explicit CDXFLayerDlg(CWnd* parent);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void Add();
    void Delete();
    void EnableListButtons();
};

// Runs CDXFLayerDlg over the main frame; 1 on OK, with the list written.
int terrainDXFLayerDialog();
