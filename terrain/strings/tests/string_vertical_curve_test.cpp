#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/ui_list.h"
#include "database/strings/string_records.h"
#include "platform/ui/modal_answers.h"
#include "settings_runner_fixture.h"
#include "string_vertical_curve_tool.h"

namespace {

// A working list of profile points; plan positions follow the chainage.
void FillProfile(UI_LIST& list, const std::vector<CurvePoint>& points) {
    list.Destroy();
    for (const CurvePoint& p : points) {
        auto* v = new CVertexEle;
        v->m_chainage = p.chainage;
        v->m_x = p.chainage;
        v->m_z = p.z;
        list.Add(v);
    }
}

double ZAt(const UI_LIST& list, int index) {
    return static_cast<const CVertexEle*>(list.Get(index))->m_z;
}

std::vector<double> Heights(const UI_LIST& list) {
    std::vector<double> z;
    for (const UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next())
        z.push_back(static_cast<const CVertexEle*>(e)->m_z);
    return z;
}

// Grades g1 in and g2 out meeting at chainage 100, elevation 50: the
// vertices before and after the range at 0 and 200, r and s 15 beyond
// the ends of a curve of length L, and the vertices between at the
// chainages given (their own heights unrelated to the grades).
std::vector<CurvePoint> GradesProfile(double g1, double g2, double length,
                                      const std::vector<double>& between) {
    const auto in = [&](double ch) { return CurvePoint{ch, 50 + g1 * (ch - 100) / 100}; };
    const auto out = [&](double ch) { return CurvePoint{ch, 50 + g2 * (ch - 100) / 100}; };
    std::vector<CurvePoint> points{in(0), in(100 - length / 2 - 15)};
    for (double ch : between)
        points.push_back({ch, 7.0});
    points.push_back(out(100 + length / 2 + 15));
    points.push_back(out(200));
    return points;
}

class VerticalCurveTest : public SettingsRunnerTest {
protected:
    void SetUp() override {
        SettingsRunnerTest::SetUp();
        uiClearAnswers();
    }
    void TearDown() override {
        m_list.Destroy();
        SettingsRunnerTest::TearDown();
    }

    // The one error box shown, or "" when none was.
    static std::string ErrorShown() {
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox" && record.caption == "Error")
                return record.text;
        return "";
    }

