// The model's edges stored as lines of the point database. A point holds at
// most 24 lines (8 own, 16 shadow slots), so a fan of more neighbours cannot
// be stored and is counted for the message. A line whose ends have their own
// slots taken at both (or their back references at both) while neither holds
// 24 goes in by handing one of an end's lines to its other end first, which
// frees the kind of slot the pair lacked.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <tuple>
#include <utility>

#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "terrain_state.h"
#include "tin_mesh.h"
#include "triangulate_family.h"

namespace {

int FreeSlots(const std::uint32_t* slots, int count) {
    return static_cast<int>(std::count(slots, slots + count, 0u));
}

bool Feature(const SURVCOORD& rec, int slot) {
    return (rec.features >> slot & 1u) != 0;
}

enum class Turned { kNotTaken, kTurned, kRefused };

// The line owner holds to partner, of its kind, made partner's own (owner
// then lists it back); put back as it was when partner refuses it.
Turned TurnLine(unsigned owner, unsigned partner, int feature) {
    if (dbfDelLine(owner, partner, feature, 1) == 0)
        return Turned::kNotTaken;
    if (dbfAddLine(partner, owner, feature, 0) == 1)
        return Turned::kTurned;
    dbfAddLine(owner, partner, feature, 0);
    return Turned::kRefused;
}

// The line of x's own slot, to a point with an own slot free, handed to that
// point (x then lists it back); false when none could be.
bool HandOverOwnLine(const SURVCOORD& x, unsigned xRef, unsigned keep) {
    for (int slot = 0; slot < kOwnLines; ++slot) {
        const unsigned c = x.lines[slot];
        SURVCOORD recC{};
        if (c == 0 || c == keep || !dbfGrabCoord(recC, c) || FreeSlots(recC.lines, kOwnLines) == 0)
            continue;
        const Turned turned = TurnLine(xRef, c, Feature(x, slot) ? 1 : 0);
        if (turned != Turned::kNotTaken)
            return turned == Turned::kTurned;
    }
    return false;
}

// The line listed back at x, owned by a point with a back reference free,
// taken into x's own slots; false when none could be.
bool TakeOverBackLine(const SURVCOORD& x, unsigned xRef, unsigned keep) {
    for (const std::uint32_t c : x.shadows) {
        SURVCOORD recC{};
        if (c == 0 || c == keep || !dbfGrabCoord(recC, c) || FreeSlots(recC.shadows, kShadowLines) == 0)
            continue;
        const auto slot = std::find(recC.lines, recC.lines + kOwnLines, xRef) - recC.lines;
        if (slot == kOwnLines)
            continue;
        const Turned turned = TurnLine(c, xRef, Feature(recC, static_cast<int>(slot)) ? 1 : 0);
        if (turned != Turned::kNotTaken)
            return turned == Turned::kTurned;
    }
    return false;
}

// A line refused although neither end holds all its lines: both ends' own
// slots are taken (or both ends' back references), so that no own slot of
// one pairs with a back reference of the other. One of an end's lines is
// handed to its other end to free the kind of slot needed, and the line
// stored; false when no line could be moved or the line is refused still.
bool StoreMakingRoom(unsigned a, unsigned b) {
    SURVCOORD recA{}, recB{};
    if (!dbfGrabCoord(recA, a) || !dbfGrabCoord(recB, b))
        return false;
    const int ownA = FreeSlots(recA.lines, kOwnLines), shadowA = FreeSlots(recA.shadows, kShadowLines);
    const int ownB = FreeSlots(recB.lines, kOwnLines), shadowB = FreeSlots(recB.shadows, kShadowLines);
    if (ownA + shadowA == 0 || ownB + shadowB == 0)
        return false;
    const bool ownsTaken = ownA == 0 && ownB == 0;
    const bool backsTaken = shadowA == 0 && shadowB == 0;
    for (const auto& [x, xRef, other] : {std::tuple{recA, a, b}, std::tuple{recB, b, a}}) {
        const bool moved = (ownsTaken && HandOverOwnLine(x, xRef, other)) ||
                           (backsTaken && TakeOverBackLine(x, xRef, other));
        if (moved)
            return dbfAddLine(a, b, 0, 0) == 1;
    }
    return false;
}

// After a refused line: when the ends' slots left it no room (rather than a
// write failing, which told its own message), the line is counted and each
// end without a slot for it is named; when neither end is full, both lack
// the kind of slot the other could have paired.
void CountRefused(TriangulateEdgeCount& count, unsigned a, unsigned b) {
    SURVCOORD recA{}, recB{};
    if (!dbfGrabCoord(recA, a) || !dbfGrabCoord(recB, b))
        return;
    const int ownA = FreeSlots(recA.lines, kOwnLines), shadowA = FreeSlots(recA.shadows, kShadowLines);
    const int ownB = FreeSlots(recB.lines, kOwnLines), shadowB = FreeSlots(recB.shadows, kShadowLines);
    if ((ownA > 0 && shadowB > 0) || (ownB > 0 && shadowA > 0))
        return;
    ++count.unstored;
    const bool fullA = ownA + shadowA == 0, fullB = ownB + shadowB == 0;
    if (fullA || !fullB)
        count.fullPoints.insert(a);
    if (fullB || !fullA)
        count.fullPoints.insert(b);
}

// Whether a side between a and b stays in the model: every side does when
// the settings retain them, else one no longer than the maximum.
bool KeptSide(const TINPOINT& a, const TINPOINT& b) {
    const TriangulateSettings& settings = terrainTriangulateFamily().settings;
    if (settings.retain != 0)
        return true;
    const double m = settings.maxLength;
    // Survey coordinates are held to a unit in their last place, which at
    // 10^6 is far more than 1e-12 of a length: an edge as long as the
    // maximum may come out that much over it.
    const double held =
        std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)}) * 4 *
        std::numeric_limits<double>::epsilon();
    return std::hypot(b.x - a.x, b.y - a.y) - (coreTolerance(m) + held) <= m;
}

