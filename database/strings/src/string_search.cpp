#include "database/strings/string_search.h"

#include <cmath>

#include "core/plane_functions.h"
#include "database/strings/string_records.h"
#include "vertex_tolerance.h"

namespace {

double truncatedChainage(double chainage) {
    return std::floor(chainage * 1000.0) / 1000.0;
}

// Where the key lies against the vertex's truncated chainage: -1 before, 0 at,
// 1 beyond.
int keySide(double key, const CVertexEle& vertex) {
    const double value = truncatedChainage(vertex.m_chainage);
    if (key < value - vertexTol(value)) {
        return -1;
    }
    return key > value + vertexTol(value) ? 1 : 0;
}

CVertexEle* vertexAt(const UI_LIST& list, int index) {
    return static_cast<CVertexEle*>(list.Get(index));
}

// The vertex the bisection stops at: the key lies at it or between it and an
// active neighbour.
CVertexEle* bisect(const UI_LIST& list, double key) {
    int low = 0;
    int high = list.Count() - 1;
    CVertexEle* stop = vertexAt(list, low);
    while (low < high - 1) {
        const int middle = (low + high) / 2;
        stop = vertexAt(list, middle);
        const int side = keySide(key, *stop);
        if (side == 0) {
            return stop;
        }
        CVertexEle* neighbour = side < 0 ? stop->Previous() : stop->Next(false);
        if (!neighbour) {
            return stop;
        }
        if (keySide(key, *neighbour) * side <= 0) {
            return neighbour;
        }
        (side < 0 ? high : low) = middle;
    }
    return stop;
}

// An active vertex exactly at the key is found; a key beyond the vertex goes
// on to the next active one (the list's last when there is none).
int settle(const UI_LIST& list, CVertexEle* vertex, double key, int& found) {
    const int side = keySide(key, *vertex);
    if (side == 0 && vertex->m_active) {
        found = 1;
    } else if (side > 0) {
        CVertexEle* next = vertex->Next(false);
        return next ? list.Index(next) : list.Count() - 1;
    }
    return list.Index(vertex);
}

// Steps to the next active vertex, keeping its index.
CVertexEle* nextActive(CVertexEle* vertex, int& index) {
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
    found = 0;
    if (!vertices || vertices->First() == vertices->Last()) {
        return -1;
    }
    const double key = truncatedChainage(chainage);
    auto* last = static_cast<CVertexEle*>(vertices->Last());
    const int lastSide = keySide(key, *last);
    if (lastSide > 0 || (lastSide == 0 && last->m_active)) {
        found = lastSide == 0 ? 1 : 0;
        return vertices->Count() - 1;
    }
    auto* first = static_cast<CVertexEle*>(vertices->First());
    const int firstSide = keySide(key, *first);
    if (firstSide < 0 || (firstSide == 0 && first->m_active)) {
        found = firstSide == 0 ? 1 : 0;
        return 0;
    }
    return settle(*vertices, bisect(*vertices, key), key, found);
}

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
            if (onFirst && onSecond) {
                found = 1;
                indexInFirst = endIndex;
                indexInSecond = startInSecond;
                return crossing;
            }
            q = m;
            startInSecond = endInSecond;
        }
        if (endIndex >= end) {
            break;
        }
        p = n;
    }
    return crossing;
}
