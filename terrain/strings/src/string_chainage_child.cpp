#include "string_chainage_child.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/geometry_numeric.h"
#include "core/survey_functions.h"
#include "database/points/site_geometry.h"
#include "database/strings/string_records.h"
#include "database/strings/string_search.h"
#include "database/strings/strings_file.h"
#include "string_family_upkeep.h"
#include "string_normals.h"
#include "string_range.h"
#include "string_vertex_utils.h"
#include "strings_edit_state.h"
#include "terrain_state.h"

namespace {

CVertexEle* AtChainage(UI_LIST& vertices, double chainage, int* index = nullptr) {
    int found = 0;
    const int at = dbfBinarySearch(&vertices, chainage, found);
    if (found != 1 || at < 0)
        return nullptr;
    if (index != nullptr)
        *index = at;
    return static_cast<CVertexEle*>(vertices.Get(at));
}

// The next active vertex the given way; past an end of the list the walk
// goes on from the other end when wrap is set.
CVertexEle* StepOn(const UI_LIST& vertices, const CVertexEle* vertex, bool forward, bool wrap) {
    CVertexEle* next = forward ? vertex->Next(false) : vertex->Previous();
    if (next != nullptr || !wrap)
        return next;
    auto* end = static_cast<CVertexEle*>(forward ? vertices.First() : vertices.Last());
    if (end != nullptr && !end->m_active)
        end = forward ? end->Next(false) : end->Previous();
    return end;
}

double PlanDistance(const CVertexEle& a, const CVertexEle& b) {
    return std::hypot(a.m_x - b.m_x, a.m_y - b.m_y);
}

// A string of the open file read whole; 0 when it is missing.
std::uint32_t ReadString(FILE* file, const char* name, UI_LIST& vertices) {
    STR_HEADER header{};
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    if (position == 0 || !dbfGetStringData(position, &vertices, 0, 0, file))
        return 0;
    return position;
}

// The heights of the chainage string between the master's vertices a and b,
// in the list in hand; false when either end is missing from it.
bool CopyHeightsInList(UI_LIST& child, UI_LIST& master, int a, int b, bool forward) {
    auto* va = static_cast<CVertexEle*>(master.Get(a));
    auto* vb = static_cast<CVertexEle*>(master.Get(b));
    if (va == nullptr || vb == nullptr || a < 0 || b < 0)
        return false;
    int ia = 0, ib = 0;
    CVertexEle* ca = AtChainage(child, va->m_chainage, &ia);
    CVertexEle* cb = AtChainage(child, vb->m_chainage, &ib);
    if (ca == nullptr || cb == nullptr)
        return false;
    // The master's plan length from a to b, past the list's end on a ring.
    const double total = stringsRangeLengthDir(forward, master, a, b);
    const double za = va->m_z, zb = vb->m_z;
    for (CVertexEle* end : {ca, cb}) {
        end->m_heightChange = 0;
        end->m_offset = 0;
    }
    ca->m_z = za;
    cb->m_z = zb;
    double walked = 0;
    CStringRangeWalk walk(child, ia, ib, forward, true);
    for (const CVertexEle* from = walk.Current(); from != nullptr && !walk.AtEnd();) {
        CVertexEle* next = walk.Next();
        if (next == nullptr || walk.AtEnd())
            break;
        walked += PlanDistance(*from, *next);
        next->m_z = dbfInterpolateEle(za, zb, total, walked);
        from = next;
    }
    return true;
}

// The re-lay between the vertices at chainages a and b: the way given runs
// round a ring's join, none goes by the vertices' order in the list.
void RelayBetween(UI_LIST& vertices, double a, double b, const PNT_3D_record& p, const PNT_3D_record& q,
                  std::optional<bool> roundForward) {
    if (std::fabs(a - b) <= coreTolerance(b))
        return;
    int ia = 0, ib = 0;
    CVertexEle* va = AtChainage(vertices, a, &ia);
    CVertexEle* vb = AtChainage(vertices, b, &ib);
    if (va == nullptr || vb == nullptr)
        return;
    stringsSetVertexPoint(p.x, p.y, p.z, va);
    stringsSetVertexPoint(q.x, q.y, q.z, vb);
    if (va == vb)
        return;
    // The active vertices between the two, each a step.
    std::vector<CVertexEle*> between;
    CStringRangeWalk walk(vertices, ia, ib, roundForward.value_or(ib > ia), roundForward.has_value());
    for (CVertexEle* v = walk.Next(); v != nullptr && !walk.AtEnd(); v = walk.Next())
        between.push_back(v);
    if (!walk.AtEnd())
        return;
    double distance = 0, bearing = 0;
    coreSurvJoin(p.y, p.x, q.y, q.x, distance, bearing);
    const double step = distance / static_cast<double>(between.size() + 1);
    const CVertexEle* previous = va;
    for (CVertexEle* v : between) {
        coreSurvPolar(previous->m_y, previous->m_x, bearing, step, v->m_y, v->m_x);
        v->m_angle = 0;
        previous = v;
    }
}

}  // namespace

void stringsRelayBetween(UI_LIST& vertices, double a, double b, const PNT_3D_record& p,
                         const PNT_3D_record& q) {
    RelayBetween(vertices, a, b, p, q, std::nullopt);
}

