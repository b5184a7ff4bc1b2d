/*
 * Bends a range of a stored string onto a circular arc and carries the change through to its
 * relatives in the family file. The angle helpers give the way round, the step and each point's
 * bearing; stringsArcVertices uses them to move the vertices in memory, and stringsArcFitRange
 * wraps that in the reading, checking and writing. The new plan points pass through the shared
 * plan point array to the chainage string, so that string must be relaid before anything else
 * refills the array. Nothing is written until all the moves have succeeded.
 */
#include "string_arc_fit.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "bank_directions.h"
#include "core/geometry_numeric.h"
#include "core/ui_list.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "string_arc_geometry.h"
#include "string_chainage_child.h"
#include "string_range.h"
#include "string_range_select.h"
#include "string_vertex_utils.h"
#include "strings_edit_state.h"
#include "strings_family_file.h"
#include "terrain_state.h"

namespace {

constexpr double kTurn = 6.283185307;

// The error code overload is used so that an unreadable path counts as absent instead of throwing.
bool Exists(const char* path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace

int stringsArcWayThrough(const PNT_2D_record& a, const PNT_2D_record& p, const PNT_2D_record& b,
                         const PNT_2D_record& centre) {
    const double toA = stringsBearing(centre, a);
    // Both angles start at a and grow the same way, so they can be compared directly. With a at
    // bearing 0 and b at pi / 2, a point at pi / 4 gives 1, while one at pi lies beyond b and
    // gives 0.
    const double sweep = stringsAngleBetween(toA, stringsBearing(centre, b), true);
    const double toP = stringsAngleBetween(toA, stringsBearing(centre, p), true);
    return toP < sweep ? 1 : 0;
}

double stringsArcStep(const PNT_2D_record& a, const PNT_2D_record& b, const PNT_2D_record& centre,
                      int direction, int segments) {
    if (segments <= 0)
        return 0;
    const double sweep =
        stringsAngleBetween(stringsBearing(centre, a), stringsBearing(centre, b), direction == 1);
    // A quarter turn over 3 segments gives pi / 6 a step.
    return sweep / segments;
}

double stringsArcPointBearing(const PNT_2D_record& a, const PNT_2D_record& centre, int direction, double step,
                              int k) {
    const double toA = stringsBearing(centre, a);
    double bearing = direction == 1 ? toA + k * step : toA - k * step;
    // One turn added or taken off is enough, since k steps stay within one sweep. Going down from
    // pi / 6 by two steps of pi / 6 gives -pi / 6, which becomes 11 pi / 6. A bearing within
    // tolerance of a full turn drops to about 0.
    if (bearing < -1e-12)
        bearing += kTurn;
    if (bearing >= kTurn - coreTolerance(kTurn))
        bearing -= kTurn;
    return bearing;
}

int stringsArcVertices(const PNT_2D_record& a, const PNT_2D_record& b, const PNT_2D_record& centre,
                       int direction, UI_LIST& vertices, bool ring, bool forward, int i1, int i2) {
    const int n = stringsRangeSegments(ring, forward, vertices.Count(), i1, i2);
    // A single segment has no vertex between its ends, so there is nothing to move.
    if (n <= 1)
        return 0;
    const double step = stringsArcStep(a, b, centre, direction, n);
    // No step means a and b lie at the same bearing from the centre, and the vertices could not be
    // spread between them.
    if (std::fabs(step) <= 1e-12)
        return 0;
    const double radius = std::hypot(a.x - centre.x, a.y - centre.y);
    CArray<PNT_2D_record>& points = terrainPlanPoints();
    points.RemoveAll();
    stringsEditState().picked = i1;
    stringsEditState().forward = forward ? 1 : 0;
    int moved = 0, k = 0;
    CStringRangeWalk walk(vertices, i1, i2, forward, ring);
    for (CVertexEle* v = walk.Current(); v != nullptr; v = walk.Next()) {
        // The two end vertices stay where they are, being the ends of the arc: with 3 segments
        // only k = 1 and k = 2 move. All of them, ends included, go into the plan points.
        if (k > 0 && !walk.AtEnd()) {
            const double bearing = stringsArcPointBearing(a, centre, direction, step, k);
            v->m_x = centre.x + radius * std::cos(bearing);
            v->m_y = centre.y + radius * std::sin(bearing);
            moved = 1;
        }
        points.Add({v->m_x, v->m_y});
        if (walk.AtEnd())
            break;
        ++k;
    }
    return moved;
}

ArcFitResult stringsArcFitRange(const StringRange& range, int side, const PNT_2D_record& a,
                                const PNT_2D_record& b, const PNT_2D_record& centre, int direction) {
    FILE* file = Exists(range.path) ? stringsOpenFamilyFile(range.path) : nullptr;
    if (file == nullptr)
        return ArcFitResult::Unopened;
    const bool ring = dbfIsStringClosed(file) != 0;
    STR_HEADER header{}, parentHeader{};
    UI_LIST vertices(dbfStringCompareFunc), parent(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader(range.name, &header, file);
    const std::uint32_t parentPosition = dbfGetParentHeader(range.name, &parentHeader, file);
    bool notKept = false;
    bool changed = position != 0 && dbfGetStringData(position, &vertices, 0, 0, file) &&
                   stringsArcVertices(a, b, centre, direction, vertices, ring, range.forward, range.first,
                                      range.second) != 0;
    // Only a string without a parent carries its chainage child along here, known by the prefix of
    // its first child's name. The relaying depends on the plan points just filled by
    // stringsArcVertices.
    if (changed && parentPosition == 0 && header.child1[0] != '\0' &&
        std::strncmp(header.child1, "CHG_", 4) == 0)
        stringsRelayAlongPoints(file, header.child1, &vertices);
    if (changed && parentPosition != 0) {
        dbfGetStringData(parentPosition, &parent, 0, 0, file);
        changed = stringsChildFromPosition(vertices, parent, ring, range.forward, range.first, range.second,
                                           side) != 0;
        // Moved vertices no parent vertex holds would go back at the next
        // recalculation: the fit is not kept at all.
        notKept = !changed;
    }
    if (changed) {
        // The vertices are written first because stringsRefreshBanks reads the strings back from
        // the file to find the toeline's side.
        dbfAddStringData(position, &vertices, 0, file);
        stringsRefreshBanks(file, range.name);
        STR_HEADER marked{};
        // The master mark goes on the parent when there is one, otherwise on the string itself.
        // The header is read again after the write instead of reusing the copy taken before it.
        const std::uint32_t at = parentPosition != 0 ? dbfGetStringHeader(parentHeader.name, &marked, file)
                                                     : dbfGetStringHeader(range.name, &marked, file);
        if (at != 0) {
            marked.master = 1;
            dbfAddStringHeader(&marked, file, range.path);
        }
    }
    stringsCloseFamilyFile();
    vertices.Destroy();
    parent.Destroy();
    dbfStringsClose();
    if (notKept)
        return ArcFitResult::NotKept;
    return changed ? ArcFitResult::Changed : ArcFitResult::Unchanged;
}

