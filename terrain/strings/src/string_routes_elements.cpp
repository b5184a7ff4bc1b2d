// The route by drawing elements chained head to tail and made a string.

#include <cmath>
#include <cstdio>

#include "core/geometry_numeric.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "string_route_store.h"
#include "string_route_vertices.h"
#include "string_routes.h"
#include "strings_vertices.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr double kOriginTolerance = 1e-12;

// The tolerance is absolute, unlike that of stringsSamePoint: at 500000 neighbouring doubles lie
// about 6e-11 apart, so there the coordinates must be equal.
bool Same(const PNT_2D_record& a, const PNT_2D_record& b) {
    return std::fabs(a.x - b.x) <= kOriginTolerance && std::fabs(a.y - b.y) <= kOriginTolerance;
}

// The vertices along the chained elements; closed when the chain ends where
// it began.
void BuildVertices(UI_LIST& elements, UI_LIST& vertices, bool& closed) {
    // The caller has to make sure there is an element, as first and tail are used unchecked.
    auto* first = static_cast<CSegEle*>(elements.First());
    PNT_2D_record last = first->start;
    double chainage = 0;
    const auto add = [&](const PNT_2D_record& at) {
        chainage += std::hypot(at.x - last.x, at.y - last.y);
        vertices.Add(nullptr, stringsNewVertex(at, chainage));
        last = at;
    };
    CArray<PNT_2D_record>& points = terrainPlanPoints();
    const CSegEle* e = first;
    for (; e != nullptr; e = static_cast<CSegEle*>(e->Next())) {
        // A joint gives one vertex: for lines A-B and B-C the starts add A and B, and the tail's
        // end adds C after the loop. A gap between elements is bridged by a straight edge.
        if (e == first || !stringsSamePoint(e->start, last))
            add(e->start);
        if (!e->IsArc())
            continue;
        points.RemoveAll();
        stringsArcPoints(*e);
        for (INT_PTR i = 0; i < points.GetSize(); ++i)
            add(points[i]);
    }
    const auto* tail = static_cast<const CSegEle*>(elements.Last());
    closed = tg_samepnt(&tail->end, &first->start) != 0;
    if (!closed && !stringsSamePoint(tail->end, last))
        add(tail->end);
}

}  // namespace

bool stringsWriteElementRoute(UI_LIST& elements, const std::function<void()>& unextracted) {
    if (elements.First() == nullptr)
        return false;
    UI_LIST vertices(dbfStringCompareFunc);
    bool closed = false;
    BuildVertices(elements, vertices, closed);
    const StringSettings& s = terrainFamilies().strings;
    if (s.heightMode == kStringHeightSurface)
        stringsDrapeVertices(vertices, s.surface, s.constant, false, unextracted);
    // A single vertex is not written. The vertices are destroyed either way, while the elements
    // stay with the caller.
    const bool stored = vertices.Count() > 1 && stringsWriteRoute(vertices, closed);
    vertices.Destroy();
    return stored;
}



// Compares neighbours in pick order and does not reorder them. For (10,0)-(0,0) followed by
// (10,0)-(20,0) the starts meet, so the first is turned and x runs 0, 10, 20. Neighbours that meet
// nowhere are left as they are, and the result is still 1.
int stringsChainElements(UI_LIST& elements) {
    if (elements.First() == nullptr)
        return 0;
    for (auto* a = static_cast<CSegEle*>(elements.First()); a->Next() != nullptr;
         a = static_cast<CSegEle*>(a->Next())) {
        auto* b = static_cast<CSegEle*>(a->Next());
        if (Same(a->end, b->start))
            continue;
        if (Same(a->end, b->end)) {
            b->Reverse();
        } else if (Same(a->start, b->end)) {
            a->Reverse();
            b->Reverse();
        } else if (Same(a->start, b->start)) {
            a->Reverse();
        }
    }
    return 1;
}
