#pragma once
// A sloping plane of surveyed points around a road running north from
// (1000, 5000), for the tests that extract ground sections from it.

#include <gtest/gtest.h>

#include <string>

#include "database/points/point_lines.h"
#include "database/points/point_records.h"

// The plane's level at (y, x).
inline double tPlaneGround(double y, double x) {
    return 100 + 0.05 * (y - 1000) - 0.02 * (x - 5000);
}

// Points 50 m apart on the plane from (900, 4950), joined along both axes
// and one diagonal.
inline void tGroundPlane() {
    unsigned refs[6][6];
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            const double y = 900 + 50 * i, x = 4950 + 50 * j;
            SURVCOORD rec;
            std::string name = "G" + std::to_string(i * 6 + j);
            dbfPackStruct(name.data(), y, x, tPlaneGround(y, x), 1, rec);
            ASSERT_EQ(dbfAddCoord(rec, refs[i][j]), 1);
        }
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            if (i + 1 < 6)
                dbfAddLine(refs[i][j], refs[i + 1][j], 0, 0);
            if (j + 1 < 6)
                dbfAddLine(refs[i][j], refs[i][j + 1], 0, 0);
            if (i + 1 < 6 && j + 1 < 6)
                dbfAddLine(refs[i][j], refs[i + 1][j + 1], 0, 0);
        }
}
