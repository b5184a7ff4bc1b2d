#pragma once
// A vertex list's vertices by position, so that a chainage search bisects in
// place instead of walking the list to each probe. The positions hold while
// no vertex is added to or taken from the list; a vertex made inactive is
// seen as such.

#include <vector>

class CVertexEle;
class UI_LIST;

class CVertexPositions {
public:
    explicit CVertexPositions(const UI_LIST& vertices);

    CVertexEle* At(int index) const { return m_vertices[static_cast<std::size_t>(index)]; }
    // The chainage search of dbfBinarySearch.
    int Search(double chainage, int& found) const;

private:
    // The position of the active vertex before or after the one at index; -1
    // when there is none.
    int PreviousActive(int index) const;
    int NextActive(int index) const;
    int Bisect(double key) const;
    int Settle(int index, double key, int& found) const;

    std::vector<CVertexEle*> m_vertices;
};
