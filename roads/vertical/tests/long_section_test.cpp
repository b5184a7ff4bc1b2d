#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "horizontal/road_elements.h"
#include "long_section_fixture.h"
#include "platform/ui/control_looks.h"
#include "shell/module_values.h"
#include "shell/road_state.h"

namespace {

// Elements: a straight, a curve, a transition and a straight to 600.
const char* kDualRoad =
    "[DesignCriteria]\nVertCurveCircular=0\n"
    "[HorizontalElements]\ns,0.000,0,0,0,0,1\nc,200.000,300,0,200,0,2\nt,400.000,0,0,400,0,3\n"
    "s,450.000,0,0,450,0,4\ns,600.000,0,0,600,0,5\n"
    "[LeftVertAlignment]\n0.000,100.000,0\n300.000,106.000,120\n600.000,103.000,0\n"
    "[RightVertAlignment]\n0.000,101.000,0\n300.000,107.000,700\n600.000,104.000,0\n"
    "[UserLines]\n1,100,98,500,108,7\n0,100,99,500,109,7\n"
    "[LIntersectLines]\nx,150,100.5,150,104\n"
    "[RIntersectLines]\nx,450,0,450,104\n";

// Ground at a section: 1 m down 10 m either side, rising 0.5 m every
// 100 m; layer 5 holds the shoulder points coded 100 and 101.
std::vector<tLongSectionSection> Ground() {
    std::vector<tLongSectionSection> sections;
    for (double c = 0; c <= 600; c += 100) {
        const double l = 99 + c / 200;
        sections.push_back({c, 1, {{-10, l - 1}, {0, l}, {10, l + 1}}});
        sections.push_back({c, 5, {{-8, l - 2, 100}, {-4, l - 1.5, 101}, {0, l - 1}, {4, l - 1.4, -101}}});
    }
    return sections;
}

// The parabola of a VPI at (c, l) between grades g1 and g2 (percent),
// length L, at a chainage on it.
double Parabola(double c, double l, double g1, double g2, double length, double x) {
    const double bvc = c - length / 2;
    const double along = x - bvc;
    return l - length / 2 * g1 / 100 + along * g1 / 100 + (g2 - g1) * along * along / (200 * length);
}

class LongSection : public LongSectionTest {
protected:
    CVerticalAlignment* ShownRoad() {
        WriteDesign(1, kDualRoad);
        dbfLoadChgEquations();
        StoreRoadSections(Ground());
        // Ground line 1 at 2.5 m right, raised 0.5 m; line 2 between the
        // shoulder points of layer 5.
        coreSetJobDefault("VertCurve", "Line1", "1,5,2.500,1,0.500");
        coreSetJobDefault("VertCurve", "Line2", "1,6,102,-5,3.000");
        coreSetJobDefault("Intersections", "VertPen", "11");
        uiClearAnswers();
        CVerticalAlignment* alignment = Made();
        VerticalValues& v = roadModules().vertical;
        v.gradePen = 9;
        return alignment;
    }
};

TEST_F(LongSection, ADualRoadShowsBothSidesGradesCurvesMarkersAndOverlaps) {
    CVerticalAlignment* alignment = ShownRoad();
    ASSERT_NE(alignment, nullptr);
    const std::vector<tDrawnLine> lines = Lines(Calls([&] { alignment->Redraw(); }));
    const _bsRECT view = View();
    const double m = (view.top - view.bottom) / 40;

    // Levels up the window, chainage across it.
    EXPECT_LT(At(300, 106).y, At(0, 100).y);
    EXPECT_LT(At(0, 100).x, At(300, 106).x);
    // Grades of both sides in their pens.
    EXPECT_TRUE(Drawn(lines, Pen(1), 0, 0, 100, 300, 106));
    EXPECT_TRUE(Drawn(lines, Pen(1), 0, 300, 106, 600, 103));
    EXPECT_TRUE(Drawn(lines, Pen(4), 0, 0, 101, 300, 107));
    EXPECT_TRUE(Drawn(lines, Pen(4), 0, 300, 107, 600, 104));
    EXPECT_FALSE(Drawn(lines, Pen(4), 0, 0, 100, 300, 106));

    // The left curve stepped by a fiftieth of the view from its BVC, then
    // to its EVC: the parabola from +2% to -1% over 120 m.
    const double step = (view.right - view.left) / 50;
    double x = 240;
    double y = 104.8;
    int steps = 0;
    for (double next = x + step; next < 360; next += step, ++steps) {
        const double level = Parabola(300, 106, 2, -1, 120, next);
        EXPECT_TRUE(Drawn(lines, Pen(1), 0, x, y, next, level)) << next;
        x = next;
        y = level;
    }
    EXPECT_GT(steps, 3);
    EXPECT_TRUE(Drawn(lines, Pen(1), 0, x, y, 360, 105.4));

    // Ticks at the BVC and EVC, the cross at the VPI twice as wide as high.
    EXPECT_TRUE(Drawn(lines, Pen(1), 0, 240, 104.8 - m, 240, 104.8 + m));
    EXPECT_TRUE(Drawn(lines, Pen(1), 0, 360, 105.4 - m, 360, 105.4 + m));
    EXPECT_TRUE(Drawn(lines, Pen(1), 0, 300 - m, 106 - m / 2, 300 + m, 106 + m / 2));
    EXPECT_TRUE(Drawn(lines, Pen(1), 0, 300 - m, 106 + m / 2, 300 + m, 106 - m / 2));

    // The right curve of 700 m starts before the first VPI and ends after
    // the last: both overlaps marked in the grade pen.
    EXPECT_TRUE(Drawn(lines, Pen(9), 6, 0, 101, -50, 100));
    EXPECT_TRUE(Drawn(lines, Pen(9), 6, 650, 103.5, 600, 104));
    const auto overlaps = std::count_if(lines.begin(), lines.end(), [](const tDrawnLine& l) { return l.width == 6; });
    // The overlaps and the curve element's bar.
    EXPECT_EQ(overlaps, 3);
}

TEST_F(LongSection, GradeEnvelopesFollowTheCriteriaOnlyWhenShown) {
    CVerticalAlignment* alignment = ShownRoad();
    ASSERT_NE(alignment, nullptr);
    VerticalValues& v = roadModules().vertical;
    v.maxGrade = 1;
    struct Case {
        int criteria;
        int shown;
        bool drawn;
    } cases[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}};
    for (const Case& c : cases) {
        v.designCriteria = c.criteria;
        v.showEnvelopes = c.shown;
        const std::vector<tDrawnLine> lines = Lines(Calls([&] { alignment->Redraw(); }));
        // From each VPI with a next one, to its chainage at the grade limit.
        EXPECT_EQ(Drawn(lines, Pen(9), 0, 0, 100, 300, 103), c.drawn) << c.criteria << c.shown;
        EXPECT_EQ(Drawn(lines, Pen(9), 0, 0, 100, 300, 97), c.drawn) << c.criteria << c.shown;
        EXPECT_EQ(Drawn(lines, Pen(9), 0, 300, 106, 600, 109), c.drawn) << c.criteria << c.shown;
        EXPECT_EQ(Drawn(lines, Pen(9), 0, 300, 107, 600, 104), c.drawn) << c.criteria << c.shown;
        EXPECT_FALSE(Drawn(lines, Pen(9), 0, 600, 103, 900, 106));
    }
}

