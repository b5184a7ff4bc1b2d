// The road in plan while the vertical alignment is edited: the horizontal
// elements drawn on the CAD window, the sight envelopes, the long section's
// cursor followed by the tracking cross and the coordinates, Follow Me's
// panning, and the info bar's values at the cursor.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "database/roadwindow/vert_info_bar_dlg.h"
#include "horizontal/element_plan.h"
#include "horizontal/road_elements.h"
#include "site_points_fixture.h"
#include "vertical/vertical_commands.h"
#include "vertical/vertical_plan.h"
#include "vertical_hook_fixture.h"

namespace {

// A straight, a transition into a right curve of 200, the curve, a
// transition out of it, a straight, a left curve of 150 and a straight,
// laid out end to end (Y across, X up, bearings D.MMSS).
const char* const kPlanRoad =
    "[HorizontalElements]\n"
    "s,0,0,1000.000000,5000.000000,30.0000,0\n"
    "t,100,200,1050.000000,5086.602540,30.0000,0\n"
    "c,160,200,1082.526474,5136.949682,38.3540,0\n"
    "t,260,200,1161.475717,5196.618870,67.1432,0\n"
    "s,320,0,1218.788190,5214.171266,75.5012,0\n"
    "c,400,-150,1296.356346,5233.746279,75.5012,0\n"
    "s,480,0,1365.201707,5272.605561,45.1644,0\n"
    "s,550,0,1414.939512,5321.861532,45.1644,0\n";

constexpr int kPlanPen = 5;

// The point reached from (y, x) along a path of the heading function.
PlanPoint PlanWalk(PlanPoint from, double length, const std::function<double(double)>& heading) {
    const int n = 20000;
    const double h = length / n;
    double y = from.y, x = from.x;
    for (int i = 0; i < n; ++i) {
        const double a = heading(i * h), m = heading((i + 0.5) * h), b = heading((i + 1) * h);
        y += h / 6 * (std::sin(a) + 4 * std::sin(m) + std::sin(b));
        x += h / 6 * (std::cos(a) + 4 * std::cos(m) + std::cos(b));
    }
    return {y, x};
}

HorElement* PlanElement(char type, double chainage, double radius, PlanPoint at, double bearing) {
    auto* e = new HorElement;
    e->type = type;
    e->startChainage = chainage;
    e->radius = radius;
    e->y = at.y;
    e->x = at.x;
    e->bearing = bearing;
    return e;
}

struct PlanSpot {
    double y;
    double x;
};

}  // namespace

class VerticalPlanTest : public SitePlotCopyTest<VerticalHookTest> {
protected:
    void SetUp() override {
        SitePlotCopyTest<VerticalHookTest>::SetUp();
        m_savedPen = roadState().defaultPen;
        roadState().defaultPen = kPlanPen;
        m_cad->MoveWindow(0, 0, 500, 720);
    }
    void TearDown() override {
        roadState().defaultPen = m_savedPen;
        coreSetJobDefault("Vazuv", "SightDist", nullptr);
        coreSetJobDefault("VertCurve", "Line1", nullptr);
        SitePlotCopyTest<VerticalHookTest>::TearDown();
    }
    void OpenPlan(const std::string& vpis = kThreeVpis, const char* elements = kPlanRoad) {
        Open(roadVerticalGraphicalEdit, vpis, "", elements);
    }
    // The point the CAD window's coordinates last showed: the tracked one.
    PlanSpot Shown() const { return {m_cad->GetLastCoordX(), m_cad->GetLastCoordY()}; }
    void View(double y1, double x1, double y2, double x2) {
        m_cad->gsZoomRect(y1, x1, y2, x2);
        PumpMessages();
    }
    std::vector<double> ViewNow() const {
        double a = 0, b = 0, c = 0, d = 0;
        m_cad->gsGetZoomRect(&a, &b, &c, &d);
        return {a, b, c, d};
    }
    // Pixels of the plan pen about a plan point on the picture drawn.
    int PenPixelsAt(const CRecordingDC& dc, const PlanSpot& at) const {
        long px = 0, py = 0;
        m_cad->gsWorldToScreenPixel(at.y, at.x, &px, &py);
        int found = 0;
        for (long dx = -2; dx <= 2; ++dx)
            for (long dy = -2; dy <= 2; ++dy)
                found += dc.GetPixel(static_cast<int>(px + dx), static_cast<int>(py + dy)) ==
                         m_cad->gsGetPenColor(kPlanPen);
        return found;
    }
    int m_savedPen = 0;
};

