// A buffer theme: a new region theme holding the buffer of every object of
// a theme, its attributes a view of the theme's; with no distance a pair of
// views of the theme's tables.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "buffer_outline.h"
#include "cad/base/cad_library.h"
#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/map_made_tables.h"
#include "map/database/map_messages.h"
#include "map/database/map_transaction.h"
#include "map/database/recordset_coords.h"
#include "map/database/recordset_theme_list.h"
#include "map/database/vertex_buffer.h"
#include "map/database/vl_database.h"
#include "map/themes/coord_iterator.h"
#include "map/themes/theme.h"
#include "platform/ui/wait_cursor.h"

namespace {

std::string BufferName(const CTheme& theme, const std::string& name) {
    return name.empty() ? theme.Name + "_Buffer" : name;
}

bool MadeTable(MapMadeTables& made, const std::string& name) {
    if (!mapGetDatabase()->CreateNewCoordTable(name.c_str()))
        return false;
    made.Table(name);
    return true;
}

bool MadeView(MapMadeTables& made, const std::string& name, const std::string& source) {
    const std::string sql = "CREATE VIEW " + mapBackQuotedName(name) + " AS SELECT * FROM " + mapQuotedName(source);
    if (!mapGetDatabase()->ExecSQL(sql.c_str()))
        return false;
    made.View(name);
    return true;
}

// The outline of the object gathered in the vertex buffer (slot = SEQUENCE,
// longitude and latitude) in longitude and latitude.
std::vector<_CadPt> OutlineOf(const CTheme& theme, int count, double distance, int segments) {
    CVLDatabase* database = mapGetDatabase();
    const double* slots = mapVertexBuffer().Slots();
    std::vector<_CadPt> vertices;
    for (int s = 1; s < count; ++s) {
        _CadPt p;
        database->MapFromLonLat(slots[2 * s], slots[2 * s + 1], p.x, p.y);
        vertices.push_back(p);
    }
    if (vertices.empty())
        return {};
    std::vector<_CadPt> outline =
        theme.Type == kPointTheme
            ? mapCircleOutline(vertices.front(), distance, segments)
            : mapSausageOutline(vertices, theme.Type == kRegionTheme, distance, segments);
    for (_CadPt& p : outline)
        database->MapToLonLat(p.x, p.y, p.x, p.y);
    return outline;
}

// Every object's buffer written to the buffer theme's coordinate table; the
// rows written, -1 when they could not all be (the user has been told).
int WriteBuffers(CTheme& theme, const std::string& name, double distance, int segments,
                 tProgressIndicator& progress) {
    CVLDatabase* database = mapGetDatabase();
    std::string coordTable, attribTable;
    {
        CVLTableThemeList themes(&database->Connection());
        if (!themes.GetCoordAndAttribTableNames(name, coordTable, attribTable))
            return -1;
    }
    CVLTableCoords rows(coordTable, &database->Connection(), CRecordset::dynaset);
    int written = 0;
    try {
        rows.Open(CRecordset::dynaset, mapQuotedName(coordTable), CRecordset::appendOnly);
        CadRect whole = theme.Extents;
        const std::unique_ptr<CCoordIterator> walk(theme.StartLatLonPolygonGet(&whole));
        int count = 0, id = 0, done = 0, read = 0;
        while ((read = theme.GetNextLatLonPolygon(walk.get(), count, id)) > 0) {
            const double reference[2] = {mapVertexBuffer().Slots()[0], mapVertexBuffer().Slots()[1]};
            const std::vector<_CadPt> outline = OutlineOf(theme, count, distance, segments);
            for (int s = 0; s <= static_cast<int>(outline.size()); ++s) {
                rows.AddNew();
                rows.m_ID = id;
                rows.m_SEQUENCE = s;
                rows.m_LONGITUDE = s == 0 ? reference[0] : outline[s - 1].x;
                rows.m_LATITUDE = s == 0 ? reference[1] : outline[s - 1].y;
                rows.m_STARTMASK = 0;
                rows.m_ENDMASK = 0;
                rows.Update();
            }
            written += static_cast<int>(outline.size()) + 1;
            progress.Step(++done, theme.NumAttribRows);
        }
        // A walk stopped by Escape or an object beyond the vertex buffer: no
        // buffer theme of some of the objects, passed off as the whole.
        if (read < 0)
            return -1;
        rows.Close();
    } catch (const CDBException& failure) {
        failure.ReportError();
        return -1;
    }
    return written;
}

// The buffer theme made and its rows written in one transaction, so that a
// failure anywhere takes its tables, views and THEMES row back with the rows;
// left behind, they would make the same name fail next time.
bool MadeWithRows(CTheme& theme, const std::string& name, double distance, int segments,
                  tProgressIndicator& progress, int& written) {
    MapTransaction transaction(mapGetDatabase()->Connection());
    if (!theme.CTheme::ConstructBuffer(name, distance, segments))
        return false;
    written = distance > kBufferNoDistance ? WriteBuffers(theme, name, distance, segments, progress) : 0;
    return written >= 0 && transaction.Commit();
}

// The kinds' construction: the tables, then with a distance the buffers.
int ConstructKindBuffer(CTheme& theme, const std::string& requested, double distance, int segments) {
    const CWaitCursor wait;
    if (theme.Type != kPointTheme)
        segments /= 2;  // each end of a sausage takes half
    const std::string name = BufferName(theme, requested);
    CVLDatabase* database = mapGetDatabase();
    if (database == nullptr)
        return 0;
    tProgressIndicator progress;
    progress.Show(("Creating Buffer Theme " + name).c_str());
    const bool listed = database->GetThemeByName(name.c_str()) != nullptr;
    int written = 0;
    if (!MadeWithRows(theme, name, distance, segments, progress, written)) {
        // Nor may the lists keep what the database no longer holds.
        if (!listed)
            database->RemoveThemeByName(name.c_str());
        database->FillTablesArray(0);
        return 0;
    }
    if (distance <= kBufferNoDistance)
        return 1;
    if (CTheme* buffer = database->GetThemeByName(name.c_str())) {
        buffer->WriteExtentsToThemeTable(theme.NumAttribRows, written);
        buffer->ReGraphicIndex();
    }
    return 1;
}

}  // namespace

