/*
 * Puts clicked points into a string and down its first-child chain, and densifies a range of a
 * string that stands alone. stringsInsertPicked drives the first job: it clears a master's
 * descendants along the edge, works out one chainage step, then calls stringsInsertIntoString
 * until the name that call rewrites comes back empty. A parent point, when there is one, serves
 * only the first string reached; the call clears it for the rest. That job needs the family file
 * already open, while stringsMultipleInsertIn opens and closes the file itself.
 */
#include "string_vertex_insert.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "core/survey_functions.h"
#include "database/strings/derived_strings.h"
#include "database/strings/string_edits.h"
#include "database/strings/string_records.h"
#include "database/strings/string_search.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "string_densify.h"
#include "string_range_select.h"
#include "string_vertex_utils.h"
#include "strings_chain.h"
#include "strings_family_file.h"

namespace {

bool IsChainageString(const char* name) {
    return std::strncmp(name, "CHG_", 4) == 0;
}

// The next active vertex after the one given, in list order.
CVertexEle* NextActive(CVertexEle* v) {
    return v != nullptr ? v->Next(false) : nullptr;
}

// The chain's strings below the master lose their vertices strictly between
// the two chainages; a damaged file linking back ends the walk.
void RemoveBelow(const STR_HEADER& master, FILE* file, const char* path, double from, double to) {
    char name[kStringNameSize + 1] = "";
    std::snprintf(name, sizeof name, "%s", master.child1);
    for (int guard = 0; name[0] != '\0' && guard < 1000; ++guard) {
        // The loop moves on only when the call changes name, so the old name is kept to compare
        // with. An unchanged name stops the walk at once, and the limit of 1000 rounds stops a
        // longer loop of links.
        char before[kStringNameSize + 1];
        std::memcpy(before, name, sizeof before);
        dbfRemoveRangeVertices(name, file, path, from, to);
        if (std::strcmp(before, name) == 0)
            break;
    }
}

}  // namespace

StringParentPoint stringsParentPointOf(const CVertexEle& vertex, FILE* file, const STR_HEADER& header) {
    StringParentPoint parent;
    // A chainage string reports no parent point even though it has a parent, which sends its new
    // vertices down the branch that takes the clicked positions as they are.
    if (IsChainageString(header.name))
        return parent;
    UI_LIST parentVertices(dbfStringCompareFunc);
    if (const CVertexEle* at = stringsParentVertexAt(header.name, file, vertex.m_vertexRef, parentVertices)) {
        parent.point = stringsVertexPoint(at);
        parent.found = true;
    }
    return parent;
}

