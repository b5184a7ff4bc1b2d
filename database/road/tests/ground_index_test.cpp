#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "ground_frame.h"
#include "ground_index.h"
#include "ground_limits.h"
#include "ground_scan.h"
#include "points_fixture.h"

namespace {

// A crossing as a visitor met it, with the names of its line's ends.
struct MetCrossing {
    double offset;
    double elevation;
    std::string from;
    std::string to;

    bool operator==(const MetCrossing& other) const {
        return offset == other.offset && elevation == other.elevation && from == other.from && to == other.to;
    }
};

std::vector<MetCrossing> gatherCrossings(bool kept, const RRect& rectangle, unsigned short surface,
                                         const tSectionFrame frame, double low, double high,
                                         GroundScanEnd& end) {
    std::vector<MetCrossing> met;
    const GroundCrossingVisitor visit = [&](const GroundCrossing& c) {
        met.push_back({c.offset, c.elevation, c.from->name, c.to != nullptr ? c.to->name : ""});
        return true;
    };
    end = kept ? dbfScanSectionCrossings(rectangle, surface, frame, low, high, true, visit)
               : dbfScanLineCrossings(rectangle, surface, frame, visit);
    return met;
}

// What a section keeps of a walk: the crossings within the limits in the
// walk's order, and the ends found beyond them.
struct KeptOfWalk {
    std::vector<MetCrossing> within;
    std::vector<std::pair<double, double>> ends;
};

KeptOfWalk keptOf(const std::vector<MetCrossing>& met, double low, double high) {
    KeptOfWalk kept;
    GroundLimits limits(low, high);
    for (const MetCrossing& c : met) {
        if (limits.Within(c.offset))
            kept.within.push_back(c);
        else
            limits.Remember({c.offset, c.elevation, nullptr, nullptr});
    }
    limits.AddEnds([&](double offset, double elevation) { kept.ends.emplace_back(offset, elevation); });
    return kept;
}

bool isSubsequence(const std::vector<MetCrossing>& part, const std::vector<MetCrossing>& whole) {
    std::size_t at = 0;
    for (const MetCrossing& c : whole)
        if (at < part.size() && part[at] == c)
            ++at;
    return at == part.size();
}

class GroundIndexTest : public PointsTest {
protected:
    void TearDown() override {
        dbfForgetGroundIndex();
        PointsTest::TearDown();
    }

    // Random points over a square 300 m wide (several blocks), some on a
    // 25 m grid so that sections run through vertices and along lines, a
    // few on surface 2; each joined to its nearest neighbours.
    void MakeRandomTerrain(unsigned seed, int count) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> across(-150, 150);
        std::uniform_real_distribution<double> height(80, 120);
        for (int i = 0; i < count; ++i) {
            double y = across(random), x = across(random);
            if (i % 7 == 0) {
                y = 25 * std::round(y / 25);
                x = 25 * std::round(x / 25);
            }
            const unsigned short surface = i % 11 == 0 ? 2 : 1;
            m_points.push_back({y, x, Add(("R" + std::to_string(i)).c_str(), y, x, height(random), surface)});
        }
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            std::vector<std::pair<double, std::size_t>> near;
            for (std::size_t j = 0; j < m_points.size(); ++j)
                if (j != i)
                    near.emplace_back(
                        std::hypot(m_points[j].y - m_points[i].y, m_points[j].x - m_points[i].x), j);
            std::partial_sort(near.begin(), near.begin() + 3, near.end());
            for (int k = 0; k < 3; ++k)
                dbfAddLine(m_points[i].ref, m_points[near[static_cast<std::size_t>(k)].second].ref, 0, 0);
        }
        // A few lines across the whole model, as its outer lines are.
        for (std::size_t i = 0; i + 1 < m_points.size(); i += m_points.size() / 12)
            dbfAddLine(m_points[i].ref, m_points[m_points.size() - 1 - i].ref, 0, 0);
    }

    // The kept cells against the walk of the whole square, for one section.
    void ExpectSameAsWalk(double fromY, double fromX, double toY, double toX, double search, double low,
                          double high, unsigned short surface) {
        SCOPED_TRACE(testing::Message() << "from " << fromY << "," << fromX << " to " << toY << "," << toX
                                        << " limits " << low << ".." << high);
        tSectionFrame frame;
        dbfFrameAlong(fromY, fromX, toY, toX, frame);
        const RRect rectangle = dbfSectionRectangle(fromY, fromX, search, low, high);
        GroundScanEnd walkEnd{}, keptEnd{};
        const std::vector<MetCrossing> walked =
            gatherCrossings(false, rectangle, surface, frame, low, high, walkEnd);
        const std::vector<MetCrossing> kept =
            gatherCrossings(true, rectangle, surface, frame, low, high, keptEnd);
        ASSERT_EQ(walkEnd, GroundScanEnd::kFinished);
        ASSERT_EQ(keptEnd, GroundScanEnd::kFinished);
        EXPECT_TRUE(isSubsequence(kept, walked)) << kept.size() << " of " << walked.size();
        const KeptOfWalk fromWalk = keptOf(walked, low, high);
        const KeptOfWalk fromKept = keptOf(kept, low, high);
        EXPECT_EQ(fromKept.within, fromWalk.within);
        EXPECT_EQ(fromKept.ends, fromWalk.ends);
        m_crossings += static_cast<long>(fromWalk.within.size());
        m_ends += static_cast<long>(fromWalk.ends.size());
    }

    struct ModelPoint {
        double y, x;
        unsigned ref;
    };
    std::vector<ModelPoint> m_points;
    long m_crossings = 0;
    long m_ends = 0;
};

