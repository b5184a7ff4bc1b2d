// Whole themes copied from another project database: its projection
// settings must be the open project's, its themes are chosen in a list,
// and each chosen theme is copied on its own (a failed one leaves nothing).

#include <string>
#include <vector>

#include "map/database/map_app.h"
#include "map/database/map_messages.h"
#include "map/database/map_state.h"
#include "map/database/project_settings_match.h"
#include "map/database/recordset_generic.h"
#include "map/database/recordset_theme_list.h"
#include "map/exchange/project_import.h"
#include "map/exchange/sel_ext_themes_dlg.h"
#include "platform/odbc/odbc_database.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "project_import_source.h"
#include "project_import_theme.h"

namespace {

const std::string kNoConnection = "Unable to make a connection to the selected database";

// The other project's GGData row, every column as text; false (said) when
// the table cannot be read.
bool ReadSettingsRow(CDatabase& other, std::vector<std::string>& values) {
    try {
        CVLTableGeneric row("GGData", &other, CRecordset::forwardOnly);
        if (!row.Open(CRecordset::forwardOnly, std::string(), CRecordset::readOnly)) {
            mapError(kNoConnection.c_str());
            return false;
        }
        // A table without a row has no settings: every one reads as 0.
        if (!row.IsEOF())
            values = row.m_FieldValues;
        row.Close();
        return true;
    } catch (const CDBException&) {
        mapError("Unable to open GGData table in selected database");
        return false;
    }
}

bool SettingsMatch(CDatabase& other) {
    std::vector<std::string> values;
    if (!ReadSettingsRow(other, values))
        return false;
    const std::string mismatch = mapGGDataTextMismatch(values);
    if (mismatch.empty())
        return true;
    mapError(("Project settings do not match:\n" + mismatch).c_str());
    return false;
}

// The names of the themes the user chose among those over tables; none
// when the user cancelled or none was offered.
std::vector<std::string> ChooseThemes(CDatabase& other) {
    CVLTableThemeList themes(&other);
    try {
        themes.Open(CRecordset::snapshot, std::string(), CRecordset::readOnly);
        themes.m_strFilter = "SQLTableIndex = 0";
        themes.Requery();
    } catch (const CDBException&) {
        mapError("Unable to open Themes table in the selected database");
        return {};
    }
    CSelExtThemesDlg dialog(&themes, mapState().frame);
    if (dialog.DoModal() != IDOK)
        return {};
    return dialog.m_names;
}

}  // namespace

void mapImportFromProject(std::string projectFile) {
    CDatabase other;
    std::string reason;
    switch (OpenOtherProject(other, projectFile, reason)) {
        case OtherProjectOpen::unnamable:
            mapError("Unable to create temporary ODBC connection for import");
            return;
        case OtherProjectOpen::refused:
            mapError((kNoConnection + ("\n" + projectFile) + "\n" + reason).c_str());
            return;
        case OtherProjectOpen::opened:
            break;
    }
    if (!SettingsMatch(other))
        return;
    for (const std::string& name : ChooseThemes(other))
        ImportProjectTheme(other, *mapGetDatabase(), name);
}
