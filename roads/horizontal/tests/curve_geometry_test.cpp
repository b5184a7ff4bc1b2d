/*
 * Compares the curve computation with geometry worked out separately from the tangents and a table
 * of clothoid values. PlaceThree sets a start, a curve PI and an end; ComputeCurve then fills the
 * curve's row and hands back the chainage of the following PI, and the tests rebuild the same
 * points with GeoStep. The first row's radius field holds the start chainage that the others run
 * on from. Further tests cover the rounding of chainages, a two-point alignment and transitions
 * that have no radius to lie on.
 */
#include <cmath>

#include "hor_alignment_fixture.h"

namespace {

constexpr double kGeoPi = 3.14159265358979323846;

// Clothoid ends from Fresnel integrals (clothoid_reference.py): length,
// radius, end along and square to the start tangent, shift, k.
struct GeoClothoid {
    // The shift p is how far the circle is moved in from the tangent, and k is how far along the
    // tangent its centre stands, a little under half the length: 99.17 for 200 m on 200 m.
    double length, radius, x, y, p, k;
};
constexpr GeoClothoid kGeoClothoids[] = {
    {200.0, 200.0, 195.057537640, 32.742809475, 8.259321853, 99.172429919},
    {100.0, 200.0, 99.376805843, 8.296204854, 2.078689196, 49.896013992},
    {40.0, 200.0, 39.960018514, 1.332381255, 0.333214311, 19.993335185},
    {80.0, 300.0, 79.857894785, 3.551043118, 0.888324728, 39.976307998},
    {60.0, 600.0, 59.985001736, 0.999821443, 0.249977680, 29.997500174},
    {150.0, 150.0, 146.293153230, 24.557107106, 6.194491390, 74.379322439},
};

// A zero length gives zeros, which turns the spiral formulas into those of a plain arc. Lengths
// and radii are matched exactly, so a new case needs its own row in the table; without one the
// test fails here and goes on with zeros.
GeoClothoid GeoClothoidFor(double length, double radius) {
    if (length == 0.0)
        return {0, radius, 0, 0, 0, 0};
    for (const GeoClothoid& c : kGeoClothoids)
        if (c.length == length && c.radius == radius)
            return c;
    ADD_FAILURE() << "no reference for " << length << " on " << radius;
    return {};
}

struct GeoPoint {
    double y, x;
};
// Steps along a bearing and then square to it. A negative along goes backwards and a negative
// right goes left: from the origin on bearing 0, 3 along and 2 right gives y = 2, x = 3.
GeoPoint GeoStep(GeoPoint from, double bearing, double along, double right) {
    return {from.y + along * std::sin(bearing) + right * std::sin(bearing + kGeoPi / 2),
            from.x + along * std::cos(bearing) + right * std::cos(bearing + kGeoPi / 2)};
}

constexpr double kGeoBack = 0.3;
constexpr double kGeoStart = 1000.37;
constexpr double kGeoBackLength = 500.0;
constexpr double kGeoForwardLength = 400.0;

struct GeoCase {
    const char* what;
    double radius, trIn, trOut;
    // The turn from the back to the forward bearing, radians.
    double turn;
    // 1 is right and -1 left. The deflection is the smaller way round, so a turn of 3.5 to the
    // right counts as 2π - 3.5 = 2.783 to the left.
    int direction;
    double deflection;
};

class CurveGeometryTest : public HorAlignmentTest {
protected:
    // The null check here does not stop the test, so callers assert on the pointer again before
    // they touch its rows.
    CHorAlignment* Alignment() {
        WriteDesign(1, "[Vazuv]\nHorStartIndex=0\n");
        CHorAlignment* alignment = roadHorizontalAlignment(0);
        EXPECT_NE(alignment, nullptr);
        return alignment;
    }
    // Three PIs: the start, the curve's PI on bearing kGeoBack and the end
    // after the turn.
    static void PlaceThree(CHorAlignment& a, double radius, double trIn, double trOut, double turn) {
        HorCurveRec* rows = a.Rows();
        // Cleared whole because the cases share these rows: BTC and ETC coordinates left from a
        // case with spirals would spoil the zeros expected of a plain arc.
        rows[0] = HorCurveRec{};
        rows[1] = HorCurveRec{};
        rows[2] = HorCurveRec{};
        rows[0].y = -3000.0, rows[0].x = 45000.0;
        // ComputeCurve takes this field of the first row as the start chainage, which puts the PI
        // 500 m on at 1500.37.
        rows[0].radius = kGeoStart;
        const GeoPoint pi = GeoStep({rows[0].y, rows[0].x}, kGeoBack, kGeoBackLength, 0);
        const GeoPoint end = GeoStep(pi, kGeoBack + turn, kGeoForwardLength, 0);
        rows[1].y = pi.y, rows[1].x = pi.x;
        rows[1].radius = radius, rows[1].trIn = trIn, rows[1].trOut = trOut;
        rows[2].y = end.y, rows[2].x = end.x;
    }
};

void GeoExpectPoint(double y, double x, GeoPoint expected, const char* what, const char* which) {
    EXPECT_NEAR(y, expected.y, 1e-3) << what << ' ' << which;
    EXPECT_NEAR(x, expected.x, 1e-3) << what << ' ' << which;
}

}  // namespace

