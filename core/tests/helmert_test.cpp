/*
 * Checks a least-squares fit of shift, scale and rotation between two plane coordinate systems,
 * reached through an opaque handle. Pairs of source and target points go in with a weight, and the
 * tests read back the parameters, scale, rotation, residuals and transformed points. Adding or
 * removing a pair changes the solution at once, with no separate solve call. Two pairs are enough
 * for parameters, but transforming points and residuals need a third, unless the parameters were
 * given by the user. Every handle that is initialised is freed again.
 */
#include "core/helmert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// Lower case is the source point and upper case the target, in the order helmertAddCommonPoint
// takes them.
struct Pair {
    double x, y, X, Y;
};

class Helmert : public ::testing::Test {
protected:
    // ASSERT_EQ cannot be used in a constructor because it returns from the function, so a failed
    // start is reported but does not stop here.
    Helmert() { EXPECT_EQ(helmertInitTransform(&m_handle), 1); }
    ~Helmert() override { helmertFreeTransform(m_handle); }
    // Pairs get weight 1 and are numbered from 0 in the order they are added; the tests rely on
    // this for their indices.
    void add(const std::vector<Pair>& pairs) {
        for (const Pair& p : pairs) {
            ASSERT_EQ(helmertAddCommonPoint(m_handle, p.x, p.y, p.X, p.Y, 1), 1);
        }
    }
    struct Params {
        double scx, scy, tcx, tcy, a, b;
    };
    Params params() {
        Params p{};
        helmertGetTransformParams(m_handle, p.scx, p.scy, p.tcx, p.tcy, p.a, p.b);
        return p;
    }
    void* m_handle = nullptr;
};

TEST_F(Helmert, KnownSimilarities) {
    const struct {
        std::vector<Pair> pairs;
        double a, b, scale, rotation;
        double x, y, X, Y;
        const char* what;
    } cases[] = {
        {{{0, 0, 10, 20}, {1, 0, 11, 20}, {0, 1, 10, 21}}, 1, 0, 1, 0, 5, 5, 15, 25, "a shift"},
        {{{0, 0, 0, 0}, {1, 0, 0, -1}, {0, 1, 1, 0}}, 0, 1, 1, M_PI / 2, 2, 0, 0, -2, "a right-angle turn"},
        {{{0, 0, 0, 0}, {1, 0, 2, 0}, {0, 1, 0, 2}}, 2, 0, 2, 0, 3, -1, 6, -2, "a scale"},
    };
    for (const auto& c : cases) {
        // A new handle for each case keeps the pairs of one out of the fit of the next.
        void* handle = nullptr;
        ASSERT_EQ(helmertInitTransform(&handle), 1);
        for (const Pair& p : c.pairs) {
            helmertAddCommonPoint(handle, p.x, p.y, p.X, p.Y, 1);
        }
        double scx, scy, tcx, tcy, a, b;
        helmertGetTransformParams(handle, scx, scy, tcx, tcy, a, b);
        EXPECT_NEAR(a, c.a, 1e-12) << c.what;
        EXPECT_NEAR(b, c.b, 1e-12) << c.what;
        int count = 0;
        double scale = 0, rotation = 0, change = 0;
        helmertGetAccumulators(handle, count, scale, rotation, change);
        EXPECT_EQ(count, 3);
        EXPECT_NEAR(scale, c.scale, 1e-12) << c.what;
        EXPECT_NEAR(rotation, c.rotation, 1e-12) << c.what;
        double X = 0, Y = 0;
        ASSERT_EQ(helmertTransformPoint(handle, c.x, c.y, X, Y), 1);
        EXPECT_NEAR(X, c.X, 1e-12) << c.what;
        EXPECT_NEAR(Y, c.Y, 1e-12) << c.what;
        helmertFreeTransform(handle);
    }
}

