// The horizontal alignment taken from control points picked along a
// surveyed road: the rows written as the points come, the fitted curves
// checked against the circle worked out here from the picked points, the
// failures that leave the alignment as it was, and an existing alignment
// overwritten or continued.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "design/road_from_dtm.h"
#include "road_from_dtm_fixture.h"

namespace {

constexpr double kPointsPi = 3.14159265358979323846;

using PointsXY = RoadFromDTMXY;

PointsXY PointsPolar(const PointsXY& from, double bearingDegrees, double distance) {
    const double b = bearingDegrees * kPointsPi / 180;
    return {from.y + distance * std::sin(b), from.x + distance * std::cos(b)};
}

// The fields of a saved row: name, then the numbers.
struct PointsRow {
    std::string name;
    std::vector<double> values;
};

PointsRow PointsParsed(const std::string& text) {
    PointsRow row;
    std::stringstream in(text);
    std::getline(in, row.name, ',');
    for (std::string field; std::getline(in, field, ',');)
        row.values.push_back(std::atof(field.c_str()));
    return row;
}

// The bend of a picked road: the first straight from its start through a
// point to the PI, the next leaving the PI on the turned bearing, and a
// point on the circle of the radius, a share of the way round the arc.
struct PointsBend {
    const char* name;
    PointsXY start;
    double bearing, turn;  // degrees, the turn positive to the right
    double radius, share;
    // How near the radius settles: the fit stops within 0.01 m of the
    // curve point, which on a flat curve is metres of radius.
    double radiusTolerance = 0.1;

    PointsXY Pi() const { return PointsPolar(start, bearing, 350); }
    PointsXY OnFirst() const { return PointsPolar(start, bearing, 150); }
    PointsXY Next(double distance) const { return PointsPolar(Pi(), bearing + turn, distance); }
    PointsXY Centre() const {
        const double tangent = radius * std::tan(std::fabs(turn) / 2 * kPointsPi / 180);
        const PointsXY bc = PointsPolar(Pi(), bearing + 180, tangent);
        return PointsPolar(bc, bearing + (turn > 0 ? 90 : -90), radius);
    }
    PointsXY OnCurve() const {
        // From the centre the BC lies square off the first straight; the
        // arc sweeps the turn from there.
        const double toBC = bearing + (turn > 0 ? -90 : 90);
        return PointsPolar(Centre(), toBC + turn * share, radius);
    }
};

// The radius of the circle tangent to both straights through the point,
// as the roots of |centre(R) - P| = R: centre(R) = PI + R (n - tan(h) u),
// u along the first straight, n square to it into the bend, h half the
// turn. The larger root has the point on the arc facing the PI.
double PointsLargerRoot(const PointsBend& bend, const PointsXY& p) {
    const double b = bend.bearing * kPointsPi / 180;
    const double s = bend.turn > 0 ? 1 : -1;
    const double h = std::fabs(bend.turn) / 2 * kPointsPi / 180;
    const PointsXY u{std::sin(b), std::cos(b)};
    const PointsXY n{s * std::cos(b), -s * std::sin(b)};
    const PointsXY w{n.y - std::tan(h) * u.y, n.x - std::tan(h) * u.x};
    const PointsXY pi = bend.Pi();
    const PointsXY q{p.y - pi.y, p.x - pi.x};
    const double a = std::tan(h) * std::tan(h);
    const double wq = w.y * q.y + w.x * q.x;
    const double qq = q.y * q.y + q.x * q.x;
    return (wq + std::sqrt(wq * wq - a * qq)) / a;
}

}  // namespace

using RoadFromDTMPoints = RoadFromDTMTest;

