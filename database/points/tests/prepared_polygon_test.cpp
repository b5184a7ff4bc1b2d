#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "database/points/database_utilities.h"
#include "database/points/prepared_polygon.h"

namespace {

CArray<PNT_2D_record> Closed(std::initializer_list<PNT_2D_record> corners) {
    CArray<PNT_2D_record> poly;
    for (const PNT_2D_record& c : corners)
        poly.Add(c);
    poly.Add(poly[0]);
    return poly;
}

// A star of 1,000 corners near survey coordinates of a million, turning
// unevenly, so that its bands hold edges of every slope.
CArray<PNT_2D_record> Star() {
    CArray<PNT_2D_record> poly;
    for (int i = 0; i < 1000; ++i) {
        const double angle = 6.283185307179586 * (i + 0.3 * std::sin(i * 0.7)) / 1000;
        const double radius = i % 2 == 0 ? 450 : 300;
        poly.Add(PNT_2D_record{1e6 + radius * std::cos(angle), 2e6 + radius * std::sin(angle)});
    }
    poly.Add(poly[0]);
    return poly;
}

// Teeth near a million whose sides rise by a hair, by a little more and by
// metres, leaning both ways: crossings of the flattest lie far past their ends.
CArray<PNT_2D_record> FlatTeeth() {
    CArray<PNT_2D_record> poly;
    const double rises[] = {1e-7, 2e-6, 1e-6, 3.0, -2e-6, 5e-7};
    double y = 2e6;
    for (int i = 0; i < 12; ++i) {
        poly.Add(PNT_2D_record{1e6 + i * 10.0, y});
        y += rises[i % 6];
        poly.Add(PNT_2D_record{1e6 + i * 10.0 + (i % 2 == 0 ? 7 : -3), y});
    }
    poly.Add(PNT_2D_record{1e6 + 120, 2e6 - 50});
    poly.Add(PNT_2D_record{1e6, 2e6 - 50});
    poly.Add(poly[0]);
    return poly;
}

TEST(PreparedPolygon, AnswersAsThePlainTestDoesOnAndNearEveryVertexAndEdge) {
    // A notched outline with a level edge, a vertical edge and a spike.
    for (CArray<PNT_2D_record> poly :
         {Closed({{0, 0}, {10, 0}, {10, 6}, {6, 6}, {5, 2}, {4, 9}, {0, 9}}), Star(), FlatTeeth()}) {
        const tPreparedPolygon prepared(poly);
        std::mt19937 random(7);
        std::uniform_int_distribution<INT_PTR> vertex(0, poly.GetSize() - 2);
        std::uniform_real_distribution<double> along(0, 1);
        const double nudges[] = {0, 1e-13, -1e-13, 1e-9, -1e-9, 0.25, -0.25};
        for (int i = 0; i < 20000; ++i) {
            const INT_PTR k = vertex(random);
            const PNT_2D_record a = poly[k], b = poly[k + 1];
            const double t = i % 3 == 0 ? 0 : along(random);
            const double scale = std::fabs(a.x) + 1;
            PNT_2D_record p{a.x + (b.x - a.x) * t + nudges[i % 7] * scale,
                            a.y + (b.y - a.y) * t + nudges[(i / 7) % 7] * scale};
            ASSERT_EQ(prepared.Contains(p), dbfPointInPoly(p, poly)) << i << " " << p.x << " " << p.y;
        }
    }
}

TEST(PreparedPolygon, PointsAboveAndBelowEveryEdgeAndEmptyPolygonsAreOutside) {
    const CArray<PNT_2D_record> square = Closed({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const tPreparedPolygon prepared(square);
    for (const PNT_2D_record p : {PNT_2D_record{5, -1}, PNT_2D_record{5, 11}, PNT_2D_record{-1, 5}})
        EXPECT_EQ(prepared.Contains(p), 0);
    EXPECT_EQ(prepared.Contains({5, 5}), 1);
    EXPECT_EQ(tPreparedPolygon(CArray<PNT_2D_record>{}).Contains({0, 0}), 0);
}

}  // namespace
