// The raw conversion's line theme from texts: the line or polyline nearest
// to each text, a polyline's arcs filled in at one-degree steps.

#include <cmath>
#include <vector>

#include "cad/window/cad_window.h"
#include "cad_import_drawing.h"
#include "cad_raw_import.h"
#include "map/database/map_numbers.h"

namespace {

constexpr short kLine = 3, kPolyline = 36;
// A vertex of these kinds is the centre of an arc and not a point of the line; the vertices before
// and after it are the arc's ends.
constexpr short kClockwiseCentre = 1, kCounterclockwiseCentre = 2;
// Stands in for the distance when nothing was found, so that a kind that was found wins the
// comparison.
constexpr double kNotFound = 9.9e100;
constexpr double kDegreesPerRadian = 57.29577951308232;

bool IsCentre(short kind) {
    return kind == kClockwiseCentre || kind == kCounterclockwiseCentre;
}

double Degrees(const _CadPt& centre, const _CadPt& p) {
    return std::atan2(p.y - centre.y, p.x - centre.x) * kDegreesPerRadian;
}

double Distance(const _CadPt& a, const _CadPt& b) {
    return mapPointDistance(a.x, a.y, b.x, b.y);
}

// Straight between ordinary vertices; an arc from the vertex before a
// centre to the one after it, the way the centre's kind turns.
double PolylineLength(const CadPolyVertices& v) {
    const INT_PTR n = v.points.GetSize();
    double length = 0;
    for (INT_PTR i = 0; i + 1 < n; ++i) {
        // The step towards a centre has no length of its own. The arc is measured one turn later,
        // when i is at the centre.
        if (IsCentre(v.kinds[i + 1]))
            continue;
        if (!IsCentre(v.kinds[i])) {
            length += Distance(v.points[i], v.points[i + 1]);
        } else if (i > 0) {
            const _CadPt& centre = v.points[i];
            const double a1 = Degrees(centre, v.points[i - 1]);
            double a2 = Degrees(centre, v.points[i + 1]);
            // Makes the sweep counterclockwise and not negative. From 90 to 0 degrees a2 becomes
            // 360 and the sweep 270; with a clockwise centre that turns into 360 - 270 = 90. At
            // radius 10 those 90 degrees add about 15.708 to the length.
            if (a1 > a2)
                a2 += 360;
            double sweep = a2 - a1;
            if (v.kinds[i] == kClockwiseCentre)
                sweep = 360 - sweep;
            length += Distance(centre, v.points[i - 1]) * sweep / kDegreesPerRadian;
        }
    }
    return mapRoundTo(length, 3);
}

// Moves the angles of atan2, which run from -180 to 180, into the range from 0 to 360.
double Normalised(double degrees) {
    return degrees < 0 ? degrees + 360 : degrees;
}

// The points of the arc strictly between its ends, a degree apart.
void AppendArc(const _CadPt& centre, const _CadPt& from, const _CadPt& to, short kind,
               std::vector<_CadPt>& points) {
    double a1 = Normalised(Degrees(centre, from));
    double a2 = Normalised(Degrees(centre, to));
    const double r = Distance(centre, from);
    auto at = [&](double degrees) {
        const double radians = degrees / kDegreesPerRadian;
        points.push_back({centre.x + r * std::cos(radians), centre.y + r * std::sin(radians)});
    };
    // Counterclockwise from 350 to 10 degrees a2 becomes 370, and the points lie at 351 to 369, 19
    // in all. Clockwise from 10 to 350 a2 becomes -10, and they run from 9 down to -9. An arc of
    // less than a degree adds none. The ends are left out because PolylinePoints adds them as
    // vertices.
    if (kind == kCounterclockwiseCentre) {
        if (a1 > a2)
            a2 += 360;
        for (a1 += 1; mapStrictlyLess(a1, a2); a1 += 1)
            at(a1);
    } else {
        if (a1 < a2)
            a2 -= 360;
        for (a1 -= 1; mapStrictlyGreater(a1, a2); a1 -= 1)
            at(a1);
    }
}

std::vector<_CadPt> PolylinePoints(const CadPolyVertices& v) {
    const INT_PTR n = v.points.GetSize();
    std::vector<_CadPt> points;
    for (INT_PTR i = 0; i < n; ++i) {
        // A centre is replaced by the points of its arc. One at the very start or end of the list
        // lacks a neighbour to draw from or to, and is dropped.
        if (!IsCentre(v.kinds[i]))
            points.push_back(v.points[i]);
        else if (i > 0 && i + 1 < n)
            AppendArc(v.points[i], v.points[i - 1], v.points[i + 1], v.kinds[i], points);
    }
    return points;
}

bool WriteLineObject(CadRawImport& run, const CTextSeedItem& text, int keyField, double length,
                     const std::vector<_CadPt>& points) {
    const int id = mapWriteTextRecord(text.m_text, keyField, run.table, run.lastId, run.keys, {0, 0, length},
                                      text.m_look, run.theme, run.newTheme);
    if (id < 1)
        return false;
    // Row 0 holds the text's position, not a point of the line; the line's points follow from row
    // 1.
    mapWriteCadCoordRow(run.coords, id, 0, text.m_x, text.m_y);
    for (std::size_t i = 0; i < points.size(); ++i)
        mapWriteCadCoordRow(run.coords, id, static_cast<int>(i) + 1, points[i].x, points[i].y);
    return true;
}

}  // namespace

bool mapImportCadTextLine(CadRawImport& run, const CTextSeedItem& text, int keyField) {
    CCadWindow& cad = run.cad;
    double lineDistance = kNotFound, polylineDistance = kNotFound;
    _CadPt start, end;
    // The order matters: gsGetLine reads the element the search has just found, so the line's ends
    // must be saved before the polyline search makes another element current.
    const bool line = cad.gsNearestPrimDistance(kLine, text.m_x, text.m_y, lineDistance) == kLine;
    if (line)
        cad.gsGetLine(start.x, start.y, end.x, end.y);
    else
        lineDistance = kNotFound;
    const bool polyline =
        cad.gsNearestPrimDistance(kPolyline, text.m_x, text.m_y, polylineDistance) == kPolyline;
    if (!polyline)
        polylineDistance = kNotFound;
    // Both comparisons are strict, so a line and a polyline at the same distance, say 2.5 each,
    // give no object. If neither was found, both distances are kNotFound and the result is false
    // as well.
    if (line && mapStrictlyLess(lineDistance, polylineDistance))
        return WriteLineObject(run, text, keyField, mapRoundTo(Distance(start, end), 3), {start, end});
    if (!polyline || !mapStrictlyLess(polylineDistance, lineDistance))
        return false;
    // The polyline search came last, so its find is still the current element and its vertices can
    // be read without searching again.
    const CadPolyVertices vertices = mapCadPolyVertices(cad);
    if (vertices.points.GetSize() < 2)
        return false;
    return WriteLineObject(run, text, keyField, PolylineLength(vertices), PolylinePoints(vertices));
}