TEST_F(Helmert, RecoversAKnownTransformFromNoisyPoints) {
    // Target = shift + scale · rotation of the source in the transformation's
    // own convention: X = a·x + b·y, Y = a·y − b·x about the centres.
    const double scale = 1.0003, angle = 0.7, shiftX = 2500000.0, shiftY = -31000.0;
    const double a = scale * std::cos(angle), b = scale * std::sin(angle);
    // A fixed seed repeats the same points and noise on each run, which the tolerances below
    // depend on.
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0.0, 0.002);
    std::uniform_real_distribution<double> spread(-500.0, 500.0);
    std::vector<Pair> pairs;
    for (int i = 0; i < 40; ++i) {
        const double x = 1000 + spread(random), y = 2000 + spread(random);
        pairs.push_back(
            {x, y, shiftX + a * x + b * y + noise(random), shiftY + a * y - b * x + noise(random)});
    }
    add(pairs);
    int count = 0;
    double fittedScale = 0, rotation = 0, change = 0;
    helmertGetAccumulators(m_handle, count, fittedScale, rotation, change);
    EXPECT_NEAR(fittedScale, scale, 1e-5);
    EXPECT_NEAR(rotation, angle, 1e-5);
    double X = 0, Y = 0;
    // The source origin maps straight to the shift. It lies over 2000 units from the points'
    // centre, so small errors in a and b are magnified there, hence the wider tolerance.
    ASSERT_EQ(helmertTransformPoint(m_handle, 0, 0, X, Y), 1);
    EXPECT_NEAR(X, shiftX, 0.01);
    EXPECT_NEAR(Y, shiftY, 0.01);

    // The residuals are the noise: small, and summing to 0 in each coordinate.
    double sumX = 0, sumY = 0;
    int index = 0;
    int visited = 0;
    // The call returns the index of the next pair, or -1 once the last one has been filled in, so
    // the loop body still runs for that last pair.
    while (index != -1) {
        double sx, sy, tx, ty, rx = 0, ry = 0;
        index = helmertCalcResidual(m_handle, index, sx, sy, tx, ty, rx, ry);
        // Five times the standard deviation of the noise in one coordinate.
        EXPECT_LT(std::hypot(rx, ry), 0.01);
        sumX += rx;
        sumY += ry;
        ++visited;
    }
    EXPECT_EQ(visited, 40);
    EXPECT_NEAR(sumX, 0, 1e-6);
    EXPECT_NEAR(sumY, 0, 1e-6);
}

TEST_F(Helmert, ExactPairsAtSurveyCoordinatesLeaveNoResiduals) {
    // Northings of millions of metres, a hundred metres apart: the fit must
    // not lose the millimetres to cancellation.
    const double scale = 1.0000123, angle = 0.01;
    const double a = scale * std::cos(angle), b = scale * std::sin(angle);
    std::mt19937 random(5);
    std::uniform_real_distribution<double> spread(-50, 50);
    std::vector<Pair> pairs;
    for (int i = 0; i < 20; ++i) {
        const double x = -71234.0 + spread(random), y = 7300000.0 + spread(random);
        pairs.push_back({x, y, 100 + a * x + b * y, 200 + a * y - b * x});
    }
    add(pairs);
    for (int i = 0; i < 20; ++i) {
        // Starts away from zero so that a call that wrote nothing would fail the check.
        double distance = 1;
        helmertCalcResidual(m_handle, i, distance);
        EXPECT_LT(distance, 1e-6) << i;
    }
    int count = 0;
    double fittedScale = 0, rotation = 0, change = 0;
    helmertGetAccumulators(m_handle, count, fittedScale, rotation, change);
    EXPECT_NEAR(fittedScale, scale, 1e-10);
    EXPECT_NEAR(rotation, angle, 1e-10);
}

TEST_F(Helmert, TwoPointsSolveButDoNotTransform) {
    add({{0, 0, 10, 20}, {1, 0, 11, 20}});
    // Two pairs fix the four unknowns exactly and leave nothing over to check them with.
    EXPECT_NEAR(params().a, 1, 1e-12);
    double X = 7, Y = 7;
    // Refusal is reported as 0 and leaves the outputs alone, whereas the refused residual call
    // below does overwrite rx and ry with zeros.
    EXPECT_EQ(helmertTransformPoint(m_handle, 5, 5, X, Y), 0);
    EXPECT_EQ(X, 7);
    double sx, sy, tx, ty, rx = 9, ry = 9;
    EXPECT_EQ(helmertCalcResidual(m_handle, 0, sx, sy, tx, ty, rx, ry), -1);
    EXPECT_EQ(rx, 0);
    EXPECT_EQ(ry, 0);
}

TEST_F(Helmert, FewerThanTwoPointsZeroEveryParameter) {
    add({{5, 5, 10, 20}});
    const Params p = params();
    EXPECT_EQ(p.a, 0);
    // Even the centre is zero, not the 5 of the single source point.
    EXPECT_EQ(p.scx, 0);
    EXPECT_EQ(p.tcy, 0);
}