TEST_F(CurveGeometryTest, KeyPointsAgreeWithTheTangentsAndFresnelClothoids) {
    const GeoCase cases[] = {
        {"simple arc right", 300, 0, 0, 0.6, 1, 0.6},
        {"simple arc left", 300, 0, 0, -0.6, -1, 0.6},
        {"symmetric spirals right", 200, 100, 100, 0.9, 1, 0.9},
        {"symmetric spirals left, L/R 1", 200, 200, 200, -1.6, -1, 1.6},
        {"asymmetric spirals right", 200, 100, 40, 1.1, 1, 1.1},
        {"asymmetric spirals left", 200, 100, 40, -1.1, -1, 1.1},
        {"exit longer than entry", 600, 0, 60, 0.4, 1, 0.4},
        {"entry only", 300, 80, 0, 0.7, 1, 0.7},
        {"two spirals back to back", 0, 100, 100, 0.5, 1, 0.5},
        {"angle point", 0, 0, 0, 0.8, 1, 0.8},
        {"past a half turn", 150, 0, 0, 3.5, -1, 2 * kGeoPi - 3.5},
        {"spirals past a half turn", 150, 150, 150, -3.9, 1, 2 * kGeoPi - 3.9},
    };
    CHorAlignment* a = Alignment();
    ASSERT_NE(a, nullptr);
    for (const GeoCase& c : cases) {
        PlaceThree(*a, c.radius, c.trIn, c.trOut, c.turn);
        double next = 0.0;
        a->ComputeCurve(1, next);
        const HorCurveRec& pi = a->Rows()[1];
        EXPECT_EQ(pi.turn, c.direction) << c.what;
        EXPECT_NEAR(pi.deflection, c.deflection, 1e-12) << c.what;
        EXPECT_NEAR(pi.backBearing, kGeoBack, 1e-12) << c.what;

        // Equal transitions on no radius meet at the radius L / deflection.
        const double radius = c.radius == 0 && c.trIn != 0 ? c.trIn / c.deflection : c.radius;
        // For the back-to-back spirals this is 100 / 0.5 = 200. Each spiral turns L / 2R = 0.25,
        // so together they use up the whole deflection and no arc is left between them.
        EXPECT_NEAR(pi.radius, radius, 1e-9) << c.what;
        const GeoClothoid in = GeoClothoidFor(c.trIn, radius);
        const GeoClothoid out = GeoClothoidFor(c.trOut, radius);
        const double s = c.direction;
        const double delta = c.deflection;
        // The shifts enter crosswise: the tangent on the entry side takes the exit shift over the
        // sine and its own over the tangent. With no spirals this comes down to R × tan(Δ/2), 92.8
        // m for 300 m through 0.6.
        const double t1 = (radius + out.p) / std::sin(delta) + in.k - (radius + in.p) / std::tan(delta);
        const double t2 = (radius + in.p) / std::sin(delta) + out.k - (radius + out.p) / std::tan(delta);
        EXPECT_NEAR(pi.t1, t1, 1e-3) << c.what;
        EXPECT_NEAR(pi.t2, t2, 1e-3) << c.what;
        EXPECT_NEAR(pi.shiftIn, in.p, 1e-3) << c.what;
        EXPECT_NEAR(pi.shiftOut, out.p, 1e-3) << c.what;

        // Built from the signed deflection and not from the turn of the case. Past a half turn the
        // two differ by a full circle, which is the same direction.
        const double forward = kGeoBack + s * delta;
        const GeoPoint at{pi.y, pi.x};
        // The tangent may be longer than the leg. In the case of 3.5 it is 150 × tan(2.783 / 2),
        // about 828 m on a leg of 500 m, so the BTC falls behind the start PI.
        const GeoPoint btc = GeoStep(at, kGeoBack, -t1, 0);
        const GeoPoint etc = GeoStep(at, forward, t2, 0);
        // The BC is reached forwards from the BTC along the entry spiral and the EC backwards from
        // the ETC, hence the minus on out.x. Both lie on the side the curve turns to, which s
        // carries.
        GeoExpectPoint(pi.bcY, pi.bcX, GeoStep(btc, kGeoBack, in.x, s * in.y), c.what, "BC");
        GeoExpectPoint(pi.ecY, pi.ecX, GeoStep(etc, forward, -out.x, s * out.y), c.what, "EC");
        GeoExpectPoint(pi.centreY, pi.centreX, GeoStep(btc, kGeoBack, in.k, s * (radius + in.p)), c.what,
                       "centre");
        // Without any transition the BTC and ETC coordinates stay zero and are not copied from the
        // BC and EC. Their chainages are filled in all the same, as the checks further down
        // expect.
        if (c.trIn == 0 && c.trOut == 0) {
            EXPECT_EQ(pi.btcY, 0.0) << c.what;
            EXPECT_EQ(pi.etcX, 0.0) << c.what;
        } else {
            GeoExpectPoint(pi.btcY, pi.btcX, btc, c.what, "BTC");
            GeoExpectPoint(pi.etcY, pi.etcX, etc, c.what, "ETC");
        }

        // The tiny term keeps an angle point, with no length and no radius, from becoming 0 / 0;
        // on a real radius it is lost in the rounding.
        const double thetaIn = c.trIn / (2 * radius + 1e-21);
        const double thetaOut = c.trOut / (2 * radius + 1e-21);
        EXPECT_NEAR(pi.entryAngle, thetaIn, 1e-12) << c.what;
        // The spirals take their angles out of the deflection and the arc turns the rest. For the
        // asymmetric case 1.1 - 0.25 - 0.1 = 0.75 is left, 150 m on the 200 m radius.
        const double arc = radius * (delta - thetaIn - thetaOut);
        EXPECT_NEAR(pi.btcChainage, kGeoStart + kGeoBackLength - t1, 1.5e-3) << c.what;
        EXPECT_NEAR(pi.bcChainage, pi.btcChainage + c.trIn, 1.5e-3) << c.what;
        EXPECT_NEAR(pi.etcChainage, pi.btcChainage + c.trIn + arc + c.trOut, 1.5e-3) << c.what;
        EXPECT_NEAR(pi.ecChainage, pi.etcChainage - c.trOut, 1.5e-3) << c.what;
        // The straight to the end is measured from the ETC, even past the end.
        EXPECT_NEAR(next, pi.etcChainage + std::fabs(kGeoForwardLength - t2), 1.5e-3) << c.what;
        // Chainages are kept in whole millimetres, so the comparisons above with unrounded lengths
        // allow 1.5 mm.
        for (double chainage : {pi.btcChainage, pi.bcChainage, pi.ecChainage, pi.etcChainage, next})
            EXPECT_NEAR(chainage * 1000, std::round(chainage * 1000), 1e-6) << c.what;
    }
}