// A triangle's side from a to b, the mesh's edge side: a feature line stays
// whatever its length.
bool KeptSide(std::int32_t side, const TINPOINT& a, const TINPOINT& b) {
    return KeptSide(a, b) || tinQuadEdgeConstrained(tinQuadOf(side)) != 0;
}

// The triangles left of the edge's two directions that are the model's, each
// counted at the side of its lowest quad-edge, so once over the edge walk.
// The face's next side and, were it a triangle, the one before are named in
// the side's own quad-edge, so the far records are read only at the lowest.
long ModelTrianglesBeside(const TINEDGE& edge) {
    long made = 0;
    for (const std::int32_t side : {edge.self, tinRotationIndex(edge.self, 2)}) {
        const std::int32_t quad = tinQuadOf(side);
        const std::int32_t second = tinLnextIndex(side), third = tinLprevIndex(side);
        if (quad > tinQuadOf(second) || quad > tinQuadOf(third) || tinLnextIndex(second) != third)
            continue;
        const TINPOINT a = tinGetPoint(tinOrgIndex(side)), b = tinGetPoint(tinOrgIndex(second)),
                       c = tinGetPoint(tinDestIndex(second));
        if (a.ref != 0 && b.ref != 0 && c.ref != 0 && KeptSide(side, a, b) && KeptSide(second, b, c) &&
            KeptSide(third, c, a))
            ++made;
    }
    return made;
}

// A line the database refuses (a point with all its slots taken) is left
// out, but told at the end of the run.
void StoreLine(TriangulateEdgeCount& count, unsigned from, unsigned to) {
    if (dbfAddLine(from, to, 0, 0) == 0 && !StoreMakingRoom(from, to))
        CountRefused(count, from, to);
    else
        ++count.stored;
}

}  // namespace

