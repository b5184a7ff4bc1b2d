/*
 * Walks a range of a string's vertex list and measures it. The constructor finds both ends by
 * index, and each call of Next moves on through Step until the end vertex, a list end or one full
 * turn stops it. stringsRangeLength sums over such a walk, while stringsRangeSegments works from
 * the indices alone and so counts inactive vertices too.
 */
#include "string_range.h"

#include <cmath>

#include "core/ui_list.h"
#include "database/strings/string_records.h"

// A negative index leaves the walk ended from the start, with AtEnd() false. Equal valid indices
// put it at its end at once, so the first Next gives null.
CStringRangeWalk::CStringRangeWalk(UI_LIST& vertices, int first, int second, bool forward, bool ring)
    : m_vertices(vertices), m_forward(forward), m_ring(ring) {
    if (first < 0 || second < 0)
        return;
    // Past the end, the list gives none.
    m_current = static_cast<CVertexEle*>(vertices.Get(first));
    m_end = static_cast<CVertexEle*>(vertices.Get(second));
    m_atEnd = m_current != nullptr && m_current == m_end;
}

CVertexEle* CStringRangeWalk::Step(CVertexEle* from) const {
    UI_ELEMENT* next = m_forward ? from->UI_ELEMENT::Next() : from->UI_ELEMENT::Previous();
    if (next == nullptr && m_ring)
        next = m_forward ? m_vertices.First() : m_vertices.Last();
    return static_cast<CVertexEle*>(next);
}

CVertexEle* CStringRangeWalk::Next() {
    if (m_current == nullptr || m_atEnd) {
        m_current = nullptr;
        return nullptr;
    }
    // The step count carries over between calls: in a list of 5, a whole walk passes at most 4
    // vertices after its start.
    CVertexEle* at = m_current;
    // One turn of the list at the most: never back to the start.
    while ((at = Step(at)) != nullptr && ++m_steps < m_vertices.Count()) {
        // Tested before the active flag, so that an inactive end vertex still stops the walk: Next
        // then gives null while AtEnd() is true.
        if (at == m_end) {
            m_atEnd = true;
            m_current = at->m_active ? at : nullptr;
            return m_current;
        }
        if (at->m_active) {
            m_current = at;
            return at;
        }
    }
    m_current = nullptr;
    return nullptr;
}

// On a ring of 10, going from 8 to 2 takes 10 + 2 - 8 = 4 segments forward and 8 - 2 = 6 backward.
// Equal indices give 0, not a full turn.
int stringsRangeSegments(bool ring, bool forward, int count, int first, int second) {
    if (!ring)
        return std::abs(second - first);
    if (forward)
        return second >= first ? second - first : count + second - first;
    return first >= second ? first - second : count + first - second;
}

double stringsRangeLength(UI_LIST& vertices, int first, int second) {
    CStringRangeWalk walk(vertices, first, second, true, true);
    double length = 0;
    for (const CVertexEle* from = walk.Current(); from != nullptr;) {
        const CVertexEle* to = walk.Next();
        if (to == nullptr)
            break;
        // Inactive vertices are skipped, so the length runs straight between their active
        // neighbours.
        length += std::hypot(to->m_x - from->m_x, to->m_y - from->m_y);
        from = to;
    }
    // A partial sum is dropped when the end was not met. An inactive end counts as met, and the
    // length then stops at the last active vertex before it.
    return walk.AtEnd() ? length : 0;
}

// Going backward from first to second covers the same segments as going forward from second to
// first.
double stringsRangeLengthDir(bool forward, UI_LIST& vertices, int first, int second) {
    return forward ? stringsRangeLength(vertices, first, second)
                   : stringsRangeLength(vertices, second, first);
}
