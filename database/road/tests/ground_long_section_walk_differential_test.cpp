#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/road/ground_sections.h"
#include "database/road/long_section.h"
#include "ground_frame.h"
#include "ground_index.h"
#include "ground_limits.h"
#include "ground_scan.h"
#include "ground_thin.h"
#include "points_fixture.h"

namespace {

using WalkStations = std::vector<std::pair<double, double>>;

WalkStations stationsOfWalkSection(const LongSection& section) {
    WalkStations stations;
    for (LSECTION* p = section.First(); p != nullptr; p = static_cast<LSECTION*>(p->Next()))
        stations.emplace_back(p->chainage, p->elevation);
    return stations;
}

// A long section as it was built from the plain walk of the section's
// square: each crossing within the limits added in the walk's order, the
// nearest beyond each end after them.
WalkStations walkedLongSection(double y, double x, double search, double start, double end, bool withEnds,
                           unsigned short surface, const tSectionFrame frame) {
    const RRect rectangle = dbfSectionRectangle(y, x, search, start, end);
    GroundLimits limits(start, end);
    LongSection section;
    const GroundScanEnd ended = dbfScanLineCrossings(rectangle, surface, frame, [&](const GroundCrossing& c) {
        if (limits.Within(c.offset))
            section.AddOffsetElevation(c.offset, c.elevation, 0);
        else
            limits.Remember(c);
        return true;
    });
    EXPECT_EQ(ended, GroundScanEnd::kFinished);
    if (withEnds)
        limits.AddEnds([&](double chainage, double elevation) { section.AddOffsetElevation(chainage, elevation, 0); });
    dbfThinLongSection(0, &section);
    return stationsOfWalkSection(section);
}

class GroundLongSectionWalk : public PointsTest {
protected:
    void TearDown() override {
        dbfForgetGroundIndex();
        PointsTest::TearDown();
    }

    // Random points over a square 300 m wide (several blocks), one in five
    // on a 20 m grid so that sections run through vertices and along lines,
    // a few on surface 2; each joined to its three nearest.
    void MakeModel(unsigned seed, int count) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> across(-150, 150);
        std::uniform_real_distribution<double> height(80, 120);
        for (int i = 0; i < count; ++i) {
            double y = across(random), x = across(random);
            if (i % 5 == 0) {
                y = 20 * std::round(y / 20);
                x = 20 * std::round(x / 20);
            }
            const unsigned short surface = i % 13 == 0 ? 2 : 1;
            m_model.push_back({y, x, Add(("W" + std::to_string(seed) + "_" + std::to_string(i)).c_str(), y, x, height(random), surface)});
        }
        for (std::size_t i = 0; i < m_model.size(); ++i) {
            std::vector<std::pair<double, std::size_t>> near;
            for (std::size_t j = 0; j < m_model.size(); ++j)
                if (j != i)
                    near.emplace_back(std::hypot(m_model[j].y - m_model[i].y, m_model[j].x - m_model[i].x), j);
            std::partial_sort(near.begin(), near.begin() + 3, near.end());
            for (int k = 0; k < 3; ++k)
                dbfAddLine(m_model[i].ref, m_model[near[static_cast<std::size_t>(k)].second].ref, 0, 0);
        }
    }

    // The section from (y, x) along the bearing, as a bank's toe takes it,
    // from the kept cells and from the walk.
    void ExpectAsWalked(double y, double x, double bearing, double search, double start, double end,
                        unsigned short surface) {
        SCOPED_TRACE(testing::Message() << "at " << y << "," << x << " bearing " << bearing << " limits " << start
                                        << ".." << end << " surface " << surface);
        tSectionFrame frame;
        dbfFrameAlong(y, x, y + search * std::sin(bearing), x + search * std::cos(bearing), frame);
        const WalkStations walked = walkedLongSection(y, x, search, start, end, true, surface, frame);
        LongSection section;
        ASSERT_EQ(dbfLongSectionFromLines(y, x, search, start, end, 1, surface, 0, frame, &section), 1);
        EXPECT_EQ(stationsOfWalkSection(section), walked);
        m_stations += static_cast<long>(walked.size());
    }

    struct ModelPoint {
        double y, x;
        unsigned ref;
    };
    std::vector<ModelPoint> m_model;
    long m_stations = 0;
};

// Sections from random places and from grid vertices, each way along a
// bearing and the opposite way (the two sides of a string), over limits
// ahead only and about the start: the long section the toe reads is the
// one the walk gave, station for station and in the same order.
TEST_F(GroundLongSectionWalk, SectionsFromTheKeptCellsAreTheWalksOnRandomModels) {
    constexpr double kPi = std::numbers::pi;
    for (const unsigned seed : {31u, 32u}) {
        MakeModel(seed, 2000);
        std::mt19937 random(seed * 7);
        std::uniform_real_distribution<double> across(-130, 130);
        std::uniform_real_distribution<double> turn(0, 2 * kPi);
        for (int i = 0; i < 24; ++i) {
            const bool onGrid = i % 3 == 0;
            double y = across(random), x = across(random);
            double bearing = turn(random);
            if (onGrid) {
                y = 20 * std::round(y / 20);
                x = 20 * std::round(x / 20);
                bearing = (i % 4) * kPi / 4;
            }
            for (const double way : {bearing, bearing + kPi}) {
                ExpectAsWalked(y, x, way, 60, 0, 60, 1);
                ExpectAsWalked(y, x, way, 40, -40, 40, 2);
            }
        }
        dbfForgetGroundIndex();
        m_model.clear();
    }
    // The model is crossed often: the comparison is not of empty sections.
    EXPECT_GT(m_stations, 2000);
}

}  // namespace