// Random lines of both kinds (starting inside and outside the model, ending
// inside and beyond it), both ways, through vertices and along lines: the
// crossings a section keeps are those of the walk of its whole square.
TEST_F(GroundIndexTest, SectionsKeepWhatTheWalkOfTheirSquareKeeps) {
    MakeRandomTerrain(75, 1500);
    std::mt19937 random(70);
    std::uniform_real_distribution<double> across(-220, 220);
    std::uniform_real_distribution<double> turn(0, 6.283185307179586);
    std::uniform_int_distribution<std::size_t> pick(0, m_points.size() - 1);
    for (int i = 0; i < 120; ++i) {
        double y = across(random), x = across(random);
        const double angle = turn(random);
        double toY = y + 40 * std::sin(angle), toX = x + 40 * std::cos(angle);
        if (i % 3 == 0) {
            // From a vertex to another, the way back every other time.
            const ModelPoint& a = m_points[pick(random)];
            const ModelPoint& b = m_points[pick(random)];
            if (a.ref == b.ref)
                continue;
            y = a.y, x = a.x, toY = b.y, toX = b.x;
            if (i % 2 == 0)
                std::swap(y, toY), std::swap(x, toX);
        }
        const double low = i % 4 == 0 ? 0 : -35 + 10 * (i % 5);
        const double high = low + 20 + 7 * (i % 9);
        ExpectSameAsWalk(y, x, toY, toX, 30 + 25 * (i % 4), low, high, i % 10 == 0 ? 2 : 1);
        ExpectSameAsWalk(toY, toX, y, x, 30 + 25 * (i % 4), -high, -low, 1);
    }
    // Along the grid's lines and through its vertices.
    for (double v = -150; v <= 150; v += 25) {
        ExpectSameAsWalk(v, -150, v, 150, 100, -40, 60, 1);
        ExpectSameAsWalk(-150, v, 150, v, 100, 0, 100, 1);
        ExpectSameAsWalk(v, v, v + 1, v + 1, 100, -80, 80, 1);
    }
    // The cases were not all empty.
    EXPECT_GT(m_crossings, 1000);
    EXPECT_GT(m_ends, 100);
}

// The band of points along a section: the same points in the same order.
TEST_F(GroundIndexTest, BandPointsAreTheWalksPoints) {
    MakeRandomTerrain(175, 900);
    std::mt19937 random(71);
    std::uniform_real_distribution<double> across(-200, 200);
    long seen = 0;
    for (int i = 0; i < 60; ++i) {
        const double y = across(random), x = across(random), toY = across(random), toX = across(random);
        tSectionFrame frame;
        dbfFrameAlong(y, x, toY, toX, frame);
        const RRect rectangle = dbfSectionRectangle(y, x, 60, -30, 50);
        const double band = 0.5 + i % 6;
        std::vector<MetCrossing> walked, kept;
        const auto into = [](std::vector<MetCrossing>& met) {
            return [&met](const GroundCrossing& c) {
                met.push_back({c.offset, c.elevation, c.from->name, ""});
                return true;
            };
        };
        ASSERT_EQ(dbfScanBandPoints(rectangle, 1, frame, band, into(walked)), GroundScanEnd::kFinished);
        ASSERT_EQ(dbfScanSectionBand(rectangle, 1, frame, band, true, into(kept)), GroundScanEnd::kFinished);
        EXPECT_EQ(kept, walked) << i;
        seen += static_cast<long>(walked.size());
    }
    EXPECT_GT(seen, 100);
}