int CTheme::ConstructBuffer(const std::string& requested, double distance, int /*segments*/) {
    CVLDatabase* database = mapGetDatabase();
    if (database == nullptr)
        return 0;
    const std::string name = BufferName(*this, requested), coords = name + "_Crd", attributes = name + "_Atr";
    // A theme of the name already would take the buffer's rows into its own
    // coordinate table.
    if (database->CheckIfNewThemeNamesAllowable(name.c_str(), coords.c_str(), attributes.c_str(), 1) != 0)
        return 0;
    MapMadeTables made(*database);
    const int kind = distance > kBufferNoDistance ? kRegionTheme : Type;
    const bool coordsMade =
        distance > kBufferNoDistance ? MadeTable(made, coords) : MadeView(made, coords, CoordTable);
    if (!coordsMade || !MadeView(made, attributes, AttribTable))
        return 0;
    database->UpdateThemeTable(name.c_str(), kind, coords.c_str(), attributes.c_str(), KeyName.c_str());
    database->AppendThemeByName(name.c_str());
    CTheme* buffer = database->GetThemeByName(name.c_str());
    if (buffer == nullptr)
        return 0;  // the theme table has said why
    made.Keep();
    buffer->Extents = Extents;
    buffer->WriteExtentsToThemeTable(NumAttribRows, NumCoordRows);
    database->AddAttribCoordConstraints(name.c_str(), attributes.c_str(), coords.c_str());
    return 1;
}

int CPointTheme::ConstructBuffer(const std::string& name, double distance, int segments) {
    return ConstructKindBuffer(*this, name, distance, segments);
}

int CLineTheme::ConstructBuffer(const std::string& name, double distance, int segments) {
    return ConstructKindBuffer(*this, name, distance, segments);
}

int CRegionTheme::ConstructBuffer(const std::string& name, double distance, int segments) {
    return ConstructKindBuffer(*this, name, distance, segments);
}
