#pragma once
// "DXF Export": the layer each kind of site feature is written on, among the
// layers of the list, and whether coordinates are turned for the southern
// hemisphere (the job's [DXF Export]).

#include "platform/ui/dialog.h"

class CDXFExportDlg : public CDialog {
public:
    static constexpr int kResourceId = 16151;
    static constexpr int kKinds = 10;
    // The kind's list is kFirstList + its row, its label kFirstLabel + its
    // row, in the order Points, Names, Heights, Contours, Lines, Symbols,
    // Banks, Slope shading, Height shading, Road plan.
    static constexpr int kFirstList = 1761, kFirstLabel = 1781, kAutoCad = 1771;

    explicit CDXFExportDlg(CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

// Runs CDXFExportDlg over the main frame; 1 on OK, with the layers written.
int terrainDXFExportDialog();