TEST_F(VerticalPlanTest, TheCursorsChainageIsTrackedOnEachKindOfElement) {
    // Points from the elements' rows: straights and curves by hand, the
    // transitions by integrating the clothoid's heading finely (not its
    // series), the exit one back from the straight it ends on.
    struct Case {
        const char* what;
        double chainage;
        PlanSpot expected;
    };
    const Case cases[] = {
        {"first straight", 50, {1025.0000, 5043.3013}},
        {"end of the straight", 100, {1050.0000, 5086.6025}},
        {"into the right curve", 130.4, {1065.5356, 5112.7307}},
        {"end of the entry transition", 160, {1082.5265, 5136.9497}},
        {"right curve", 210.7, {1118.8115, 5172.1655}},
        {"end of the right curve", 260, {1161.4758, 5196.6188}},
        {"out of the right curve", 290.25, {1190.0359, 5206.5383}},
        {"second straight", 350, {1247.8763, 5221.5119}},
        {"left curve", 440.5, {1333.8201, 5248.8053}},
        {"last straight", 515, {1390.0706, 5297.2335}},
    };
    OpenPlan();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MoveTo(c.chainage, 104);
        const PlanSpot shown = Shown();
        EXPECT_NEAR(shown.y, c.expected.y, 2e-3);
        EXPECT_NEAR(shown.x, c.expected.x, 2e-3);
    }
}

TEST_F(VerticalPlanTest, AChainageAtABoundaryBelongsToTheElementEndingThereAndOneOffTheElementsMovesNothing) {
    // Two elements that do not meet: the straight ends at (0, 100), the
    // curve starts at (50, 100).
    const char* apart = "[HorizontalElements]\ns,0,0,0,0,0,0\nc,100,-80,50,100,0,1\ns,200,0,0,0,0,2\n";
    OpenPlan(kThreeVpis, apart);
    UI_LIST& elements = Alignment()->HorizontalElements();
    struct Case {
        double chainage;
        bool found;
        PlanSpot expected;
    };
    const Case cases[] = {
        {0, true, {0, 0}},
        {100, true, {0, 100}},
        {100.5, true, {50 - 80 * (1 - std::cos(0.5 / 80)), 100 + 80 * std::sin(0.5 / 80)}},
        {-0.001, false, {}},
        {200.001, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chainage);
        PlanPoint at;
        ASSERT_EQ(roadElementPlanPoint(elements, c.chainage, at), c.found);
        if (c.found) {
            EXPECT_NEAR(at.y, c.expected.y, 1e-6);
            EXPECT_NEAR(at.x, c.expected.x, 1e-6);
        }
    }
    // Off the elements the cursor leaves the cross and the coordinates.
    MoveTo(50, 104);
    const PlanSpot before = Shown();
    MoveTo(260, 104);
    EXPECT_EQ(Shown().y, before.y);
    EXPECT_EQ(Shown().x, before.x);
}

TEST_F(VerticalPlanTest, FollowMePansOnlyWhenThePointLeavesTheView) {
    OpenPlan();
    View(990, 5000, 1100, 5160);
    const std::vector<double> start = ViewNow();
    // Off: the view never moves, wherever the point goes.
    MoveTo(515, 104);
    EXPECT_EQ(ViewNow(), start);
    verticalState().followMe = 1;
    // On, the point within the view: no pan.
    MoveTo(50, 104);
    EXPECT_EQ(ViewNow(), start);
    // On, the point beyond it: the view of the same size, centred on it.
    MoveTo(440.5, 104);
    const std::vector<double> moved = ViewNow();
    EXPECT_NEAR((moved[0] + moved[2]) / 2, 1333.8201, 1e-2);
    EXPECT_NEAR((moved[1] + moved[3]) / 2, 5248.8053, 1e-2);
    EXPECT_NEAR(moved[2] - moved[0], start[2] - start[0], 1e-6);
    EXPECT_NEAR(moved[3] - moved[1], start[3] - start[1], 1e-6);
    // Followed on within the moved view: it stays.
    MoveTo(445, 104);
    EXPECT_EQ(ViewNow(), moved);
}

