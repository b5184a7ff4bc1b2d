#pragma once
// "ASCII Longsection File Details": where the chainage and the elevation
// stand on a long-section file's lines (fixed columns or delimited fields)
// and the delimiter, under a preview of the file's first lines. A file
// that cannot be opened ends the dialog as cancelled. OK takes the layout
// into the exchange values' long-section places and saves nothing.

#include <memory>

#include "exchange/layout_controls.h"
#include "shell/dialog_fields.h"

class CLongDetailDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 149;
    static constexpr int kChainageRow = 0, kElevationRow = 1;

    explicit CLongDetailDlg(CWnd* parent);
    ~CLongDetailDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    std::unique_ptr<LayoutControls> m_layout;
};
