#include "vertex_positions.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "database/strings/string_records.h"

namespace {

double truncatedChainage(double chainage) {
    return std::floor(chainage * 1000.0) / 1000.0;
}

// Where the key lies against the vertex's truncated chainage: -1 before, 0 at,
// 1 beyond.
int keySide(double key, const CVertexEle& vertex) {
    const double value = truncatedChainage(vertex.m_chainage);
    if (key < value - coreTolerance(value)) {
        return -1;
    }
    return key > value + coreTolerance(value) ? 1 : 0;
}

}  // namespace

CVertexPositions::CVertexPositions(const UI_LIST& vertices) {
    m_vertices.reserve(static_cast<std::size_t>(vertices.Count()));
    for (UI_ELEMENT* element = vertices.First(); element; element = element->Next()) {
        m_vertices.push_back(static_cast<CVertexEle*>(element));
    }
}

int CVertexPositions::PreviousActive(int index) const {
    while (--index >= 0 && !At(index)->m_active) {
    }
    return index;
}

int CVertexPositions::NextActive(int index) const {
    const int count = static_cast<int>(m_vertices.size());
    while (++index < count && !At(index)->m_active) {
    }
    return index < count ? index : -1;
}

// The vertex the bisection stops at: the key lies at it or between it and an
// active neighbour.
int CVertexPositions::Bisect(double key) const {
    int low = 0;
    int high = static_cast<int>(m_vertices.size()) - 1;
    int stop = low;
    while (low < high - 1) {
        const int middle = (low + high) / 2;
        stop = middle;
        const int side = keySide(key, *At(stop));
        if (side == 0) {
            return stop;
        }
        const int neighbour = side < 0 ? PreviousActive(stop) : NextActive(stop);
        if (neighbour < 0) {
            return stop;
        }
        if (keySide(key, *At(neighbour)) * side <= 0) {
            return neighbour;
        }
        (side < 0 ? high : low) = middle;
    }
    return stop;
}

// An active vertex exactly at the key is found; a key beyond the vertex goes
// on to the next active one (the list's last when there is none).
int CVertexPositions::Settle(int index, double key, int& found) const {
    const int side = keySide(key, *At(index));
    if (side == 0 && At(index)->m_active) {
        found = 1;
    } else if (side > 0) {
        const int next = NextActive(index);
        return next >= 0 ? next : static_cast<int>(m_vertices.size()) - 1;
    }
    return index;
}

int CVertexPositions::Search(double chainage, int& found) const {
    found = 0;
    if (m_vertices.size() < 2) {
        return -1;
    }
    const double key = truncatedChainage(chainage);
    const CVertexEle& last = *m_vertices.back();
    const int lastSide = keySide(key, last);
    if (lastSide > 0 || (lastSide == 0 && last.m_active)) {
        found = lastSide == 0 ? 1 : 0;
        return static_cast<int>(m_vertices.size()) - 1;
    }
    const CVertexEle& first = *m_vertices.front();
    const int firstSide = keySide(key, first);
    if (firstSide < 0 || (firstSide == 0 && first.m_active)) {
        found = firstSide == 0 ? 1 : 0;
        return 0;
    }
    return Settle(Bisect(key), key, found);
}