// name is both input and output: it goes in as the string to change and comes back as the next one
// to visit. A string that cannot be read or has no place for a also empties it, which ends the
// caller's loop.
int stringsInsertIntoString(char* name, FILE* file, const char* path, const CArray<PNT_2D_record>& points,
                            double a, StringParentPoint& parent, double step) {
    (void)path;
    STR_HEADER header{};
    UI_LIST vertices(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    if (position == 0 || !dbfGetStringData(position, &vertices, 0, 0, file)) {
        name[0] = '\0';
        return 0;
    }
    int found = 0;
    int index = dbfBinarySearch(&vertices, a, found);
    if (found == 0) {
        // The vertex before the place the chainage would take; a chainage
        // beyond the string's last vertex has no place in it.
        const auto* at = static_cast<const CVertexEle*>(vertices.Get(index));
        if (index <= 0 || index >= vertices.Count() || at == nullptr || at->m_chainage < a) {
            name[0] = '\0';
            return 0;
        }
        // With vertices at 0, 10 and 20 and a = 12, the search gives index 2 and this steps back
        // to 1, the vertex at 10. For a = 25 the test above has already refused.
        --index;
    }
    auto* e = static_cast<CVertexEle*>(vertices.Get(index));
    CVertexEle* f = NextActive(e);
    // An offset of zero counts as the positive side, so a vertex without an offset still gets a
    // usable sign.
    const double side = e->m_offset < -1e-12 ? -1.0 : 1.0;
    const int n = static_cast<int>(points.GetSize());
    // n points cut the height difference into n + 1 equal parts: from 10 to 16 with two points dz
    // is 2, giving 12 and 14. Without a following active vertex the new ones keep e's height.
    const double dz = f != nullptr ? (f->m_z - e->m_z) / (n + 1) : 0.0;
    // How the recalculation lays a unit offset from the parent vertex: the
    // new vertices are expressed so that it puts them at the clicked points.
    double normal = 0, unit = 1;
    if (parent.found) {
        UI_LIST parentVertices(dbfStringCompareFunc);
        if (CVertexEle* at = stringsParentVertexAt(header.name, file, e->m_vertexRef, parentVertices)) {
            // The tip of a unit offset is laid by the same routine the recalculation relies on,
            // and the join back to it yields that offset's true length and bearing. On the left
            // side the bearing is turned by half a circle.
            const PNT_2D_record tip =
                dbfOffsetCoord(at, at->m_chainage, 1.0, at->m_chainage, 1.0, 's', 0, false);
            coreSurvJoin(at->m_y, at->m_x, tip.y, tip.x, unit, normal);
            if (side < 0)
                normal = std::fmod(normal + std::numbers::pi, 2 * std::numbers::pi);
        }
    }
    int added = 0;
    for (int k = 1; k <= n; ++k) {
        auto* w = new CVertexEle(e);
        w->m_code = e->m_code;
        w->m_z = e->m_z + k * dz;
        // Each string of the chain receives the same a and step, so the k-th click has the same
        // chainage in all of them: a = 100 and step 5 give 105, 110 and so on.
        w->m_chainage = a + k * step;
        w->m_gap = 0;
        w->m_pointRef = 0;
        // For code 'z' each new vertex takes the plain mean of the two neighbouring grades,
        // whatever its k: 2 and 4 give 3.
        if (e->m_code == 'z' && f != nullptr) {
            w->m_grade = (e->m_grade + f->m_grade) / 2;
            w->m_grade2 = (e->m_grade2 + f->m_grade2) / 2;
        }
        const PNT_2D_record& click = points[k - 1];
        if (!parent.found) {
            w->m_x = click.x;
            w->m_y = click.y;
            // The new vertex hangs on its own chainage, the one the string above receives for the
            // same click.
            w->m_vertexRef = w->m_chainage;
            w->m_angle = 0;
            w->m_offset = f != nullptr ? (e->m_offset + f->m_offset) / 2 : e->m_offset;
            w->m_heightChange =
                f != nullptr ? (e->m_heightChange + f->m_heightChange) / 2 : e->m_heightChange;
        } else {
            const PNT_3D_record& r = parent.point;
            w->m_x = r.x;
            w->m_y = r.y;
            // All clicks hang from the parent vertex that e hangs from, so angle and offset must
            // each be measured from that one point.
            w->m_vertexRef = e->m_vertexRef;
            double d1 = 0, b1 = 0, d2 = 0, b2 = 0;
            coreSurvJoin(r.y, r.x, e->m_y, e->m_x, d1, b1);
            coreSurvJoin(r.y, r.x, click.y, click.x, d2, b2);
            // d1 does not depend on the click: when e lies on the parent point, every click is
            // dropped and the function returns 0. w is not in the list yet, so it is freed here.
            if (d1 <= 1e-12) {
                delete w;
                continue;
            }
            w->m_angle = static_cast<float>(stringsAngleBetween(b2, normal, true));
            // The recalculation multiplies by the unit length, so it is divided out here: a click
            // 5 away on the left with a unit of 1.25 is stored as -4.
            w->m_offset = static_cast<float>(side * d2 / (unit > 0 ? unit : 1.0));
            w->m_heightChange = std::fabs(r.z) <= 1e-12 ? 0.0f : static_cast<float>(w->m_z - r.z);
            w->m_x = click.x;
            w->m_y = click.y;
        }
        vertices.Add(w);
        ++added;
    }
    parent = StringParentPoint{};
    std::snprintf(name, kStringNameSize, "%s", header.child1);
    dbfAddStringData(position, &vertices, 0, file);
    return added > 0 ? 1 : 0;
}

int stringsInsertPicked(FILE* file, const char* path, const char* name, STR_HEADER header, const CVertexEle& vertex,
                        const CVertexEle& following, const CVertexEle* next, StringParentPoint& parent,
                        const CArray<PNT_2D_record>& points) {
    const CVertexEle* v = &vertex;
    const CVertexEle* n = &following;
    STR_HEADER parentHeader{};
    const bool hasParent = dbfGetParentHeader(name, &parentHeader, file) != 0;
    // This has to come before the insertion, because the same removal run afterwards could also
    // take out the new vertices. Without a next active vertex there is no upper chainage, and
    // nothing is removed.
    if (!hasParent && next != nullptr)
        RemoveBelow(header, file, path, v->m_chainage, next->m_chainage);
    const double length = std::hypot(n->m_x - v->m_x, n->m_y - v->m_y);
    // Chainages are spread evenly, wherever the clicks lie: an edge of 30 with two clicks has a
    // plan step of 10, which is then scaled to the edge's chainages.
    const double clicks = static_cast<double>(points.GetSize());
    const double planStep = length / (clicks + 1);
    const double step =
        planStep * stringsEdgeChainageScale(v->m_chainage, n->m_chainage, length, clicks * planStep);
    const double a = v->m_chainage;
    char chain[kStringNameSize + 1] = "";
    // The walk overwrites its name, so it runs on a copy; name itself is still needed for the
    // lookups below.
    std::snprintf(chain, sizeof chain, "%s", name);
    for (int guard = 0; chain[0] != '\0' && guard < 1000; ++guard)
        stringsInsertIntoString(chain, file, path, points, a, parent, step);
    dbfGetStringHeader(name, &header, file);
    if (header.child1[0] != '\0')
        stringsRefreshBanks(file, name);
    STR_HEADER flagged{};
    // A string with a parent, chainage strings included, flags the parent's header; one without
    // flags its own.
    const std::uint32_t at =
        hasParent ? dbfGetParentHeader(name, &flagged, file) : dbfGetStringHeader(name, &flagged, file);
    if (at != 0) {
        flagged.master = 1;
        dbfAddStringHeader(&flagged, file, path);
    }
    return 1;
}

int stringsMultipleInsertIn(const StringRange& range, const MultipleInsertCalls& calls) {
    FILE* file = stringsOpenFamilyFile(range.path);
    if (file == nullptr)
        return 0;
    // Once the file is open, each way out passes through here so that it is closed.
    const auto finish = [](int result) {
        stringsCloseFamilyFile();
        return result;
    };
    STR_HEADER header{}, parent{};
    UI_LIST vertices(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader(range.name, &header, file);
    if (position == 0 || !dbfGetStringData(position, &vertices, 0, 0, file))
        return finish(0);
    // Only this string's own list is densified, so relatives would be left without vertices at the
    // new chainages.
    if (header.child1[0] != '\0' || dbfGetParentHeader(range.name, &parent, file) != 0) {
        calls.refused();
        return finish(0);
    }
    double interval = 0;
    if (!calls.interval(interval))
        return finish(0);
    int first = range.first, second = range.second;
    // A range that does not run forward has its ends exchanged: first 7 and second 3 become start
    // 3 and stop 7.
    if (!range.forward)
        std::swap(first, second);
    auto* start = static_cast<CVertexEle*>(vertices.Get(first));
    auto* stop = static_cast<CVertexEle*>(vertices.Get(second));
    // A zero or negative interval ends here, before anything is written.
    if (interval <= 1e-12 || start == nullptr || stop == nullptr)
        return finish(0);
    stringsDensify(vertices, interval, 0, start, stop, range.ring);
    dbfAddStringData(position, &vertices, 0, file);
    return finish(1);
}
