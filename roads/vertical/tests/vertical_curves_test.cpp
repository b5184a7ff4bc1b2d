// The curves at the VPIs against the textbook: an unsymmetrical parabola's
// two halves meeting under the VPI with the middle offset e = L1·L2·A/(2L),
// measured from the BVC and from the EVC, and a circle tangent to both
// grades (tangent length R·tan(Δ/2) along each grade line).

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "vertical/vertical_geometry.h"
#include "vertical_fixture.h"

namespace {

struct CurveCase {
    const char* name;
    int circular;
    std::vector<VerticalRow> vpis;
    // Where the middle VPI's level is checked, besides its ends.
    std::vector<double> chainages;
};

// The textbook's view of the middle VPI's curve.
struct TextbookCurve {
    double bvc, evc, bvcLevel, evcLevel, k, turn, turnLevel;
    bool hasTurn;
    // The level at a chainage anywhere between the first and last VPI.
    std::function<double(double)> level;
};

TextbookCurve TextbookParabola(const std::vector<VerticalRow>& v) {
    const double g1 = (v[1].level - v[0].level) / (v[1].chainage - v[0].chainage);
    const double g2 = (v[2].level - v[1].level) / (v[2].chainage - v[1].chainage);
    double length = v[1].value, before = length / 2.0;
    if (v[1].value < 0.0) {
        length = std::floor(-v[1].value);
        before = length * (-v[1].value - length);
    }
    const double after = length - before;
    const double c = v[1].chainage, z = v[1].level;
    TextbookCurve t{};
    t.bvc = c - before;
    t.evc = c + after;
    t.bvcLevel = z - g1 * before;
    t.evcLevel = z + g2 * after;
    t.k = length / std::fabs(100.0 * (g1 - g2));
    const double e = before * after * (g2 - g1) / (2.0 * length);
    t.level = [=](double x) {
        if (x <= t.bvc)
            return v[0].level + g1 * (x - v[0].chainage);
        if (x >= t.evc)
            return z + g2 * (x - c);
        if (x <= c) {
            const double u = x - t.bvc;
            return t.bvcLevel + g1 * u + e * (u / before) * (u / before);
        }
        const double w = t.evc - x;
        return t.evcLevel - g2 * w + e * (w / after) * (w / after);
    };
    t.hasTurn = g1 * g2 < 0.0;
    const double first = -g1 * before * before / (2.0 * e);
    t.turn = first <= before ? t.bvc + first : t.evc - g2 * after * after / (2.0 * e);
    t.turnLevel = t.level(t.turn);
    return t;
}

TextbookCurve TextbookCircle(const std::vector<VerticalRow>& v) {
    const double g1 = (v[1].level - v[0].level) / (v[1].chainage - v[0].chainage);
    const double g2 = (v[2].level - v[1].level) / (v[2].chainage - v[1].chainage);
    const double r = v[1].value;
    const double a1 = std::atan(g1), a2 = std::atan(g2);
    const double deflection = std::fabs(a1 - a2);
    const double tangent = r * std::tan(deflection / 2.0);
    const double c = v[1].chainage, z = v[1].level;
    TextbookCurve t{};
    t.bvc = c - tangent * std::cos(a1);
    t.bvcLevel = z - tangent * std::sin(a1);
    t.evc = c + tangent * std::cos(a2);
    t.evcLevel = z + tangent * std::sin(a2);
    t.k = r * deflection / std::fabs(100.0 * (g1 - g2));
    const bool crest = g1 > g2;
    // The centre: on the normal through the BVC, on the inside of the bend.
    const double side = crest ? -1.0 : 1.0;
    const double cx = t.bvc - side * r * std::sin(a1);
    const double cy = t.bvcLevel + side * r * std::cos(a1);
    t.level = [=](double x) {
        if (x <= t.bvc)
            return v[0].level + g1 * (x - v[0].chainage);
        if (x >= t.evc)
            return z + g2 * (x - c);
        const double h = std::sqrt(r * r - (x - cx) * (x - cx));
        return crest ? cy + h : cy - h;
    };
    t.hasTurn = g1 * g2 < 0.0;
    t.turn = cx;
    t.turnLevel = crest ? cy + r : cy - r;
    return t;
}

std::string VPIRows(const std::vector<VerticalRow>& vpis) {
    std::string text = "[LeftVertAlignment]\n";
    char line[96];
    for (const VerticalRow& row : vpis) {
        std::snprintf(line, sizeof line, "%.3f,%.3f,%.3f\n", row.chainage, row.level, row.value);
        text += line;
    }
    return text;
}

}  // namespace

