// Skew sections rebuilt from the square sections either side, on a road on
// disk along a straight alignment, against a hand-worked answer: a point at
// offset o of the square-built skew section moves to
//   o' = o / (cos a + sin a (o_n - o) / D)
// with a the skew, o_n the matching offset of the neighbour the side leans
// to and D its chainage less the skew one; its level is taken a fraction
// u = -o' sin a / D along the string, and the ends go down their batters
// onto the ground.

#include "earthworks/skew_sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/road/road_opening.h"
#include "earthworks/area_volume.h"
#include "output/output_wnd.h"
#include "shell/module_values.h"
#include "database/road/section_file.h"
#include "platform/ui/modal_answers.h"
#include "vazuv_fixture.h"

namespace {

using SkewPoints = std::vector<std::vector<double>>;  // offset, level, code

struct SkewStation {
    double chainage;
    int skew;
    SkewPoints design;
};

// Seven points: outer ends, the shoulder hinges, the centre line and two
// inner points, the same count everywhere so the points match one to one.
const SkewStation kSkewRoad[] = {
    {10, 0, {{-11, 98.5, 0}, {-5.5, 100.2, -100}, {-1, 100.3, 0}, {0, 100.4, 0}, {2, 100.3, 0}, {4.5, 100.1, 100}, {9, 98.6, 0}}},
    {20, 20, {{-12, 98, 0}, {-5, 100, -100}, {-1.2, 100.5, 0}, {0, 100.6, 0}, {1.5, 100.5, 0}, {4, 100.2, 100}, {10, 98, 0}}},
    {25, -15, {{-10, 98.7, 0}, {-4.5, 100.1, -100}, {-1, 100.2, 0}, {0, 100.3, 0}, {1, 100.2, 0}, {3.5, 100, 100}, {8, 98.4, 0}}},
    {30, 0, {{-13, 97.5, 0}, {-6, 99.8, -100}, {-1.5, 100.2, 0}, {0, 100.2, 0}, {1, 100.1, 0}, {5, 99.9, 100}, {11, 97.9, 0}}},
};

// The ground, a constant crossfall everywhere.
double SkewGround(double offset) {
    return 95 + 0.04 * offset;
}

class SkewSectionsTest : public VazuvTest {
protected:
    void TearDown() override {
        if (dbfRoadIsOpen())
            dbfRoadClose();
        uiClearAnswers();
        VazuvTest::TearDown();
    }
    static std::unique_ptr<XSECTION> Section(const SkewPoints& points, double chainage) {
        auto section = tEmptySection(chainage);
        for (const auto& p : points)
            dbfAddOffsetElevation(p[0], p[1], 0, static_cast<char>(p[2]), section.get());
        return section;
    }
    // Chainages north along east 2000 from north 5000.
    static void MakeRoad(const std::vector<SkewStation>& stations) {
        if (!dbfRoadIsOpen())
            dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (const auto& s : stations) {
            ASSERT_NO_FATAL_FAILURE(tStoreChainage(s.chainage, 5000 + s.chainage, 2000, s.skew));
        }
        for (const auto& s : stations) {
            ASSERT_EQ(dbfStoreSect(s.chainage, 2, Section(s.design, s.chainage).get()), 1);
            SkewPoints ground;
            for (double o = -60; o <= 60; o += 20)
                ground.push_back({o, SkewGround(o), 0});
            ASSERT_EQ(dbfStoreSect(s.chainage, 1, Section(ground, s.chainage).get()), 1);
        }
    }
    static SkewPoints Stored(double chainage) {
        SkewPoints points;
        auto section = Section({}, chainage);
        double at = chainage;
        if (dbfFindChainage(at, 1) != 0 && dbfGrabSect(chainage, 2, section.get()))
            for (int i = 0; i < section->count; ++i)
                points.push_back({section->points[i].offset, section->points[i].elevation,
                                  static_cast<double>(section->points[i].code)});
        return points;
    }
    static SkewPass Pass(double start, double stop) {
        SkewPass pass;
        pass.start = start;
        pass.stop = stop;
        pass.batterLayer = 2;
        pass.baseLayer = 1;
        return pass;
    }
};

// The end batter from inner point (o, e) through the end point (eo, ee)
// carried on to the ground.
std::vector<double> SkewEndOnGround(double o, double e, double eo, double ee) {
    const double run = (eo - o) / (ee - e);  // offset per metre of level
    // e + t = ground(o + run t)
    const double t = (SkewGround(o) - e) / (1 - 0.04 * run);
    return {o + run * t, e + t};
}

TEST_F(SkewSectionsTest, EachPointMovesToWhereItsStringCrossesTheSkewLine) {
    MakeRoad({std::begin(kSkewRoad), std::end(kSkewRoad)});
    ASSERT_EQ(roadUpdateSkewSections(Pass(0, 40)), 1);
    EXPECT_TRUE(uiModalRecords().empty());
    for (const int k : {1, 2}) {
        const SkewStation& s = kSkewRoad[k];
        SCOPED_TRACE(s.chainage);
        const double a = s.skew * M_PI / 180;
        SkewPoints expected;
        for (const auto& p : s.design) {
            const int side = p[0] >= 0 ? 1 : -1;
            // A side leaning back takes the previous square section (10,
            // past the skew one at 20 for 25), else the next (30).
            const SkewStation& n = side * s.skew > 0 ? kSkewRoad[0] : kSkewRoad[3];
            const std::size_t i = &p - s.design.data();
            const double d = n.chainage - s.chainage;
            const double moved = p[0] / (std::cos(a) + std::sin(a) * (n.design[i][0] - p[0]) / d);
            const double u = -moved * std::sin(a) / d;
            ASSERT_GT(u, -1e-12);
            ASSERT_LT(u, 1);
            expected.push_back({moved, p[1] + u * (n.design[i][1] - p[1]), p[2]});
        }
        const std::vector<double> left = SkewEndOnGround(expected[1][0], expected[1][1], expected[0][0], expected[0][1]);
        const std::vector<double> right = SkewEndOnGround(expected[5][0], expected[5][1], expected[6][0], expected[6][1]);
        expected[0] = {left[0], left[1], 0};
        expected[6] = {right[0], right[1], 0};
        const SkewPoints stored = Stored(s.chainage);
        ASSERT_EQ(stored.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // The section file keeps points in single precision.
            EXPECT_NEAR(stored[i][0], expected[i][0], 1e-4) << i;
            EXPECT_NEAR(stored[i][1], expected[i][1], 1e-4) << i;
            EXPECT_EQ(stored[i][2], expected[i][2]) << i;
        }
    }
    // Square sections are left as they were.
    EXPECT_NEAR(Stored(30)[1][0], -6, 1e-12);
    EXPECT_NEAR(Stored(10)[5][0], 4.5, 1e-12);
}

TEST_F(SkewSectionsTest, AStringMissingTheSkewLineIsCarriedOnToTheNextSquareSectionBeyond) {
    // Offset 20 of the skew section at 20 strings to 15 short of its skew
    // line, which it meets between 15 and 5.
    const SkewPoints far = {{-12, 98, 0}, {-5, 100, -100}, {0, 100.5, 0}, {4, 100.2, 100}, {18, 99, 0}, {24, 96, 0}};
    const SkewPoints near = {{-12, 98, 0}, {-5, 100, -100}, {0, 100.5, 0}, {4, 100.2, 100}, {21, 99.4, 0}, {25, 96, 0}};
    const SkewPoints skew = {{-12, 98, 0}, {-5, 100, -100}, {0, 100.5, 0}, {4, 100.2, 100}, {20, 99.8, 0}, {23, 96, 0}};
    MakeRoad({{5, 0, far}, {15, 0, near}, {20, 20, skew}, {30, 0, near}});
    ASSERT_EQ(roadUpdateSkewSections(Pass(0, 40)), 1);
    const double a = 20 * M_PI / 180;
    // First string: u = o' sin a / 5 > 1, so it misses.
    const double first = 20 / (std::cos(a) + std::sin(a) * (21 - 20) / -5.0);
    ASSERT_GT(first * std::sin(a) / 5, 1);
    // From (21, ch 15) to (18, ch 5): north 20 - d sin a = 15 - 10 v.
    const double d = (21 - 5 * (18 - 21) / 10.0) / (std::cos(a) - std::sin(a) * (18 - 21) / 10.0);
    const double v = (d * std::sin(a) - 5) / 10;
    ASSERT_GT(v, 0);
    ASSERT_LT(v, 1);
    const SkewPoints stored = Stored(20);
    ASSERT_EQ(stored.size(), skew.size());
    EXPECT_NEAR(stored[4][0], d, 1e-4);
    EXPECT_NEAR(stored[4][1], 99.4 + v * (99 - 99.4), 1e-4);
}

TEST_F(SkewSectionsTest, ASkewSectionWithoutASquareOneBeforeItEndsThePass) {
    std::vector<SkewStation> road = {kSkewRoad[1], kSkewRoad[0], kSkewRoad[2], kSkewRoad[3]};
    road[0].chainage = 0;
    MakeRoad(road);
    ASSERT_EQ(roadUpdateSkewSections(Pass(0, 40)), 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text,
              "Could not find a square section before the skew section at chg 0.000. At least one square section is "
              "needed before a skew section");
    // Neither it nor the skew section after it is rebuilt.
    EXPECT_NEAR(Stored(0)[1][0], -5, 1e-12);
    EXPECT_NEAR(Stored(25)[1][0], -4.5, 1e-12);
}

TEST_F(SkewSectionsTest, ASkewSectionWithoutASquareOneAfterItEndsThePass) {
    std::vector<SkewStation> road = {kSkewRoad[0], kSkewRoad[1]};
    MakeRoad(road);
    ASSERT_EQ(roadUpdateSkewSections(Pass(0, 40)), 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text,
              "Could not find a square section after the skew section at chg 20.000. At least one square section is "
              "needed after a skew section");
    EXPECT_NEAR(Stored(20)[1][0], -5, 1e-12);
}

TEST_F(SkewSectionsTest, ASkewSectionWithNothingRightOfItsCentreLineKeepsItsPoints) {
    std::vector<SkewStation> road = {kSkewRoad[0], kSkewRoad[1], kSkewRoad[2], kSkewRoad[3]};
    road[1].design = {{-12, 98, 0}, {-5, 100, -100}, {-1.2, 100.5, 0}, {0, 100.6, 0}};  // none right of 0
    road[2].design = {{-10, 98.7, 0}, {-4.5, 100.1, -100}, {3.5, 100, 100}};            // no centre line
    MakeRoad(road);
    std::vector<double> unchanged;
    ASSERT_EQ(roadUpdateSkewSections(Pass(0, 40), &unchanged), 1);
    EXPECT_EQ(unchanged, (std::vector<double>{20, 25}));
    for (const int k : {1, 2}) {
        const SkewPoints stored = Stored(road[k].chainage);
        ASSERT_EQ(stored.size(), road[k].design.size()) << road[k].chainage;
        for (std::size_t i = 0; i < stored.size(); ++i) {
            EXPECT_NEAR(stored[i][0], road[k].design[i][0], 1e-5) << road[k].chainage << " " << i;
            EXPECT_NEAR(stored[i][1], road[k].design[i][1], 1e-5) << road[k].chainage << " " << i;
        }
    }
}

TEST_F(SkewSectionsTest, TheEngineRunsThePassOverItsRangeAndLayersAndListsWhatItLeft) {
    std::vector<SkewStation> road = {kSkewRoad[0], kSkewRoad[1], kSkewRoad[2], kSkewRoad[3]};
    road[2].design = {{-10, 98.7, 0}, {-4.5, 100.1, -100}, {3.5, 100, 100}};  // no centre line
    MakeRoad(road);
    dbfRoadClose();
    coreSetDefault("Report", "MaxLines", "100000");
    COutputWnd report("Report", 0);
    initRoadAPI(m_frame.get(), m_cad.get(), &report);
    report.Setup(1);
    {
        CAreaVolume engine;
        AreaVolValues& v = roadModules().areaVol;
        v.range = {15, 40};
        v.batterLayer = 2;
        v.baseLayer = 1;
        ASSERT_EQ(engine.UpdateSkewSections(), 1);
        EXPECT_NE(Stored(20)[1][0], -5);  // rebuilt
    }
    std::vector<std::string> lines;
    for (int i = 0; i < report.GetLineCount(); ++i)
        lines.push_back(report.GetLine(i));
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "  Skew section at chg 25.000 has no centre line point: left unchanged"),
              lines.end());
    initRoadAPI(m_frame.get(), m_cad.get(), nullptr);
}