TEST_F(Helmert, ResidualsOfExactAndDisturbedPairs) {
    add({{0, 0, 10, 20}, {1, 0, 11, 20}, {0, 1, 10, 21}});
    double distance = -1;
    for (int i = 0; i < 3; ++i) {
        helmertCalcResidual(m_handle, i, distance);
        EXPECT_NEAR(distance, 0, 1e-12);
    }
    // Index 2 is the last pair, so the disturbed one added next takes the same index. Its X is
    // 0.03 off, which the fit spreads over the three pairs.
    helmertRemoveCommonPoint(m_handle, 2, 1);
    add({{0, 1, 10.03, 21}});
    double sumX = 0, sumY = 0;
    bool someNonZero = false;
    for (int index = 0; index != -1;) {
        double sx, sy, tx, ty, rx, ry;
        index = helmertCalcResidual(m_handle, index, sx, sy, tx, ty, rx, ry);
        sumX += rx;
        sumY += ry;
        someNonZero = someNonZero || std::hypot(rx, ry) > 1e-4;
    }
    EXPECT_TRUE(someNonZero);
    EXPECT_NEAR(sumX, 0, 1e-12);
    EXPECT_NEAR(sumY, 0, 1e-12);
    // The last point keeps its own residual distance.
    helmertCalcResidual(m_handle, 2, distance);
    EXPECT_GT(distance, 1e-4);
    // Index 3 is past the end and sets the distance to 0, so a zero does not prove that the pair
    // exists.
    helmertCalcResidual(m_handle, 3, distance);
    EXPECT_EQ(distance, 0);
}

TEST_F(Helmert, RemovingAPairGivesBackTheEarlierSolution) {
    add({{0, 0, 10, 20}, {1, 0, 11.01, 20}, {0, 1, 10, 21.02}});
    const Params before = params();
    // A pair far from the pattern of the others, so that the fit visibly moves before the pair is
    // taken out.
    add({{3, 4, 99, -7}});
    EXPECT_NE(params().a, before.a);
    ASSERT_EQ(helmertRemoveCommonPoint(m_handle, 3, 1), 1);
    const Params after = params();
    EXPECT_NEAR(after.a, before.a, 1e-12);
    EXPECT_NEAR(after.b, before.b, 1e-12);
    EXPECT_NEAR(after.tcx, before.tcx, 1e-12);
    EXPECT_EQ(helmertGetPointCount(m_handle), 3);
    // The earlier removal left indices 0 to 2, so 3 is now out of range and is refused with 0.
    EXPECT_EQ(helmertRemoveCommonPoint(m_handle, 3, 1), 0);
    EXPECT_EQ(helmertRemoveCommonPoint(m_handle, -1, 1), 0);
}

// A pair leaves with the weight it came with, whatever weight the caller
// names: the solution cannot be left with sums of a pair no longer held.
TEST_F(Helmert, RemovingWithAnotherWeightStillTakesThePairOutWhole) {
    add({{0, 0, 10, 20}, {1, 0, 11.01, 20}, {0, 1, 10, 21.02}});
    const Params before = params();
    ASSERT_EQ(helmertAddCommonPoint(m_handle, 3, 4, 99, -7, 3), 1);
    // Taking out a weight of 1 would leave two thirds of this far-off pair in the fit.
    ASSERT_EQ(helmertRemoveCommonPoint(m_handle, 3, 1), 1);
    const Params after = params();
    EXPECT_NEAR(after.a, before.a, 1e-12);
    EXPECT_NEAR(after.b, before.b, 1e-12);
    EXPECT_NEAR(after.scx, before.scx, 1e-12);
    EXPECT_NEAR(after.tcy, before.tcy, 1e-12);
}

TEST_F(Helmert, WalkingTheCommonPoints) {
    add({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}});
    double sx = 0, sy = 0, tx = 0, ty = 0;
    EXPECT_EQ(helmertGetCommonPoint(m_handle, 0, sx, sy, tx, ty), 1);
    // -1 comes back for the last pair as well as for a bad index. The difference is that the last
    // pair fills the outputs, which the marker in sx shows below.
    EXPECT_EQ(helmertGetCommonPoint(m_handle, 2, sx, sy, tx, ty), -1);
    EXPECT_EQ(sx, 9);
    EXPECT_EQ(ty, 12);
    sx = -1;
    EXPECT_EQ(helmertGetCommonPoint(m_handle, 3, sx, sy, tx, ty), -1);
    EXPECT_EQ(sx, -1);
    EXPECT_EQ(helmertGetCommonPoint(m_handle, -1, sx, sy, tx, ty), -1);
    EXPECT_EQ(sx, -1);
}

