// GISTHEMETOPO: the line theme and the separation asked, the "_Top" table
// made anew and filled by one scan of the theme's objects in key order.

#include "map/analysis/theme_topology.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/map_command_start.h"
#include "map/database/map_field_names.h"
#include "map/database/map_messages.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_numbers.h"
#include "map/database/map_state.h"
#include "map/database/map_transaction.h"
#include "map/database/recordset_generic.h"
#include "map/database/select_theme_dlg.h"
#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "map/themes/theme.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "theme_topology_dist_dlg.h"
#include "theme_topology_ends.h"

namespace {

constexpr int kLineThemes = 2;

// The format may use up to two %s, filled from a and b in that order; text over 1023 characters is
// cut.
void Error(const char* format, const std::string& a = {}, const std::string& b = {}) {
    char text[1024];
    std::snprintf(text, sizeof text, format, a.c_str(), b.c_str());
    ErrorMessage(text, mapMessageOwner());
}

// The new table's description: the route reads its columns by position.
CVLTable* CreateTopologyTable(CVLDatabase& database, const std::string& name) {
    // The order of the three fields matters: Write fills fields 0 to 2 by position, and
    // mapReadRouteArcs takes the first three columns as start, end and length.
    auto* table = new CVLTable;
    table->m_name = name;
    table->SetDB(&database);
    table->AddField("GG_ID", 4, 4);
    table->AddField("ARC_ID", 4, 4);
    table->AddField("ARC_LENGTH", 8, 8);
    const std::int16_t created = database.CreateTable(table);
    // Both 0 and 1 count as success. Only on failure is the table deleted here; otherwise the
    // pointer goes to the caller.
    if (created != 0 && created != 1) {
        delete table;
        return nullptr;
    }
    return table;
}

// The scan's rows: one insert statement for all of them, inside one
// transaction, as a row committed on its own costs the file a sync.
class tTopologyWriter {
public:
    tTopologyWriter(CVLDatabase& database, CVLTable& table)
        : m_transaction(database.Connection()), m_table(table) {}
    // Runs before the members are destroyed, so an open cursor is closed while m_transaction still
    // exists.
    ~tTopologyWriter() {
        if (m_cursor != nullptr)
            m_table.CloseWriteRow(m_cursor);
    }