TEST_F(RoadFromDTMPoints, EachBendIsFittedThroughItsCurvePointAndEscEndsAtTheLastStraightPoint) {
    const PointsBend bends[] = {
        {"a right turn heading north", {1100, 1000}, 0, 60, 150, 0.3},
        {"a left turn heading east", {1100, 1100}, 80, -45, 220, 0.7},
        {"a right turn across north", {1300, 1100}, 340, 50, 180, 0.5},
        {"a left turn across north", {1100, 1000}, 20, -70, 120, 0.6},
        // Beyond the 5000 m a plain bisection would stop at, its tangents
        // short of the picked straight points; 0.01 m at the curve's middle
        // is 0.01 / (sec 0.6 - 1), some 180 m of radius.
        {"a flat curve of 8000 m", {1100, 1000}, 10, 1.2, 8000, 0.5, 200},
    };
    for (const PointsBend& bend : bends) {
        SCOPED_TRACE(bend.name);
        RehabFromPoints();
        uiClearAnswers();
        ASSERT_TRUE(HookRunning());
        EXPECT_EQ(Prompt(), "Indicate the start PI");
        Click(bend.start.y, bend.start.x);
        EXPECT_EQ(Prompt(), "Indicate a point on the first straight");
        Click(bend.OnFirst().y, bend.OnFirst().x);
        EXPECT_EQ(Prompt(), "Indicate a point on the curve (Esc. to stop)");
        const PointsXY p = bend.OnCurve();
        Click(p.y, p.x);
        EXPECT_EQ(Prompt(), "Indicate first point on the next straight (Esc. to stop)");
        Click(bend.Next(100).y, bend.Next(100).x);
        EXPECT_EQ(Prompt(), "Indicate next point on the straight (Esc. to stop)");
        Click(bend.Next(250).y, bend.Next(250).x);
        EXPECT_EQ(Prompt(), "Indicate a point on the curve (Esc. to stop)");
        Escape();
        EXPECT_FALSE(HookRunning());
        EXPECT_EQ(Prompt(), "");
        EXPECT_TRUE(Boxes().empty()) << Boxes().front();

        const std::vector<std::string> rows = SavedRows();
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0], RoadFromDTMRow("PI1", 0, bend.start, 0));
        EXPECT_EQ(rows[2], RoadFromDTMRow("PI3", 0, bend.Next(250), 2));
        const PointsRow fitted = PointsParsed(rows[1]);
        EXPECT_EQ(fitted.name, "PI2");
        ASSERT_EQ(fitted.values.size(), 7u);
        const PointsXY pi = RoadFromDTMCrossing(bend.start, bend.OnFirst(), bend.Next(100), bend.Next(250));
        EXPECT_NEAR(fitted.values[3], pi.y, 0.0006);
        EXPECT_NEAR(fitted.values[4], pi.x, 0.0006);
        EXPECT_EQ(fitted.values[5], 1);
        // The radius the picked points give, and the circle drawn from.
        const double radius = fitted.values[0];
        EXPECT_NEAR(PointsLargerRoot(bend, p), bend.radius, 1e-6);
        EXPECT_NEAR(radius, bend.radius, bend.radiusTolerance);
        PointsBend fit = bend;
        fit.radius = radius;
        const PointsXY centre = fit.Centre();
        EXPECT_NEAR(std::hypot(p.y - centre.y, p.x - centre.x), radius, 0.011);
    }
}

TEST_F(RoadFromDTMPoints, ACurveThatCannotBeFittedIsPickedAgainAndNothingIsWritten) {
    const PointsBend bend{"a right turn heading north", {1100, 1000}, 0, 60, 150, 0.5};
    const PointsXY far = PointsPolar(bend.Pi(), 91, 300);
    const struct {
        const char* name;
        PointsXY curve, next1, next2;
    } failures[] = {
        {"a curve point outside the bend", {1000, 1350}, bend.Next(100), bend.Next(250)},
        // A bend of 2 degrees through a point 300 m inside its PI wants
        // some 2000 km, beyond any radius the fit tries.
        {"a radius beyond any tried", far, PointsPolar(bend.Pi(), 2, 100), PointsPolar(bend.Pi(), 2, 250)},
        // Parallel lines cross nowhere, not at the origin: a curve about the
        // origin through this point would otherwise fit.
        {"a next straight parallel to the first", {173.198, 164.482}, {1200, 1400}, {1200, 1500}},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        RehabFromPoints();
        Click(bend.start.y, bend.start.x);
        Click(bend.OnFirst().y, bend.OnFirst().x);
        uiClearAnswers();
        Click(failure.curve.y, failure.curve.x);
        Click(failure.next1.y, failure.next1.x);
        Click(failure.next2.y, failure.next2.x);
        EXPECT_EQ(Boxes(), std::vector<std::string>{
                               "Could not fit a curve, please re-enter the curve and next straight"});
        EXPECT_EQ(Prompt(), "Indicate a point on the curve (Esc. to stop)");
        EXPECT_EQ(SectionRows(dbfGetDesFile(), "HorizontalAlignment").size(), 1u);

        // The curve and next straight picked again are fitted.
        const PointsXY p = bend.OnCurve();
        Click(p.y, p.x);
        Click(bend.Next(100).y, bend.Next(100).x);
        Click(bend.Next(250).y, bend.Next(250).x);
        Escape();
        const std::vector<std::string> rows = SavedRows();
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[1].rfind("PI2,", 0), 0u) << rows[1];
        EXPECT_NEAR(PointsParsed(rows[1]).values[0], 150, 0.1);
        EXPECT_EQ(rows[2], RoadFromDTMRow("PI3", 0, bend.Next(250), 2));
    }
}