TEST_F(CurveGeometryTest, AnAnglePointHasItsKeyPointsOnThePI) {
    CHorAlignment* a = Alignment();
    ASSERT_NE(a, nullptr);
    PlaceThree(*a, 0, 0, 0, -0.8);
    double next = 0.0;
    a->ComputeCurve(1, next);
    const HorCurveRec& pi = a->Rows()[1];
    // Compared exactly, since the rounding to millimetres ends on the same number as the literal.
    // An angle point adds no length of its own: 1000.37 + 500, then 400 more to the end.
    EXPECT_EQ(pi.bcChainage, 1500.37);
    EXPECT_EQ(pi.ecChainage, 1500.37);
    EXPECT_EQ(next, 1900.37);
    for (double y : {pi.bcY, pi.ecY, pi.centreY})
        EXPECT_NEAR(y, pi.y, 1e-9);
}

TEST_F(CurveGeometryTest, ATurnOfAHalfCircleFoldsBackToTheLeft) {
    CHorAlignment* a = Alignment();
    ASSERT_NE(a, nullptr);
    PlaceThree(*a, 100, 0, 0, kGeoPi);
    double next = 0.0;
    a->ComputeCurve(1, next);
    const HorCurveRec& pi = a->Rows()[1];
    // Only the deflection and the hand are checked, as the tangents of a half circle never meet
    // and its tangent length has no bound. Either hand would reach the same bearing, and the tie
    // goes to the left.
    EXPECT_NEAR(pi.deflection, kGeoPi, 1e-9);
    EXPECT_EQ(pi.turn, -1);
}