    UI_LIST m_list;
    std::vector<std::vector<CurvePoint>> m_previews;
    CurvePreview Recorder() {
        return [this](const std::vector<CurvePoint>& p) { m_previews.push_back(p); };
    }
};

TEST_F(VerticalCurveTest, AFortyMetreCurveBetweenPlusAndMinusTwoPercentLiesPointTwoBelowThePi) {
    FillProfile(m_list, GradesProfile(2, -2, 40, {70, 80, 90, 100, 110, 120, 130}));
    uiQueueAnswer(IDYES);
    ASSERT_TRUE(stringsInsertVerticalCurve(m_list, 1, 9, 40, nullptr, Recorder()));
    // e = A L / 800 = -4 * 40 / 800 at the PI; tangents outside 80..120.
    const std::vector<double> expected{48, 49.3, 49.4, 49.6, 49.75, 49.8, 49.75, 49.6, 49.4, 49.3, 48};
    const std::vector<double> got = Heights(m_list);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-9) << "vertex " << i;
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Alter string as indicated?");
    EXPECT_EQ(uiModalRecords()[0].caption, "Alter String");
    EXPECT_EQ(uiModalRecords()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    // The preview runs r, BVC, the curve's vertices before the EVC, s.
    ASSERT_EQ(m_previews.size(), 1u);
    const std::vector<CurvePoint>& p = m_previews[0];
    ASSERT_EQ(p.size(), 7u);
    EXPECT_DOUBLE_EQ(p[0].chainage, 65);
    EXPECT_NEAR(p[1].chainage, 80, 1e-12);
    EXPECT_NEAR(p[1].z, 49.6, 1e-12);
    EXPECT_NEAR(p[5].chainage, 110, 1e-12);
    EXPECT_NEAR(p[5].z, 49.75, 1e-12);
    EXPECT_DOUBLE_EQ(p[6].chainage, 135);
}

TEST_F(VerticalCurveTest, CurvesOfGivenLengthMatchTheParabolaOverATableOfGrades) {
    // Worked in python from z = z_BVC + g1 x / 100 + (g2 - g1) x^2 / (200 L):
    // one vertex on each tangent, one on each half of the curve, one at the PI.
    const struct {
        double g1, g2, length, offset;
        std::vector<CurvePoint> heights;
    } cases[] = {
        {2, -2, 40, -0.2, {{75, 49.5}, {90, 49.75}, {100, 49.8}, {115, 49.6875}, {125, 49.5}}},
        {-3,
         1.5,
         60,
         0.3375,
         {{65, 51.05}, {85, 50.534375}, {100, 50.3375}, {125, 50.384375}, {135, 50.525}}},
        {1, 4, 30, 0.1125, {{80, 49.8}, {92.5, 49.953125}, {100, 50.1125}, {110, 50.4125}, {120, 50.8}}},
        {-0.5,
         -4,
         50,
         -0.21875,
         {{70, 50.15}, {87.5, 50.0078125}, {100, 49.78125}, {120, 49.19125}, {130, 48.8}}},
        {4.5,
         -1,
         20,
         -0.1375,
         {{85, 49.325}, {95, 49.740625}, {100, 49.8625}, {105, 49.915625}, {115, 49.85}}},
        {-2,
         -2.5,
         70,
         -0.04375,
         {{60, 50.8}, {82.5, 50.3390625}, {100, 49.95625}, {130, 49.249107142857}, {140, 49}}},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(testing::Message() << check.g1 << " % to " << check.g2 << " % over " << check.length);
        std::vector<double> between;
        for (const CurvePoint& h : check.heights)
            between.push_back(h.chainage);
        FillProfile(m_list, GradesProfile(check.g1, check.g2, check.length, between));
        const int s = m_list.Count() - 2;
        const double zs = ZAt(m_list, s);
        uiClearAnswers();
        uiQueueAnswer(IDYES);
        ASSERT_TRUE(stringsInsertVerticalCurve(m_list, 1, s, check.length, nullptr, nullptr));
        for (std::size_t i = 0; i < check.heights.size(); ++i)
            EXPECT_NEAR(ZAt(m_list, static_cast<int>(i) + 2), check.heights[i].z, 1e-9)
                << check.heights[i].chainage;
        // The PI vertex is the third of the five: e = A L / 800 from the PI.
        EXPECT_NEAR(ZAt(m_list, 4) - 50, (check.g2 - check.g1) * check.length / 800, 1e-9);
        EXPECT_NEAR(ZAt(m_list, 4) - 50, check.offset, 1e-9);
        EXPECT_EQ(ZAt(m_list, s), zs);  // the end vertex keeps its height
    }
}

TEST_F(VerticalCurveTest, SmoothingFitsTheUnsymmetricalParabolaBetweenThePickedVertices) {
    // In at +2 % to r (10, 0.2), out at -4 % from s (40, 0.2): the PI at
    // (30, 0.6), L1 = 20, L2 = 10, e = A L1 L2 / (200 L) = -0.2. By hand, as
    // the tangent plus e (x / L1)^2 or e ((L - x) / L2)^2.
    FillProfile(m_list,
                {{0, 0}, {10, 0.2}, {15, 9}, {20, 9}, {25, 9}, {30, 9}, {35, 9}, {40, 0.2}, {50, -0.2}});
    uiQueueAnswer(IDYES);
    ASSERT_TRUE(stringsInsertVerticalCurve(m_list, 1, 7, 0, nullptr, Recorder()));
    const std::vector<double> expected{0, 0.2, 0.2875, 0.35, 0.3875, 0.4, 0.35, 0.2, -0.2};
    const std::vector<double> got = Heights(m_list);
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-12) << "vertex " << i;
    // Smoothing's preview has no BVC of its own: r, the five, s.
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_EQ(m_previews[0].size(), 7u);
}

// Unsymmetrical smoothing, a sag with the PI nearer the start and a crest of
// two falling grades with the PI nearer the end, against two quadratics
// solved in python (exact fractions) for the same ends, grades and a
// smooth join at the PI chainage.
TEST_F(VerticalCurveTest, SmoothingMatchesTwoQuadraticsJoinedSmoothlyAtThePi) {
    const struct {
        std::vector<CurvePoint> points;  // P, r, the vertices between, s, N
        std::vector<double> expected;    // the vertices between
    } cases[] = {
        {{{0, 10},
          {20, 9},
          {22, 0},
          {25, 0},
          {28, 0},
          {30, 0},
          {35, 0},
          {40, 0},
          {45, 0},
          {48, 0},
          {50, 9.9},
          {60, 10.5}},
         {8.919555555555547, 8.872222222222213, 8.91288888888888, 8.975000000000001, 9.154687500000001,
          9.36875, 9.617187500000002, 9.78275}},
        {{{0, 20},
          {10, 19.8},
          {12, 0},
          {16, 0},
          {20, 0},
          {26, 0},
          {30, 0},
          {34, 0},
          {38, 0},
          {40, 18.9},
          {50, 17.9}},
         {19.759238095238096, 19.673142857142864, 19.580952380952386, 19.431238095238097, 19.323809523809526,
          19.210285714285718, 19.06266666666667}},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.points[1].z);
        FillProfile(m_list, check.points);
        const int s = m_list.Count() - 2;
        uiClearAnswers();
        uiQueueAnswer(IDYES);
        ASSERT_TRUE(stringsInsertVerticalCurve(m_list, 1, s, 0, nullptr, nullptr));
        for (std::size_t i = 0; i < check.expected.size(); ++i)
            EXPECT_NEAR(ZAt(m_list, static_cast<int>(i) + 2), check.expected[i], 1e-9) << i;
        EXPECT_EQ(ZAt(m_list, 1), check.points[1].z);
        EXPECT_EQ(ZAt(m_list, s), check.points[s].z);
    }
}

