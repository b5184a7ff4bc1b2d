/*
 * Checks that scans through the kept ground index give the same crossings, in the same order, and
 * the same ends as a plain walk over the lines, with no tolerance. A test puts a model in the
 * fixture's database, and farFramed then runs one of the two scans, chosen by a bool, over a given
 * frame, rectangle and pair of limits. The fixture sums in m_met what the walk found, and the
 * tests that have lines end by requiring a minimum, so agreement between empty results can't pass
 * them. The index lives on from scan to scan, which the test of edits depends on, until TearDown
 * drops it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "database/points/bulk_bucket_writes.h"
#include "database/points/point_database.h"
#include "database/points/point_lines.h"
#include "database/points/surfaces.h"
#include "database/points/point_records.h"
#include "ground_frame.h"
#include "ground_index.h"
#include "ground_limits.h"
#include "ground_scan.h"
#include "points_fixture.h"

namespace {

// Equality is exact on both doubles, so a kept scan that reached an offset by different arithmetic
// and differed in the last bit would fail. The names are copied into strings and so stay usable
// after the visitor returns.
struct FarCrossing {
    double offset;
    double elevation;
    std::string from;
    std::string to;
    bool operator==(const FarCrossing& other) const {
        return offset == other.offset && elevation == other.elevation && from == other.from && to == other.to;
    }
};

// The crossings within the limits in the order met, then the two ends.
struct FarSection {
    // Compared as whole vectors, so a crossing met twice or in another order counts as a
    // difference, not only a missing one.
    std::vector<FarCrossing> within;
    std::vector<std::pair<double, double>> ends;
};

// Runs one scan and sorts its crossings by the limits. Both scans go through the same visitor and
// the same GroundLimits, so a difference between two results comes from the scans themselves. It
// takes a ready frame so that scaled and bent frames can be tested as well as those farSection
// builds.
FarSection farFramed(bool kept, const tSectionFrame frame, const RRect& rectangle, double low, double high) {
    FarSection section;
    GroundLimits limits(low, high);
    const GroundCrossingVisitor visit = [&](const GroundCrossing& c) {
        if (limits.Within(c.offset))
            section.within.push_back({c.offset, c.elevation, c.from->name, c.to->name});
        else
            limits.Remember(c);
        return true;
    };
    // Only the kept scan is told low and high. The walk gets just the rectangle and the frame, so
    // the test of the limits in the visitor is what brings the two results to the same terms.
    const GroundScanEnd end = kept ? dbfScanSectionCrossings(rectangle, 1, frame, low, high, true, visit)
                                   : dbfScanLineCrossings(rectangle, 1, frame, visit);
    EXPECT_EQ(end, GroundScanEnd::kFinished);
    // Has to follow the scan: the ends come from the crossings outside the limits, which Remember
    // gathers while the scan runs.
    limits.AddEnds([&](double offset, double elevation) { section.ends.emplace_back(offset, elevation); });
    return section;
}

FarSection farSection(bool kept, double fromY, double fromX, double toY, double toX, double search, double low,
                      double high) {
    tSectionFrame frame;
    dbfFrameAlong(fromY, fromX, toY, toX, frame);
    return farFramed(kept, frame, dbfSectionRectangle(fromY, fromX, search, low, high), low, high);
}

class GroundIndexFarTest : public PointsTest {
protected:
    // The index is held outside the fixture, so it is dropped here, before the base class takes
    // down the database it was built from. Otherwise cells of this test's points could remain for
    // the next one.
    void TearDown() override {
        dbfForgetGroundIndex();
        PointsTest::TearDown();
    }

    // A random terrain of count points about (centreY, centreX), spread
    // over side metres, each joined to its nearest neighbours.
    void MakeTerrainAbout(unsigned seed, int count, double centreY, double centreX, double side) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> across(-side / 2, side / 2);
        std::uniform_real_distribution<double> height(80, 120);
        std::vector<std::pair<double, double>> at;
        std::vector<unsigned> refs;
        for (int i = 0; i < count; ++i) {
            const double y = centreY + across(random), x = centreX + across(random);
            at.emplace_back(y, x);
            refs.push_back(Add(("F" + std::to_string(i)).c_str(), y, x, height(random)));
        }
        // Compares every point with every other, about 250,000 distances for 500 points. Pairs
        // order by distance and then by index, so equal distances still give a fixed choice. Two
        // points that are each other's neighbours ask for the same line twice, and the result of
        // dbfAddLine is not looked at.
        for (std::size_t i = 0; i < at.size(); ++i) {
            std::vector<std::pair<double, std::size_t>> near;
            for (std::size_t j = 0; j < at.size(); ++j)
                if (j != i)
                    near.emplace_back(std::hypot(at[j].first - at[i].first, at[j].second - at[i].second), j);
            // With fewer than four points there are fewer than three neighbours, and the partial
            // sort must not be given a middle past the end.
            const std::size_t joined = std::min<std::size_t>(3, near.size());
            std::partial_sort(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(joined), near.end());
            for (std::size_t k = 0; k < joined; ++k)
                dbfAddLine(refs[i], refs[near[k].second], 0, 0);
        }
        m_at = at;
    }

    // Random sections about the terrain, both ways: the kept cells give
    // what the walk gives.
    void ExpectSectionsAsWalked(unsigned seed, double centreY, double centreX, double side) {
        std::mt19937 random(seed);
        // Starts range over twice the terrain's width, since the points lie within half a side of
        // the centre. Some sections therefore run partly or wholly beyond the model.
        std::uniform_real_distribution<double> across(-side, side);
        std::uniform_real_distribution<double> turn(0, 6.283185307179586);
        for (int i = 0; i < 60; ++i) {
            const double y = centreY + across(random), x = centreX + across(random), angle = turn(random);
            const double toY = y + side / 5 * std::sin(angle), toX = x + side / 5 * std::cos(angle);
            // For a side of 100 the low limit steps through -25, -20, -15, -10 and -5, and the
            // high one lies 33.3 above it, so the limits always hold the section's start.
            const double low = -side / 4 + side / 20 * (i % 5), high = low + side / 3;
            const double search = side / 3;
            // Seventeen significant digits are enough to restore a double exactly, so a failing
            // section can be rebuilt from the message.
            SCOPED_TRACE(testing::Message() << std::setprecision(17) << y << "," << x << " " << angle);
            // The way back swaps the ends and negates and swaps the limits. The two ways are not
            // compared with each other, only the two scans within each way.
            for (const bool back : {false, true}) {
                const FarSection walked = back ? farSection(false, toY, toX, y, x, search, -high, -low)
                                               : farSection(false, y, x, toY, toX, search, low, high);
                const FarSection kept = back ? farSection(true, toY, toX, y, x, search, -high, -low)
                                             : farSection(true, y, x, toY, toX, search, low, high);
                EXPECT_EQ(kept.within, walked.within);
                EXPECT_EQ(kept.ends, walked.ends);
                m_met += walked.within.size() + walked.ends.size();
            }
        }
    }

    std::vector<std::pair<double, double>> m_at;
    std::size_t m_met = 0;
};

// Far from the origin (a national grid's northings), both signs.
TEST_F(GroundIndexFarTest, FarCoordinatesGiveWhatTheWalkGives) {
    // Doubles near 6.2e6 are about 1e-9 apart, and near 1e9 about 1.2e-7, so at the last place
    // rounding in the plan coordinates is far coarser than near the origin.
    const struct {
        double y, x, side;
    } places[] = {{6.2e6, 4.5e5, 400}, {-6.2e6, -4.5e5, 400}, {1e9, -1e9, 2000}};
    unsigned seed = 11;
    for (const auto& place : places) {
        SCOPED_TRACE(testing::Message() << place.y << "," << place.x);
        MakeTerrainAbout(seed, 500, place.y, place.x, place.side);
        ExpectSectionsAsWalked(seed + 1, place.y, place.x, place.side);
        seed += 2;
    }
    EXPECT_GT(m_met, 500u);
}

// A database of one point, and one with none: nothing found, no fault.
TEST_F(GroundIndexFarTest, AnEmptyAndAOnePointDatabase) {
    // Nothing has been added yet, so this scans an empty database. There is no minimum on m_met in
    // this test, because without lines there is nothing to cross.
    ExpectSectionsAsWalked(21, 0, 0, 100);
    Add("ONLY", 10, 10, 5);
    ExpectSectionsAsWalked(22, 10, 10, 100);
    // A section through the point itself.
    EXPECT_EQ(farSection(true, 10, 0, 10, 20, 50, -20, 20).within, farSection(false, 10, 0, 10, 20, 50, -20, 20).within);
}

// A triangulated grid with sections along its lines, along the lines its
// cells would have, through its corners and along its edges, both ways.
TEST_F(GroundIndexFarTest, SectionsAlongGridLinesEdgesAndCornersGiveWhatTheWalkGives) {
    constexpr int kSide = 64;
    std::vector<unsigned> refs;
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j)
            refs.push_back(Add(("Q" + std::to_string(i * kSide + j)).c_str(), -20 + i, 30 + j, 50 + 0.3 * i - 0.2 * j));
    const auto at = [&](int i, int j) { return refs[static_cast<std::size_t>(i) * kSide + j]; };
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j) {
            if (j + 1 < kSide)
                dbfAddLine(at(i, j), at(i, j + 1), 0, 0);
            if (i + 1 < kSide)
                dbfAddLine(at(i, j), at(i + 1, j), 0, 0);
            if (i + 1 < kSide && j + 1 < kSide)
                dbfAddLine(at(i, j), at(i + 1, j + 1), 0, 0);
        }
    std::vector<double> along;
    // Whole steps fall on the grid's own lines, with -1 and 64 one step outside it on either side.
    for (int k = -1; k <= kSide; ++k)
        along.push_back(k);
    // Mostly positions between the grid lines: r = 1 gives 63 / 17, about 3.71. The first and
    // last, 0 and 63, fall on the edges again.
    for (int r = 0; r <= 17; ++r)
        along.push_back(r * (kSide - 1) / 17.0);
    // Offsets count from the section's first point, so the way back covers a slightly shifted
    // stretch. Along a row, -5..70 from x = 30 spans x 25 to 100, while -70..5 back from x = 31
    // spans 26 to 101.
    const auto both = [&](double y0, double x0, double y1, double x1, double low, double high) {
        SCOPED_TRACE(testing::Message() << y0 << "," << x0 << " to " << y1 << "," << x1);
        for (const bool back : {false, true}) {
            const FarSection walked = back ? farSection(false, y1, x1, y0, x0, 40, -high, -low)
                                           : farSection(false, y0, x0, y1, x1, 40, low, high);
            const FarSection kept = back ? farSection(true, y1, x1, y0, x0, 40, -high, -low)
                                         : farSection(true, y0, x0, y1, x1, 40, low, high);
            EXPECT_EQ(kept.within, walked.within);
            EXPECT_EQ(kept.ends, walked.ends);
            m_met += walked.within.size() + walked.ends.size();
        }
    };
    for (const double v : along) {
        both(-20 + v, 30, -20 + v, 31, -5, 70);      // along a row
        both(-20, 30 + v, -19, 30 + v, -5, 70);      // along a column
        // Both coordinates grow with v, so each of these lies on the one diagonal from (-20, 30)
        // to (43, 93), and v only slides the stretch along it.
        both(-20 + v, 30 + v, -19 + v, 31 + v, -30, 30);  // along a diagonal
        both(-20 + v, 30, -21 + v, 31, -10, 10);     // across the diagonals
    }
    // Through the corners, from outside the grid, and a section wholly outside.
    for (const auto& [y, x] : {std::pair{-20.0, 30.0}, {43.0, 30.0}, {-20.0, 93.0}, {43.0, 93.0}}) {
        both(y, x, y + 1, x + 2, -15, 15);
        both(y, x, y - 2, x + 1, 0, 25);
    }
    both(200, 200, 201, 200, -10, 10);
    EXPECT_GT(m_met, 1000u);
}

// Every kind of edit between sections, also in a bulk run: each next
// section sees the model as it now is.
TEST_F(GroundIndexFarTest, EachKindOfEditBetweenSectionsIsSeen) {
    MakeTerrainAbout(41, 300, 0, 0, 100);
    std::vector<unsigned> refs;
    SURVCOORD rec{};
    // A reference of 0 ends the walk over the points.
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        refs.push_back(ref);
    ASSERT_GT(refs.size(), 200u);
    // Changes a point by reading its record, shifting it and storing it under the same reference.
    // A surface of 0 leaves the point on the surface it has.
    const auto moved = [&](unsigned ref, double dy, double dx, double dz, int surface) {
        SURVCOORD r = Grab(ref);
        r.y += dy, r.x += dx, r.z += dz;
        if (surface != 0)
            r.surface = static_cast<unsigned short>(surface);
        dbfStoreCoord(r, ref, 0);
    };
    // The edits add up, as nothing is restored between them. Each one takes points of its own from
    // refs, and surface 1 is shown again before the bulk run, so that the last comparison isn't
    // made with it hidden.
    const struct {
        const char* what;
        std::function<void()> edit;
    } edits[] = {
        {"a point moved across the model", [&] { moved(refs[3], 60, -70, 0, 0); }},
        {"a point raised", [&] { moved(refs[4], 0, 0, 9, 0); }},
        {"a point put on another surface", [&] { moved(refs[5], 0, 0, 0, 2); }},
        {"a point removed", [&] { dbfRemCoord(refs[6]); }},
        {"a line removed", [&] {
             // The loop goes over a copy of the record, so deleting lines doesn't disturb the list
             // being walked. Entries of 0 hold no line.
             const SURVCOORD r = Grab(refs[7]);
             for (unsigned other : r.lines)
                 if (other != 0)
                     dbfDelLine(refs[7], other, 0, 1);
         }},
        {"a long line added", [&] { dbfAddLine(refs[8], refs[9], 0, 0); }},
        {"a point and its lines added", [&] {
             // The line runs about 127 m, from near one corner of the 100 m terrain to the
             // opposite one, far longer than those between neighbours.
             const unsigned a = Add("NEWA", -45, -45, 1), b = Add("NEWB", 45, 45, 2);
             dbfAddLine(a, b, 0, 0);
         }},
        {"surface 1 hidden", [&] { dbfSetSurfaceStatus(1, 0, 0); }},
        {"surface 1 shown", [&] { dbfSetSurfaceStatus(1, 3, 0); }},
        {"in a bulk run, points moved and a line added", [&] {
             // Lives to the end of the lambda, so the bulk run is over before the next sections
             // are scanned.
             const CBulkBucketWrites bulk;
             moved(refs[10], -30, 40, 5, 0);
             moved(refs[11], 25, 25, -5, 0);
             dbfAddLine(refs[12], refs[13], 0, 0);
             dbfRemCoord(refs[14]);
         }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        // The cells built before the edit.
        ExpectSectionsAsWalked(51, 0, 0, 100);
        // The index is not forgotten here. Cells left from the sections just scanned must be
        // noticed as out of date by the next scan, which is what this test is after.
        e.edit();
        ExpectSectionsAsWalked(52, 0, 0, 100);
    }
    EXPECT_GT(m_met, 1000u);
}

// Limits given the wrong way round, limits of no width, a section limited
// to one side and a search shorter than the limits: the same as the walk.
TEST_F(GroundIndexFarTest, ReversedAndEmptyLimitsGiveWhatTheWalkGives) {
    MakeTerrainAbout(61, 400, 0, 0, 100);
    std::mt19937 random(62);
    std::uniform_real_distribution<double> across(-60, 60);
    std::uniform_real_distribution<double> turn(0, 6.283185307179586);
    // The pairs are handed on as they stand, so 20..-20 reaches the rectangle, the scan and
    // GroundLimits with the low limit above the high one.
    const struct {
        double low, high, search;
    } limits[] = {{20, -20, 40}, {5, 5, 30}, {0, 0, 10}, {-30, -10, 35}, {10, 45, 5}, {-45, 45, 1}};
    for (int i = 0; i < 40; ++i) {
        const double y = across(random), x = across(random), angle = turn(random);
        for (const auto& l : limits) {
            SCOPED_TRACE(testing::Message() << y << "," << x << " " << angle << " " << l.low << ".." << l.high);
            // One metre long, only to give a direction: the limits reach well past both ends.
            const double toY = y + std::sin(angle), toX = x + std::cos(angle);
            const FarSection walked = farSection(false, y, x, toY, toX, l.search, l.low, l.high);
            const FarSection kept = farSection(true, y, x, toY, toX, l.search, l.low, l.high);
            EXPECT_EQ(kept.within, walked.within);
            EXPECT_EQ(kept.ends, walked.ends);
            m_met += walked.within.size() + walked.ends.size();
        }
    }
    EXPECT_GT(m_met, 300u);
}

// Frames whose u and w are scaled from the plan (both ways), whose origin
// lies off the section line, and the frames of a bend: the same as the walk.
TEST_F(GroundIndexFarTest, ScaledAndShiftedFramesGiveWhatTheWalkGives) {
    MakeTerrainAbout(71, 400, 0, 0, 100);
    std::mt19937 random(72);
    std::uniform_real_distribution<double> across(-60, 60);
    std::uniform_real_distribution<double> turn(0, 6.283185307179586);
    for (int i = 0; i < 60; ++i) {
        const double y = across(random), x = across(random), angle = turn(random);
        const double scale = i % 3 == 0 ? 3 : i % 3 == 1 ? 0.05 : 1;
        tSectionFrame frame{};
        // u from 1000 along the line, w from -7 across it.
        frame[0][0] = 1000, frame[0][1] = -7, frame[0][2] = y, frame[0][3] = x;
        // The second point lies 10 m away in plan but 10 * scale away in u: 1030 at scale 3,
        // 1000.5 at scale 0.05.
        frame[1][0] = 1000 + 10 * scale, frame[1][1] = -7, frame[1][2] = y + 10 * std::sin(angle),
        frame[1][3] = x + 10 * std::cos(angle);
        // Every fourth frame gets a random third point. As the scale repeats every three, each
        // scale meets both ways of completing the frame.
        if (i % 4 == 0) {
            frame[2][2] = across(random), frame[2][3] = across(random);
            dbfFrameFromTriplet(frame);
        } else {
            dbfFrameCoefficients(frame);
        }
        // The limits are in u and so grow with the scale: 880..1090 at scale 3 and 998..1001.5 at
        // 0.05, each 40 m back and 30 m ahead in plan. The rectangle below is in plan coordinates
        // and is not scaled.
        const double low = frame[0][0] - 40 * scale, high = frame[0][0] + 30 * scale;
        RRect rectangle;
        rectangle.minY = y - 60, rectangle.maxY = y + 60, rectangle.minX = x - 60, rectangle.maxX = x + 60;
        SCOPED_TRACE(testing::Message() << y << "," << x << " " << angle << " scale " << scale);
        const FarSection walked = farFramed(false, frame, rectangle, low, high);
        const FarSection kept = farFramed(true, frame, rectangle, low, high);
        EXPECT_EQ(kept.within, walked.within);
        EXPECT_EQ(kept.ends, walked.ends);
        m_met += walked.within.size() + walked.ends.size();
    }
    EXPECT_GT(m_met, 200u);
}

}  // namespace