    void Write(int id, int arc, double length) {
        // The insert statement is opened by the first row, so a scan that finds no meeting objects
        // opens none. After a failed open the next row tries again.
        if (m_cursor == nullptr)
            m_cursor = m_table.InitWriteRow();
        if (m_cursor == nullptr) {
            Error("Unable to add record to topology table");
            return;
        }
        m_table.ClearFieldBuffers();
        m_table.GetField(0)->SetNumber(id);
        m_table.GetField(1)->SetNumber(arc);
        m_table.GetField(2)->SetNumber(length);
        const std::int16_t written = m_table.WriteRow(m_cursor);
        if (written != 0 && written != 1)
            Error("Error writing data to topology table");
        ++m_rows;
    }
    // The rows kept; false when committing them failed.
    bool Finish() {
        // The cursor is closed before the commit, and set to null so that the destructor does not
        // close it again.
        if (m_cursor != nullptr)
            m_table.CloseWriteRow(std::exchange(m_cursor, nullptr));
        return m_transaction.Commit();
    }
    int Rows() const { return m_rows; }

private:
    MapTransaction m_transaction;
    CVLTable& m_table;
    void* m_cursor = nullptr;
    int m_rows = 0;
};

// Both ends of the object, first then last, each with every other object
// whose first or last vertex meets it.
void ConnectObject(const tTopoEnds& ends, int id, const tTopoObject& object, tTopologyWriter& writer) {
    // An arc runs from the middle of one object to the middle of the other, so its weight is half
    // of each length. Over objects of length 10, 4 and 6 the arcs are 5 + 2 = 7 and 2 + 3 = 5,
    // together 12: half of both outer objects and the whole of the middle one.
    const double half = object.length / 2;
    // Only rows starting at id are written; the opposite direction comes when the scan reaches the
    // other object. Two objects that meet at both ends get a row for each end.
    for (const _CadPt node : {object.first, object.last})
        for (const int other : ends.Touching(node)) {
            if (other == id)
                continue;
            // Touching returns only IDs that Object knows, so the pointer is not null.
            const double weight = mapRoundTo(half + ends.Object(other)->length / 2, 3);
            writer.Write(id, other, weight);
        }
}

struct tScanResult {
    int rows = 0;
    int withoutVertices = 0;
};

// Makes one pass over the attribute rows and looks up each key among the ends already read. A key
// without an object is reported and skipped. Without a CAD window the rows are written just the
// same, only no progress is shown.
tScanResult Scan(CTheme& theme, CVLTableGeneric& records, int keyColumn, const tTopoEnds& ends,
                 tTopologyWriter& writer) {
    CCadWindow* cad = mapState().cad;
    const int total = theme.GetNumAttribRows();
    char title[256];
    std::snprintf(title, sizeof title, "Scanning %d records for topology", total);
    char prompt[1024];
    std::snprintf(prompt, sizeof prompt, "Generating spatial topography for theme %s", theme.Name.c_str());
    if (cad != nullptr) {
        cad->gsSetProgress(0, 0, title);
        cad->gsSetPrompt(prompt);
        cad->gsCursorWait(true);
    }
    tScanResult result;
    int seen = 0;
    for (; !records.IsEOF(); records.MoveNext()) {
        if (cad != nullptr)
            cad->gsSetProgress(++seen, total, title);
        const std::string key = records.GetFieldValue(keyColumn);
        const int id = std::atoi(key.c_str());
        const tTopoObject* object = ends.Object(id);
        if (object == nullptr) {
            Error("Unable to read object for %s = %s", theme.KeyName, key);
            continue;
        }
        // Only a reference point: no ends to meet anything.
        if (object->vertices == 0) {
            ++result.withoutVertices;
            continue;
        }
        ConnectObject(ends, id, *object, writer);
    }
    if (cad != nullptr) {
        cad->gsSetProgress(0, 0, nullptr);
        cad->gsSetPrompt("");
        cad->gsCursorWait(false);
    }
    return result;
}

// The attribute rows in ascending key order; null after saying why.
std::unique_ptr<CVLTableGeneric> OpenRecords(CVLDatabase& database, const CTheme& theme, int& keyColumn) {
    auto records =
        std::make_unique<CVLTableGeneric>(theme.AttribTable, &database.Connection(), CRecordset::forwardOnly);
    records->m_strFilter.clear();
    records->m_strSort = theme.KeyName;
    mapCheckFieldName(records->m_strSort);
    // A missing key column, a failed open and an exception all end at the one message below;
    // keyColumn is meaningful only when a recordset is returned.
    try {
        keyColumn = records->FindFieldPosition(theme.KeyName);
        if (keyColumn >= 0 && records->Open(CRecordset::forwardOnly))
            return records;
    } catch (const CDBException&) {
    }
    Error("Unable to open table %s for theme %s", theme.AttribTable, theme.Name);
    return nullptr;
}

// The table filled from the theme; false when it was left empty.
bool FillTable(CVLDatabase& database, CTheme& theme, CVLTable& table, double tolerance) {
    int keyColumn = 0;
    std::unique_ptr<CVLTableGeneric> records = OpenRecords(database, theme, keyColumn);
    if (!records)
        return false;
    // All ends are read before the scan starts, since an object may meet one that comes later in
    // key order.
    tTopoEnds ends(tolerance);
    if (!ends.Read(database, theme.CoordTable)) {
        Error("Unable to open table %s for theme %s", theme.CoordTable, theme.Name);
        return false;
    }
    // Built only after the reads that can return early, so those leave no transaction behind. It
    // is gone when this function returns, before mapThemeTopo may drop the table.
    tTopologyWriter writer(database, table);
    const tScanResult scanned = Scan(theme, *records, keyColumn, ends, writer);
    records->Close();
    // Finish stands first in the condition, so the cursor is closed and the commit made even when
    // no row was written.
    const bool kept = writer.Finish() && writer.Rows() > 0;
    if (scanned.withoutVertices > 0) {
        char text[256];
        std::snprintf(text, sizeof text, "Objects without vertices passed over: %d", scanned.withoutVertices);
        InfoMessage(text, mapMessageOwner());
    }
    if (!kept)
        Error("No valid entities found for spatial topology\nMake sure objects intersect at common points");
    return kept;
}

// The old table replaced when the user says so; false to stop.
bool MayReplace(CVLDatabase& database, const std::string& name) {
    CVLTable* existing = nullptr;
    if (database.GetTableByName(name.c_str(), &existing) < 0)
        return true;
    if (MessageBox(mapMessageOwner(), "Replace topology table", "Existing File",
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    // Dropped at once, so the old table is gone even if creating or filling the new one fails
    // afterwards.
    database.DropTableByName(name.c_str());
    return true;
}

}  // namespace

std::string mapTopologyTableName(const std::string& themeName) {
    return themeName + "_Top";
}

// Runs the command from the choice of a theme to the filled table. The question about replacing an
// old table comes after both dialogs, so cancelling either leaves that table as it was. When
// FillTable returns false, the new table is dropped again, so the route command does not find an
// empty one.
void mapThemeTopo() {
    if (mapStartCommand() == 0)
        return;
    mapCloseAllModalDialogs();
    std::string chosen;
    if (mapSelectTheme("Select theme", "", kLineThemes, 0, chosen, false, false) == 0)
        return;
    CVLDatabase& database = *mapGetDatabase();
    CTheme* theme = database.GetThemeByName(chosen.c_str());
    if (theme == nullptr)
        return;
    CTopoDistDlg separation(mapState().frame);
    if (separation.DoModal() != IDOK)
        return;
    const std::string name = mapTopologyTableName(theme->Name);
    if (!MayReplace(database, name))
        return;
    CVLTable* table = CreateTopologyTable(database, name);
    if (table == nullptr) {
        Error("Unable to create topology table for theme");
        return;
    }
    if (!FillTable(database, *theme, *table, std::fabs(separation.m_separation)))
        database.DropTableByName(name.c_str());
}