TEST_F(Helmert, WeightsActAsRepeatedPairs) {
    void* repeated = nullptr;
    helmertInitTransform(&repeated);
    // The second and fourth pairs are slightly off on purpose: pairs that fitted exactly would
    // give one solution whatever their weights.
    const std::vector<Pair> pairs{{0, 0, 10, 20}, {1, 0, 11.05, 20}, {0, 1, 10, 21}, {2, 2, 12, 22.1}};
    for (size_t i = 0; i < pairs.size(); ++i) {
        const Pair& p = pairs[i];
        helmertAddCommonPoint(m_handle, p.x, p.y, p.X, p.Y, i == 1 ? 3 : 1);
        for (int k = 0; k < (i == 1 ? 3 : 1); ++k) {
            helmertAddCommonPoint(repeated, p.x, p.y, p.X, p.Y, 1);
        }
    }
    double r[6], w[6];
    helmertGetTransformParams(repeated, r[0], r[1], r[2], r[3], r[4], r[5]);
    helmertGetTransformParams(m_handle, w[0], w[1], w[2], w[3], w[4], w[5]);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(w[i], r[i], 1e-12) << i;
    }
    helmertFreeTransform(repeated);
}

TEST_F(Helmert, ScaleChangeInPercent) {
    add({{0, 0, 0, 0}, {1, 0, 1, 0}});
    int count = 0;
    double scale = 0, rotation = 0, change = 0;
    helmertGetAccumulators(m_handle, count, scale, rotation, change);
    EXPECT_EQ(change, 0);   // from no scale at all
    // The scale goes from 1 to about 1.15244, and growth counts as negative: -15.2443 percent, cut
    // down to -15.245.
    add({{0, 1, 0, 1.3}});  // the scale grows
    helmertGetAccumulators(m_handle, count, scale, rotation, change);
    EXPECT_LT(change, 0);
    // The tiny term in the divisor is lost when added to 1.0, so this is the plain percentage,
    // floored to three decimals.
    EXPECT_EQ(change, std::floor((1.0 - scale) * 100.0 / (1.0 + 1e-21) * 1000.0) / 1000.0);
}

// A fourth pair (10, 10) -> (10 + 10k, 10 + 10k) on an exact square of side 10
// makes the scale 1 + k/2, a change of -50k percent.
TEST_F(Helmert, ScaleChangeBelowAThousandthOfAPercentIsNone) {
    const struct {
        double k;
        double change;
    } cases[] = {
        {2e-12, 0},       // rounding, not a change
        {1e-5, 0},        // -0.0005 %
        {3e-5, -0.002},   // -0.0015 %: still cut down
        {-3e-5, 0.001},   // +0.0015 %
    };
    for (const auto& c : cases) {
        void* handle = nullptr;
        ASSERT_EQ(helmertInitTransform(&handle), 1);
        for (const Pair& p : std::vector<Pair>{{0, 0, 0, 0}, {10, 0, 10, 0}, {0, 10, 0, 10},
                                               {10, 10, 10 + 10 * c.k, 10 + 10 * c.k}})
            helmertAddCommonPoint(handle, p.x, p.y, p.X, p.Y, 1);
        int count = 0;
        double scale = 0, rotation = 0, change = 0;
        // The change compares the last two solutions, the exact three-corner fit and the one with
        // the fourth pair, although it is read just once.
        helmertGetAccumulators(handle, count, scale, rotation, change);
        EXPECT_NEAR(scale, 1 + c.k / 2, 1e-15) << c.k;
        EXPECT_NEAR(change, c.change, 1e-12) << c.k;
        helmertFreeTransform(handle);
    }
}

TEST(HelmertUser, GivenParametersTransformAtOnceUntilAPointIsAdded) {
    void* handle = nullptr;
    // The centres are (0, 0) and (100, 200) with a = 1 and b = 0, a pure shift, so (1, 2) gives
    // exactly (101, 202).
    ASSERT_EQ(helmertInitUserTransform(&handle, 0, 0, 100, 200, 1, 0), 1);
    double X = 0, Y = 0;
    ASSERT_EQ(helmertTransformPoint(handle, 1, 2, X, Y), 1);
    EXPECT_EQ(X, 101);
    EXPECT_EQ(Y, 202);
    helmertAddCommonPoint(handle, 0, 0, 5, 5, 1);
    // The added pair replaces the given parameters with a fit of its own, and one pair is too few
    // to transform.
    EXPECT_EQ(helmertTransformPoint(handle, 1, 2, X, Y), 0);
    double scx, scy, tcx, tcy, a, b;
    helmertGetTransformParams(handle, scx, scy, tcx, tcy, a, b);
    EXPECT_EQ(tcx, 0);  // solved from one point: all zero
    helmertFreeTransform(handle);
    // Freeing a null handle must be accepted.
    helmertFreeTransform(nullptr);
}

}  // namespace
