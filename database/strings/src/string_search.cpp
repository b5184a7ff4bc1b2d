/*
 * Finds a vertex by chainage, and the first crossing of two strings in plan. The crossing search
 * takes the first list's segments in order, tries each against the second list's segments and
 * stops at the first hit.
 */
#include "database/strings/string_search.h"

#include <cmath>

#include "core/plane_functions.h"
#include "database/strings/string_records.h"
#include "vertex_positions.h"

namespace {

CVertexEle* vertexAt(const UI_LIST& list, int index) {
    return static_cast<CVertexEle*>(list.Get(index));
}

// Steps to the next active vertex, keeping its index.
CVertexEle* nextActive(CVertexEle* vertex, int& index) {
    // Inactive vertices are stepped over but still counted, so index stays a list position: from
    // 3, with 4 inactive, it becomes 5.
    for (CVertexEle* next = vertex->Next(true); next; next = next->Next(true)) {
        ++index;
        if (next->m_active) {
            return next;
        }
    }
    return nullptr;
}

}  // namespace

int dbfBinarySearch(UI_LIST* vertices, double chainage, int& found) {
    if (!vertices) {
        found = 0;
        return -1;
    }
    return CVertexPositions(*vertices).Search(chainage, found);
}

// indexInFirst is the end of the crossed segment but indexInSecond is the start: a crossing
// between vertices 2 and 3 of first and 4 and 5 of second gives 3 and 4. The returned point is a
// crossing only when found is 1.
PNT_2D_record dbfStringHIntersect(UI_LIST* first, UI_LIST* second, int& found, int start, int end,
                                  int& indexInSecond, int& indexInFirst) {
    found = 0;
    indexInSecond = 0;
    indexInFirst = 0;
    PNT_2D_record crossing{0.0, 0.0};
    if (!first || !second) {
        return crossing;
    }
    int endIndex = start < 0 ? 0 : start;
    for (CVertexEle* p = vertexAt(*first, start); p;) {
        CVertexEle* n = nextActive(p, endIndex);
        if (!n) {
            break;
        }
        int startInSecond = 0;
        for (auto* q = static_cast<CVertexEle*>(second->First()); q;) {
            int endInSecond = startInSecond;
            CVertexEle* m = nextActive(q, endInSecond);
            if (!m) {
                break;
            }
            int onFirst = 0;
            int onSecond = 0;
            crossing = coreIntersectionLines(p->m_y, p->m_x, n->m_y, n->m_x, q->m_y, q->m_x, m->m_y, m->m_x,
                                             onFirst, onSecond);
            // Lines can meet beyond the ends of their segments, so both flags are needed.
            if (onFirst && onSecond) {
                found = 1;
                indexInFirst = endIndex;
                indexInSecond = startInSecond;
                return crossing;
            }
            q = m;
            startInSecond = endInSecond;
        }
        // Checked after the segment is tried, so the one reaching end is included: with all
        // vertices active, start 2 and end 4 try 2-3 and 3-4.
        if (endIndex >= end) {
            break;
        }
        p = n;
    }
    return crossing;
}