TEST_F(VerticalTest, CurvesAgreeWithTheTextbook) {
    const std::vector<CurveCase> cases = {
        // +2 % to -3 % over 100 m: K 20, the high point 40 m into the curve.
        {"crest", 0, {{0, 100, 0}, {200, 104, 100}, {400, 98, 0}}, {120, 160, 190, 230, 320}},
        // 100 m, a quarter before the VPI: BVC 475, EVC 575.
        {"unsymmetrical crest", 0, {{0, 50, 0}, {500, 55, -100.25}, {1000, 45, 0}}, {300, 480, 495, 540, 700}},
        // -2 % to +2 %: the low point at the VPI.
        {"sag", 0, {{0, 20, 0}, {300, 14, 120}, {600, 20, 0}}, {100, 250, 290, 330, 500}},
        // -1.5 % to +2.5 %, 48 m before the VPI and 32 m after it; the low
        // point falls in the second half.
        {"unsymmetrical sag", 0, {{100, 30, 0}, {400, 25.5, -80.6}, {700, 33, 0}}, {200, 360, 390, 420, 600}},
        {"circular crest", 1, {{0, 100, 0}, {300, 106, 4000}, {700, 98, 0}}, {100, 240, 290, 330, 600}},
        {"circular sag", 1, {{0, 50, 0}, {250, 45, 6000}, {500, 53.75, 0}}, {100, 120, 230, 330, 450}},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        dbfKillCurrentClass();
        CVerticalAlignment* alignment =
            Made(std::string("[DesignCriteria]\nVertCurveCircular=") + std::to_string(c.circular) + "\n" +
                 VPIRows(c.vpis));
        ASSERT_NE(alignment, nullptr);
        ASSERT_EQ(alignment->Gather(0, 0), 3);
        const TextbookCurve t = c.circular ? TextbookCircle(c.vpis) : TextbookParabola(c.vpis);
        const VerticalPoint& v = alignment->Points(0)[1];
        EXPECT_NEAR(v.bvcChainage, t.bvc, 1e-9);
        EXPECT_NEAR(v.evcChainage, t.evc, 1e-9);
        EXPECT_NEAR(v.bvcLevel, t.bvcLevel, 1e-9);
        EXPECT_NEAR(v.evcLevel, t.evcLevel, 1e-9);
        EXPECT_NEAR(alignment->CurveK(0, 1), t.k, 1e-9);
        ASSERT_TRUE(t.hasTurn);
        EXPECT_NEAR(v.turnChainage, t.turn, 1e-9);
        EXPECT_NEAR(v.turnLevel, t.turnLevel, 1e-9);
        for (const double x : c.chainages)
            EXPECT_NEAR(alignment->LevelAt(0, 3, x), t.level(x), 1e-9) << x;
        // The ends are the VPIs, the last grade 0.
        const VerticalPoint& last = alignment->Points(0)[2];
        EXPECT_EQ(last.bvcChainage, last.chainage);
        EXPECT_EQ(last.evcLevel, last.level);
        EXPECT_EQ(last.grade, 0.0);
    }
}

