/*
 * Turns the drawing's elements that carry an identifier into theme objects numbered by that
 * identifier. A first pass counts them, for the progress total and to stop when there are none; a
 * second pass over the same kind, layer and view hands each one to IdObjectWriter. The reading
 * calls name no element and work on the one gsGetNextPrim last reached, so they must follow that
 * step directly. The writer stores a record first, and coordinates only if the record was
 * accepted.
 */
#include "cad_polyline_import.h"

#include <string>

#include "cad/window/cad_window.h"
#include "cad_import_drawing.h"
#include "cad_import_records.h"
#include "map/analysis/cad_import.h"
#include "map/database/map_app.h"
#include "map/database/map_messages.h"
#include "map/database/map_numbers.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/shell/map_area_perim.h"
#include "map/themes/theme.h"
#include "platform/odbc/db_exception.h"

namespace {

constexpr short kText = 6, kPolyline = 36;

short ElementKind(int themeType) {
    return themeType == kPointTheme ? kText : kPolyline;
}

// The header call fills all its values at once, and only the identifier is used. The callers take
// 0 as an element without an ID.
long ElementIdentifier(CCadWindow& cad) {
    short type = 0, mark = 0, layer = 0, lineType = 0, symbol = 0;
    long identifier = 0, pen = 0, fill = 0;
    float width = 0;
    cad.gsGetPrimHeader(type, identifier, mark, layer, pen, lineType, width, fill, symbol);
    return identifier;
}

// One identified element as the object of its identifier; false when it
// gives none (too few vertices, a row already there or unreadable).
class IdObjectWriter {
public:
    IdObjectWriter(CCadWindow& cad, CVLTable& table, CVLTableCoords& coords, CTheme& theme, bool newTheme)
        : m_cad(cad), m_table(table), m_coords(coords), m_theme(theme), m_newTheme(newTheme) {}

    bool Write(int themeType, int id) {
        if (themeType == kPointTheme)
            return WritePoint(id);
        const CadPolyVertices vertices = mapCadPolyVertices(m_cad);
        return themeType == kLineTheme ? WriteLine(id, vertices.points) : WriteRegion(id, vertices.points);
    }

private:
    // Success means getting back the very id that was asked for. On any other result the callers
    // stop before writing coordinates, so a refused element leaves no coordinate rows.
    bool Record(int id, const CadImportMeasures& measures) {
        return mapWriteIdRecord(id, m_table, measures, m_theme, m_newTheme) == id;
    }

    // A point gets two equal rows, 0 and 1, so that row 0 is a reference position and the shape
    // starts at row 1, as with lines and regions. The text is fetched only because it comes with
    // the position.
    bool WritePoint(int id) {
        double x = 0, y = 0;
        char text[1025] = {};
        m_cad.gsGetText(x, y, text, sizeof text);
        if (!Record(id, {}))
            return false;
        mapWriteCadCoordRow(m_coords, id, 0, x, y);
        mapWriteCadCoordRow(m_coords, id, 1, x, y);
        return true;
    }