TEST_F(VerticalCurveTest, CurveElevationKeepsBothBranchesOnTheirTangentsAndThePiWithoutLength) {
    const CurvePoint bvc{10, 0.2}, evc{40, 0.2}, pi{30, 0.6};
    EXPECT_NEAR(stringsCurveElevation(2, bvc, -4, evc, pi, 10), 0.2, 1e-12);
    EXPECT_NEAR(stringsCurveElevation(2, bvc, -4, evc, pi, 40), 0.2, 1e-12);
    EXPECT_NEAR(stringsCurveElevation(2, bvc, -4, evc, pi, 30), 0.4, 1e-12);
    // No first half: the PI's elevation.
    EXPECT_EQ(stringsCurveElevation(2, pi, -4, evc, pi, 35), 0.6);
    const CurvePoint crossing = stringsTangentIntersection(2, {10, 0.2}, -4, {40, 0.2});
    EXPECT_NEAR(crossing.chainage, 30, 1e-12);
    EXPECT_NEAR(crossing.z, 0.6, 1e-12);
}

TEST_F(VerticalCurveTest, ACurveAsLongAsTheRoomFitsAndNoOrALongerOneChangesNothing) {
    FillProfile(m_list, GradesProfile(2, -2, 40, {90, 100, 110}));
    const std::vector<double> before = Heights(m_list);
    uiQueueAnswer(IDNO);
    EXPECT_FALSE(stringsInsertVerticalCurve(m_list, 1, 5, 70, nullptr, nullptr));
    EXPECT_EQ(Heights(m_list), before);
    EXPECT_EQ(ErrorShown(), "");
    uiClearAnswers();
    EXPECT_FALSE(stringsInsertVerticalCurve(m_list, 1, 5, 70.01, nullptr, nullptr));
    EXPECT_EQ(
        ErrorShown(),
        "Curve length of 70.010 is too large to fit within specified start and end vertices (70.000 apart)");
    EXPECT_EQ(Heights(m_list), before);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    EXPECT_TRUE(stringsInsertVerticalCurve(m_list, 1, 5, 70, nullptr, nullptr));
    EXPECT_NEAR(ZAt(m_list, 3), 50 - 4 * 70.0 / 800, 1e-9);
}