TEST_F(VerticalPlanTest, TheElementsAreDrawnInPlanStraightsArcsTheRightWayRoundAndTransitions) {
    OpenPlan();
    View(980, 4840, 1440, 5520);
    StartPlotting();
    CRect client;
    m_cad->GetClientRect(&client);
    CRecordingDC dc(client.Width(), client.Height());
    m_cad->DrawOn(dc);

    std::vector<tPlotted> lines;
    for (const tPlotted& p : PlottedOf(kRecLine))
        if (p.pen == kPlanPen)
            lines.push_back(p);
    // The straights from each start to the next element's.
    for (const auto& [from, to] :
         {std::pair{PlanSpot{1000, 5000}, PlanSpot{1050, 5086.602540}},
          std::pair{PlanSpot{1218.788190, 5214.171266}, PlanSpot{1296.356346, 5233.746279}},
          std::pair{PlanSpot{1365.201707, 5272.605561}, PlanSpot{1414.939512, 5321.861532}}}) {
        bool drawn = false;
        for (const tPlotted& p : lines)
            drawn = drawn || (std::hypot(p.x1 - from.y, p.y1 - from.x) < 1e-6 &&
                              std::hypot(p.x2 - to.y, p.y2 - to.x) < 1e-6);
        EXPECT_TRUE(drawn) << from.y;
    }
    // Each transition in steps of a metre, joined end to end.
    int steps = 0;
    for (const tPlotted& p : lines)
        steps += std::fabs(std::hypot(p.x2 - p.x1, p.y2 - p.y1) - 1.0) < 1e-3;
    EXPECT_GE(steps, 2 * 59);
    const std::vector<tPlotted> arcs = PlottedOf(kRecArc);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_NEAR(arcs[0].x1, 1238.8427, 1e-3);
    EXPECT_NEAR(arcs[0].y1, 5012.1889, 1e-3);
    EXPECT_NEAR(arcs[1].x1, 1259.6533, 1e-3);
    EXPECT_NEAR(arcs[1].y1, 5379.1866, 1e-3);
    // The short way from start to end on both hands: the middle of each
    // curve drawn, the point across its centre not.
    for (const auto& [mid, across] :
         {std::pair{PlanSpot{1118.2523, 5171.7444}, PlanSpot{1359.4331, 4852.6334}},
          std::pair{PlanSpot{1333.3851, 5248.5588}, PlanSpot{1185.9215, 5509.8144}}}) {
        EXPECT_GT(PenPixelsAt(dc, mid), 0) << mid.y;
        EXPECT_EQ(PenPixelsAt(dc, across), 0) << across.y;
    }
}

TEST_F(VerticalPlanTest, EscapeEndsThePlanDrawingAfterAnElementAndTheNextRedrawDrawsItAll) {
    OpenPlan();
    StartPlotting();
    _bsRECT none{};
    m_cad->SetAbortFlag(true);
    VerticalPlanPaint(&none);
    EXPECT_EQ(PlottedOf(kRecLine).size(), 1u);
    EXPECT_EQ(PlottedOf(kRecArc).size(), 0u);
    StartPlotting();
    VerticalPlanPaint(&none);
    EXPECT_EQ(PlottedOf(kRecArc).size(), 2u);
}

