/*
 * Cuts long sections through known ground and compares their stations with heights worked out
 * separately. A case builds a terrain or a few lines, then fills a section from the lines, from
 * the points, or between two end points whose heights the call also sets. Where Ground supplies
 * the expected height, MakeTerrain has been called first. Ground and the calls with loose
 * coordinates take y before x, while the point records list x first: {-27, -33, 0} is x -27, y
 * -33. The calls of one test share one section, so what a call leaves or replaces there matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry_records.h"
#include "database/road/ground_sections.h"
#include "database/road/long_section.h"
#include "ground_terrain_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

struct Station {
    double chainage;
    double elevation;
};

// Copies the stations out by index, so they keep the section's own order and a later call on the
// section does not change them.
std::vector<Station> Stations(const LongSection& section) {
    std::vector<Station> stations;
    for (int i = 0; i < section.Count(); ++i)
        stations.push_back({section.Get(i)->chainage, section.Get(i)->elevation});
    return stations;
}

// Order counts as well as values. The size is asserted first because the loop indexes both lists;
// a failed assert leaves only this helper, and the calling test goes on.
void ExpectChainages(const LongSection& section, const std::vector<double>& expected) {
    const std::vector<Station> stations = Stations(section);
    ASSERT_EQ(stations.size(), expected.size());
    for (std::size_t i = 0; i < stations.size(); ++i)
        EXPECT_NEAR(stations[i].chainage, expected[i], 1e-9) << i;
}

class GroundLongSection : public GroundTest {
protected:
    // Each ground point's height against the planes at from + chainage along
    // the line to to, in chainage order from 0 to the line's length.
    void ExpectOnTheLine(const PNT_3D_record& from, const PNT_3D_record& to) {
        // The two points must differ in plan, because each chainage is divided by this length.
        // Their z is not read.
        const double length = std::hypot(to.y - from.y, to.x - from.x);
        double last = 0;
        // An empty section passes without a check, so a caller that needs stations has to test the
        // count itself.
        for (const Station& s : Stations(m_section)) {
            const double share = s.chainage / length;
            const double y = from.y + share * (to.y - from.y);
            const double x = from.x + share * (to.x - from.x);
            EXPECT_NEAR(s.elevation, Ground(y, x), 1e-9) << s.chainage;
            // Equal neighbouring chainages are allowed. As last starts at 0, the first station is
            // also held to be no earlier than the start.
            EXPECT_GE(s.chainage, last - 1e-9);
            EXPECT_LE(s.chainage, length + 1e-9);
            last = s.chainage;
        }
    }

    // GoogleTest builds a new fixture for each test, so stations carry over between the calls of
    // one test but not between tests.
    LongSection m_section;
};

TEST_F(GroundLongSection, FromLinesFollowsThePlanesAlongASkewedLine) {
    MakeTerrain();
    const PNT_3D_record from{-27, -33, 0}, to{18, 31, 0};
    tSectionFrame frame;
    dbfFrameAlong(from.y, from.x, to.y, to.x, frame);
    const double length = std::hypot(to.y - from.y, to.x - from.x);
    // No ends are asked for (the 0 after the limits), so no crossing beyond the line's length is
    // added and the upper bound in ExpectOnTheLine holds.
    ASSERT_EQ(dbfLongSectionFromLines(from.y, from.x, length, 0, length, 0, 1, 0, frame, &m_section), 1);
    ASSERT_GT(m_section.Count(), 10);
    ExpectOnTheLine(from, to);
}

// Along +y through (0, 0): rungs across it at 3, 9.8 and 10.1, or points on it
// there; the limits 0 to 10 with a thin distance of 0.5.
TEST_F(GroundLongSection, LinesAddTheirEndsBeforeThinningAndCoordsAfter) {
    tSectionFrame frame;
    CrossFrame(0, 0, 0, 1, frame);
    int rung = 0;
    for (double chainage : {3.0, 9.8, 10.1}) {
        // Each rung rises from 50 to 60 between x -5 and 5, so it is 55 high where the section
        // crosses it, the same as the point. Rungs lie on surface 2 and points on surface 3, which
        // keeps the two sources apart.
        Line(("R" + std::to_string(rung++)).c_str(), chainage, -5, 50, chainage, 5, 60, 2);
        Add(("P" + std::to_string(rung)).c_str(), chainage, 0, 55, 3);
    }
    // The rung at 10.1 is past the limit and comes in as the end. It is there when thinning runs,
    // and 10.1 - 9.8 = 0.3 is under 0.5, so it goes again.
    ASSERT_EQ(dbfLongSectionFromLines(0, 0, 20, 0, 10, 1, 2, 0.5, frame, &m_section), 1);
    ExpectChainages(m_section, {3, 9.8});
    // Here the end joins after thinning, so 10.1 stays although it is only 0.3 from 9.8. The list
    // repeats nothing from the call before, so each call has to replace the old stations.
    ASSERT_EQ(dbfLongSectionFromCoords(0, 0, 20, 0, 10, 0.5, 1, 3, 0.5, frame, &m_section), 1);
    ExpectChainages(m_section, {3, 9.8, 10.1});
    // With neither ends nor thinning, 10.1 is missing simply because it lies beyond the limit.
    ASSERT_EQ(dbfLongSectionFromLines(0, 0, 20, 0, 10, 0, 2, 0, frame, &m_section), 1);
    ExpectChainages(m_section, {3, 9.8});
}

TEST_F(GroundLongSection, EscapeStopsTheWalk) {
    MakeTerrain();
    tSectionFrame frame;
    CrossFrame(0, 0, 0, 1, frame);
    Cad().SetAbortFlag(true);
    // These checks are EXPECT, not ASSERT, so that a failure still reaches the line that clears
    // the abort flag.
    EXPECT_EQ(dbfLongSectionFromLines(0, 0, 45, -40, 40, 1, 1, 0, frame, &m_section), 0);
    EXPECT_EQ(dbfLongSectionFromCoords(0, 0, 45, -40, 40, 0.5, 1, 1, 0, frame, &m_section), 0);
    EXPECT_LE(m_section.Count(), 1);
    Cad().SetAbortFlag(false);
}

TEST_F(GroundLongSection, ExtractGivesTheGroundBetweenTwoPointsWithTheirHeights) {
    MakeTerrain();
    m_section.AddOffsetElevation(500, 1, 0);  // scratch: gone afterwards
    // Not const: the call writes the ground's height into the z of both points.
    PNT_3D_record from{-27, -33, 0}, to{18, 31, 0};
    dbfLongExtract(from, to, 1, 20, &m_section);
    EXPECT_NEAR(from.z, Ground(from.y, from.x), 1e-9);
    EXPECT_NEAR(to.z, Ground(to.y, to.x), 1e-9);
    ASSERT_GT(m_section.Count(), 10);
    const double length = std::hypot(to.y - from.y, to.x - from.x);
    EXPECT_NEAR(m_section.First()->chainage, 0, 1e-9);
    // The length is hypot(64, 45), about 78.24, so the scratch station at 500 would show up here
    // had it survived.
    EXPECT_NEAR(m_section.Last()->chainage, length, 1e-9);
    ExpectOnTheLine(from, to);
}

// A line of no length crosses nothing: only its two ends, with the ground's
// height there.
TEST_F(GroundLongSection, ExtractFromAPointToItselfGivesOnlyItsEnds) {
    MakeTerrain();
    PNT_3D_record from{7, -13, 0}, to{7, -13, 0};
    dbfLongExtract(from, to, 1, 20, &m_section);
    const double ground = Ground(-13, 7);
    EXPECT_NEAR(from.z, ground, 1e-9);
    EXPECT_NEAR(to.z, ground, 1e-9);
    ExpectChainages(m_section, {0, 0});
    // A point 1 m away stands in for the end, as the true length of 0 cannot be divided by. Both
    // stations are at chainage 0, so they are compared with the ground at the start itself.
    ExpectOnTheLine(from, PNT_3D_record{8, -13, 0});
}

// An end on the terrain's edge, where the cut across the line meets the
// ground only on one side or at the end itself, still has the ground's
// height, whichever way the line runs.
TEST_F(GroundLongSection, ExtractEndsOnTheTerrainsEdgeHaveItsHeight) {
    MakeTerrain();
    struct Case {
        PNT_3D_record from, to;  // x, y
    };
    const Case cases[] = {
        {{-40, -40, 0}, {40, 40, 0}},   // corner to corner
        {{40, 40, 0}, {-40, -40, 0}},
        {{-40, -40, 0}, {-40, 40, 0}},  // along an edge
        {{-40, 40, 0}, {-40, -40, 0}},
        {{-40, -40, 0}, {-20, 40, 0}},  // from a corner into the terrain
        {{-20, 40, 0}, {-40, -40, 0}},
    };
    for (const Case& c : cases) {
        // The table is const and the call sets z, so it works on copies.
        PNT_3D_record from = c.from, to = c.to;
        dbfLongExtract(from, to, 1, 20, &m_section);
        SCOPED_TRACE(testing::Message() << from.x << "," << from.y << " to " << to.x << "," << to.y);
        EXPECT_NEAR(from.z, Ground(from.y, from.x), 1e-9);
        EXPECT_NEAR(to.z, Ground(to.y, to.x), 1e-9);
        ExpectOnTheLine(from, to);
    }
}

// Between the two ends of a lone straight breakline the ground is the line,
// its ends included, near the origin and far from it.
TEST_F(GroundLongSection, ExtractAlongALoneBreaklineHasItsHeightsAtBothEnds) {
    // Not a unit vector: its length is about 0.713, so the vertex at multiple 4.4 lies at chainage
    // 3.14 or so.
    const double dy = 0.61, dx = 0.37;  // its direction
    const double along[] = {0, 4.4, 9.1};
    const double scale = std::hypot(dy, dx);
    // Counts on over both starts, so the vertex names run from K0 to K5 without a repeat.
    int vertex = 0;
    for (const PNT_2D_record start : {PNT_2D_record{-2.9, 3.7}, PNT_2D_record{654321.123, 3456789.877}}) {
        unsigned vertices[3];
        for (int i = 0; i < 3; ++i)
            vertices[i] = Add(("K" + std::to_string(vertex++)).c_str(), start.y + dy * along[i],
                              start.x + dx * along[i], 10.0 + 5 * i);
        Line(vertices[0], vertices[1]);
        Line(vertices[1], vertices[2]);
        for (bool forwards : {true, false}) {
            PNT_3D_record from{start.x, start.y, 0}, to{start.x + dx * along[2], start.y + dy * along[2], 0};
            if (!forwards)
                std::swap(from, to);
            dbfLongExtract(from, to, 1, 20, &m_section);
            SCOPED_TRACE(testing::Message() << start.x << (forwards ? " forwards" : " backwards"));
            EXPECT_NEAR(from.z, forwards ? 10 : 20, 1e-9);
            EXPECT_NEAR(to.z, forwards ? 20 : 10, 1e-9);
            for (const Station& s : Stations(m_section)) {
                // Turns a chainage back into a multiple of the direction, counted from the first
                // vertex whichever way the line runs. Backwards, chainage 0 gives 9.1 and so a
                // height of 15 + 5 * 4.7 / 4.7 = 20.
                const double metres = forwards ? s.chainage / scale : along[2] - s.chainage / scale;
                const double height = metres < along[1] ? 10 + 5 * metres / along[1]
                                                        : 15 + 5 * (metres - along[1]) / (along[2] - along[1]);
                // Near 3.5 million a double moves in steps of about 5e-10, so heights interpolated
                // along the line get a wider tolerance than those at the ends.
                EXPECT_NEAR(s.elevation, height, 1e-6) << s.chainage;
            }
        }
    }
}

// An end off the terrain has no ground: 0 high like before, and coded so;
// an end on it is coded 0 whatever its height. The terrain spans -40..40.
TEST_F(GroundLongSection, ExtractMarksTheEndsWhereItFoundNoGround) {
    MakeTerrain();
    struct Case {
        PNT_3D_record from, to;
        bool fromGround, toGround;
    };
    // The first line leaves the terrain at x 30, y 40 on its way out, and the second is the same
    // line reversed. The last never touches the terrain and must still give two stations.
    const Case cases[] = {
        {{-20, -10, 0}, {60, 70, 0}, true, false},
        {{60, 70, 0}, {-20, -10, 0}, false, true},
        {{-20, -10, 0}, {15, 25, 0}, true, true},
        {{90, 90, 0}, {95, 99, 0}, false, false},
    };
    for (const Case& c : cases) {
        PNT_3D_record from = c.from, to = c.to;
        SCOPED_TRACE(testing::Message() << from.x << "," << from.y << " to " << to.x << "," << to.y);
        dbfLongExtract(from, to, 1, 20, &m_section);
        ASSERT_GE(m_section.Count(), 2);
        const LSECTION* first = m_section.First();
        const LSECTION* last = m_section.Last();
        EXPECT_EQ(first->code, c.fromGround ? 0 : kNoGroundCode);
        EXPECT_EQ(last->code, c.toGround ? 0 : kNoGroundCode);
        EXPECT_EQ(from.z, c.fromGround ? Ground(from.y, from.x) : 0.0);
        EXPECT_EQ(to.z, c.toGround ? Ground(to.y, to.x) : 0.0);
        // Stations between the ends may carry the code too; wherever it appears, the height has to
        // be exactly 0.
        for (const LSECTION* p = first; p != nullptr; p = static_cast<const LSECTION*>(p->Next()))
            if (p->code == kNoGroundCode) {
                EXPECT_EQ(p->elevation, 0.0);
            }
    }
}

TEST_F(GroundLongSection, ExtractOnASurfaceNotInUseLeavesTheSectionAlone) {
    MakeTerrain();
    dbfSetSurfaceStatus(3, 0, 0);
    struct Case {
        unsigned short surface;
        int answer;  // to the offer to activate it; 0 none asked
        const char* message;
    };
    const Case cases[] = {{0, 0, "Invalid layer specified"}, {3, IDNO, "is not currently active"}};
    for (const Case& c : cases) {
        uiClearAnswers();
        // The queued answer declines the offer to activate surface 3. Surface 0 is refused with a
        // message alone, so nothing is queued for it.
        if (c.answer != 0)
            uiQueueAnswer(c.answer);
        m_section.Destroy();
        // A single known station shows whether the section was touched, and the z of 9 in the
        // points below does the same for the start height, since a missing ground would give 0.
        m_section.AddOffsetElevation(5, 1, 0);
        PNT_3D_record from{-27, -33, 9}, to{18, 31, 9};
        dbfLongExtract(from, to, c.surface, 20, &m_section);
        ExpectChainages(m_section, {5});
        EXPECT_EQ(from.z, 9);
        // Asserted because back() on an empty list of records is undefined.
        ASSERT_FALSE(uiModalRecords().empty()) << c.surface;
        EXPECT_NE(uiModalRecords().back().text.find(c.message), std::string::npos) << c.surface;
    }
}

}  // namespace
