/*
 * Runs the field grid and the three buttons that fill it with predefined columns. A button click
 * reaches OnCommand, which picks the group of columns; that group's function then hands each
 * column to the callback from AddStep, and so to AddFieldRow. The grid must be attached in
 * OnInitDialog before a row can be added.
 */
#include "map/shell/theme_fields_dlg.h"

#include "map/shell/predefined_fields.h"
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

void CThemeFieldsDlg::AddCalculated() {
    mapAddCalculatedFields(FieldsThemeType(), AddStep());
}

void CThemeFieldsDlg::AddText() {
    mapAddTextFields(AddStep());
}

void CThemeFieldsDlg::AddMultimedia() {
    mapAddMultimediaField(AddStep());
}

MapAddField CThemeFieldsDlg::AddStep() {
    // The callback holds the dialog's bare pointer, so it must not outlive the dialog; the
    // functions above use it up within the click.
    return [this](const char* name, const char* type, const char* size) {
        return AddFieldRow(name, type, size);
    };
}
