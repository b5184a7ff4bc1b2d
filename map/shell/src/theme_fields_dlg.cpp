#include "map/shell/theme_fields_dlg.h"

#include <string>

#include "map/themes/theme.h"
#include "platform/ui/ui_defs.h"

CThemeFieldsDlg::CThemeFieldsDlg(const DlgTemplate& table, CWnd* parent, const char* page,
                                 std::span<const MapToolTip> tips)
    : CMapDialog(table, parent, page, tips) {}

BOOL CThemeFieldsDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    m_grid.SubclassDlgItem(kGrid, this);
    m_grid.SetUpLayout();
    return TRUE;
}

BOOL CThemeFieldsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kAddCalculated:
            AddCalculated();
            return TRUE;
        case kAddText:
            AddText();
            return TRUE;
        case kAddMultimedia:
            AddMultimedia();
            return TRUE;
        default:
            break;
        }
    }
    return CMapDialog::OnCommand(wParam, lParam);
}

int CThemeFieldsDlg::AddFieldRow(const char* name, const char* type, const char* size) {
    return m_grid.AddField(name, type, size);
}

// The fields the importers and the geometry editor fill with each object's
// measures.
void CThemeFieldsDlg::AddCalculated() {
    switch (FieldsThemeType()) {
    case kLineTheme:
        AddFieldRow("LENGTH", "Double", "8");
        break;
    case kRegionTheme:
        AddFieldRow("AREA", "Double", "8");
        AddFieldRow("PERIM", "Double", "8");
        break;
    default:
        break;
    }
}

// The fields the themes place and style their labels by.
void CThemeFieldsDlg::AddText() {
    AddFieldRow("TX_ANGLE", "Integer", "4");
    AddFieldRow("TX_PEN", "Integer", "4");
    AddFieldRow("TX_LORG", "Integer", "4");
    AddFieldRow("TX_HEIGHT", "Double", "8");
    AddFieldRow("TX_LINEF", "Double", "8");
}

// A theme may show several media: each press adds the next numbered field.
void CThemeFieldsDlg::AddMultimedia() {
    if (AddFieldRow("MM_MEDIA", "Text", "254") != 0)
        return;
    for (int n = 1; n < 100000; ++n)
        if (AddFieldRow(("MM_MEDIA_" + std::to_string(n)).c_str(), "Text", "254") != 0)
            return;
}
