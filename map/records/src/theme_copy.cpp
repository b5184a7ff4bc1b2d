#include "map/records/theme_copy.h"

#include <cstdio>
#include <functional>
#include <unordered_set>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/map_state.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"
#include "map/records/selected_objects.h"
#include "theme_copy_run.h"

namespace {

constexpr const char* kCoordColumns = "ID, SEQUENCE, LONGITUDE, LATITUDE, STARTMASK, ENDMASK";

// The object's records and coordinate rows copied by the database itself:
// the driver hands a double over as a text of 15 digits, which would move a
// coordinate or an area in its last bits. A refused statement is said and
// the copy goes on.
void CopyObject(CVLDatabase& database, const CTheme& source, const CVLTableGeneric& records,
                const CopiedColumns& columns, const ThemeCopyRequest& request, int id) {
    const std::string key = std::to_string(id);
    database.ExecSQL(("INSERT INTO " + mapQuotedName(request.attributeTable) + " (" + columns.copyNames + ") SELECT " +
                      columns.sourceNames + " FROM " + mapQuotedName(records.m_strTableName) + " WHERE " +
                      columns.sourceKey + " = " + key)
                         .c_str());
    database.ExecSQL(("INSERT INTO " + mapQuotedName(request.coordinateTable) + " (" + kCoordColumns + ") SELECT " +
                      kCoordColumns + " FROM " + mapQuotedName(source.CoordTable) + " WHERE ID = " + key +
                      " ORDER BY SEQUENCE")
                         .c_str());
}

// The walk in key order stops once count objects are copied; an object is
// copied once, however many of its records the table holds.
void CopyObjects(CVLDatabase& database, CTheme& source, CVLTableGeneric& records, const ThemeCopyRun& run,
                 const ThemeCopyRequest& request, const std::function<bool(int)>& wanted, int count) {
    CCadWindow* cad = mapState().cad;
    const int total = source.GetNumAttribRows();
    char title[1024];
    std::snprintf(title, sizeof title, "Copying %d of %d records to theme %s", count, total, request.theme.c_str());
    if (cad != nullptr) {
        cad->gsCursorWait(true);
        cad->gsSetProgress(0, 0, title);
    }
    try {
        records.m_strSort = source.KeyName;
        records.Requery();
        std::unordered_set<int> copied;
        int visited = 0;
        while (!records.IsEOF()) {
            if (cad != nullptr)
                cad->gsSetProgress(++visited, total, title);
            const int id = mapRecordObjectId(records);
            if (wanted(id) && copied.insert(id).second)
                CopyObject(database, source, records, run.Columns(), request, id);
            if (static_cast<int>(copied.size()) == count)
                break;
            records.MoveNext();
        }
    } catch (const CDBException& refused) {
        refused.ReportError();
    }
    if (cad != nullptr) {
        cad->gsSetProgress(0, 0, nullptr);
        cad->gsCursorWait(false);
    }
}

// The new theme's tables and row made, the records written, the theme
// loaded and drawn.
void CopyToNewTheme(CTheme& source, CVLTableGeneric& records, const ThemeCopyRequest& request, HWND owner,
                    const std::function<bool(int)>& wanted, int count) {
    CVLDatabase& database = *mapGetDatabase();
    {
        ThemeCopyRun run(database, request);
        if (!run.MakeTables(records))
            return;
        if (!run.Register(source) || !run.OpenTables(owner))
            return;
        CopyObjects(database, source, records, run, request, wanted, count);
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

}  // namespace

void mapCopySelectionToNewTheme(CTheme& source, CVLTableGeneric& records, const ThemeCopyRequest& request,
                                HWND owner) {
    CopyToNewTheme(source, records, request, owner, [&source](int id) { return mapObjectSelected(source, id); },
                   mapCountSelectedObjects(source));
}

void mapCopyRecordsToNewTheme(CTheme& source, CVLTableGeneric& records, const ThemeCopyRequest& request, HWND owner,
                              int recordCount) {
    CopyToNewTheme(source, records, request, owner, [](int) { return true; }, recordCount);
}
