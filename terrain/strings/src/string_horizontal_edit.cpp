/*
 * Prepares a picked range for horizontal editing and writes two of the edits, a slope change and a
 * taper that shifts vertices sideways by an amount growing along the range.
 * stringsFillHorizontalRange must come first for a taper: it puts the range's points and
 * directions into the shared plan points and edit state. stringsTaperPoints computes from these
 * without altering them, stringsTaperStore replaces them, and stringsTaperWrite carries them into
 * the file and empties the array, after which the range has to be filled again.
 */
#include "string_horizontal_edit.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <vector>

#include "bank_directions.h"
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

constexpr double kQuarter = std::numbers::pi / 2;

double Distance(const PNT_2D_record& a, const PNT_2D_record& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Bearings are measured from the x axis towards y, so 0 runs along x and a quarter turn along y.
PNT_2D_record Along(const PNT_2D_record& from, double bearing, double distance) {
    return {from.x + distance * std::cos(bearing), from.y + distance * std::sin(bearing)};
}

double Round3(double value) {
    return std::round(value * 1000) / 1000;
}

// The parent's position is handed back even when the answer is false for a chainage string;
// stringsTaperWrite later uses it to tell such a string from a master.
bool IsOffsetString(const char* name, FILE* file, STR_HEADER& parent, std::uint32_t& parentPosition) {
    parentPosition = dbfGetParentHeader(name, &parent, file);
    return parentPosition != 0 && std::strncmp(name, "CHG_", 4) != 0;
}

// The error_code form does not throw; a path that cannot be examined counts as absent.
bool Exists(const char* path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace

bool stringsFillHorizontalRange(const StringRange& range, UI_LIST& vertices, double& parentChainage,
                                double& skew) {
    StringEditState& s = stringsEditState();
    std::snprintf(s.path, sizeof s.path, "%.259s", range.path);
    std::snprintf(s.name, sizeof s.name, "%s", range.name);
    CArray<PNT_2D_record>& points = terrainPlanPoints();
    points.RemoveAll();
    CStringRangeWalk walk(vertices, range.first, range.second, range.forward, range.ring);
    const CVertexEle* last = nullptr;
    for (const CVertexEle* v = walk.Current(); v != nullptr; v = walk.Next()) {
        points.Add({v->m_x, v->m_y});
        last = v;
        if (walk.AtEnd())
            break;
    }
    // The list ran out before the range's end. The path, name and plan points have been replaced
    // by now, while the rest of the edit state and both outputs are untouched.
    if (last == nullptr || !walk.AtEnd())
        return false;
    const CVertexEle* beyond = range.forward ? last->Next(false) : last->Previous();
    if (beyond == nullptr && range.ring)
        beyond = static_cast<const CVertexEle*>(range.forward ? vertices.First() : vertices.Last());
    if (beyond != nullptr && beyond->m_active == 0)
        beyond = range.forward ? beyond->Next(false) : beyond->Previous();
    s.previous = points[0];
    s.start = {last->m_x, last->m_y};
    // Without a vertex beyond, the end equals the start; the taper and its write both recognise
    // the missing segment by that.
    s.end = beyond != nullptr && beyond != last ? PNT_2D_record{beyond->m_x, beyond->m_y} : s.start;
    s.picked = range.first;
    s.forward = range.forward ? 1 : 0;
    // The side follows the sign of the offset of the vertex beyond; right is the default when it
    // has none or there is no such vertex.
    s.right = 1;
    if (beyond != nullptr && beyond->m_offset != 0)
        s.right = beyond->m_offset > 0 ? 1 : 0;
    // Always added, even when it repeats the last vertex, so a range of 5 vertices gives 6 points
    // and the last only lends a direction.
    points.Add(s.end);
    parentChainage = last->m_vertexRef;
    skew = last->m_angle;
    return true;
}

// The caller passes an open family file and must not use it afterwards, as it is closed here. The
// vertices are written before the bank refresh, which is given only the file and the name.
void stringsSlopeChangeWrite(const StringRange& range, UI_LIST& vertices, std::uint32_t position, FILE* file) {
    stringsSetRangeSlopes(range.first, range.second, &vertices, range.forward);
    dbfAddStringData(position, &vertices, 0, file);
    stringsRefreshBanks(file, range.name);
    STR_HEADER parent{};
    if (dbfGetParentHeader(range.name, &parent, file) != 0) {
        parent.master = 1;
        dbfAddStringHeader(&parent, file, range.path);
    }
    stringsCloseFamilyFile();
    dbfStringsClose();
}

// The first point stays fixed and the last is only looked at, so entry i of the result belongs to
// point i + 1.
void stringsTaperPoints(double offset, std::vector<PNT_2D_record>& moved) {
    moved.clear();
    const CArray<PNT_2D_record>& points = terrainPlanPoints();
    const INT_PTR n = points.GetSize();
    if (n < 3)
        return;
    const StringEditState& s = stringsEditState();
    // The segment on to the point beyond is left out, so that the full offset is reached at the
    // range's last vertex.
    double total = 0;
    for (INT_PTR i = 1; i <= n - 2; ++i)
        total += Distance(points[i - 1], points[i]);
    double running = 0;
    for (INT_PTR i = 1; i <= n - 2; ++i) {
        const PNT_2D_record& p = points[i];
        const double d1 = Distance(p, points[i - 1]), d2 = Distance(p, points[i + 1]);
        double a = stringsBearing(p, points[i - 1]), c = stringsBearing(p, points[i + 1]);
        running += d1;
        // A coinciding neighbour has no bearing; the string is taken to run straight through,
        // opposite to the other side.
        if (d1 == 0)
            a = c + std::numbers::pi;
        if (d2 == 0)
            c = a + std::numbers::pi;
        // A range without length has nothing to taper along; leaving here gives an empty result
        // and avoids dividing by zero.
        if (total == 0)
            break;
        // The shift grows with the distance covered: three segments of 10 and an offset of 3 give
        // 1, 2 and 3.
        const double t = std::fabs(running / total * offset);
        // With no segment ahead, the shift is square to the one behind, on the right of the
        // string's own direction: running forward along bearing 0, the bearing back is pi and the
        // shift goes to pi / 2. On a straight it is square to the segment ahead and at a corner
        // along the bisector. Running backward swaps the sides, so that right still refers to the
        // string and not to the walk.
        double direction = 0;
        if (d2 == 0)
            direction = s.forward ? a - kQuarter : a + kQuarter;
        else if (stringsIsOpposite(stringsNormalDirection(a), stringsNormalDirection(c)))
            direction = (s.right != 0) == (s.forward != 0) ? c + kQuarter : c - kQuarter;
        else
            direction = stringsBisector(p, c, a, s.forward ? s.right != 0 : s.right == 0);
        // The amount was made positive above, so a negative offset is expressed by turning the
        // direction round.
        if (offset < 0)
            direction += std::numbers::pi;
        const PNT_2D_record to = Along(p, stringsNormalDirection(direction), t);
        moved.push_back({Round3(to.x), Round3(to.y)});
    }
}

// To be called once for each filled range: a second call would taper the points already moved.
void stringsTaperStore(double offset) {
    std::vector<PNT_2D_record> moved;
    stringsTaperPoints(offset, moved);
    CArray<PNT_2D_record>& points = terrainPlanPoints();
    for (std::size_t i = 0; i < moved.size(); ++i)
        points[static_cast<INT_PTR>(i) + 1] = moved[i];
}

bool stringsTaperWrite(const StringRange& range, double offset) {
    FILE* file = Exists(range.path) ? stringsOpenFamilyFile(range.path) : nullptr;
    if (file == nullptr)
        return false;
    // Reached only with the file open, so a failed open leaves the shared points unmoved.
    stringsTaperStore(offset);
    const CArray<PNT_2D_record>& points = terrainPlanPoints();
    STR_HEADER header{}, parent{};
    UI_LIST vertices(dbfStringCompareFunc), parentVertices(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader(range.name, &header, file);
    std::uint32_t parentPosition = 0;
    const bool read = position != 0 && dbfGetStringData(position, &vertices, 0, 0, file);
    const INT_PTR moved = points.GetSize() - 1;  // the end point only gives a direction
    if (read && IsOffsetString(range.name, file, parent, parentPosition)) {
        dbfGetStringData(parentPosition, &parentVertices, 0, 0, file);
        // An offset string is laid out from its parent, so the parent is the one marked.
        parent.master = 1;
        dbfAddStringHeader(&parent, file, range.path);
        CStringRangeWalk walk(vertices, range.first, range.second, range.forward, range.ring);
        INT_PTR i = 0;
        // Point i belongs to the i-th vertex walked, which holds only because this walk takes the
        // same range and direction as the one that gathered the points.
        for (CVertexEle* v = walk.Current(); v != nullptr && i < moved; v = walk.Next(), ++i) {
            CVertexEle* at =
                v->m_vertexRef != kNoVertexRef ? stringsActiveVertexAt(parentVertices, v->m_vertexRef) : nullptr;
            // The family stretches an offset at a mitred corner: the
            // vertex is laid where the preview showed it.
            const PNT_2D_record unit = at != nullptr ? stringsUnitOffset(*at, v->m_code) : PNT_2D_record{};
            const double stretch = std::hypot(unit.x, unit.y);
            if (stretch > 1e-12) {
                // A point 7.071 from the parent vertex with a stretch of 1.4142 gives an offset of
                // 5. The old sign is kept, so the vertex stays on its side; without an active
                // parent vertex or a usable unit offset the old offset stands.
                const double d = Round3(Distance({at->m_x, at->m_y}, points[i]) / stretch);
                v->m_offset = static_cast<float>(v->m_offset < 0 ? -d : d);
            }
            if (walk.AtEnd())
                break;
        }
        dbfAddStringData(position, &vertices, 0, file);
        // The toeline below is banked again from the new offsets.
        if (header.child1[0] != '\0')
            stringsRefreshBanks(file, range.name);
    } else if (read) {
        header.master = 1;
        dbfAddStringHeader(&header, file, range.path);
        CStringRangeWalk walk(vertices, range.first, range.second, range.forward, range.ring);
        INT_PTR i = 0;
        for (CVertexEle* v = walk.Current(); v != nullptr && i < moved; v = walk.Next(), ++i) {
            // The coordinates are now the vertex's own, so the offset, height change and grade are
            // cleared.
            v->m_x = points[i].x;
            v->m_y = points[i].y;
            v->m_offset = 0;
            v->m_heightChange = 0;
            v->m_grade = 0;
            if (walk.AtEnd())
                break;
        }
        dbfAddStringData(position, &vertices, 0, file);
        // A chainage string also takes this branch, but it has a parent and is therefore excluded
        // here.
        if (parentPosition == 0 && std::strncmp(header.child1, "CHG_", 4) == 0) {
            // The moved range and, where there is one, the segment on to the vertex beyond.
            CArray<PNT_2D_record>& relay = terrainPlanPoints();
            const StringEditState& s = stringsEditState();
            // An end equal to the start would add a segment of no length to the relay, so that
            // last point is dropped.
            if (s.end.x == s.start.x && s.end.y == s.start.y)
                relay.RemoveAt(relay.GetUpperBound());
            stringsRelayAlongPoints(file, header.child1, &vertices);
        }
        if (header.child1[0] != '\0')
            stringsRefreshBanks(file, range.name);
    }
    stringsCloseFamilyFile();
    vertices.Destroy();
    parentVertices.Destroy();
    terrainPlanPoints().RemoveAll();
    dbfStringsClose();
    return true;
}