TEST_F(VerticalTest, TheHighOrLowPointIsWhereTheCurveRunsLevel) {
    // Found by walking the curve in millimetre steps, not by a formula:
    // unsymmetrical parabolas with a small and a large share before the
    // VPI at crests and sags, and circles; each curve leaves and joins its
    // grades without a step or a kink.
    struct Case {
        int circular;
        std::vector<VerticalRow> vpis;
    };
    const std::vector<Case> cases = {
        {0, {{0, 100, 0}, {200, 104, -100.1}, {400, 98, 0}}},
        {0, {{0, 100, 0}, {200, 104, -100.9}, {400, 98, 0}}},
        {0, {{0, 100, 0}, {200, 96, -150.05}, {400, 104, 0}}},
        {0, {{0, 100, 0}, {200, 96, -150.95}, {400, 97, 0}}},
        {1, {{0, 100, 0}, {200, 112, 900}, {400, 98, 0}}},
        {1, {{0, 100, 0}, {200, 90, 1500}, {400, 97, 0}}},
        // Unsymmetrical on a road of circles: still a parabola.
        {1, {{0, 100, 0}, {200, 104, -100.2}, {400, 98, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.circular) + " " + std::to_string(c.vpis[1].value));
        dbfKillCurrentClass();
        CVerticalAlignment* alignment =
            Made(std::string("[DesignCriteria]\nVertCurveCircular=") + std::to_string(c.circular) + "\n" +
                 VPIRows(c.vpis));
        ASSERT_NE(alignment, nullptr);
        ASSERT_EQ(alignment->Gather(0, 0), 3);
        const VerticalPoint& v = alignment->Points(0)[1];
        const bool crest = alignment->Points(0)[0].grade > v.grade;
        double best = v.bvcChainage, bestLevel = alignment->LevelAt(0, 3, best);
        for (double x = v.bvcChainage; x <= v.evcChainage; x += 1e-3) {
            const double level = alignment->LevelAt(0, 3, x);
            if (crest ? level > bestLevel : level < bestLevel) {
                best = x;
                bestLevel = level;
            }
        }
        EXPECT_NEAR(v.turnChainage, best, 2e-3);
        EXPECT_NEAR(v.turnLevel, bestLevel, 1e-7);
        const double back = alignment->Points(0)[0].grade / 100.0, front = v.grade / 100.0;
        const double h = 1e-6;
        EXPECT_NEAR(alignment->LevelAt(0, 3, v.bvcChainage + h), v.bvcLevel + back * h, 1e-9);
        EXPECT_NEAR(alignment->LevelAt(0, 3, v.evcChainage - h), v.evcLevel - front * h, 1e-9);
        // Under the VPI: a step or a kink would show in the second difference.
        const double step = 1e-3;
        EXPECT_NEAR(alignment->LevelAt(0, 3, v.chainage - step) + alignment->LevelAt(0, 3, v.chainage + step),
                    2.0 * alignment->LevelAt(0, 3, v.chainage), 1e-8);
    }
}

TEST_F(VerticalTest, ThePartsNamedCurvesFallWhereTheyShould) {
    CVerticalAlignment* alignment = Made(DesignText() + VPIRows({{0, 100, 0}, {200, 104, 100}, {400, 98, 0}}));
    ASSERT_NE(alignment, nullptr);
    ASSERT_EQ(alignment->Gather(0, 0), 3);
    EXPECT_NEAR(alignment->CurveK(0, 1), 20.0, 1e-12);
    EXPECT_NEAR(alignment->Points(0)[1].turnChainage - alignment->Points(0)[1].bvcChainage, 40.0, 1e-9);

    dbfKillCurrentClass();
    alignment = Made(DesignText() + VPIRows({{0, 50, 0}, {500, 55, -100.25}, {1000, 45, 0}}));
    ASSERT_EQ(alignment->Gather(0, 0), 3);
    EXPECT_NEAR(alignment->Points(0)[1].bvcChainage, 475.0, 1e-9);
    EXPECT_NEAR(alignment->Points(0)[1].evcChainage, 575.0, 1e-9);

    dbfKillCurrentClass();
    alignment = Made(DesignText() + VPIRows({{0, 20, 0}, {300, 14, 120}, {600, 20, 0}}));
    ASSERT_EQ(alignment->Gather(0, 0), 3);
    EXPECT_NEAR(alignment->Points(0)[1].turnChainage, 300.0, 1e-9);
}

TEST_F(VerticalTest, GradesAndKinksWithoutCurves) {
    // Two VPIs: one grade and no curve; a VPI of curve value 0 is a sharp
    // change of grade whose own section takes the tangent level.
    CVerticalAlignment* alignment = Made(DesignText() + VPIRows({{10, 100, 0}, {110, 95, 0}}));
    ASSERT_EQ(alignment->Gather(0, 0), 2);
    EXPECT_NEAR(alignment->Points(0)[0].grade, -5.0, 1e-12);
    EXPECT_NEAR(alignment->LevelAt(0, 2, 60), 97.5, 1e-12);

    dbfKillCurrentClass();
    alignment = Made(DesignText() + VPIRows({{0, 100, 0}, {100, 101, 0}, {200, 99, 0}}));
    ASSERT_EQ(alignment->Gather(0, 0), 3);
    EXPECT_NEAR(alignment->LevelAt(0, 3, 100), 101.0, 1e-12);
    EXPECT_NEAR(alignment->LevelAt(0, 3, 150), 100.0, 1e-12);
    // A kink between opposite grades is its own high point.
    EXPECT_EQ(alignment->Points(0)[1].turnChainage, 100.0);
    EXPECT_EQ(alignment->Points(0)[1].turnLevel, 101.0);
    // No change of grade, no K.
    EXPECT_EQ(alignment->CurveK(0, 1), 0.0);
}

TEST_F(VerticalTest, OverlappingCurvesAreToldAndStillComputed) {
    CVerticalAlignment* alignment =
        Made(DesignText() + VPIRows({{0, 100, 0}, {100, 102, 120}, {200, 100, 100}, {400, 106, 0}}));
    ASSERT_NE(alignment, nullptr);
    uiClearAnswers();
    ASSERT_EQ(alignment->Gather(0, 1), 4);
    ASSERT_EQ(MessagesShown("LHS/Single: Curves 1 and 2 overlap by 10.000m"), 1);
    EXPECT_NEAR(alignment->Points(0)[2].bvcChainage, 150.0, 1e-9);
    // Curves that only touch pass.
    dbfKillCurrentClass();
    alignment = Made(DesignText() + VPIRows({{0, 100, 0}, {100, 102, 100}, {200, 100, 100}, {400, 106, 0}}));
    uiClearAnswers();
    ASSERT_EQ(alignment->Gather(0, 1), 4);
    EXPECT_EQ(MessagesShown("overlap"), 0);
}

TEST_F(VerticalTest, CurveLengthsFromKAndThroughAPoint) {
    // +2 % to -3 % at 200: K 20 gives 100 m.
    CVerticalAlignment* alignment = Made(DesignText() + VPIRows({{0, 100, 0}, {200, 104, 100}, {400, 98, 0}}));
    ASSERT_NE(alignment, nullptr);
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    double length = 0.0, k = 0.0;
    ASSERT_TRUE(alignment->CurveLengthFromK(0, 1, 20.0, length));
    EXPECT_NEAR(length, 100.0, 1e-9);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "  Calculated length for curve 1");
    EXPECT_EQ(lines[1], "  Length = 100.000   K = 20.00000");

    // Through a point of the 100 m parabola and of a 160 m one, before and
    // after the VPI: the textbook's offset from the back tangent is
    // A·(p - BVC)² / (2L), A the change of grade as a fraction.
    for (const auto& [curve, at] : std::vector<std::pair<double, double>>{{100, 170}, {100, 235}, {160, 150}}) {
        const double bvc = 200 - curve / 2;
        const double level = 104 - 0.02 * (200 - at) - 0.05 * (at - bvc) * (at - bvc) / (2 * curve);
        m_report->Clear();
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        ASSERT_TRUE(alignment->CurveLengthThrough(0, 1, at, level, length, k)) << curve << " " << at;
        EXPECT_NEAR(length, curve, 1e-6) << at;
        EXPECT_NEAR(k, curve / 5.0, 1e-6) << at;
    }

    // Only the interior VPIs have curves.
    for (const int curve : {0, 2}) {
        uiClearAnswers();
        EXPECT_FALSE(alignment->CurveLengthFromK(0, curve, 20.0, length));
        EXPECT_FALSE(alignment->CurveLengthThrough(0, curve, 150, 103, length, k));
        EXPECT_EQ(MessagesShown("Invalid curve number"), 2) << curve;
    }
    uiClearAnswers();
    EXPECT_FALSE(alignment->CurveLengthFromK(0, 1, 0.0, length));
    EXPECT_EQ(MessagesShown("No suitable curve length can be calculated"), 1);
}

