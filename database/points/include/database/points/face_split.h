#pragma once
// The faces the tracer walks split into triangles, as the site's shading and
// the TIN exports take them: the corners where the outline runs straight on
// dropped, a face walked the other way round refused, the rest split by the
// decomposer. Corners are as the caller holds them (x and y either way round).

#include <cstddef>
#include <vector>

#include "core/geometry_records.h"

struct link_list_hdr;

// Positive when the corners turn in the positive sense (from +x towards +y);
// measured from the first corner, as site coordinates are large beside a face.
double dbfTwiceSignedArea(const std::vector<PNT_3D_record>& corners);
// Three corners or more turning in the positive sense, as the tracer walks a
// face; the outside of a group of faces, or an island, turns the other way.
bool dbfWalkedAsFace(const std::vector<PNT_3D_record>& corners);

// Drops each corner (never the first) where the outline runs straight on:
// level(in, out) compares the edge into it with the edge out of it, each
// edge as edgeOf(from, to) gives it. The edge in is the one the corner
// before had out, dropped or not. Stops below three corners.
template <class EdgeOf, class Level>
void dbfDropStraightCorners(std::vector<PNT_3D_record>& corners, EdgeOf edgeOf, Level level) {
    if (corners.size() < 3)
        return;
    auto in = edgeOf(corners[0], corners[1]);
    for (std::size_t k = 1; k < corners.size() && corners.size() >= 3;) {
        auto out = edgeOf(corners[k], corners[(k + 1) % corners.size()]);
        if (level(in, out))
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(k));
        else
            ++k;
        in = out;
    }
}

// Splits faces into triangles, keeping its corners and the decomposer's list
// from face to face.
class tFaceSplitter {
public:
    tFaceSplitter();
    ~tFaceSplitter();
    tFaceSplitter(const tFaceSplitter&) = delete;
    tFaceSplitter& operator=(const tFaceSplitter&) = delete;

    // Room for count corners, to be filled; false ("Memory allocation error"
    // told) when there is none, or no list to split into.
    bool Size(std::size_t count);
    std::vector<PNT_3D_record>& Corners() { return m_corners; }
    // The corners split into out, each triangle of them as given; false, none
    // in out, when the decomposer fails or makes none.
    bool Split(std::vector<TRIAG_3D_record>& out);

private:
    std::vector<PNT_3D_record> m_corners;
    link_list_hdr* m_list;
};