TEST_F(CurveGeometryTest, TheNextCurveRunsOnFromThePreviousCurvesEnd) {
    CHorAlignment* a = Alignment();
    ASSERT_NE(a, nullptr);
    PlaceThree(*a, 200, 100, 40, 1.1);
    HorCurveRec* rows = a->Rows();
    // A fourth PI after a left turn off the third.
    rows[3] = HorCurveRec{};
    // The leg leaves on bearing 0.3 + 1.1 - 0.5 = 0.9, so the second curve turns left by 0.5 after
    // a right-hand one.
    const GeoPoint end = GeoStep({rows[2].y, rows[2].x}, kGeoBack + 1.1 - 0.5, 700, 0);
    rows[3].y = end.y, rows[3].x = end.x;
    rows[2].radius = 300, rows[2].trIn = 80, rows[2].trOut = 0;
    double second = 0.0;
    a->ComputeCurve(1, second);
    // Starts from zero and not from second: ComputeCurve finds its starting chainage in the row
    // before, so row 1 has to be computed first.
    double fourth = 0.0;
    a->ComputeCurve(2, fourth);
    EXPECT_EQ(rows[2].turn, -1);
    EXPECT_NEAR(rows[2].btcChainage, second - rows[2].t1, 1.5e-3);
    EXPECT_NEAR(fourth, rows[2].etcChainage + 700 - rows[2].t2, 1.5e-3);
}

TEST_F(CurveGeometryTest, TwoPIsMakeOneStraight) {
    CHorAlignment* a = Alignment();
    ASSERT_NE(a, nullptr);
    HorCurveRec* rows = a->Rows();
    rows[0] = HorCurveRec{};
    rows[1] = HorCurveRec{};
    rows[0].y = 100, rows[0].x = 200, rows[0].radius = 250.5;
    const GeoPoint end = GeoStep({100, 200}, 4.0, 123.4567, 0);
    rows[1].y = end.y, rows[1].x = end.x;
    double endChainage = 0.0;
    a->ComputeTwoPointAlignment(endChainage);
    // 250.5 + 123.4567 = 373.9567, rounded to the millimetre. The start chainage again comes from
    // the first row's radius field.
    EXPECT_EQ(endChainage, 373.957);
    EXPECT_NEAR(rows[0].forwardBearing, 4.0, 1e-12);
    EXPECT_NEAR(rows[1].backBearing, 4.0, 1e-12);
    // With no curve at the end, its BC is set to the PI itself.
    EXPECT_EQ(rows[1].bcY, end.y);
    EXPECT_EQ(rows[1].bcX, end.x);
}