    bool WriteLine(int id, const CArray<_CadPt>& points) {
        const int n = static_cast<int>(points.GetSize());
        // One vertex has no length, and the midpoint below would read points[-1].
        if (n < 2)
            return false;
        double length = 0;
        for (int i = 1; i < n; ++i)
            length += mapPointDistance(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
        if (!Record(id, {0, 0, mapRoundTo(length, 3)}))
            return false;
        // Row 0 is the middle of the middle segment, counted by vertices and not by length: 5
        // points give the segment from points[1] to points[2], 2 points the one from points[0] to
        // points[1].
        const _CadPt& a = points[n / 2 - 1];
        const _CadPt& b = points[n / 2];
        mapWriteCadCoordRow(m_coords, id, 0, (a.x + b.x) / 2, (a.y + b.y) / 2);
        WriteVertices(id, points, n);
        return true;
    }

    // The points are taken by value because a closing point is added to them here.
    bool WriteRegion(int id, CArray<_CadPt> points) {
        const int n = static_cast<int>(points.GetSize());
        if (n < 3)
            return false;
        points.Add(points[0]);
        double perimeter = 0, cx = 0, cy = 0;
        // The count of n + 1 includes the closing point, so a triangle is measured with 4 points.
        // The sign of the area is dropped before it is stored.
        const double area = mapAreaPerim(&points, n + 1, perimeter, cx, cy);
        if (!Record(id, {mapRoundTo(std::abs(area), 3), mapRoundTo(perimeter, 3), 0}))
            return false;
        mapWriteCadCoordRow(m_coords, id, 0, cx, cy);
        // With n the closing point is left out: a triangle gets rows 1 to 3 for its corners, and
        // row 0 holds the point that mapAreaPerim gave.
        WriteVertices(id, points, n);
        return true;
    }

    void WriteVertices(int id, const CArray<_CadPt>& points, int n) {
        for (int i = 0; i < n; ++i)
            mapWriteCadCoordRow(m_coords, id, i + 1, points[i].x, points[i].y);
    }

    CCadWindow& m_cad;
    CVLTable& m_table;
    CVLTableCoords& m_coords;
    CTheme& m_theme;
    bool m_newTheme;
};

}  // namespace

int mapCountIdElements(int themeType, int layer, bool visibleOnly) {
    CCadWindow* cad = mapState().cad;
    if (cad == nullptr || themeType < kPointTheme || themeType > kRegionTheme)
        return 0;
    const short kind = ElementKind(themeType);
    const long list = mapCadListHandle(*cad, kind, layer, visibleOnly);
    int count = 0;
    // A type of 0 or less ends the list. The list handle must be freed once the walk is over.
    for (int type = cad->gsGetNextPrim(list); type > 0; type = cad->gsGetNextPrim(list))
        if (type == kind && ElementIdentifier(*cad) != 0)
            ++count;
    cad->gsFreeListHandle(list);
    return count;
}

int mapImportCadPolylines(const std::string& attribTable, int themeType, int layer, bool visibleOnly,
                          CVLTableCoords* coords, bool newTheme) {
    CCadWindow* cad = mapState().cad;
    if (cad == nullptr || coords == nullptr)
        return 0;
    CadImportRun run(*cad);
    CVLDatabase* database = mapGetDatabase();
    CVLTable* table = nullptr;
    if (database->GetTableByName(attribTable.c_str(), &table) < 0 || table == nullptr) {
        mapError(("Unable to find attribute table " + attribTable + " during polyline data import").c_str());
        return 0;
    }
    CTheme* theme = database->GetThemeByAttribTableName(attribTable.c_str());
    if (theme == nullptr) {
        mapError("Unable to find selected theme");
        return 0;
    }
    // Counted before anything is written, so a layer without usable elements ends here with a
    // message.
    const int candidates = mapCountIdElements(themeType, layer, visibleOnly);
    if (candidates == 0) {
        mapError("No importable elements found on selected layer(s)");
        return 0;
    }
    run.Caption("Importing polyline data for " + std::to_string(candidates) + " items");
    IdObjectWriter writer(*cad, *table, *coords, *theme, newTheme);
    const short kind = ElementKind(themeType);
    // A new list is needed, as the count has walked through its own and freed it.
    const long list = mapCadListHandle(*cad, kind, layer, visibleOnly);
    int written = 0;
    // A database error ends the walk but not the function: it is reported, the list is still
    // freed, and the objects written before it are returned in the count.
    try {
        for (int type = cad->gsGetNextPrim(list); type > 0; type = cad->gsGetNextPrim(list)) {
            const long id = type == kind ? ElementIdentifier(*cad) : 0;
            // Progress moves with the objects written, not the elements seen: if 4 of 100
            // candidates are refused, the last step is 96 of 100.
            if (id != 0 && writer.Write(themeType, static_cast<int>(id)))
                run.Step(++written, candidates);
        }
    } catch (const CDBException& e) {
        e.ReportError();
    }
    cad->gsFreeListHandle(list);
    return written;
}