TEST_F(VerticalTest, ANewVPIsCurveFollowsTheCriteria) {
    const VerticalCurveCriteria criteria{true, 20.0, 12.0, 50.0};
    struct Case {
        double back, front;
        bool circular, placeable;
        double expected;
    };
    const double sagAngle = std::fabs(std::atan(0.03) - std::atan(-0.02));
    const std::vector<Case> cases = {
        {2, -3, false, true, 100},              // crest: 5 % at K 20
        {-2, 3, false, true, 60},               // sag: 5 % at K 12
        {1, 0, false, true, 50},                // the least length wins
        {-2, 3, true, true, 60 / sagAngle},     // as a radius
        {1, 1, true, true, 50},                 // no deflection: left a length
        {2, -3, false, false, 0},               // outside the alignment or on a VPI
    };
    for (const Case& c : cases)
        EXPECT_NEAR(verticalDefaultCurveValue(c.back, c.front, criteria, c.circular, c.placeable), c.expected, 1e-9)
            << c.back << " " << c.front << " " << c.circular;
    EXPECT_EQ(verticalDefaultCurveValue(2, -3, VerticalCurveCriteria{false, 20, 12, 50}, false, true), 0.0);
}

TEST_F(VerticalTest, CurvesBetweenGradesOfOneSignHaveNoHighOrLowPoint) {
    // Both grades rising or both falling, crests and sags, steep enough that
    // a circle and a parabola part by centimetres: the curve still meets the
    // textbook, and no turning point is kept from an earlier computation.
    const std::vector<CurveCase> cases = {
        {"falling crest", 0, {{0, 100, 0}, {200, 98, 90}, {500, 80, 0}}, {130, 160, 200, 240, 400}},
        {"rising sag", 0, {{50, 10, 0}, {350, 13, -120.7}, {650, 25, 0}}, {100, 280, 340, 380, 600}},
        {"falling sag", 0, {{0, 60, 0}, {400, 28, -60.1}, {800, 24, 0}}, {200, 360, 400, 420, 700}},
        {"rising crest, circle", 1, {{0, 10, 0}, {200, 34, 800}, {400, 38, 0}}, {100, 150, 200, 260, 350}},
        {"falling sag, circle", 1, {{0, 80, 0}, {300, 56, 1500}, {600, 50, 0}}, {100, 250, 300, 360, 550}},
        {"steep sag, circle", 1, {{0, 0, 0}, {100, -12, 500}, {200, -14, 0}}, {60, 80, 100, 120, 150}},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        dbfKillCurrentClass();
        CVerticalAlignment* alignment =
            Made(std::string("[DesignCriteria]\nVertCurveCircular=") + std::to_string(c.circular) + "\n" +
                 VPIRows(c.vpis));
        ASSERT_NE(alignment, nullptr);
        VerticalPoint* points = alignment->Points(0);
        points[1].turnChainage = 123.0;
        points[1].turnLevel = 45.0;
        ASSERT_EQ(alignment->Gather(0, 0), 3);
        const TextbookCurve t = c.circular ? TextbookCircle(c.vpis) : TextbookParabola(c.vpis);
        const VerticalPoint& v = alignment->Points(0)[1];
        EXPECT_NEAR(v.bvcChainage, t.bvc, 1e-9);
        EXPECT_NEAR(v.evcChainage, t.evc, 1e-9);
        EXPECT_NEAR(v.bvcLevel, t.bvcLevel, 1e-9);
        EXPECT_NEAR(v.evcLevel, t.evcLevel, 1e-9);
        EXPECT_NEAR(alignment->CurveK(0, 1), t.k, 1e-9);
        EXPECT_EQ(v.turnChainage, 0.0);
        EXPECT_EQ(v.turnLevel, 0.0);
        for (const double x : c.chainages)
            EXPECT_NEAR(alignment->LevelAt(0, 3, x), t.level(x), 1e-9) << x;
    }
}