TEST(CurveChainageRounding, MillimetresHalfUpAndNegativePartsDown) {
    // Positive values round to the nearest millimetre, but a negative value with any part of a
    // millimetre goes down: -1.2341 becomes -1.235, not -1.234.
    const struct {
        double value, rounded;
    } cases[] = {
        {12.0625, 12.063},
        {12.0624, 12.062},
        {-1.2341, -1.235},
        {-0.0005, -0.001},
        {-1.234, -1.234},
        // A whole millimetre a hair below in binary is not taken one lower.
        {-2.007, -2.007},
        {1.0005, 1.001},
        {0.0, 0.0},
        {-3.0, -3.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CHorAlignment::RoundChainage(c.value), c.rounded) << c.value;
        // Rounding a rounded chainage must change nothing, or a value passed on from curve to
        // curve could drift by a millimetre each time.
        EXPECT_EQ(CHorAlignment::RoundChainage(c.rounded), c.rounded) << c.value;
    }
}

// Transitions with no radius to lay them on: a straight-through PI with equal
// transitions, or unequal transitions on a zero radius. No value may come out
// infinite or undefined, the chainages still run through the transitions
// so the next curve carries on from the ETC, and the checks call the curve
// impossible.
TEST_F(CurveGeometryTest, TransitionsWithoutARadiusStayOnThePIAndAreImpossible) {
    const struct {
        const char* what;
        double trIn, trOut, turn;
    } cases[] = {
        {"equal transitions, no turn", 50, 50, 0.0},
        {"entry only, right", 60, 0, 0.7},
        {"exit only, left", 0, 45, -0.4},
        {"unequal, left", 80, 30, -1.2},
    };
    CHorAlignment* a = Alignment();
    ASSERT_NE(a, nullptr);
    for (const auto& c : cases) {
        PlaceThree(*a, 0, c.trIn, c.trOut, c.turn);
        // Returns 0 for the impossible curve but still fills the rows, and leaves the end chainage
        // in the last row's radius field, where the checks below read it.
        EXPECT_EQ(a->ComputeCurves(2, 0), 0) << c.what;
        const HorCurveRec& pi = a->Rows()[1];
        for (double v : {pi.radius, pi.t1, pi.t2, pi.shiftIn, pi.shiftOut, pi.entryAngle, pi.btcChainage,
                         pi.bcChainage, pi.ecChainage, pi.etcChainage, a->Rows()[2].radius})
            EXPECT_TRUE(std::isfinite(v)) << c.what;
        // The rule of length over deflection cannot help here: the first case would be 50 / 0, and
        // the others have unequal lengths. The radius stays zero.
        EXPECT_EQ(pi.radius, 0.0) << c.what;
        for (double y : {pi.btcY, pi.bcY, pi.ecY, pi.etcY, pi.centreY})
            EXPECT_NEAR(y, pi.y, 1e-9) << c.what;
        for (double x : {pi.btcX, pi.bcX, pi.ecX, pi.etcX, pi.centreX})
            EXPECT_NEAR(x, pi.x, 1e-9) << c.what;
        // The tangents are zero, so the BTC keeps the chainage of the PI and only the transitions
        // add length. With 80 and 30 the BC and EC are both at 1580.37 and the ETC at 1610.37.
        EXPECT_NEAR(pi.btcChainage, 1500.37, 1e-9) << c.what;
        EXPECT_NEAR(pi.bcChainage, 1500.37 + c.trIn, 1e-9) << c.what;
        EXPECT_NEAR(pi.etcChainage, 1500.37 + c.trIn + c.trOut, 1e-9) << c.what;
        EXPECT_NEAR(pi.ecChainage, pi.etcChainage - c.trOut, 1e-9) << c.what;
        // No tangent is taken off the leg, so its full 400 m follow the ETC: 2010.37 in the last
        // case.
        EXPECT_NEAR(a->Rows()[2].radius, pi.etcChainage + 400, 1e-9) << c.what;
    }
}