// A point moved, a line added and a surface hidden after a section was
// taken: the next section sees the model as it now is.
TEST_F(GroundIndexTest, AChangedModelIsReadAgain) {
    MakeRandomTerrain(275, 400);
    ExpectSameAsWalk(-100, 0, 100, 0, 120, -10, 150, 1);
    SURVCOORD moved = Grab(m_points[5].ref);
    moved.z += 7;
    dbfStoreCoord(moved, m_points[5].ref, 0);
    const unsigned a = Add("NEW1", -20, -30, 90), b = Add("NEW2", 20, 30, 110);
    ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1);
    ExpectSameAsWalk(0, -100, 0, 100, 120, -10, 150, 1);
    tSectionFrame frame;
    dbfFrameAlong(0, -100, 0, 100, frame);
    GroundScanEnd end{};
    const std::vector<MetCrossing> met =
        gatherCrossings(true, dbfSectionRectangle(0, -100, 120, -10, 150), 1, frame, -10, 150, end);
    EXPECT_TRUE(std::any_of(met.begin(), met.end(), [](const MetCrossing& c) { return c.from == "NEW1"; }));
    dbfSetSurfaceStatus(1, 0, 0);
    const std::vector<MetCrossing> hidden =
        gatherCrossings(true, dbfSectionRectangle(0, -100, 120, -10, 150), 1, frame, -10, 150, end);
    EXPECT_TRUE(hidden.empty());
    dbfSetSurfaceStatus(1, 3, 0);
    ExpectSameAsWalk(0, -100, 0, 100, 120, -10, 150, 1);
}

// After sections over the whole model, changes in one place: a point
// moved whose lines reach other blocks, a point removed (its bucket packed),
// lines added across blocks. Every section, near the changes and far from
// them, then gives what the walk gives.
TEST_F(GroundIndexTest, ChangesInOnePlaceAreSeenEverywhere) {
    MakeRandomTerrain(902, 500);
    // Sections from origins all over the model, each reading the square
    // about its origin, both ways.
    const auto everywhere = [&] {
        for (double y = -140; y <= 140; y += 35)
            for (double x = -140; x <= 140; x += 35) {
                ExpectSameAsWalk(y, x, y, x + 50, 40, -5, 55, 1);
                ExpectSameAsWalk(y, x, y + 50, x, 40, -5, 55, 1);
            }
    };
    // A line across the model, owned by its far end: a section near its
    // other end reads that far end from the copy its block keeps.
    const unsigned owner = Add("OWNER", -130, -130, 90), near = Add("NEAR", 125, 125, 110);
    ASSERT_EQ(dbfAddLine(owner, near, 0, 0), 1);
    everywhere();
    ExpectSameAsWalk(120, 100, 120, 150, 30, -5, 60, 1);
    SURVCOORD moved = Grab(owner);
    moved.z += 11;
    moved.y += 3;
    dbfStoreCoord(moved, owner, 0);
    ExpectSameAsWalk(120, 100, 120, 150, 30, -5, 60, 1);
    everywhere();
    dbfRemCoord(m_points[7].ref);
    const unsigned a = Add("FAR1", -140, -140, 95), b = Add("FAR2", 140, 140, 105);
    ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1);
    everywhere();
}

