// The raw conversion's object mode: each named drawing object one theme
// object, keyed by its own and its parent's names.

#include <cctype>
#include <string>

#include "cad/window/cad_window.h"
#include "cad_import_drawing.h"
#include "cad_raw_import.h"
#include "map/themes/theme.h"

namespace {

// Other primitive types in the list are passed over.
constexpr int kObjectHeader = 2, kLine = 3, kPolyline = 36;

// The objects the drawing keeps for itself under the parent "A".
bool Reserved(const std::string& parent, const std::string& name) {
    // Both names are compared by case and a digit must follow the P: "P1" and "P12x" under "A"
    // match, while "P", "PX" and "p1" do not.
    return parent == "A" && name.size() >= 2 && name[0] == 'P' &&
           std::isdigit(static_cast<unsigned char>(name[1])) != 0;
}

// Consecutive points at one place are one point of the line.
CArray<_CadPt> WithoutRepeats(const CArray<_CadPt>& points) {
    // One or two points come back as they are, so a line of two equal points is kept with length
    // 0.
    if (points.GetSize() <= 2)
        return points;
    CArray<_CadPt> kept;
    kept.Add(points[0]);
    for (INT_PTR i = 1; i < points.GetSize(); ++i) {
        // Each point is compared with the last one kept, not with its neighbour in the input, so a
        // slow drift of tiny steps still yields a point once it has moved far enough. Three equal
        // points leave one, which WriteLine then drops.
        const _CadPt& last = kept[kept.GetUpperBound()];
        if (!coreNear(points[i].x, last.x) || !coreNear(points[i].y, last.y))
            kept.Add(points[i]);
    }
    return kept;
}

// Collects one object at a time: a header opens it, lines and polylines add their points, and the
// next header or a final Close writes it. Primitives that arrive while no object is open are
// ignored.
class ObjectWalk {
public:
    ObjectWalk(CadRawImport& run, const CadPatternFields& fields) : m_run(run), m_fields(fields) {}

    void Header() {
        // This must come before the names are overwritten, because the previous object is written
        // under m_parent and m_name.
        Close();
        char parent[64] = {}, name[64] = {};
        short group, state, mark, layer;
        double x = 0, y = 0, minX = 0, minY = 0, maxX = 0, maxY = 0;
        float scaleX, scaleY, angle;
        long hatch;
        m_run.cad.gsGetObjectExt(parent, name, group, x, y, scaleX, scaleY, angle, state, mark, layer, hatch,
                                 minX, minY, maxX, maxY);
        m_parent = parent;
        m_name = name;
        // The object stays closed, so its lines are skipped until the next header.
        if (Reserved(m_parent, m_name))
            return;
        m_open = true;
        // A point theme needs nothing beyond the header, so the record is written at once and the
        // object closed. Without the hook point the middle of the extents is used: x from 10 to 30
        // and y from 0 to 10 give (20, 5).
        if (m_run.themeType == kPointTheme) {
            if (m_run.byHookPoint)
                WritePoint(x, y);
            else
                WritePoint((minX + maxX) / 2, (minY + maxY) / 2);
            m_open = false;
        }
    }

    void Line() {
        if (!m_open)
            return;
        double x1, y1, x2, y2;
        m_run.cad.gsGetLine(x1, y1, x2, y2);
        // Joined lines store their shared end twice, which WithoutRepeats takes out: (0,0)-(5,0)
        // and (5,0)-(5,5) make four points here and three when written.
        m_points.Add(_CadPt{x1, y1});
        m_points.Add(_CadPt{x2, y2});
    }

    void Polyline() {
        if (!m_open)
            return;
        const CadPolyVertices vertices = mapCadPolyVertices(m_run.cad);
        if (vertices.points.GetSize() >= 2)
            m_points.Append(vertices.points);
    }

    // The open object written, the list emptied.
    void Close() {
        if (m_open && m_run.themeType == kLineTheme)
            WriteLine();
        m_open = false;
        m_points.RemoveAll();
    }

private:
    int Record(double length) {
        return mapWritePatternRecord(m_parent, m_name, m_fields.withParent, m_fields.parentField,
                                     m_fields.patternField, m_run.table, m_run.lastId, m_run.keys, length,
                                     m_run.theme, m_run.newTheme);
    }

    void WritePoint(double x, double y) {
        const int id = Record(0);
        // An id below 1 means there is no record for coordinate rows to belong to, and the object
        // is not counted.
        if (id < 1)
            return;
        mapWriteCadCoordRow(m_run.coords, id, 0, x, y);
        mapWriteCadCoordRow(m_run.coords, id, 1, x, y);
        ++m_run.written;
    }

    void WriteLine() {
        const CArray<_CadPt> points = WithoutRepeats(m_points);
        const int n = static_cast<int>(points.GetSize());
        if (n < 2)
            return;
        double length = 0;
        for (int i = 1; i < n; ++i)
            length += mapPointDistance(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
        const int id = Record(length);
        if (id < 1)
            return;
        // Row 0 takes the middle of the central segment and the vertices follow from row 1. Four
        // points use the second and third, three points the first and second; n of at least 2
        // keeps the index from going negative.
        const _CadPt& a = points[n / 2 - 1];
        const _CadPt& b = points[n / 2];
        mapWriteCadCoordRow(m_run.coords, id, 0, (a.x + b.x) / 2, (a.y + b.y) / 2);
        for (int i = 0; i < n; ++i)
            mapWriteCadCoordRow(m_run.coords, id, i + 1, points[i].x, points[i].y);
        ++m_run.written;
    }

    CadRawImport& m_run;
    const CadPatternFields& m_fields;
    bool m_open = false;
    std::string m_parent, m_name;
    CArray<_CadPt> m_points;
};

}  // namespace

void mapImportCadObjects(CadRawImport& run, const CadPatternFields& fields) {
    CadImportRun progress(run.cad);
    // The keys are loaded only when records must be unique, and a failure ends the run before
    // anything is written.
    if (run.unique && !mapLoadPatternKeyMap(run.table, fields.withParent, fields.parentField,
                                            fields.patternField, run.keys))
        return;
    mapIsolateCadLayer(run);
    run.lastId = run.theme.GetAndCalcLargestID();
    ObjectWalk walk(run, fields);
    const long list = run.cad.gsGetListHandle(0, -1, 1, 0, 0, 0, 0, 0, 0);
    for (int type = run.cad.gsGetNextPrim(list); type > 0; type = run.cad.gsGetNextPrim(list)) {
        if (type == kObjectHeader)
            walk.Header();
        else if (type == kLine)
            walk.Line();
        else if (type == kPolyline)
            walk.Polyline();
    }
    // No header follows the last object, so it has to be written here.
    walk.Close();
    run.cad.gsFreeListHandle(list);
}
