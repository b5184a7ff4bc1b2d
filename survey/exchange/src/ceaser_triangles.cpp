/*
 * Splits a traced polygon of point references into triangles and turns each triangle into a line
 * of text. Points are loaded into geometry records with y first and x second, cleaned of straight
 * corners, checked for walking direction and then split. The constants are applied to the finished
 * triangles, so the area in the text is that of the changed corners.
 */
#include "survey/exchange/ceaser_triangles.h"

#include <cmath>
#include <cstdio>

#include "core/geometry_triangles.h"
#include "core/survey_functions.h"
#include "database/points/point_records.h"

namespace {

constexpr double kTolerance = 1e-12;

double Direction(const PNT_3D_record& from, const PNT_3D_record& to) {
    double distance = 0, direction = 0;
    coreSurvJoin(from.x, from.y, to.x, to.y, distance, direction);
    return direction;
}

// The allowance has a relative and a fixed part, so it does not vanish for a direction of 0. It is
// 1e-12 at 0 and about 1e-10 at 99.
bool Straight(double in, double out) {
    return std::fabs(out - in) <= kTolerance * std::fabs(out) + kTolerance;
}

CeaserCorner Corner(const PNT_3D_record& p) {
    return {p.x, p.y, p.z};
}

PNT_3D_record Space(const CeaserCorner& c) {
    return {c.y, c.x, c.z};
}

}  // namespace

// The last reference repeats the first, so a triangle needs four entries: 5, 8, 9, 5 gives n = 3.
// The output is filled only after every step has succeeded, so it is empty whenever the result is
// false.
bool CeaserPolygonSplitter::Split(const CArray<unsigned>& polygon, std::vector<CeaserTriangle>& out) {
    out.clear();
    if (polygon.GetSize() < 4)
        return false;
    const std::size_t n = static_cast<std::size_t>(polygon.GetSize()) - 1;
    if (!m_faces.Size(n))
        return false;
    std::vector<PNT_3D_record>& corners = m_faces.Corners();
    for (std::size_t k = 0; k < n; ++k) {
        SURVCOORD rec{};
        if (!dbfGrabCoord(rec, polygon[static_cast<INT_PTR>(k)]))
            return false;
        corners[k] = {rec.y, rec.x, rec.z};
    }
    dbfDropStraightCorners(corners, Direction, Straight);
    if (!dbfWalkedAsFace(corners) || !m_faces.Split(m_triangles))
        return false;
    for (const TRIAG_3D_record& t : m_triangles)
        out.push_back({Corner(t.first), Corner(t.second), Corner(t.third)});
    return true;
}

// An unreadable point gives false, and the export then marks the polygon as the outside.
bool surveyCeaserWalkedAsFace(const CArray<unsigned>& polygon) {
    std::vector<PNT_3D_record> corners;
    for (INT_PTR k = 0; k + 1 < polygon.GetSize(); ++k) {
        SURVCOORD rec{};
        if (!dbfGrabCoord(rec, polygon[k]))
            return false;
        corners.push_back({rec.y, rec.x, rec.z});
    }
    return dbfWalkedAsFace(corners);
}

// Whether constants apply at all is the caller's decision; applyConstants is not looked at here.
void surveyApplyCeaserConstants(const CeaserExportSettings& settings, CeaserTriangle& triangle) {
    for (CeaserCorner& c : triangle) {
        if (settings.add) {
            c.y += settings.constantY;
            c.x += settings.constantX;
            c.z += settings.constantZ;
        } else {
            c.y *= settings.constantY;
            c.x *= settings.constantX;
            c.z *= settings.constantZ;
        }
    }
}

double surveyCeaserArea(const CeaserTriangle& triangle) {
    return tg_areatriangle(Space(triangle[0]), Space(triangle[1]), Space(triangle[2]));
}

// Nine coordinates each end in a tab and the area closes the line without one. The line break is
// left to the caller.
void surveyFormatCeaserLine(std::string& line, const CeaserTriangle& triangle) {
    line.clear();
    char number[64];
    for (const CeaserCorner& c : triangle) {
        for (const double value : {c.y, c.x, c.z}) {
            std::snprintf(number, sizeof number, "%.3lf\t", value);
            line += number;
        }
    }
    std::snprintf(number, sizeof number, "%.3lf", surveyCeaserArea(triangle));
    line += number;
}
