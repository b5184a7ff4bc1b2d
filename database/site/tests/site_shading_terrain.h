#pragma once
// A small terrain of planes for the shading tests: a 3 x 3 grid ten units
// apart (east and north 0, 10, 20), each square cut by its diagonal from the
// south-west. The west squares rise eastwards by 5 in 100 (slope class 3),
// the east ones by 30 in 100 (class 16): heights 0 at east 0, 0.5 at 10 and
// 3.5 at 20.

#include <functional>
#include <vector>

#include "database/points/point_lines.h"

struct tShadingTerrain {
    std::vector<unsigned> refs;  // row by row from the south, west to east
    unsigned At(int row, int col) const { return refs[row * 3 + col]; }
};

inline double ShadingTerrainHeight(int col) {
    return col == 0 ? 0.0 : col == 1 ? 0.5 : 3.5;
}

// add(name, east, north, z) adds a point of surface 1.
inline tShadingTerrain MakeShadingTerrain(
    const std::function<unsigned(const char*, double, double, double)>& add) {
    tShadingTerrain t;
    const char* names[] = {"S0", "S1", "S2", "M0", "M1", "M2", "N0", "N1", "N2"};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            t.refs.push_back(add(names[row * 3 + col], col * 10.0, row * 10.0, ShadingTerrainHeight(col)));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (col < 2)
                dbfAddLine(t.At(row, col), t.At(row, col + 1), 0, 0);
            if (row < 2)
                dbfAddLine(t.At(row, col), t.At(row + 1, col), 0, 0);
            if (row < 2 && col < 2)
                dbfAddLine(t.At(row, col), t.At(row + 1, col + 1), 0, 0);
        }
    return t;
}