TEST_F(LongSection, GroundUserAndIntersectionLinesAndTheElementBar) {
    CVerticalAlignment* alignment = ShownRoad();
    ASSERT_NE(alignment, nullptr);
    const std::vector<tDrawnLine> lines = Lines(Calls([&] { alignment->Redraw(); }));
    // Ground line 1: 2.5 m right of the centre, 0.5 m up, section to section.
    for (double c = 0; c < 600; c += 100) {
        const double here = 99 + c / 200 + 0.25 + 0.5;
        const double next = 99 + (c + 100) / 200 + 0.25 + 0.5;
        EXPECT_TRUE(Drawn(lines, Pen(5), 0, c, here, c + 100, next)) << c;
        // Line 2: the mean of the points coded 100 and 101, without its shift.
        const double mean = 99 + c / 200 - 1.75;
        const double nextMean = 99 + (c + 100) / 200 - 1.75;
        EXPECT_TRUE(Drawn(lines, Pen(6), 0, c, mean, c + 100, nextMean)) << c;
    }
    // The user line that is on; the left intersection line with both levels.
    EXPECT_TRUE(Drawn(lines, Pen(7), 0, 100, 98, 500, 108));
    EXPECT_FALSE(Drawn(lines, Pen(7), 0, 100, 99, 500, 109));
    EXPECT_TRUE(Drawn(lines, Pen(11), 0, 150, 100.5, 150, 104));
    EXPECT_FALSE(Drawn(lines, Pen(11), 0, 450, 0, 450, 104));

    // The bar: a band and its shadow line, then each element but the
    // transition to the next one, a curve wider than a straight.
    const _bsRECT view = View();
    const double h = view.top - view.bottom;
    const double y0 = view.bottom + h / 20;
    const int defaultPen = roadState().defaultPen;
    EXPECT_TRUE(Drawn(lines, GetSysColor(COLOR_BTNSHADOW), 1, view.left, y0 + h / 20, view.right, y0 + h / 20));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const tDrawnLine& l) {
        return l.colour == GetSysColor(COLOR_BTNFACE) && l.from.y == At(0, y0).y && l.to.y == At(0, y0).y;
    }));
    EXPECT_TRUE(Drawn(lines, Pen(defaultPen), 3, 0, y0, 200, y0));
    EXPECT_TRUE(Drawn(lines, Pen(defaultPen), 6, 200, y0, 400, y0));
    EXPECT_FALSE(Drawn(lines, Pen(defaultPen), 3, 400, y0, 450, y0));
    EXPECT_FALSE(Drawn(lines, Pen(defaultPen), 6, 400, y0, 450, y0));
    EXPECT_TRUE(Drawn(lines, Pen(defaultPen), 3, 450, y0, 600, y0));
}