TEST_F(VerticalCurveTest, EachRefusalShowsItsMessageAndLeavesTheStringAsItWas) {
    const std::vector<CurvePoint> crest = GradesProfile(2, -2, 40, {90, 100, 110});
    const struct {
        const char* label;
        std::vector<CurvePoint> points;
        int a, b;
        double length;
        const char* message;  // "" for a silent refusal
    } cases[] = {
        {"start not below end", crest, 3, 3, 0, "Invalid selection"},
        {"end beyond the list", crest, 1, 9, 0, "Invalid selection"},
        {"start is the first vertex", crest, 0, 5, 0, ""},
        {"end is the last vertex", crest, 1, 6, 0, ""},
        {"nothing between", GradesProfile(2, -2, 40, {}), 1, 2, 40,
         "Vertical Curve not possible between selected vertices"},
        {"PI before the start",
         {{0, 0}, {10, 1}, {20, 5}, {30, 1.2}, {40, 1.7}},
         1,
         3,
         0,
         "No Vertical Curve possible, PI has been calculated to the left of the specified start point"},
        {"PI after the end",
         {{0, 0}, {10, 1}, {20, 5}, {30, 5}, {40, 5.5}},
         1,
         3,
         0,
         "No Vertical Curve possible, PI has been calculated to the right of the specified end point"},
        {"equal grades",
         {{0, 0}, {10, 0.2}, {20, 5}, {30, 0.6}, {40, 0.8}},
         1,
         3,
         0,
         "No Vertical Curve possible, the grades before and after the curve are equal"},
        {"equal grades on one line, given length",
         {{0, 0}, {10, 0.2}, {20, 5}, {30, 0.6}, {40, 0.8}},
         1,
         3,
         5,
         "No Vertical Curve possible, the grades before and after the curve are equal"},
        {"no chainage before the start",
         {{0, 0}, {0, 1}, {20, 5}, {30, 0.6}, {40, 0.8}},
         1,
         3,
         0,
         "No Vertical Curve possible, the vertex before the start vertex is at the same chainage"},
        {"no chainage after the end",
         {{0, 0}, {10, 1}, {20, 5}, {30, 0.6}, {30, 0.8}},
         1,
         3,
         0,
         "No Vertical Curve possible, the vertex after the end vertex is at the same chainage"},
        {"negative length", crest, 1, 5, -5,
         "Curve length of -5.000 is negative, no Vertical Curve possible"},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        FillProfile(m_list, check.points);
        const std::vector<double> before = Heights(m_list);
        uiClearAnswers();
        m_previews.clear();
        EXPECT_FALSE(stringsInsertVerticalCurve(m_list, check.a, check.b, check.length, nullptr, Recorder()));
        EXPECT_EQ(ErrorShown(), check.message);
        EXPECT_EQ(uiModalRecords().size(), std::string(check.message).empty() ? 0u : 1u);
        EXPECT_TRUE(m_previews.empty());
        EXPECT_EQ(Heights(m_list), before);
    }
}

TEST_F(VerticalCurveTest, TheLengthThroughAPointMatchesAnIndependentSolution) {
    // In at +2 %, out at -2 % (or -3 % in, +1.5 % out), meeting at (100, 50);
    // lengths solved in python by bisection on A (c - K + L / 2)^2 / (2 L) = w.
    // On the incoming tangent (w = 0, D = 0) the root's square root takes
    // the rounding of D to the square root of its size.
    const struct {
        double g1, g2, c, z, length, tolerance;
    } cases[] = {
        {2, -2, 92, 49.6, 76.660605559647, 1e-9},
        {2, -2, 100, 49.8, 40, 1e-9},
        {2, -2, 85, 49.7, 30, 1e-4},  // on the incoming tangent: the curve starts there
        {-3, 1.5, 90, 50.5, 69.827122448569, 1e-9},
        {-3, 1.5, 110, 50.3, 60, 1e-9},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(testing::Message() << check.c << ", " << check.z);
        FillProfile(m_list, GradesProfile(check.g1, check.g2, 100, {}));
        uiClearAnswers();
        EXPECT_NEAR(stringsCurveLengthThroughPoint(m_list, 1, 2, check.c, check.z, nullptr), check.length,
                    check.tolerance);
        EXPECT_TRUE(uiModalRecords().empty());
    }
}

TEST_F(VerticalCurveTest, APointGivingNoCurveOrANegativeLengthIsRefused) {
    const std::vector<CurvePoint> crest = GradesProfile(2, -2, 100, {});
    // +25 % and -25 % meeting at (64, 32), exactly in binary, so that a
    // point on the incoming tangent gives D = 0 exactly.
    const std::vector<CurvePoint> exact{{0, 16}, {32, 24}, {96, 24}, {128, 16}};
    const struct {
        const char* label;
        std::vector<CurvePoint> points;
        int a, b;
        double c, z;
        const char* message;
    } cases[] = {
        {"beyond the PI, no real solution", crest, 1, 2, 120, 49.7,
         "No suitable curve length can be calculated"},
        // A crest lies below its tangents and a sag above: a point on the
        // other side of the incoming tangent is on no curve between them.
        {"above a crest's incoming tangent", crest, 1, 2, 92, 50.2,
         "No suitable curve length can be calculated"},
        {"above a crest beyond the PI", crest, 1, 2, 110, 50.5, "No suitable curve length can be calculated"},
        {"below a sag's incoming tangent", GradesProfile(-3, 1.5, 100, {}), 1, 2, 90, 50.1,
         "No suitable curve length can be calculated"},
        {"at the PI itself", exact, 1, 2, 64, 32, "No suitable curve length can be calculated"},
        {"on the incoming tangent beyond the PI", exact, 1, 2, 80, 36,
         "Curve length of -32.000 is negative, no Vertical Curve possible"},
        {"a vertex missing", crest, 1, 7, 90, 49, "Vertical Curve not possible between selected vertices"},
        {"start is the first vertex", crest, 0, 2, 90, 49, ""},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        FillProfile(m_list, check.points);
        const std::vector<double> before = Heights(m_list);
        uiClearAnswers();
        EXPECT_EQ(stringsCurveLengthThroughPoint(m_list, check.a, check.b, check.c, check.z, nullptr), 0);
        EXPECT_EQ(ErrorShown(), check.message);
        uiClearAnswers();
        EXPECT_FALSE(
            stringsInsertCurveThroughPoint(m_list, check.a, check.b, check.c, check.z, nullptr, nullptr));
        EXPECT_EQ(Heights(m_list), before);
    }
}