TriangulateLineStore::TriangulateLineStore(std::vector<unsigned> order, TriangulateEdgeCount& count)
    : m_order(std::move(order)), m_edges(m_order.size(), 0), m_count(count) {
    const unsigned highest = m_order.empty() ? 0 : *std::max_element(m_order.begin(), m_order.end());
    m_places.assign(static_cast<std::size_t>(highest) + 1, kNoPlace);
    for (std::size_t place = 0; place < m_order.size(); ++place)
        m_places[m_order[place]] = static_cast<std::uint32_t>(place);
}

std::uint32_t TriangulateLineStore::PlaceOf(std::int32_t ref) const {
    const auto at = static_cast<std::size_t>(ref);
    return ref > 0 && at < m_places.size() ? m_places[at] : kNoPlace;
}

void TriangulateLineStore::Visit(void* userData, TINEDGE edge, int) {
    auto& store = *static_cast<TriangulateLineStore*>(userData);
    if (edge.deleted != 0)
        return;
    store.m_count.triangles += ModelTrianglesBeside(edge);
    // Corners, and points that went onto a feature line, are no database points.
    for (const std::int32_t side : {edge.self, tinRotationIndex(edge.self, 2)}) {
        const std::uint32_t place = store.PlaceOf(tinGetPoint(tinOrgIndex(side)).ref);
        if (place != kNoPlace && store.m_edges[place] == 0)
            store.m_edges[place] = side;
    }
}

void TriangulateLineStore::Store() {
    const int total = static_cast<int>(m_order.size());
    // The places before this point's of its neighbours, whose lines it takes.
    std::vector<std::uint32_t> before;
    for (std::uint32_t place = 0; place < m_order.size(); ++place) {
        dbfDispGraph(++m_count.count, total, nullptr);
        const std::int32_t first = m_edges[place];
        if (first == 0)
            continue;
        const TINPOINT point = tinGetPoint(tinOrgIndex(first));
        before.clear();
        std::int32_t side = first;
        do {
            const TINPOINT other = tinGetPoint(tinDestIndex(side));
            const std::uint32_t otherPlace = PlaceOf(other.ref);
            // Feature lines are lines already; the enclosing triangle is no line.
            if (otherPlace < place && tinQuadEdgeConstrained(tinQuadOf(side)) == 0) {
                if (KeptSide(point, other))
                    before.push_back(otherPlace);
                else
                    ++m_count.tooLong;
            }
            side = tinOnextIndex(side);
        } while (side != first);
        std::sort(before.begin(), before.end(), std::greater<>());
        for (const std::uint32_t otherPlace : before)
            StoreLine(m_count, m_order[otherPlace], m_order[place]);
    }
}

void terrainTriangulateTellUnstored(const TriangulateEdgeCount& count) {
    if (count.unstored == 0)
        return;
    char text[256];
    const std::size_t points = count.fullPoints.size();
    std::snprintf(text, sizeof text,
                  "%ld triangle lines at %zu point%s were not stored:\na point holds at most %d lines.",
                  count.unstored, points, points == 1 ? "" : "s", kOwnLines + kShadowLines);
    ErrorMessage(text, terrainMainWindow());
}

std::string terrainTriangulateMadeText(unsigned short surface, long points,
                                       const TriangulateEdgeCount& count) {
    // Short: the prompt line shows about 70 characters.
    char text[200];
    std::snprintf(text, sizeof text, "Surface %u: %ld points, %ld triangles, %ld lines", surface, points,
                  count.triangles, count.stored);
    std::string made = text;
    if (count.tooLong != 0) {
        std::snprintf(text, sizeof text, ", %ld over %.3f m left out", count.tooLong,
                      terrainTriangulateFamily().settings.maxLength);
        made += text;
    }
    if (count.unstored != 0)
        made += ", some not stored";
    return made;
}