TEST_F(LongSection, SightEnvelopesAsBarsUnderTheViewAndAtTheirEyeLevels) {
    CVerticalAlignment* alignment = ShownRoad();
    ASSERT_NE(alignment, nullptr);
    coreSetJobDefault("Vazuv", "SightDist", "300,1.5,0.25,0,0,3,4");
    // Ascending: a horizontal run turning vertical, then a vertical run of
    // its own; descending: one vertical run in travel order.
    UI_LIST& up = *roadState().leftSight;
    up.Add(new HSightEle(0, 0, 101.0, 100, 1, 1));
    up.Add(new HSightEle(0, 0, 101.2, 110, 0, 1));
    up.Add(new HSightEle(0, 0, 101.4, 120, 0, 0));
    up.Add(new HSightEle(0, 0, 101.6, 130, 0, 0));
    up.Add(new HSightEle(0, 0, 103.0, 300, 1, 0));
    up.Add(new HSightEle(0, 0, 103.1, 310, 0, 0));
    UI_LIST& down = *roadState().rightSight;
    down.Add(new HSightEle(0, 0, 104.0, 500, 1, 0));
    down.Add(new HSightEle(0, 0, 103.9, 490, 0, 0));
    const std::vector<tDrawnLine> lines = Lines(Calls([&] { alignment->Redraw(); }));
    coreDeleteJobItem("Vazuv", "SightDist");
    const _bsRECT view = View();
    const double h = view.top - view.bottom;
    const double upBar = view.bottom + h / 30, downBar = view.bottom + h / 40;
    struct Case {
        int pen, width;
        double c1, l1, c2, l2;
        bool drawn;
    } cases[] = {
        {3, 1, 100, upBar, 110, upBar, true},      {3, 1, 100, 101.0, 110, 101.2, true},
        {3, 1, 110, upBar, 120, upBar, true},      {3, 1, 110, 101.2, 120, 101.4, true},
        {3, 2, 120, upBar, 130, upBar, true},      {3, 3, 120, 101.4, 130, 101.6, true},
        {3, 2, 300, upBar, 310, upBar, true},      {3, 3, 300, 103.0, 310, 103.1, true},
        {3, 2, 130, upBar, 300, upBar, false},     {3, 3, 130, 101.6, 300, 103.0, false},
        {4, 2, 500, downBar, 490, downBar, true},  {4, 4, 500, 104.0, 490, 103.9, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Drawn(lines, Pen(c.pen), c.width, c.c1, c.l1, c.c2, c.l2), c.drawn)
            << c.pen << " " << c.c1 << "," << c.l1 << " to " << c.c2 << "," << c.l2;
}

// Envelope points stand at section chainages: past a chainage equation
// they are drawn shifted as the ground lines are, under the sections they
// were found at.
TEST_F(LongSection, SightBarsPastAChainageEquationStandUnderTheirSections) {
    WriteDesign(1, std::string(kDualRoad) + "[LongShort]\n250,100000,20\n");
    dbfLoadChgEquations();
    StoreRoadSections(Ground());
    uiClearAnswers();
    CVerticalAlignment* alignment = Made();
    ASSERT_NE(alignment, nullptr);
    coreSetJobDefault("Vazuv", "SightDist", "300,1.5,0.25,0,0,3,4");
    UI_LIST& up = *roadState().leftSight;
    up.Add(new HSightEle(0, 0, 101.0, 100, 1, 0));
    up.Add(new HSightEle(0, 0, 101.2, 110, 0, 0));
    up.Add(new HSightEle(0, 0, 103.0, 300, 1, 0));
    up.Add(new HSightEle(0, 0, 103.1, 310, 0, 0));
    const std::vector<tDrawnLine> lines = Lines(Calls([&] { alignment->Redraw(); }));
    coreDeleteJobItem("Vazuv", "SightDist");
    const _bsRECT view = View();
    const double bar = view.bottom + (view.top - view.bottom) / 30;
    const struct {
        double c1, l1, c2, l2;
        bool drawn;
    } cases[] = {
        {100, bar, 110, bar, true},          {100, 101.0, 110, 101.2, true},
        {320, bar, 330, bar, true},          {320, 103.0, 330, 103.1, true},
        {300, bar, 310, bar, false},         {300, 103.0, 310, 103.1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Drawn(lines, Pen(3), 2, c.c1, c.l1, c.c2, c.l2) || Drawn(lines, Pen(3), 3, c.c1, c.l1, c.c2, c.l2),
                  c.drawn)
            << c.c1 << "," << c.l1 << " to " << c.c2 << "," << c.l2;
}

TEST_F(LongSection, VpiNumbersOnlyWithTheSettingAndNoCurveWithoutACurveValue) {
    CVerticalAlignment* alignment = ShownRoad();
    ASSERT_NE(alignment, nullptr);
    const _bsRECT view = View();
    const double h = view.top - view.bottom;
    // [Vazuv] ShowVPI at its default: no numbers.
    EXPECT_TRUE(Texts(Calls([&] { alignment->Redraw(); })).empty());
    roadModules().vertical.showVpi = 1;
    const std::vector<tDrawnText> texts = Texts(Calls([&] { alignment->Redraw(); }));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "1");
    EXPECT_EQ(texts[1].text, "1");
    // Not while a VPI is being moved.
    verticalState().moving = 1;
    EXPECT_TRUE(Texts(Calls([&] { alignment->Redraw(); })).empty());
    verticalState().moving = 0;

    // Curve value 0 on the left: the two grades meet at the VPI, the
    // markers stand on it and no line leaves it for a curve.
    alignment->Sheet()->Sheet(1, 0);
    alignment->Sheet()->NumberRC(2, 3, 0.0);
    const std::vector<tDrawnLine> lines = Lines(Calls([&] { alignment->Redraw(); }));
    const double m = h / 40;
    std::vector<std::pair<CPoint, CPoint>> known = {
        {At(0, 100), At(300, 106)},
        {At(300, 106), At(600, 103)},
        {At(300, 106 - m), At(300, 106 + m)},
        {At(300 - m, 106 - m / 2), At(300 + m, 106 + m / 2)},
        {At(300 - m, 106 + m / 2), At(300 + m, 106 - m / 2)},
    };
    for (const tDrawnLine& l : lines) {
        if (l.colour != Pen(1) || l.width != 0 || l.from == l.to)
            continue;
        const bool isKnown = std::any_of(known.begin(), known.end(), [&](const auto& k) {
            return (k.first == l.from && k.second == l.to) || (k.first == l.to && k.second == l.from);
        });
        EXPECT_TRUE(isKnown) << l.from.x << "," << l.from.y << " " << l.to.x << "," << l.to.y;
    }
    EXPECT_TRUE(Drawn(lines, Pen(1), 0, 0, 100, 300, 106));
}

TEST_F(LongSection, TheViewFitsTheVpisAndSectionsWithAQuarterMoreEachWay) {
    struct Case {
        const char* name;
        const char* rows;
        std::vector<tLongSectionSection> sections;
        double left, right, bottom, top;
    } cases[] = {
        {"0 to 1000 at 80 to 120", "0,80,0\n500,120,100\n1000,90,0\n", {}, -250, 1250, 70, 130},
        {"a span of 8 m keeps 5 m", "0,100,0\n100,108,0\n", {}, -25, 125, 95, 113},
        // The first layer a section holds gives its centre level; a
        // section without one at the centre line adds nothing.
        {"sections beyond the VPIs",
         "0,100,0\n100,101,0\n",
         {{400, 3, {{-5, 89}, {5, 91}}}, {800, 2, {{2, 50}, {5, 60}}}},
         -100,
         500,
         85,
         106},
    };
    for (const Case& c : cases) {
        dbfKillCurrentClass();
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        uiClearAnswers();
        dbfResetDesFile();
        WriteDesign(1, std::string("[LeftVertAlignment]\n") + c.rows);
        StoreRoadSections(c.sections);
        uiClearAnswers();
        ASSERT_NE(Made(), nullptr) << c.name;
        EXPECT_TRUE(ShowsFrame(c.left, c.right, c.bottom, c.top)) << c.name;
    }
}

TEST_F(LongSection, GroundLevelsByOffsetByRelativePointAndNoneWhereThereIsNothing) {
    WriteDesign(1, kDualRoad);
    StoreRoadSections(Ground());
    StoreRoadSections({{100, 2, {{0, 95}}}});
    uiClearAnswers();
    CVerticalAlignment* alignment = Made();
    ASSERT_NE(alignment, nullptr);
    struct Case {
        double chainage, offset;
        int layer;
        double shift;
        bool found;
        double level;
    } cases[] = {
        {100, 5, 1, 0.5, true, 99.5 + 0.5 + 0.5},
        {100, -10, 1, 0, true, 98.5},
        {100, 12, 1, 0, false, 0},
        {100, 0, 2, 1, true, 96},            // one point at the centre line
        {100, 102, -5, 3, true, 97.75},  // the mean of 100 and 101, no shift
        {100, -102, -5, 0, false, 0},    // no point coded -100
        {100, 101, -5, 1, true, 98 + 1},
        {100, -101, -5, 0, true, 98.1},
        {100, 0, -5, 0, true, 98.5},        // the centre-line point
        {100, -99, -5, 0, true, 97.5},       // the first from the left
        {100, 103, -5, 0, false, 0},
        {100, 0, -7, 0, false, 0},
        {100, 0, 0, 0, false, 0},
        {100, 0, 129, 0, false, 0},
    };
    ASSERT_TRUE(dbfRoadOpen());
    for (const Case& c : cases) {
        double level = -1;
        double at = c.chainage;
        dbfFindChainage(at, 1);
        EXPECT_EQ(alignment->GroundLevel(at, c.offset, c.layer, c.shift, level), c.found)
            << c.offset << " on " << c.layer;
        if (c.found) {
            EXPECT_NEAR(level, c.level, 1e-4) << c.offset << " on " << c.layer;
        }
    }
    dbfRoadClose();
}

TEST_F(LongSection, GroundLineOneIsListedAtEverySectionAndItsNearestPointFound) {
    WriteDesign(1, kDualRoad);
    dbfLoadChgEquations();
    StoreRoadSections(Ground());
    coreSetJobDefault("VertCurve", "Line1", "1,5,-10,1,0.250");
    uiClearAnswers();
    CVerticalAlignment* alignment = Made();
    ASSERT_NE(alignment, nullptr);
    std::vector<std::pair<double, double>> points;
    for (UI_ELEMENT* e = alignment->GroundPoints().First(); e; e = e->Next()) {
        const auto* p = static_cast<VerticalGroundPoint*>(e);
        points.emplace_back(p->chainage, p->level);
    }
    std::vector<std::pair<double, double>> expected;
    for (double c = 0; c <= 600; c += 100)
        expected.emplace_back(c, 99 + c / 200 - 1 + 0.25);
    EXPECT_EQ(points, expected);

    // Nearest by plain distance, without the shift; the point itself
    // when ground line 1 has no level in view.
    const VerticalPosition near = alignment->NearestGroundPoint(290, 98);
    EXPECT_DOUBLE_EQ(near.chainage, 300);
    EXPECT_DOUBLE_EQ(near.level, 99.5);
    coreSetJobDefault("VertCurve", "Line1", "1,5,-10,9,0");
    alignment->ReadGroundLines();
    const VerticalPosition none = alignment->NearestGroundPoint(290, 98);
    EXPECT_DOUBLE_EQ(none.chainage, 290);
    EXPECT_DOUBLE_EQ(none.level, 98);
}

}  // namespace