TEST_F(VerticalPlanTest, TheSightEnvelopesAreDrawnInTheirPensAndADualRoadShowsItsCheckedDirectionOnly) {
    struct Case {
        const char* what;
        int dual;
        int direction;
        bool left;
        bool right;
    };
    const Case cases[] = {
        {"single", 0, 1, true, true},
        {"dual, ascending", 1, 0, true, false},
        {"dual, descending", 1, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string design =
            std::string(kPlanRoad) + "[Carriageways]\nDual=" + std::to_string(c.dual) + "\n";
        OpenPlan(kThreeVpis, design.c_str());
        coreSetJobDefault("Vazuv", "SightDist",
                          ("200,1.2,1.2,0,0,3,6," + std::to_string(c.direction)).c_str());
        // A run of two lines, the second hidden (dashed), then a new run.
        UI_LIST& left = *roadState().leftSight;
        left.Add(new HSightEle(1000, 5000, 0, 0, 1, 0));
        left.Add(new HSightEle(1010, 5010, 0, 10, 0, 1));
        left.Add(new HSightEle(1020, 5020, 0, 20, 0, 0));
        left.Add(new HSightEle(1100, 5100, 0, 30, 1, 0));
        left.Add(new HSightEle(1110, 5110, 0, 40, 0, 0));
        roadState().rightSight->Add(new HSightEle(1200, 5200, 0, 0, 1, 0));
        roadState().rightSight->Add(new HSightEle(1210, 5190, 0, 10, 0, 0));
        StartPlotting();
        _bsRECT none{};
        VerticalCadPaint(&none);
        std::vector<std::string> drawn;
        for (const tPlotted& p : PlottedOf(kRecLine))
            drawn.push_back(std::to_string(p.pen) + "/" + std::to_string(p.lineType) + " " +
                            std::to_string(static_cast<int>(p.x1)) + "-" +
                            std::to_string(static_cast<int>(p.x2)));
        std::vector<std::string> expected;
        if (c.left)
            expected.insert(expected.end(), {"3/1 1000-1010", "3/21 1010-1020", "3/1 1100-1110"});
        if (c.right)
            expected.push_back("6/1 1200-1210");
        EXPECT_EQ(drawn, expected);
    }
}

TEST_F(VerticalPlanTest, TheInfoBarShowsTheValuesUnderTheCursor) {
    // Ground line 1 on the sections' level at offset 0: 98 + chainage / 50.
    coreSetJobDefault("VertCurve", "Line1", "1,5,0.000,1,0.000");
    struct Case {
        const char* what;
        const char* vpis;
        double chainage;
        const char* level;
        const char* grade;
        const char* back;
        const char* front;
        const char* k;
        const char* minimumK;
        const char* ground;
        const char* text;
    };
    // VPIs (20, 100), (200, 110) with an 80 m curve, (400, 104).
    const char* three = kThreeVpis;
    // A 160 m curve at 200 reaching back past the VPI at 100, which is
    // nearer to the cursor at 131.
    const char* reaching =
        "0.000,100.000,0.000\n100.000,102.000,0.000\n200.000,100.000,160.000\n300.000,104.000,0.000\n";
    const Case cases[] = {
        {"on the first grade", three, 100, "104.444", "5.55556", "0.00000", "0.00000", "0.000", "0.000",
         "100.000", "Constant grade"},
        {"before the first VPI's chainage", three, 10, "99.444", "5.55556", "0.00000", "0.00000", "0.000",
         "0.000", "98.200", "Constant grade"},
        {"on the crest", three, 180, "108.675", "0.00000", "5.55556", "-3.00000", "9.351", "16.000",
         "101.600", "Curve 1 : L = 80.0"},
        {"on the second grade", three, 300, "107.000", "-3.00000", "0.00000", "0.00000", "0.000", "0.000",
         "104.000", "Constant grade"},
        {"on a curve of a farther VPI", reaching, 131, "101.403", "0.00000", "-2.00000", "4.00000", "26.667",
         "12.000", "100.620", "Curve 2 : L = 160.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenPlan(c.vpis);
        roadModules().vertical.minKCrest = 16;
        roadModules().vertical.minKSag = 12;
        MoveTo(c.chainage, 50);
        auto* frame = static_cast<CRoadFrame*>(dbfRoadWnd()->GetParent());
        auto field = [&](int id) {
            std::string text;
            frame->InfoBar().GetDlgItemText(id, text);
            return text;
        };
        EXPECT_EQ(field(CVertInfoBarDlg::kRoadLevelId), c.level);
        EXPECT_EQ(field(CVertInfoBarDlg::kGradeId), c.grade);
        EXPECT_EQ(field(CVertInfoBarDlg::kBackGradeId), c.back);
        EXPECT_EQ(field(CVertInfoBarDlg::kForwardGradeId), c.front);
        EXPECT_EQ(field(CVertInfoBarDlg::kKValueId), c.k);
        EXPECT_EQ(field(CVertInfoBarDlg::kMinimumKId), c.minimumK);
        EXPECT_EQ(field(CVertInfoBarDlg::kLine1LevelId), c.ground);
        EXPECT_EQ(field(CVertInfoBarDlg::kCurveId), c.text);
    }
}

TEST_F(VerticalPlanTest, OnCircularCurvesTheInfoBarShowsTheLevelsOfTheCircleTangentToBothGrades) {
    // Levels, arc lengths and K worked apart from the road library: the
    // centre found as the point the radius away from both grade lines, on
    // the inside of the bend.
    coreSetJobDefault("VertCurve", "Line1", "1,5,0.000,1,0.000");
    m_circles = true;
    const char* crest = "20.000,100.000,0.000\n200.000,110.000,2000.000\n400.000,104.000,0.000\n";
    const char* sag = "0.000,100.000,0.000\n100.000,98.000,3000.000\n300.000,104.000,0.000\n";
    const struct {
        const char* vpis;
        double chainage;
        const char* level;
        const char* back;
        const char* front;
        const char* k;
        const char* minimumK;
        const char* text;
    } cases[] = {
        {crest, 115, "105.278", "5.55556", "-3.00000", "19.985", "16.000", "Curve 1 : R = 2000.0 L = 171.0"},
        {crest, 190, "108.019", "5.55556", "-3.00000", "19.985", "16.000", "Curve 1 : R = 2000.0 L = 171.0"},
        {crest, 285, "107.450", "5.55556", "-3.00000", "19.985", "16.000", "Curve 1 : R = 2000.0 L = 171.0"},
        {crest, 110, "105.000", "0.00000", "0.00000", "0.000", "0.000", "Constant grade"},
        {crest, 290, "107.300", "0.00000", "0.00000", "0.000", "0.000", "Constant grade"},
        {sag, 26, "99.480", "-2.00000", "3.00000", "29.993", "12.000", "Curve 1 : R = 3000.0 L = 150.0"},
        {sag, 140, "99.404", "-2.00000", "3.00000", "29.993", "12.000", "Curve 1 : R = 3000.0 L = 150.0"},
        {sag, 174, "100.220", "-2.00000", "3.00000", "29.993", "12.000", "Curve 1 : R = 3000.0 L = 150.0"},
        {sag, 20, "99.600", "0.00000", "0.00000", "0.000", "0.000", "Constant grade"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chainage);
        OpenPlan(c.vpis);
        roadModules().vertical.minKCrest = 16;
        roadModules().vertical.minKSag = 12;
        MoveTo(c.chainage, 50);
        auto* frame = static_cast<CRoadFrame*>(dbfRoadWnd()->GetParent());
        auto field = [&](int id) {
            std::string text;
            frame->InfoBar().GetDlgItemText(id, text);
            return text;
        };
        EXPECT_EQ(field(CVertInfoBarDlg::kRoadLevelId), c.level);
        EXPECT_EQ(field(CVertInfoBarDlg::kBackGradeId), c.back);
        EXPECT_EQ(field(CVertInfoBarDlg::kForwardGradeId), c.front);
        EXPECT_EQ(field(CVertInfoBarDlg::kKValueId), c.k);
        EXPECT_EQ(field(CVertInfoBarDlg::kMinimumKId), c.minimumK);
        EXPECT_EQ(field(CVertInfoBarDlg::kCurveId), c.text);
    }
}

TEST_F(VerticalPlanTest, TheInfoBarGivesGroundLineOneFromTheFirstOpeningOfTheLongSection) {
    // No ground line stored yet: the opening gives line 1 its default, the
    // sections' level at offset 0 on layer 1.
    coreSetJobDefault("VertCurve", "Line1", nullptr);
    OpenPlan();
    MoveTo(180, 50);
    std::string ground;
    static_cast<CRoadFrame*>(dbfRoadWnd()->GetParent())
        ->InfoBar()
        .GetDlgItemText(CVertInfoBarDlg::kLine1LevelId, ground);
    EXPECT_EQ(ground, "101.600");
}

TEST_F(VerticalPlanTest, TheInfoBarsGroundIsTheSectionUnderTheCursorPastAChainageEquation) {
    // Past 100 the long section reads 12.5 m more than the sections: the
    // cursor at 312.5 stands over the section at 300 (ground 98 + 300 / 50).
    coreSetJobDefault("VertCurve", "Line1", "1,5,0.000,1,0.000");
    OpenPlan(kThreeVpis,
             "[HorizontalElements]\ns,0,0,0,0,0,0\ns,450,0,0,450,0,0\n[LongShort]\n100,100000,12.5\n");
    const struct {
        double chainage;
        const char* ground;
        const char* level;
    } cases[] = {
        {50, "99.000", "101.667"},    // before the equation
        {180, "101.350", "108.675"},  // on the crest, the level as drawn
        {312.5, "104.000", "106.625"},
        {337.5, "104.500", "105.875"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chainage);
        MoveTo(c.chainage, 50);
        auto* frame = static_cast<CRoadFrame*>(dbfRoadWnd()->GetParent());
        std::string ground, level;
        frame->InfoBar().GetDlgItemText(CVertInfoBarDlg::kLine1LevelId, ground);
        frame->InfoBar().GetDlgItemText(CVertInfoBarDlg::kRoadLevelId, level);
        EXPECT_EQ(ground, c.ground);
        EXPECT_EQ(level, c.level);
    }
}

TEST(VerticalPlanPoint, TransitionsOfEitherHandFromAChainageOffTheMetreAreTrackedOnTheirClothoids) {
    // A straight, a transition starting a quarter metre past a whole metre,
    // a curve, the transition out and a straight, turning left then right;
    // the clothoid followed by integrating its heading finely.
    for (const double hand : {-1.0, 1.0}) {
        const double R = 150 * hand, L = 40.5, b0 = 0.3;
        const double t1 = 100.25, c1 = t1 + L, t2 = c1 + 60, s2 = t2 + L;
        const PlanPoint P{t1 * std::sin(b0), t1 * std::cos(b0)};
        const auto inHeading = [&](double s) { return b0 + s * s / (2 * R * L); };
        const auto curveHeading = [&](double s) { return inHeading(L) + s / R; };
        const auto outHeading = [&](double v) {
            return curveHeading(60) + (L / (2 * R) - (L - v) * (L - v) / (2 * R * L));
        };
        const PlanPoint A = PlanWalk(P, L, inHeading);
        const PlanPoint C = PlanWalk(A, 60, curveHeading);
        const PlanPoint E = PlanWalk(C, L, outHeading);
        const double bE = outHeading(L);
        const PlanPoint F{E.y + 58.75 * std::sin(bE), E.x + 58.75 * std::cos(bE)};
        UI_LIST list;
        list.Add(PlanElement('s', 0, 0, {0, 0}, b0));
        list.Add(PlanElement('t', t1, R, P, b0));
        list.Add(PlanElement('c', c1, R, A, inHeading(L)));
        list.Add(PlanElement('t', t2, R, C, curveHeading(60)));
        list.Add(PlanElement('s', s2, 0, E, bE));
        list.Add(PlanElement('s', 300, 0, F, bE));
        const struct {
            double c;
            PlanPoint p;
        } cases[] = {
            {t1 + 13.7, PlanWalk(P, 13.7, inHeading)},
            {t1 + 0.6, PlanWalk(P, 0.6, inHeading)},
            {c1 - 0.2, PlanWalk(P, L - 0.2, inHeading)},
            {c1, A},
            {c1 + 17.25, PlanWalk(A, 17.25, curveHeading)},
            {t2 + 17.3, PlanWalk(C, 17.3, outHeading)},
            {t2 + 0.4, PlanWalk(C, 0.4, outHeading)},
            {s2 - 0.2, PlanWalk(C, L - 0.2, outHeading)},
            {s2, E},
            {s2 + 10, {E.y + 10 * std::sin(bE), E.x + 10 * std::cos(bE)}},
        };
        for (const auto& c : cases) {
            PlanPoint at;
            ASSERT_TRUE(roadElementPlanPoint(list, c.c, at)) << c.c;
            EXPECT_NEAR(at.y, c.p.y, 2e-3) << hand << " at " << c.c;
            EXPECT_NEAR(at.x, c.p.x, 2e-3) << hand << " at " << c.c;
        }
    }
}