void stringsRelayAlongPoints(FILE* file, const char* chainageName, UI_LIST* master) {
    const CArray<PNT_2D_record>& points = terrainPlanPoints();
    const StringEditState& edit = stringsEditState();
    UI_LIST child(dbfStringCompareFunc);
    const std::uint32_t position = ReadString(file, chainageName, child);
    if (position == 0 || master == nullptr || points.GetSize() < 1)
        return;
    const CVertexEle* vertex = static_cast<const CVertexEle*>(master->Get(edit.picked));
    if (vertex == nullptr || edit.picked < 0)
        return;
    const bool closed = dbfIsStringClosed(file) != 0;
    const bool forward = edit.forward != 0;
    double c0 = vertex->m_chainage;
    // Once round a ring at the most, however many points the array holds.
    const INT_PTR last = std::min<INT_PTR>(points.GetSize() - 1, master->Count());
    for (INT_PTR i = 1; i <= last; ++i) {
        vertex = StepOn(*master, vertex, forward, closed);
        if (vertex == nullptr)
            break;
        const double c1 = vertex->m_chainage;
        // The range's way, over the join of a ring.
        RelayBetween(child, c0, c1, {points[i - 1].x, points[i - 1].y, kKeepHeight},
                     {points[i].x, points[i].y, kKeepHeight},
                     closed ? std::optional<bool>(forward) : std::nullopt);
        c0 = c1;
    }
    dbfAddStringData(position, &child, 0, file);
}

void stringsCopyHeightsToChild(FILE* file, const char* chainageName, UI_LIST* master, int a, int b,
                               bool forward) {
    UI_LIST child(dbfStringCompareFunc);
    const std::uint32_t position = ReadString(file, chainageName, child);
    if (position != 0 && master != nullptr && CopyHeightsInList(child, *master, a, b, forward))
        dbfAddStringData(position, &child, 0, file);
}

void stringsRelayChainageChild(FILE* file, const char* chainageName, UI_LIST* master, double chainage) {
    if (master == nullptr)
        return;
    const CVertexEle* removed = AtChainage(*master, chainage);
    if (removed == nullptr)
        return;
    const CVertexEle* before = removed->Previous();
    const CVertexEle* after = removed->Next(false);
    // A ring has no ends: its first and last vertices meet round the join,
    // and the family is re-laid there rather than cut back.
    const bool closed = dbfIsStringClosed(file) != 0;
    if (closed && before == nullptr)
        before = static_cast<const CVertexEle*>(master->Last());
    if (closed && after == nullptr)
        after = static_cast<const CVertexEle*>(master->First());
    if (before == removed || after == removed)
        before = after = nullptr;
    if (before != nullptr && after != nullptr) {
        UI_LIST child(dbfStringCompareFunc);
        const std::uint32_t position = ReadString(file, chainageName, child);
        if (position == 0)
            return;
        const PNT_3D_record p = stringsVertexPoint(before), n = stringsVertexPoint(after);
        const PNT_3D_record middle{(p.x + n.x) / 2, (p.y + n.y) / 2, (p.z + n.z) / 2};
        const std::optional<bool> round = closed ? std::optional<bool>(true) : std::nullopt;
        RelayBetween(child, before->m_chainage, chainage, p, middle, round);
        RelayBetween(child, chainage, after->m_chainage, middle, n, round);
        dbfAddStringData(position, &child, 0, file);
    } else if (after != nullptr) {
        stringsTruncateFamily(file, chainageName, chainage, after->m_chainage, 0);
    } else if (before != nullptr) {
        stringsTruncateFamily(file, chainageName, before->m_chainage, chainage, 1);
    }
}

void stringsSyncChainageChild(const char* path, const char* masterName) {
    FILE* file = std::fopen(path, "r+b");
    if (file == nullptr)
        return;
    dbfResetStringFile(file, path);
    STR_HEADER header{}, parent{};
    const std::uint32_t position = dbfGetStringHeader(masterName, &header, file);
    const std::size_t childLength = strnlen(header.child1, sizeof header.child1);
    const std::string childName(header.child1, childLength);
    UI_LIST master(dbfStringCompareFunc), child(dbfStringCompareFunc);
    std::uint32_t childPosition = 0;
    if (position != 0 && dbfGetParentHeader(masterName, &parent, file) == 0 &&
        childName.rfind("CHG_", 0) == 0 && dbfGetStringData(position, &master, 0, 0, file))
        childPosition = ReadString(file, childName.c_str(), child);
    if (childPosition != 0) {
        // One read and one write of the chainage string for all the segments.
        bool found = false;
        for (int i = 0; i + 1 < master.Count(); ++i)
            found = CopyHeightsInList(child, master, i, i + 1, true) || found;
        if (found)
            dbfAddStringData(childPosition, &child, 0, file);
    }
    std::fclose(file);
}

void stringsApplyOffsetsInPlace(bool closed, UI_LIST* vertices) {
    if (vertices == nullptr)
        return;
    // The directions from the string as it stands: a neighbour moved first
    // would turn them, and a straight string offset throughout would bend.
    std::vector<double> directions;
    for (auto* v = static_cast<CVertexEle*>(vertices->First()); v != nullptr; v = v->Next(false))
        if (v->m_active && std::fabs(v->m_offset) > 1e-12)
            directions.push_back(stringsNormalOfVertex(*v, *vertices, closed, v->m_offset > 0 ? 1 : 0));
    std::size_t next = 0;
    for (auto* v = static_cast<CVertexEle*>(vertices->First()); v != nullptr; v = v->Next(false)) {
        if (!v->m_active)
            continue;
        const bool hangs = std::fabs(v->m_vertexRef - kNoVertexRef) > coreTolerance(kNoVertexRef);
        if (std::fabs(v->m_offset) > 1e-12) {
            coreSurvPolar(v->m_y, v->m_x, directions[next++], std::fabs(v->m_offset), v->m_y, v->m_x);
            if (!hangs)
                v->m_offset = 0;
        }
        if (std::fabs(v->m_heightChange) > 1e-12) {
            v->m_z += v->m_heightChange;
            if (!hangs)
                v->m_heightChange = 0;
        }
    }
}
