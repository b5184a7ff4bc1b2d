// A theme's two tables copied row by row from the other project into new
// tables of the open project, in one transaction: a theme that fails at any
// step is rolled back and its new tables dropped, so that nothing of it
// stays and the same import can be run again.

#include "project_import_theme.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include <strings.h>

#include "map/database/map_made_tables.h"
#include "map/database/map_messages.h"
#include "map/database/map_transaction.h"
#include "map/database/recordset_coords.h"
#include "map/database/recordset_generic.h"
#include "map/database/recordset_theme_list.h"
#include "map/database/vl_database.h"
#include "map/database/vl_field_type.h"
#include "map/database/vl_table.h"
#include "map/exchange/import_field_name.h"
#include "map/themes/gindex.h"
#include "map/themes/theme.h"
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

// Rows fetched or added one by one, none kept in memory; false when the
// open failed.
bool OpenRows(CRecordset& set, DWORD options) {
    try {
        return set.Open(CRecordset::forwardOnly, std::string(), options) != FALSE;
    } catch (const CDBException&) {
        return false;
    }
}

// A set over every column of the table; null when it cannot be bound or
// opened.
std::unique_ptr<CVLTableGeneric> OpenAttributeRows(const std::string& table, CDatabase& database,
                                                   DWORD options) {
    std::unique_ptr<CVLTableGeneric> set;
    try {
        set = std::make_unique<CVLTableGeneric>(table, &database, CRecordset::forwardOnly);
    } catch (const CDBException&) {
        return nullptr;
    }
    return OpenRows(*set, options) ? std::move(set) : nullptr;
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
// failed (said), with what was made listed in made.
bool MakeTables(CVLDatabase& project, const ThemeNames& names, const CVLTableGeneric& source,
                MapMadeTables& made) {
    if (!project.CreateNewCoordTable(names.coords.c_str())) {
        Ignoring("Unable to create coordinate table", names.theme);
        return false;
    }
    made.Table(names.coords);
    CVLTable* description = DescribeImportedTable(source, names.attributes);
    const std::int16_t created = project.CreateTable(description);
    if (created != 0 && created != 1) {
        delete description;  // still ours; the database has said why
        Ignoring("Unable to create attribute table", names.theme);
        return false;
    }
    made.Table(names.attributes);
    if (!project.WaitForCreatedTableToOpen(names.attributes.c_str())) {
        mapError(("Timed out waiting for table creation for theme " + names.theme + "\nIgnoring this theme\n")
                     .c_str());
        return false;
    }
    return true;
}

void CopyCoordinates(CVLTableCoords& from, CVLTableCoords& to) {
    for (; !from.IsEOF(); from.MoveNext()) {
        to.AddNew();
        to.m_ID = from.m_ID;
        to.m_SEQUENCE = from.m_SEQUENCE;
        to.m_LONGITUDE = from.m_LONGITUDE;
        to.m_LATITUDE = from.m_LATITUDE;
        to.m_STARTMASK = from.m_STARTMASK;
        to.m_ENDMASK = from.m_ENDMASK;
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

// A long text read whole, not cut to the width the set shows it with.
void ReadLongTextsWhole(CVLTableGeneric& source) {
    bool widened = false;
    for (short i = 0;
         i < source.GetODBCFieldCount() && static_cast<std::size_t>(i) < source.m_FieldWidths.size(); ++i)
        if (mapResultColumnType(source, i) == SQL_LONGVARCHAR) {
            source.m_FieldWidths[static_cast<std::size_t>(i)] = std::numeric_limits<int>::max();
            widened = true;
        }
    if (widened)
        source.Requery();
}

// Every row of both source tables into the new ones; false (said) when a
// new table does not open or a row is refused.
bool CopyRows(CVLDatabase& project, const ThemeNames& names, CVLTableCoords& fromCoords,
              CVLTableGeneric& fromAttributes) {
    CVLTableCoords coords(names.coords, &project.Connection(), CRecordset::forwardOnly);
    if (!OpenRows(coords, CRecordset::none)) {
        Ignoring("Unable to open coordinate table", names.theme);
        return false;
    }
    const std::unique_ptr<CVLTableGeneric> attributes =
        OpenAttributeRows(names.attributes, project.Connection(), CRecordset::none);
    if (attributes == nullptr) {
        Ignoring("Unable to open attribute table", names.theme);
        return false;
    }
    try {
        const CWaitCursor wait;
        CopyCoordinates(fromCoords, coords);
        ReadLongTextsWhole(fromAttributes);
        CopyAttributes(fromAttributes, *attributes);
    } catch (const CDBException& refused) {
        refused.ReportError();
        Ignoring("Unable to copy the rows", names.theme);
        return false;
    }
    return true;
}

// The new theme registered over its tables and kept; false when any step
// failed, everything this theme made undone.
bool CopyTheme(CVLDatabase& project, const SourceTheme& source, ThemeNames& names, CVLTableCoords& fromCoords,
               CVLTableGeneric& fromAttributes) {
    MapTransaction transaction(project.Connection());
    {
        MapMadeTables made(project);
        if (!MakeTables(project, names, fromAttributes, made) ||
            !CopyRows(project, names, fromCoords, fromAttributes))
            return false;
        project.UpdateThemeTable(names.theme.c_str(), source.type, names.coords.c_str(),
                                 names.attributes.c_str(), source.key.c_str());
        project.AppendThemeByName(names.theme.c_str());
        if (project.GetThemeByName(names.theme.c_str()) == nullptr)
            return false;  // the theme table has said why
        made.Keep();
    }
    if (!transaction.Commit()) {
        // The database holds nothing of the theme: nor may the lists.
        project.RemoveThemeByName(names.theme.c_str());
        project.FillTablesArray(0);
        mapError(("Unable to save theme " + names.theme).c_str());
        return false;
    }
    return true;
}

}  // namespace

void ImportProjectTheme(CDatabase& other, CVLDatabase& project, const std::string& theme) {
    SourceTheme source;
    if (!FindSourceTheme(other, theme, source))
        return;
    CVLTableCoords fromCoords(source.names.coords, &other, CRecordset::forwardOnly);
    if (!OpenRows(fromCoords, CRecordset::readOnly)) {
        Ignoring("Unable to open coordinate table", theme);
        return;
    }
    const std::unique_ptr<CVLTableGeneric> fromAttributes =
        OpenAttributeRows(source.names.attributes, other, CRecordset::readOnly);
    if (fromAttributes == nullptr) {
        Ignoring("Unable to open attribute table", theme);
        return;
    }
    source.key = CopiedKey(*fromAttributes, source.key);
    ThemeNames names = source.names;
    SettleNames(project, names);
    if (!CopyTheme(project, source, names, fromCoords, *fromAttributes))
        return;
    if (project.m_ThemeList->Count() == 1)
        project.m_pIndex->Reindex();
    else
        project.m_pIndex->ReindexThemeByName(names.theme.c_str());
    project.AddAttribCoordConstraints(names.coords.c_str(), source.key.c_str(), names.attributes.c_str());
}
