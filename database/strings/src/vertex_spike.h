#pragma once
// The spike test of three consecutive vertices of a string read from a file.

#include "database/strings/string_records.h"

// What the test reads of a vertex, whichever form it is read in.
struct SpikeVertex {
    double x, y, vertexRef;
};

// Legs meeting at less than a right angle, told without their bearings:
// never a spike. Legs too short for their bearings to be sure are left to
// the bearings. Inline, as a string's every vertex read is tested and nearly
// every one is plainly onward.
inline bool dbfPlainlyOnward(const SpikeVertex& a, const SpikeVertex& b, const SpikeVertex& c) {
    const double ux = b.x - a.x, uy = b.y - a.y;
    const double vx = c.x - b.x, vy = c.y - b.y;
    constexpr double kSureLength2 = 1e-18;
    return ux * ux + uy * uy > kSureLength2 && vx * vx + vy * vy > kSureLength2 && ux * vx + uy * vy > 0;
}

// The test of legs not plainly onward, by their bearings.
bool dbfTurnsBack(const SpikeVertex& a, const SpikeVertex& b, const SpikeVertex& c);

inline SpikeVertex dbfSpikeVertex(const CVertexEle& v) {
    return {v.m_x, v.m_y, v.m_vertexRef};
}
inline SpikeVertex dbfSpikeVertex(const VertexValues& v) {
    return {v.x, v.y, v.vertexRef};
}

// True when the string turns back by 135 degrees or more at b; false when a
// vertex is missing, a or c lies at the origin, or b derives from the same
// parent vertex as a or c.
template <class Vertex>
bool dbfIsSpike(const Vertex* a, const Vertex* b, const Vertex* c) {
    if (a == nullptr || b == nullptr || c == nullptr)
        return false;
    const SpikeVertex va = dbfSpikeVertex(*a), vb = dbfSpikeVertex(*b), vc = dbfSpikeVertex(*c);
    return !dbfPlainlyOnward(va, vb, vc) && dbfTurnsBack(va, vb, vc);
}