TEST(SkewMatchPoints, IndexesFollowTheHingesAndStayInsideTheTarget) {
    const auto make = [](const SkewPoints& points) {
        XSECTION s{};
        s.capacity = kSectionCapacity;
        for (const auto& p : points)
            dbfAddOffsetElevation(p[0], p[1], 0, static_cast<char>(p[2]), &s);
        return s;
    };
    // Dual: end, -100, -101, centre, 101, 100, end; the target has an extra
    // point inside each carriageway and one beyond each shoulder.
    const XSECTION s = make({{-12, 0, 0}, {-8, 0, -100}, {-2, 0, -101}, {0, 0, 0}, {2, 0, 101}, {8, 0, 100},
                             {12, 0, 0}, {13, 0, 0}});
    const XSECTION t = make({{-14, 0, 0}, {-13, 0, 0}, {-9, 0, -100}, {-5, 0, 0}, {-3, 0, -101}, {-1, 0, 0},
                             {0, 0, 0}, {1, 0, 0}, {3, 0, 101}, {5, 0, 0}, {9, 0, 100}, {13, 0, 0}, {14, 0, 0}});
    const struct {
        int n;
        bool dual;
        int expected;
    } cases[] = {
        {0, true, 0},  {1, true, 1},   {7, true, 12}, {6, true, 11},  // ends and next to them
        {3, true, 6},  {2, true, 4},   {4, true, 8},  {5, true, 10},  // hinges and centre
        {3, false, 6}, {2, false, 3},  {4, false, 9},                 // single: counted from the shoulders
    };
    for (const auto& c : cases)
        EXPECT_EQ(roadMatchPointIndex(s, t, c.n, c.dual), c.expected) << c.n << " dual " << c.dual;
    // Equal counts match point for point; an empty target matches nothing;
    // a target without hinge codes still gets an inner index.
    EXPECT_EQ(roadMatchPointIndex(s, s, 5, true), 5);
    EXPECT_EQ(roadMatchPointIndex(s, XSECTION{}, 3, true), -1);
    const XSECTION bare = make({{-5, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {5, 0, 0}});
    for (int n = 2; n <= 5; ++n) {
        const int i = roadMatchPointIndex(s, bare, n, true);
        EXPECT_GE(i, 1) << n;
        EXPECT_LE(i, 2) << n;
    }
}

TEST(SkewBatterEnds, AnEndBatterMeetsTheGroundOrKeepsItsPoint) {
    const auto make = [](const SkewPoints& points) {
        XSECTION s{};
        s.capacity = kSectionCapacity;
        for (const auto& p : points)
            dbfAddOffsetElevation(p[0], p[1], 0, static_cast<char>(p[2]), &s);
        return s;
    };
    // Fill batters: 1 in 2.5 on the left, 1 in 7/3 on the right.
    const XSECTION design = make({{-10, 98, 0}, {-5, 100, 0}, {0, 100.5, 0}, {5, 100, 0}, {12, 97, 0}});
    const struct {
        const char* what;
        SkewPoints ground;
        int side;
        bool found;
        double offset, level;
    } cases[] = {
        {"flat ground", {{-60, 90, 0}, {0, 90, 0}, {60, 90, 0}}, -1, true, -30, 90},
        {"flat ground", {{-60, 90, 0}, {0, 90, 0}, {60, 90, 0}}, 1, true, 5 + 10 * 7.0 / 3, 90},
        // Ground ending short: the outermost segment carried on.
        {"short ground", {{-8, 90, 0}, {0, 90, 0}, {8, 90, 0}}, -1, true, -30, 90},
        {"short ground", {{-8, 90, 0}, {0, 90, 0}, {8, 90, 0}}, 1, true, 5 + 10 * 7.0 / 3, 90},
        // Ground above the hinge: the batter turned upwards into cut.
        {"ground in cut", {{-60, 105, 0}, {0, 105, 0}, {60, 105, 0}}, -1, true, -17.5, 105},
        {"ground in cut", {{-60, 105, 0}, {0, 105, 0}, {60, 105, 0}}, 1, true, 5 + 5 * 7.0 / 3, 105},
        // A ground segment crossed by both rays gives the downward one: at
        // x out, batter 102 - 0.4 x meets ground 87.5 + 0.75 x.
        {"both rays on one segment", {{-30, 110, 0}, {-10, 95, 0}, {0, 95, 0}, {60, 95, 0}}, -1, true,
         -14.5 / 1.15, 102 - 0.4 * 14.5 / 1.15},
        // Segments are walked outwards: the cut met first wins over a fill
        // crossing further out.
        {"cut before fill", {{-30, 80, 0}, {-10, 101, 0}, {0, 101, 0}, {60, 90, 0}}, -1, true, -7.5, 101},
        {"cut before fill", {{-60, 90, 0}, {0, 101, 0}, {10, 101, 0}, {30, 80, 0}}, 1, true, 5 + 7.0 / 3, 101},
        // The ground far above either ray: no crossing at all.
        {"ground above", {{-60, 1000, 0}, {0, 1000, 0}, {60, 1000, 0}}, -1, false, 0, 0},
        {"ground above", {{-60, 1000, 0}, {0, 1000, 0}, {60, 1000, 0}}, 1, false, 0, 0},
    };
    for (const auto& c : cases) {
        PNT_2D_record where{-777, -777};
        const bool found = roadBatterEndOnGround(make(c.ground), design, c.side, where);
        EXPECT_EQ(found, c.found) << c.what << " " << c.side;
        if (c.found) {
            EXPECT_NEAR(where.x, c.offset, 1e-9) << c.what << " " << c.side;
            EXPECT_NEAR(where.y, c.level, 1e-9) << c.what << " " << c.side;
        } else {
            EXPECT_EQ(where.x, -777) << c.what;
        }
    }
    EXPECT_EQ(roadSignOf(1e-13), 0);
    EXPECT_EQ(roadSignOf(-2e-12), -1);
}

}  // namespace