TEST_F(VerticalCurveTest, ThePointCurveGoesThroughTheClickedPoint) {
    FillProfile(m_list, GradesProfile(2, -2, 100, {60, 92, 100, 140}));
    uiQueueAnswer(IDYES);
    ASSERT_TRUE(stringsInsertCurveThroughPoint(m_list, 1, 6, 92, 49.6, nullptr, nullptr));
    EXPECT_NEAR(ZAt(m_list, 3), 49.6, 1e-9);
}

// The clicked point before or after the PI, on a crest and in a sag: the
// vertex at the clicked chainage ends on the point, the end vertex as it was.
TEST_F(VerticalCurveTest, ThePointCurveGoesThroughAPointOnEitherSideOfThePi) {
    const struct {
        double g1, g2, c, z;
    } cases[] = {
        {2, -2, 92, 49.6},   {2, -2, 110, 49.6},   {2, -2, 104, 49.75},
        {-3, 1.5, 90, 50.5}, {-3, 1.5, 110, 50.3}, {-1, 4, 125, 51.1},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(testing::Message() << check.g1 << " to " << check.g2 << " at " << check.c);
        FillProfile(m_list, GradesProfile(check.g1, check.g2, 100, {check.c}));
        const double zs = ZAt(m_list, 3);
        uiClearAnswers();
        uiQueueAnswer(IDYES);
        ASSERT_TRUE(stringsInsertCurveThroughPoint(m_list, 1, 3, check.c, check.z, nullptr, nullptr));
        EXPECT_NEAR(ZAt(m_list, 2), check.z, 1e-9);
        EXPECT_EQ(ZAt(m_list, 3), zs);
    }
}

TEST_F(VerticalCurveTest, TheLengthAskedIsKeptAsTypedAndUsedAtLeastAsAMillimetre) {
    const struct {
        const char* typed;
        int answer;
        bool ok;
        double length;
        const char* stored;
    } cases[] = {
        {"type 1652 25.5", IDOK, true, 25.5, "25.500"},
        {"type 1652 0", IDOK, true, 0.001, "0.000"},
        {"type 1652 -3", IDOK, true, 0.001, "-3.000"},
        {"type 1652 40", IDCANCEL, false, -1, "-3.000"},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.typed);
        uiClearAnswers();
        uiQueueAnswer(check.answer, check.typed);
        double length = -1;
        EXPECT_EQ(stringsAskCurveLength(length), check.ok);
        EXPECT_DOUBLE_EQ(length, check.length);
        char stored[64] = "";
        coreGetJobDefault("TerrainStrings", "VCurveLen", "", stored, sizeof stored);
        EXPECT_STREQ(stored, check.stored);
        ASSERT_EQ(uiModalRecords().size(), 1u);
        EXPECT_EQ(uiModalRecords()[0].kind, "Dialog");
    }
    // The last length typed is offered next time.
    uiClearAnswers();
    uiQueueAnswer(IDOK, "");
    double length = 0;
    EXPECT_TRUE(stringsAskCurveLength(length));
    EXPECT_DOUBLE_EQ(length, 0.001);
}

TEST_F(VerticalCurveTest, TheCurveOfGivenLengthTakesTheLengthTypedAndCancelChangesNothing) {
    FillProfile(m_list, GradesProfile(2, -2, 40, {90, 100, 110}));
    const std::vector<double> before = Heights(m_list);
    uiQueueAnswer(IDCANCEL, "type 1652 40");
    EXPECT_FALSE(stringsInsertCurveOfLength(m_list, 1, 5, nullptr, nullptr));
    EXPECT_EQ(Heights(m_list), before);
    EXPECT_EQ(uiModalRecords().size(), 1u);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1652 40");
    uiQueueAnswer(IDYES);
    EXPECT_TRUE(stringsInsertCurveOfLength(m_list, 1, 5, nullptr, nullptr));
    EXPECT_NEAR(ZAt(m_list, 3), 49.8, 1e-9);
    char stored[64] = "";
    coreGetJobDefault("TerrainStrings", "VCurveLen", "", stored, sizeof stored);
    EXPECT_STREQ(stored, "40.000");
}

}  // namespace
