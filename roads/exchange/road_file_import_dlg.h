#pragma once
// "ASCII Cross Section File Details": the layout of a cross-section or
// cards file (fixed columns or delimited fields, where the chainage,
// counter, offset, elevation and indicator stand, the delimiter, the
// section counter) under a preview of the file's first lines. OK takes the
// layout into the exchange values, and writes [RoadImport] Delimiter,
// Fields, Fixed and Counter when "Save current settings" is checked. In
// cards mode the counter and indicator are not used.

#include <memory>

#include "exchange/layout_controls.h"
#include "shell/dialog_fields.h"

class CRoadFileImportDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 161;
    // The rows, in the exchange values' order.
    static constexpr int kRows = 5;
    static constexpr int kCounterRow = 1, kIndicatorRow = 4;
    static constexpr int kCounter = 1012, kSave = 1013;
    using L = LayoutControls;

    CRoadFileImportDlg(CWnd* parent, int cards);
    ~CRoadFileImportDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void EnableControls();

    std::unique_ptr<LayoutControls> m_layout;
    bool m_cards;
};
