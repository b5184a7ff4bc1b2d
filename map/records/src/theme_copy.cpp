#include "theme_copy.h"

#include <cstdio>
#include <memory>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/map_state.h"
#include "map/database/recordset_coords.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"
#include "selected_objects.h"
#include "theme_copy_run.h"

namespace {

// A refused record is said and left out; the copy goes on.
void CopyAttributes(CVLTableGeneric& from, CVLTableGeneric& to, const std::vector<std::uint32_t>& flags) {
    try {
        to.AddNew();
        to.SetFieldNull(nullptr, FALSE);
        std::size_t k = 0;
        for (std::size_t i = 0; i < from.m_FieldValues.size() && k < to.m_FieldValues.size(); ++i) {
            if (i != 0 && (i >= flags.size() || flags[i] == 0))
                continue;
            // A NULL stays NULL, where an empty text would put "" in a numeric column.
            if (from.IsFieldNull(&from.m_FieldValues[i]))
                to.SetFieldNull(&to.m_FieldValues[k], TRUE);
            else
                to.m_FieldValues[k] = from.m_FieldValues[i];
            ++k;
        }
        to.Update();
    } catch (const CDBException& refused) {
        refused.ReportError();
        to.CancelUpdate();
    }
}

void CopyCoordinateRows(CVLTableCoords& from, CVLTableCoords& to) {
    for (; !from.IsEOF(); from.MoveNext()) {
        try {
            to.AddNew();
            to.TakeRow(from);
            to.Update();
        } catch (const CDBException& refused) {
            refused.ReportError();
            to.CancelUpdate();
        }
    }
}

// The object's rows in order; an object whose rows cannot be read keeps
// its record without coordinates.
void CopyObjectCoordinates(CVLDatabase& database, const CTheme& source, int id, CVLTableCoords& to, HWND owner) {
    CVLTableCoords from(&database.Connection());
    try {
        from.Open(CRecordset::forwardOnly,
                  "SELECT * FROM " + mapQuotedName(source.CoordTable) + " WHERE ID=" + std::to_string(id) +
                      " ORDER BY ID, SEQUENCE",
                  CRecordset::readOnly);
    } catch (const CDBException&) {
        ErrorMessage(("Unable to open Theme " + source.Name + ", spatial table " + source.CoordTable +
                      " for GetPolygonByID")
                         .c_str(),
                     owner);
        return;
    }
    CopyCoordinateRows(from, to);
    from.Close();
}

// The walk in key order stops at the last selected record.
void CopySelectedObjects(CVLDatabase& database, CTheme& source, CVLTableGeneric& records, ThemeCopyRun& run,
                         const ThemeCopyRequest& request, HWND owner) {
    CCadWindow* cad = mapState().cad;
    const int selected = mapCountSelectedObjects(source);
    const int total = source.GetNumAttribRows();
    char title[1024];
    std::snprintf(title, sizeof title, "Copying %d of %d records to theme %s", selected, total, request.theme.c_str());
    if (cad != nullptr) {
        cad->gsCursorWait(true);
        cad->gsSetProgress(0, 0, title);
    }
    // The browser goes on showing its widths; the copy reads long texts whole.
    const std::vector<int> shownWidths = records.m_FieldWidths;
    records.WidenLongTexts();
    try {
        records.m_strSort = source.KeyName;
        records.Requery();
        int visited = 0, copied = 0;
        while (!records.IsEOF()) {
            if (cad != nullptr)
                cad->gsSetProgress(++visited, total, title);
            const int id = mapRecordObjectId(records);
            if (mapObjectSelected(source, id)) {
                ++copied;
                CopyAttributes(records, run.Attributes(), request.fieldFlags);
                CopyObjectCoordinates(database, source, id, run.Coords(), owner);
            }
            if (copied == selected)
                break;
            records.MoveNext();
        }
    } catch (const CDBException& refused) {
        refused.ReportError();
    }
    records.m_FieldWidths = shownWidths;
    if (cad != nullptr) {
        cad->gsSetProgress(0, 0, nullptr);
        cad->gsCursorWait(false);
    }
}

}  // namespace

void mapCopySelectionToNewTheme(CTheme& source, CVLTableGeneric& records, const ThemeCopyRequest& request,
                                HWND owner) {
    CVLDatabase& database = *mapGetDatabase();
    {
        ThemeCopyRun run(database, request);
        if (!run.MakeTables(records))
            return;
        if (!run.Register(source) || !run.OpenTables(owner))
            return;
        CopySelectedObjects(database, source, records, run, request, owner);
    }
    database.AppendThemeByName(request.theme.c_str());
    CTheme* copy = database.GetThemeByName(request.theme.c_str());
    if (copy == nullptr) {
        InfoMessage("Please reindex this new theme to view it", owner);
        return;
    }
    copy->CalcExtents();
    copy->KillCacheFile();
    if (mapState().cad != nullptr)
        mapState().cad->gsRefresh();
}
