// A theme's two tables copied row by row from the other project into new
// tables of the open project, as one run of the imports' theme run: a theme
// that fails at any step leaves nothing, so the same import can be run
// again.

#include "project_import_theme.h"

#include <algorithm>
#include <memory>
#include <string>

#include <strings.h>

#include "map/database/map_messages.h"
#include "map/database/recordset_coords.h"
#include "map/database/recordset_generic.h"
#include "map/database/recordset_theme_list.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/exchange/import_field_name.h"
#include "map/exchange/import_theme_run.h"
#include "platform/ui/wait_cursor.h"
#include "project_import_fields.h"

namespace {

struct ThemeNames {
    std::string theme, coords, attributes;
};

// The source theme's row: its tables, kind and key.
struct SourceTheme {
    ThemeNames names;
    int type = 0;
    std::string key;
};

void Ignoring(const char* what, const std::string& theme) {
    mapError((std::string(what) + " for theme " + theme + "\nIgnoring this theme\n").c_str());
}

std::string TrimmedRight(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

bool FindSourceTheme(CDatabase& other, const std::string& name, SourceTheme& source) {
    CVLTableThemeList themes(&other);
    source.names.theme = name;
    if (!themes.GetCoordAndAttribTableNames(name, source.names.coords, source.names.attributes)) {
        Ignoring("Unable to get table names", name);
        return false;
    }
    source.type = static_cast<int>(themes.m_Type);
    source.key = TrimmedRight(themes.m_AttribKeyName);
    return true;
}

// Read row by row, none kept in memory; false when the open failed.
bool OpenForReading(CRecordset& set) {
    try {
        return set.Open(CRecordset::forwardOnly, std::string(), CRecordset::readOnly) != FALSE;
    } catch (const CDBException&) {
        return false;
    }
}

// A set over every column of the source table; null when it cannot be
// bound or opened.
std::unique_ptr<CVLTableGeneric> OpenSourceAttributes(CDatabase& other, const std::string& table) {
    std::unique_ptr<CVLTableGeneric> set;
    try {
        set = std::make_unique<CVLTableGeneric>(table, &other, CRecordset::forwardOnly);
    } catch (const CDBException&) {
        return nullptr;
    }
    return OpenForReading(*set) ? std::move(set) : nullptr;
}

// Each name changed only as often as it clashes.
void SettleNames(CVLDatabase& project, ThemeNames& names) {
    for (;;) {
        switch (project.CheckIfNewThemeNamesAllowable(names.theme.c_str(), names.coords.c_str(),
                                                      names.attributes.c_str(), 0)) {
            case 1:
                names.theme += "A";
                break;
            case 2:
                names.coords.insert(0, "A");
                break;
            case 3:
                names.attributes.insert(0, "A");
                break;
            default:
                return;
        }
    }
}

// The key as the copy names it: a column of the source keeps its key role
// under the name the copy gave it.
std::string CopiedKey(const CVLTableGeneric& attributes, const std::string& key) {
    for (short i = 0; i < attributes.GetODBCFieldCount(); ++i) {
        CODBCFieldInfo info;
        attributes.GetODBCFieldInfo(i, info);
        if (strcasecmp(info.m_strName.c_str(), key.c_str()) == 0)
            return mapImportFieldName(info.m_strName);
    }
    return key;
}

// Both new tables made and the attribute table seen open; false when a step
// failed (said).
bool MakeTables(MapImportThemeRun& run, const ThemeNames& names, const CVLTableGeneric& source) {
    if (!run.MakeCoordTable()) {
        Ignoring("Unable to create coordinate table", names.theme);
        return false;
    }
    if (!run.MakeAttributeTable(DescribeImportedTable(source, names.attributes))) {
        Ignoring("Unable to create attribute table", names.theme);
        return false;
    }
    if (!run.AttributeTableOpens()) {
        mapError(("Timed out waiting for table creation for theme " + names.theme + "\nIgnoring this theme\n")
                     .c_str());
        return false;
    }
    return true;
}

void CopyCoordinates(CVLTableCoords& from, CVLTableCoords& to) {
    for (; !from.IsEOF(); from.MoveNext()) {
        to.AddNew();
        to.TakeRow(from);
        to.Update();
    }
}

// Column by column as text; a NULL stays NULL, as an empty text in a
// numeric column would not.
void CopyAttributes(CVLTableGeneric& from, CVLTableGeneric& to) {
    const std::size_t columns = std::min(from.m_FieldValues.size(), to.m_FieldValues.size());
    for (; !from.IsEOF(); from.MoveNext()) {
        to.AddNew();
        to.SetFieldNull(nullptr, FALSE);
        for (std::size_t i = 0; i < columns; ++i) {
            if (from.IsFieldNull(&from.m_FieldValues[i]))
                to.SetFieldNull(&to.m_FieldValues[i], TRUE);
            else
                to.m_FieldValues[i] = from.m_FieldValues[i];
        }
        to.Update();
    }
}

// Every row of both source tables into the new ones; false (said) when a
// new table does not open or a row is refused.
bool CopyRows(MapImportThemeRun& run, const ThemeNames& names, CVLTableCoords& fromCoords,
              CVLTableGeneric& fromAttributes) {
    if (!run.OpenCoordRows()) {
        Ignoring("Unable to open coordinate table", names.theme);
        return false;
    }
    if (!run.OpenAttributeRows()) {
        Ignoring("Unable to open attribute table", names.theme);
        return false;
    }
    try {
        const CWaitCursor wait;
        CopyCoordinates(fromCoords, run.Coords());
        if (fromAttributes.WidenLongTexts())
            fromAttributes.Requery();
        CopyAttributes(fromAttributes, run.Attributes());
    } catch (const CDBException& refused) {
        refused.ReportError();
        Ignoring("Unable to copy the rows", names.theme);
        return false;
    }
    run.CloseRows();
    return true;
}

}  // namespace

void ImportProjectTheme(CDatabase& other, CVLDatabase& project, const std::string& theme) {
    SourceTheme source;
    if (!FindSourceTheme(other, theme, source))
        return;
    CVLTableCoords fromCoords(source.names.coords, &other, CRecordset::forwardOnly);
    if (!OpenForReading(fromCoords)) {
        Ignoring("Unable to open coordinate table", theme);
        return;
    }
    const std::unique_ptr<CVLTableGeneric> fromAttributes =
        OpenSourceAttributes(other, source.names.attributes);
    if (fromAttributes == nullptr) {
        Ignoring("Unable to open attribute table", theme);
        return;
    }
    source.key = CopiedKey(*fromAttributes, source.key);
    ThemeNames names = source.names;
    SettleNames(project, names);
    MapImportThemeRun run(project, names.theme, names.coords, names.attributes);
    if (!MakeTables(run, names, *fromAttributes) || !CopyRows(run, names, fromCoords, *fromAttributes) ||
        !run.Register(source.type, source.key) || !run.Commit())
        return;
    run.Reindex();
    project.AddAttribCoordConstraints(names.coords.c_str(), source.key.c_str(), names.attributes.c_str());
}
