#pragma once
// A range of a string's vertices, as the range commands work on it: the
// walk over its active vertices, its number of segments and its plan length.
// Every walk stops after one turn of the list, so an end it never meets (an
// inactive vertex, an index off the list) cannot keep it going.

class CVertexEle;
class UI_LIST;

// Walks the active vertices from vertex first (visited whatever its state)
// towards vertex second, forward or backward; past a list end a ring goes on
// at the other end and an open string stops. The end vertex ends the walk,
// visited when active.
class CStringRangeWalk {
public:
    CStringRangeWalk(UI_LIST& vertices, int first, int second, bool forward, bool ring);
    // The vertex the walk stands on, null once it has ended.
    CVertexEle* Current() const { return m_current; }
    // Steps to the next active vertex of the range; null when the walk ends.
    CVertexEle* Next();
    // Whether the walk stands on, or ended at, the range's end vertex.
    bool AtEnd() const { return m_atEnd; }

private:
    CVertexEle* Step(CVertexEle* from) const;

    UI_LIST& m_vertices;
    CVertexEle* m_current = nullptr;
    CVertexEle* m_end = nullptr;
    bool m_forward, m_ring;
    bool m_atEnd = false;
    int m_steps = 0;  // vertices passed, inactive ones counted
};

// The segments of the range by its indices: |second - first| on an open
// string; on a ring, those the range's direction runs over.
int stringsRangeSegments(bool ring, bool forward, int count, int first, int second);

// The plan length from vertex first forward over the active vertices to
// vertex second, past the list's end on to its start; 0 when the walk does
// not meet vertex second within one turn.
double stringsRangeLength(UI_LIST& vertices, int first, int second);
// The same, the indices swapped first when the range runs backward.
double stringsRangeLengthDir(bool forward, UI_LIST& vertices, int first, int second);