// A dense model, several buckets to a block, changed a few buckets at a
// time as a bank generation and its removal change it (points added with
// lines to the ground, removed again, a ground point moved along, a line
// deleted), then everywhere at once: each time every section gives what
// the walk gives.
TEST_F(GroundIndexTest, ChangedBucketsOfADenseModelAreReadAsTheWalkReadsThem) {
    constexpr int kSide = 110;
    constexpr double kSpacing = 0.9;
    std::mt19937 random(4242);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3), height(80, 120);
    std::vector<unsigned> grid;
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j) {
            const double y = -60 + i * kSpacing + jitter(random), x = -60 + j * kSpacing + jitter(random);
            const unsigned short surface = (i * kSide + j) % 9 == 0 ? 2 : 1;
            grid.push_back(Add(("D" + std::to_string(i * kSide + j)).c_str(), y, x, height(random), surface));
        }
    const auto at = [&](int i, int j) { return grid[static_cast<std::size_t>(i * kSide + j)]; };
    // Lines join points of one surface.
    const auto onGround = [&](int i, int j) { return (i * kSide + j) % 9 != 0; };
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j) {
            if (j + 1 < kSide && onGround(i, j) == onGround(i, j + 1)) {
                ASSERT_EQ(dbfAddLine(at(i, j), at(i, j + 1), 0, 0), 1);
            }
            if (i + 1 < kSide && onGround(i, j) == onGround(i + 1, j)) {
                ASSERT_EQ(dbfAddLine(at(i, j), at(i + 1, j), 0, 0), 1);
            }
        }
    // A long line to the point that will move, from a bucket that will not change.
    ASSERT_EQ(dbfAddLine(at(45, 60), at(70, 60), 0, 0), 1);
    const auto everywhere = [&] {
        for (double y = -55; y <= 40; y += 19)
            for (double x = -55; x <= 40; x += 19)
                for (const unsigned short surface : {1, 2}) {
                    ExpectSameAsWalk(y, x, y + 3, x + 50, 40, -5, 55, surface);
                    ExpectSameAsWalk(y, x, y - 50, x - 7, 40, -45, 5, surface);
                }
    };
    everywhere();
    // A removal packs its bucket: points are found by name.
    SURVCOORD rec{};
    const auto named = [&](const std::string& name) {
        char text[32];
        std::snprintf(text, sizeof text, "%s", name.c_str());
        unsigned ref = 0;
        EXPECT_TRUE(dbfFindName(text, ref, rec)) << name;
        return ref;
    };
    const unsigned moved = named("D" + std::to_string(70 * kSide + 60));
    rec.y -= 0.7;
    rec.x -= 0.4;
    rec.z += 5;
    dbfStoreCoord(rec, moved, 0);
    everywhere();
    // Bank-like points joined in a chain and each to the ground beside it.
    std::vector<unsigned> added;
    for (int k = 0; k < 40; ++k) {
        added.push_back(Add(("B" + std::to_string(k)).c_str(), -35.7 + k * 0.45, -17.4, 100, 1));
        const int row = 27 + k / 10;
        ASSERT_EQ(dbfAddLine(added.back(), at(row, onGround(row, 47 + k % 10) ? 47 + k % 10 : 46), 0, 0), 1);
        if (k > 0) {
            ASSERT_EQ(dbfAddLine(added[static_cast<std::size_t>(k) - 1], added.back(), 0, 0), 1);
        }
    }
    everywhere();
    for (std::size_t k = 0; k < added.size(); ++k)
        dbfRemCoord(named("B" + std::to_string(k)));
    dbfRemCoord(named("D" + std::to_string(40 * kSide + 40)));
    everywhere();
    ASSERT_EQ(dbfDelLine(named("D" + std::to_string(10 * kSide + 12)),
                         named("D" + std::to_string(10 * kSide + 13)), 0, 1),
              1);
    everywhere();
    for (int k = 0; k < kSide * kSide; k += 37) {
        if (k == 40 * kSide + 40)
            continue;
        const unsigned ref = named("D" + std::to_string(k));
        rec.z -= 3;
        dbfStoreCoord(rec, ref, 0);
    }
    everywhere();
    EXPECT_GT(m_crossings, 1000);
}

// A section line of no length, and a frame without a turn: the same
// crossings as the walk gives, and no hang or fault.
TEST_F(GroundIndexTest, FramesWithoutALineGiveWhatTheWalkGives) {
    MakeRandomTerrain(375, 300);
    tSectionFrame frame;
    dbfFrameAlong(10, 10, 10, 10, frame);
    const RRect rectangle = dbfSectionRectangle(10, 10, 40, -20, 20);
    GroundScanEnd end{};
    const std::size_t walked = gatherCrossings(false, rectangle, 1, frame, -20, 20, end).size();
    EXPECT_EQ(gatherCrossings(true, rectangle, 1, frame, -20, 20, end).size(), walked);
    EXPECT_EQ(end, GroundScanEnd::kFinished);
    for (auto& row : frame)
        for (double& v : row)
            v = 0;
    const std::vector<MetCrossing> still = gatherCrossings(false, rectangle, 1, frame, -20, 20, end);
    ASSERT_FALSE(still.empty());  // every line lies "along" it
    EXPECT_EQ(gatherCrossings(true, rectangle, 1, frame, -20, 20, end), still);
}

}  // namespace
