// The PIs the HALGN reader puts where consecutive straights meet, checked
// against GEOS's crossing of the same straights drawn long: alignments
// turning left and right, read in both directions of travel, from files
// whose straights end at their tangent points short of the PIs.

#include <geos_c.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/string_functions.h"
#include "exchange/halgn_file.h"

namespace {

struct Point {
    double x;
    double y;
};

class GeosCrossing {
public:
    GeosCrossing() : m_handle(GEOS_init_r()) {}
    ~GeosCrossing() { GEOS_finish_r(m_handle); }
    GeosCrossing(const GeosCrossing&) = delete;
    GeosCrossing& operator=(const GeosCrossing&) = delete;

    // Where the lines through a and b meet, each drawn 100 times its length
    // both ways.
    bool Meet(Point a0, Point a1, Point b0, Point b1, Point& meet) const {
        GEOSGeometry* first = Long(a0, a1);
        GEOSGeometry* second = Long(b0, b1);
        GEOSGeometry* crossing = GEOSIntersection_r(m_handle, first, second);
        const bool found = crossing != nullptr && GEOSGeomTypeId_r(m_handle, crossing) == GEOS_POINT &&
                           !GEOSisEmpty_r(m_handle, crossing);
        if (found) {
            GEOSGeomGetX_r(m_handle, crossing, &meet.x);
            GEOSGeomGetY_r(m_handle, crossing, &meet.y);
        }
        for (GEOSGeometry* g : {first, second, crossing})
            if (g != nullptr)
                GEOSGeom_destroy_r(m_handle, g);
        return found;
    }

private:
    GEOSGeometry* Long(Point a, Point b) const {
        const double dx = (b.x - a.x) * 100.0, dy = (b.y - a.y) * 100.0;
        GEOSCoordSequence* coords = GEOSCoordSeq_create_r(m_handle, 2, 2);
        GEOSCoordSeq_setXY_r(m_handle, coords, 0, a.x - dx, a.y - dy);
        GEOSCoordSeq_setXY_r(m_handle, coords, 1, b.x + dx, b.y + dy);
        return GEOSGeom_createLineString_r(m_handle, coords);
    }

    GEOSContextHandle_t m_handle;
};

// An alignment of PIs that turns by the given deflections (radians, left
// positive), its legs of random length.
std::vector<Point> Alignment(std::mt19937& random, const std::vector<double>& turns) {
    std::uniform_real_distribution<double> length(80.0, 900.0), start(-50000.0, 50000.0),
        heading(-M_PI, M_PI);
    std::vector<Point> pis{{start(random), start(random)}};
    double direction = heading(random);
    for (std::size_t leg = 0; leg <= turns.size(); ++leg) {
        const double l = length(random);
        pis.push_back({pis.back().x + l * std::cos(direction), pis.back().y + l * std::sin(direction)});
        if (leg < turns.size())
            direction += turns[leg];
    }
    return pis;
}

std::string Number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

// A hand-made file: each straight between its tangent points, a share of
// each leg short of the PIs at both ends, an arc between.
std::string File(const std::vector<Point>& pis, std::mt19937& random) {
    std::uniform_real_distribution<double> share(0.05, 0.4);
    std::string text = "MOSS\nHALGN,T,T\n300,LB=MC4M,SC=0.000,CF=0.000,CE=10,TL=0.5\n";
    int element = 1;
    for (std::size_t i = 0; i + 1 < pis.size(); ++i) {
        const Point a = pis[i], b = pis[i + 1];
        const double from = i == 0 ? 0.0 : share(random),
                     to = i + 2 == pis.size() ? 1.0 : 1.0 - share(random);
        text += "301," + std::to_string(element++) + ",SX,X1=" + Number(a.x + (b.x - a.x) * from) +
                ",Y1=" + Number(a.y + (b.y - a.y) * from) + ",X2=" + Number(a.x + (b.x - a.x) * to) +
                ",Y2=" + Number(a.y + (b.y - a.y) * to) + "\n";
        if (i + 2 < pis.size())
            text += "301," + std::to_string(element++) + ",RE,RA=250.000000\n";
    }
    return text + "999\n";
}

struct Straight {
    Point from;
    Point to;
};

// The straights of the file as it holds them.
std::vector<Straight> Straights(const std::string& text) {
    std::vector<Straight> straights;
    for (const GenioLine& line : roadGenioLines(text))
        if (roadGenioField(line.key, 3) == "SX") {
            const std::string data = *line.data;
            straights.push_back(
                {{roadGenioNumber(roadGenioField(data, 1)), roadGenioValue(roadGenioField(data, 2))},
                 {roadGenioValue(roadGenioField(data, 3)), roadGenioValue(roadGenioField(data, 4))}});
        }
    return straights;
}

}  // namespace

TEST(HalgnCrossings, EveryPIIsWhereGeosFindsTheStraightsCrossBothWaysAndForBothHands) {
    const GeosCrossing geos;
    std::mt19937 random(138);
    const std::vector<std::vector<double>> turnings{
        {0.6, 0.9, 0.3}, {-0.6, -1.2, -0.4}, {0.8, -0.5, 1.4, -1.1}, {-2.2, 2.5}, {0.05, -0.07}};
    for (const std::vector<double>& turns : turnings)
        for (const bool reversed : {false, true}) {
            std::vector<Point> pis = Alignment(random, turns);
            if (reversed)
                pis = std::vector<Point>(pis.rbegin(), pis.rend());
            const std::string text = File(pis, random);
            const std::vector<Straight> straights = Straights(text);
            const std::vector<std::string> rows = roadReadHalgn(roadGenioLines(text));
            ASSERT_EQ(rows.size(), pis.size());
            for (std::size_t i = 1; i + 1 < pis.size(); ++i) {
                Point meet{};
                ASSERT_TRUE(geos.Meet(straights[i - 1].from, straights[i - 1].to, straights[i].from,
                                      straights[i].to, meet));
                const double x = coreGetFieldDouble(rows[i].c_str(), 0.0, 5, ',');
                const double y = coreGetFieldDouble(rows[i].c_str(), 0.0, 6, ',');
                // The rows keep millimetres.
                EXPECT_NEAR(x, meet.x, 6e-4) << "PI " << i << (reversed ? " reversed" : "");
                EXPECT_NEAR(y, meet.y, 6e-4) << "PI " << i << (reversed ? " reversed" : "");
                EXPECT_NEAR(x, pis[i].x, 0.01);
                EXPECT_NEAR(y, pis[i].y, 0.01);
                EXPECT_EQ(coreGetFieldDouble(rows[i].c_str(), 0.0, 2, ','), 250.0);
            }
        }
}