TEST_F(RoadFromDTMPoints, EscAfterAFailedFitEndsAtTheStraightPointAndBeforeOneWritesNoEnd) {
    RehabFromPoints();
    Click(1100, 1000);
    Escape();
    EXPECT_EQ(SavedRows(), std::vector<std::string>{RoadFromDTMRow("PI1", 0, {1100, 1000}, 0)});

    RehabFromPoints();
    uiClearAnswers();
    Click(1100, 1000);
    Click(1100, 1150);
    Click(1000, 1350);
    Click(1200, 1400);
    Click(1300, 1450);
    ASSERT_EQ(Boxes().size(), 1u);
    Escape();
    EXPECT_EQ(SavedRows(), (std::vector<std::string>{RoadFromDTMRow("PI1", 0, {1100, 1000}, 0),
                                                     RoadFromDTMRow("PI2", 0, {1100, 1150}, 1)}));
}

TEST_F(RoadFromDTMPoints, AnExistingAlignmentIsContinuedFromItsLastRowUnlessOverwritten) {
    const char* kTwoRows = "[HorizontalAlignment]\nStart,0,0,0,1000,1000,0,0\nP1,0,0,0,1200,1300,5,0\n";
    const struct {
        const char* name;
        const char* design;
        int answer;  // to the overwrite question, 0 when none is asked
        const char* prompt;
        std::vector<std::string> rows;
    } cases[] = {
        {"one row, continued without asking",
         "[HorizontalAlignment]\nStart,0,0,0,1000,1000,0,0\n",
         0,
         "Indicate a point on the first straight",
         {"Start,0,0,0,1000,1000,0,0", RoadFromDTMRow("PI2", 0, {1250, 1400}, 1)}},
        // A damaged section: its header alone starts afresh, a blank row
        // before its one row is no row.
        {"the header alone",
         "[HorizontalAlignment]\n[Other]\nKey=1\n",
         0,
         "Indicate the start PI",
         {RoadFromDTMRow("PI1", 0, {1250, 1400}, 0), RoadFromDTMRow("PI2", 0, {1300, 1500}, 1)}},
        {"a blank row before the one row",
         "[HorizontalAlignment]\n\nStart,0,0,0,1000,1000,0,0\n",
         0,
         "Indicate a point on the first straight",
         {"Start,0,0,0,1000,1000,0,0", RoadFromDTMRow("PI2", 0, {1250, 1400}, 1)}},
        {"two rows kept",
         kTwoRows,
         IDNO,
         "Indicate a point on the first straight",
         {"Start,0,0,0,1000,1000,0,0", "P1,0,0,0,1200,1300,5,0", RoadFromDTMRow("PI7", 0, {1250, 1400}, 6)}},
        {"two rows overwritten",
         kTwoRows,
         IDYES,
         "Indicate the start PI",
         {RoadFromDTMRow("PI1", 0, {1250, 1400}, 0), RoadFromDTMRow("PI2", 0, {1300, 1500}, 1)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteDesign(1, c.design);
        uiClearAnswers();
        uiQueueAnswer(IDOK, "check 1687");
        uiQueueAnswer(IDNO);
        if (c.answer != 0)
            uiQueueAnswer(c.answer);
        DoRoadRehab();
        const ModalRecord* asked = Box("Existing Horizontal alignment found. Would you like to overwrite?");
        EXPECT_EQ(asked != nullptr, c.answer != 0);
        if (asked) {
            EXPECT_EQ(asked->caption, "Overwrite Alignemnt");
            EXPECT_EQ(asked->type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
        }
        EXPECT_EQ(Prompt(), c.prompt);
        Click(1250, 1400);
        Click(1300, 1500);
        Escape();
        // The first pick on a continued alignment is its straight's point,
        // where Esc ends it.
        EXPECT_EQ(SavedRows(), c.rows);
    }
}

TEST_F(RoadFromDTMPoints, ThePreviewShowsTheFittedCurveAndTheLegOnToTheLastPoint) {
    const PointsBend bend{"a left turn heading east", {1100, 1100}, 80, -45, 220, 0.7};
    RehabFromPoints();
    Click(bend.start.y, bend.start.x);
    Click(bend.OnFirst().y, bend.OnFirst().x);
    Click(bend.OnCurve().y, bend.OnCurve().x);
    Click(bend.Next(100).y, bend.Next(100).x);
    StartPlotting();
    Click(bend.Next(250).y, bend.Next(250).x);
    const std::vector<tPlotted> lines = PlottedOf(kRecLine), arcs = PlottedOf(kRecArc);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(arcs.size(), 1u);
    // The fitted radius as written, the curve's ends and centre from it.
    PointsBend fit = bend;
    fit.radius = PointsParsed(SectionRows(dbfGetDesFile(), "HorizontalAlignment")[1]).values[0];
    const double tangent = fit.radius * std::tan(45.0 / 2 * kPointsPi / 180);
    const PointsXY bc = PointsPolar(bend.Pi(), 80 + 180, tangent), ec = bend.Next(tangent);
    const PointsXY centre = fit.Centre();
    for (const tPlotted& p : {lines[0], lines[1], arcs[0]}) {
        EXPECT_EQ(p.pen, 14);
        EXPECT_EQ(p.lineType, 1);
    }
    EXPECT_NEAR(lines[0].x1, bend.start.y, 1e-6);
    EXPECT_NEAR(lines[0].y1, bend.start.x, 1e-6);
    EXPECT_NEAR(lines[0].x2, bc.y, 0.002);
    EXPECT_NEAR(lines[0].y2, bc.x, 0.002);
    EXPECT_NEAR(arcs[0].x1, centre.y, 0.002);
    EXPECT_NEAR(arcs[0].y1, centre.x, 0.002);
    EXPECT_NEAR(lines[1].x1, ec.y, 0.002);
    EXPECT_NEAR(lines[1].y1, ec.x, 0.002);
    EXPECT_NEAR(lines[1].x2, bend.Next(250).y, 1e-6);
    EXPECT_NEAR(lines[1].y2, bend.Next(250).x, 1e-6);

    // Back from another function, the preview and the prompt come again.
    m_cad->SuspendFunc();
    m_cad->gsSetPrompt("");
    m_cad->gsSetDisplayToCopy(nullptr);
    StartPlotting();
    m_cad->ResumeFunc();
    EXPECT_EQ(Prompt(), "Indicate a point on the curve (Esc. to stop)");
    EXPECT_EQ(PlottedOf(kRecLine).size(), 2u);
    EXPECT_EQ(PlottedOf(kRecArc).size(), 1u);
    Escape();
}

TEST(RoadFromDTMBearings, TheDifferenceOfTwoBearingsIsTheShorterTurnFromTheFirst) {
    const double twoPi = 2 * kPointsPi;
    const struct {
        double b2, b1, turn;
    } cases[] = {
        {0.1, twoPi - 0.1, 0.2},                  // right across north
        {twoPi - 0.1, 0.1, -0.2},                 // left across north
        {-0.5, 0.5, -1.0},                        // a negative bearing first brought round
        {kPointsPi + 0.2, 0.0, 0.2 - kPointsPi},  // past half a circle: the other way
        {1.0, kPointsPi + 0.5, 0.5 - kPointsPi},  // a left turn of less than half a circle
        {7.0, 0.5, 7.0 - twoPi - 0.5},            // above a full circle
        {2.0, 0.5, 1.5},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CRoadFromDTM::AngleBetween(c.b2, c.b1), c.turn, 1e-12) << c.b2 << " " << c.b1;
}