TEST_F(VerticalTest, TheCurveThroughAPointIsTheOneThatPassesThroughItAnywhereAlongIt) {
    // Both roots of the fit give the point's offset from the back tangent,
    // the longer curve alone passing through it: points every metre along
    // curves at crests and sags, grades of both signs, before and after the
    // VPI at 200, each point's level on the textbook parabola.
    struct Case {
        double back, front, length;
    };
    const std::vector<Case> cases = {{2, -3, 100}, {-2, 3, 160}, {-1, -4, 80}, {1, 5, 240}, {3, 1, 30}};
    for (const Case& c : cases) {
        dbfKillCurrentClass();
        const double before = 104 - 2 * c.back, after = 104 + 2 * c.front;
        CVerticalAlignment* alignment =
            Made(DesignText() + VPIRows({{0, before, 0}, {200, 104, c.length}, {400, after, 0}}));
        ASSERT_NE(alignment, nullptr);
        ASSERT_EQ(alignment->Gather(0, 0), 3);
        const double bvc = 200 - c.length / 2;
        const double change = (c.front - c.back) / 100;
        for (double at = bvc + 1; at < bvc + c.length; at += 1) {
            const double level = 104 - c.back / 100 * (200 - at) + change * (at - bvc) * (at - bvc) / (2 * c.length);
            m_report->Clear();
            uiClearAnswers();
            uiQueueAnswer(IDOK);
            double length = 0.0, k = 0.0;
            ASSERT_TRUE(alignment->CurveLengthThrough(0, 1, at, level, length, k)) << c.back << " " << at;
            EXPECT_NEAR(length, c.length, 1e-6) << c.back << " " << c.front << " at " << at;
        }
    }
}

