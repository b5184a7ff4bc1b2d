/*
 * Works out the names and numbers of the Ceaser tables from values handed in, without touching the
 * database or a file. The path functions split the roads path at its last separator and at the
 * first dot of the name. CeaserSectionValues reduces a cross section to its side values and
 * vertical offset, relying on FindEdges for the carriageway. The functions share no state, so they
 * can be called in any order.
 */
#include "exchange/ceaser_tables.h"

#include <algorithm>
#include <cmath>

namespace {

// Indexed by CeaserTable, so the names must stay in the order of that enum.
constexpr const char* kTableNames[kCeaserTables] = {"XD.asc", "XE.asc", "XX.asc", "XY.asc", "YX.asc",
                                                    "YY.asc", "XA.asc", "XC.asc", "CA.asc", "XI.asc"};

// Divisors that may vanish.
constexpr double kHair = 1e-21;

bool AtCentre(double offset) {
    return std::fabs(offset) <= 1e-12;
}

std::size_t NameStart(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? 0 : separator + 1;
}

// The carriageway's two edge points and its centre's level.
struct Edges {
    int left = 0;
    int right = 0;
    double centreLevel = 0;
};

// The search starts at the second point, so there is a point to the left of the centre. Offsets
// -10, -3.5, 0, 3.5, 10 give edges 1 and 3; a centre that is the last point serves as its own
// right edge.
Edges FindEdges(const XSECTION& s) {
    const int n = s.count;
    for (int c = 1; c < n; ++c)
        if (AtCentre(s.points[c].offset))
            return {c - 1, std::min(c + 1, n - 1), s.points[c].elevation};
    Edges e;
    int right = 0;
    while (right < n && s.points[right].offset < 0)
        ++right;
    // When all points lie on one side, both edges become the same end point. The distance across
    // is then 0, and the centre takes that point's level instead of dividing by zero.
    e.left = std::max(right - 1, 0);
    e.right = std::min(right, n - 1);
    const SECTMEM& a = s.points[e.left];
    const SECTMEM& b = s.points[e.right];
    const double across = b.offset - a.offset;
    // With level 5 at offset -3 and 5.7 at offset 4, the centre's level is 5 + 0.7 × 3 / 7 = 5.3.
    e.centreLevel = std::fabs(across) <= 1e-12
                        ? a.elevation
                        : a.elevation + (b.elevation - a.elevation) * (0 - a.offset) / across;
    return e;
}

}  // namespace

std::array<std::string, kCeaserTables> CeaserTablePaths(const std::string& roadsPath) {
    const std::size_t name = NameStart(roadsPath);
    // The search starts at the name, so a dot in a folder doesn't cut the path: "jobs.old/site.x"
    // gives "jobs.old/site". Without a dot the whole path is kept.
    const std::size_t dot = roadsPath.find('.', name);
    const std::string base = roadsPath.substr(0, dot);
    std::array<std::string, kCeaserTables> paths;
    for (int i = 0; i < kCeaserTables; ++i)
        paths[i] = base + kTableNames[i];
    return paths;
}

std::string CeaserFolder(const std::string& roadsPath) {
    return roadsPath.substr(0, NameStart(roadsPath));
}

CeaserSection CeaserSectionValues(const XSECTION& s, double alignmentLevel) {
    const int n = s.count;
    const SECTMEM* p = s.points;
    const Edges e = FindEdges(s);
    CeaserSection values;
    // Positive when the ground rises from the outer point inwards; the right side swaps its levels
    // to keep the same sense. From offset -10, level 2 to offset -6, level 4 the slope is 4 / 2 =
    // 2. On a level outer stretch kHair makes the slope huge instead of dividing by zero.
    values.left.slope = (p[1].offset - p[0].offset) / (p[1].elevation - p[0].elevation + kHair);
    values.left.width = p[e.left].offset - p[1].offset;
    values.left.height = p[1].elevation - p[e.left].elevation;
    values.right.slope =
        (p[n - 1].offset - p[n - 2].offset) / (p[n - 2].elevation - p[n - 1].elevation + kHair);
    values.right.width = p[n - 2].offset - p[e.right].offset;
    values.right.height = p[n - 2].elevation - p[e.right].elevation;
    values.verticalOffset = e.centreLevel - alignmentLevel;
    return values;
}

std::array<double, 2> CeaserCurveLengths(double value) {
    if (value >= 0)
        return {value, 0};
    // For -200.25 the whole part is 200 and the fraction 0.25, giving 50 and 150. The two always
    // add up to the whole part, and -50 gives 0 and 50.
    const double whole = std::floor(-value);
    const double part = -value - whole;
    return {part * whole, whole - part * whole};
}
