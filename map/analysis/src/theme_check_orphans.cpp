// The orphan checks: attribute rows whose key no coordinate row carries, and
// object IDs of the coordinate table that no attribute row holds. Each reads
// its orphans through a view of its own and deletes them by a filter on the
// table; the coordinate orphans always go, the attribute ones when asked.

#include <memory>
#include <string>

#include "core/messages.h"
#include "map/database/map_field_names.h"
#include "map/database/recordset_generic.h"
#include "map/database/sql_literal.h"
#include "map/records/report_text.h"
#include "map/themes/theme.h"
#include "theme_check_run.h"
#include "theme_check_view.h"

namespace {

constexpr const char* kNoView = "Unable to generate SQL query for orphaned attribute records";
// Opens the deletion sets on no row: only their filtered requeries read.
constexpr const char* kNoRow = "1 = 0";

// Every row the filter keeps deleted; false when it kept none.
bool DeleteFiltered(CVLTableGeneric& records, const std::string& filter, const std::string& sort) {
    records.m_strFilter = filter;
    records.m_strSort = sort;
    records.Requery();
    if (records.IsEOF())
        return false;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext())
        records.Delete();
    return true;
}

// The view over the orphans, opened; null (the view dropped, the failure
// told) when it cannot be read.
std::unique_ptr<CVLTableGeneric> OpenView(tThemeCheck& check, tCheckView& view) {
    std::unique_ptr<CVLTableGeneric> rows = check.OpenRecords(view.Name());
    if (rows == nullptr) {
        view.Drop();
        check.Fail("Unable to open query for theme " + check.Theme().Name);
    }
    return rows;
}

bool Empty(const CVLTableGeneric& rows) {
    return rows.IsEOF() && rows.IsBOF();
}

}  // namespace

tCheckEnd mapCheckOrphanedAttributes(tThemeCheck& check) {
    const CTheme& theme = check.Theme();
    check.Add("  Orphaned Attribute records consistency check");
    check.NewLine();
    const std::string attributes = mapQuotedName(theme.AttribTable), coords = mapQuotedName(theme.CoordTable),
                      key = check.QuotedKey();
    tCheckView view(check.Database(), "VL_MapAttribOrphan");
    if (!view.Create("SELECT " + attributes + ".* FROM " + attributes + " LEFT JOIN " + coords + " ON " +
                     attributes + "." + key + " = " + coords + ".ID WHERE " + coords +
                     ".ID IS NULL ORDER BY " + attributes + "." + key)) {
        // The check is skipped, the run goes on under its wait cursor.
        ErrorMessage(kNoView);
        return tCheckEnd::Next;
    }
    std::unique_ptr<CVLTableGeneric> orphans = OpenView(check, view);
    if (orphans == nullptr)
        return tCheckEnd::End;
    if (Empty(*orphans)) {
        check.Add("  No attribute record errors found");
    } else {
        std::unique_ptr<CVLTableGeneric> records = check.OpenRecords(theme.AttribTable, kNoRow);
        if (records == nullptr) {
            orphans.reset();
            view.Drop();
            check.FailTable(theme.AttribTable);
            return tCheckEnd::End;
        }
        for (orphans->MoveFirst(); !orphans->IsEOF(); orphans->MoveNext()) {
            const tAttributeRow row = check.Row(*orphans);
            std::string line = "  Attribute record " + row.report + " (" + check.KeyName() + " = " + row.key +
                               "): No coordinate records";
            if (check.DeleteOrphans())
                line += DeleteFiltered(*records, key + " = " + mapSqlLiteral(row.key), key)
                            ? ", record deleted"
                            : ", Unable to locate record";
            check.Add(line);
        }
    }
    orphans.reset();
    view.Drop();
    check.NewLine();
    return tCheckEnd::Next;
}

tCheckEnd mapCheckOrphanedCoordinates(tThemeCheck& check) {
    CTheme& theme = check.Theme();
    check.Add("  Orphaned Coordinate records consistency check");
    check.NewLine();
    const std::string attributes = mapQuotedName(theme.AttribTable), coords = mapQuotedName(theme.CoordTable),
                      key = check.QuotedKey();
    tCheckView view(check.Database(), "VL_MapCoordOrphan");
    if (!view.Create("SELECT DISTINCT " + coords + ".ID FROM " + coords + " LEFT JOIN " + attributes +
                     " ON " + coords + ".ID = " + attributes + "." + key + " WHERE " + attributes + "." +
                     key + " IS NULL ORDER BY " + coords + ".ID")) {
        // The check is skipped, the run goes on under its wait cursor.
        ErrorMessage(kNoView);
        return tCheckEnd::Next;
    }
    std::unique_ptr<CVLTableGeneric> orphans = OpenView(check, view);
    if (orphans == nullptr)
        return tCheckEnd::End;
    const bool found = !Empty(*orphans);
    if (!found) {
        check.Add("  No coordinate record errors found");
    } else {
        std::unique_ptr<CVLTableGeneric> rows = check.OpenRecords(theme.CoordTable, kNoRow);
        if (rows == nullptr) {
            orphans.reset();
            view.Drop();
            check.FailTable(theme.CoordTable);
            return tCheckEnd::End;
        }
        for (orphans->MoveFirst(); !orphans->IsEOF(); orphans->MoveNext()) {
            const std::string id = mapRightTrimmed(orphans->GetFieldValue(0));
            check.Add("  Coordinate record ID = " + id + ": No attribute record" +
                      (DeleteFiltered(*rows, "[ID] = " + mapSqlLiteral(id), "ID")
                           ? ", record(s) deleted"
                           : ", Unable to locate record(s)"));
        }
    }
    orphans.reset();
    view.Drop();
    if (found)
        theme.ReGraphicIndex();
    check.NewLine();
    return tCheckEnd::Next;
}