TEST_F(VerticalTest, AnUnsymmetricalCurveWithNothingBeforeItsVPIIsASharpChangeOfGrade) {
    // -100 puts the whole 100 m after the VPI: no parabola leaves the back
    // grade at the VPI and joins the front grade 100 m on, so the road
    // changes grade at the VPI, as -100.001 nearly does, with no step at
    // the end of the curve; the VPI is its high point.
    for (const auto& [value, near] : std::vector<std::pair<double, double>>{{-100.0, 1e-9}, {-100.001, 3e-3}}) {
        SCOPED_TRACE(value);
        dbfKillCurrentClass();
        CVerticalAlignment* alignment =
            Made(DesignText() + VPIRows({{0, 100, 0}, {200, 104, value}, {400, 98, 0}}));
        ASSERT_NE(alignment, nullptr);
        ASSERT_EQ(alignment->Gather(0, 0), 3);
        const VerticalPoint& v = alignment->Points(0)[1];
        EXPECT_NEAR(v.bvcChainage, 200.0, 0.2);
        EXPECT_NEAR(v.evcChainage, 300.0, 0.2);
        for (const double x : {100.0, 199.0, 200.0, 200.5, 250.0, 299.0, 299.999, 300.0, 350.0})
            EXPECT_NEAR(alignment->LevelAt(0, 3, x), x <= 200 ? 100 + 0.02 * x : 104 - 0.03 * (x - 200), near)
                << x;
        EXPECT_NEAR(v.turnChainage, 200.0, 0.2);
        EXPECT_NEAR(v.turnLevel, 104.0, near);
    }
}
