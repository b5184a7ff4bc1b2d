/*
 * Checks the point and vector functions case by case: comparison, copying, arithmetic, length,
 * angle, projection and direction. Many cases sit just inside or just outside a tolerance, so they
 * fix the range in which each cut-off may lie. Others pass the same object as operand and result,
 * which the functions must allow. Exact comparisons are used where a value must stay untouched or
 * come out without rounding error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "cad/base/cad_vector.h"

namespace {

// Allows a few units in the last place, so an expected 0 is in effect an exact 0 and a leftover of
// 1e-13 fails.
void ExpectVector(const CadVector& v, double x, double y, const std::string& what) {
    EXPECT_DOUBLE_EQ(v.x, x) << what;
    EXPECT_DOUBLE_EQ(v.y, y) << what;
}

// The cases put the absolute part between 1e-13 and 2e-12. At 1e6 a gap of 5e-7 passes and 2e-6
// does not, so the relative part lies between 5e-13 and 2e-12 of the value. The negative case
// requires the magnitude to be used, as a signed value would shrink the tolerance.
TEST(CadVector, PointsCountEqualWithinATolerancePartlyAbsolutePartlyRelativeToTheSecond) {
    struct Case {
        CadVector a, b;
        int equal;
        const char* what;
    };
    const Case cases[] = {
        {{1e-13, 0}, {0, 0}, 1, "below the absolute part"},
        {{2e-12, 0}, {0, 0}, 0, "beyond the absolute part"},
        {{0, -1e-13}, {0, 0}, 1, "second coordinate below the absolute part"},
        {{1e6 + 5e-7, 3}, {1e6, 3}, 1, "within the relative part of a large value"},
        {{1e6 + 2e-6, 3}, {1e6, 3}, 0, "beyond the relative part of a large value"},
        {{-1e6, 3}, {-1e6 - 5e-7, 3}, 1, "relative part of a negative value"},
        {{1, 2}, {1, 2.001}, 0, "second coordinate differs"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cadPointsEqual(c.a, c.b), c.equal) << c.what;
        // The two opposites must return exactly 0 or 1, not just some non-zero value.
        EXPECT_EQ(cadPointsDiffer(c.a, c.b), 1 - c.equal) << c.what;
        EXPECT_EQ(cadPointsNotEqual(c.a, c.b), 1 - c.equal) << c.what;
    }
}

TEST(CadVector, SettersAndCopiesWriteTheTargetAndReturnIt) {
    CadVector v{5, 6};
    // Comparing addresses proves that the target itself is returned and not a copy.
    EXPECT_EQ(&cadPointClear(v), &v);
    ExpectVector(v, 0, 0, "clear");
    v = {5, 6};
    EXPECT_EQ(&cadPointZero(v), &v);
    ExpectVector(v, 0, 0, "zero");
    EXPECT_EQ(&cadPointMake(v, 1, 2), &v);
    ExpectVector(v, 1, 2, "make");
    EXPECT_EQ(&cadPointInit(v, 3, 4), &v);
    ExpectVector(v, 3, 4, "init");
    cadPointSetXY(v, -1, -2);
    ExpectVector(v, -1, -2, "set");

    const CadVector source{7, 8};
    CadVector target;
    EXPECT_EQ(&cadPointAssign(target, source), &target);
    ExpectVector(target, 7, 8, "assign");
    // Cleared before each copy, so a function that writes nothing cannot pass on the previous
    // result.
    target = {};
    EXPECT_EQ(&cadPointCopy(target, source), &target);
    ExpectVector(target, 7, 8, "copy");
    target = {};
    EXPECT_EQ(&cadPointAssignValues(target, source), &target);
    ExpectVector(target, 7, 8, "assign values");
    target = {};
    cadPointCopyTo(target, source);
    ExpectVector(target, 7, 8, "copy to");
    target = {};
    cadPointAssignChecked(target, source);
    ExpectVector(target, 7, 8, "checked");
    cadPointAssignChecked(target, target);
    ExpectVector(target, 7, 8, "checked onto itself");
}

TEST(CadVector, AssignIfDifferentLeavesATargetEqualWithinTheTolerance) {
    CadVector target{1, 2};
    // 1 + 1e-13 is a different double from 1, so the exact check that follows would notice a copy.
    cadPointAssignIfDifferent(target, CadVector{1 + 1e-13, 2});
    EXPECT_EQ(target.x, 1.0) << "equal within the tolerance: not copied";
    cadPointAssignIfDifferent(target, CadVector{1.5, 2});
    EXPECT_EQ(target.x, 1.5);
    cadPointAssignIfDifferent(target, target);
    EXPECT_EQ(target.x, 1.5);
}

// The vector a carries its value from step to step, so moving or adding a step changes the later
// expectations.
TEST(CadVector, SumsDifferencesAndScalesMayWriteOverAnOperand) {
    CadVector a{1, 2};
    const CadVector b{10, 20};
    CadVector out;
    EXPECT_EQ(&cadVectorAdd(out, a, b), &out);
    ExpectVector(out, 11, 22, "add");
    EXPECT_EQ(&cadVectorSub(out, a, b), &out);
    ExpectVector(out, -9, -18, "sub");
    // The second operand is also the result: (10, 20) - (1, 2) leaves (9, 18) in a.
    cadVectorSub(a, b, a);
    ExpectVector(a, 9, 18, "sub into the second operand");
    cadVectorAdd(a, a, a);
    ExpectVector(a, 18, 36, "add onto itself");
    cadVectorAddTo(a, b);
    ExpectVector(a, 28, 56, "add to");
    EXPECT_EQ(&cadVectorScale(a, 0.5), &a);
    ExpectVector(a, 14, 28, "scale in place");
    EXPECT_EQ(&cadVectorScale(out, a, -2), &out);
    ExpectVector(out, -28, -56, "scale into out");
    ExpectVector(a, 14, 28, "scale into out leaves the source");
}

TEST(CadVector, LengthDotAndCross) {
    EXPECT_DOUBLE_EQ(cadVectorLength({3, -4}), 5);
    EXPECT_DOUBLE_EQ(cadVectorLength({0, 0}), 0);
    // The squares would be near 1e401, beyond the range of a double, so the length cannot come
    // from a plain root of their sum.
    EXPECT_DOUBLE_EQ(cadVectorLength({3e200, 4e200}), 5e200) << "no overflow of the squares";
    EXPECT_DOUBLE_EQ(cadVectorDot({1, 2}, {3, -4}), -5);
    // The sign is the reverse of the usual x1 * y2 - y1 * x2: a turn counter-clockwise from the
    // first vector to the second is negative.
    EXPECT_EQ(cadVectorCross({1, 0}, {0, 1}), -1) << "b counter-clockwise of a";
    EXPECT_EQ(cadVectorCross({0, 1}, {1, 0}), 1) << "b clockwise of a";
    EXPECT_EQ(cadVectorCross({2, 4}, {-1, -2}), 0) << "parallel";
}

// The comparison is exact, which depends on dividing by the length: 3 / 5 gives the double 0.6,
// while 3 * (1 / 5) ends one unit higher. A length of 1 + 1e-12 counts as 1 and must not be
// rescaled, and the cut-off for tiny vectors lies between 1e-13 and 2e-12.
TEST(CadVector, NormaliseScalesToUnitLengthKeepsUnitVectorsAndClearsTinyOnes) {
    struct Case {
        CadVector v;
        CadVector expected;
        const char* what;
    };
    const Case cases[] = {
        {{3, 4}, {0.6, 0.8}, "scaled"},
        {{-5, 0}, {-1, 0}, "negative"},
        {{2e-12, 0}, {1, 0}, "just above the cut-off"},
        {{1e-13, 0}, {0, 0}, "too short"},
        {{0, 0}, {0, 0}, "no length"},
        {{1 + 1e-12, 0}, {1 + 1e-12, 0}, "already of unit length within the tolerance: unchanged"},
    };
    for (const Case& c : cases) {
        CadVector v = c.v;
        cadVectorNormalise(v);
        EXPECT_EQ(v.x, c.expected.x) << c.what;
        EXPECT_EQ(v.y, c.expected.y) << c.what;
    }
}

// Scaling (6, 8) to 10 + 1e-12 would move x by 6e-13, far more than the comparison allows, so that
// case proves the vector is left alone. The last one has a length of about 1.4e-13 and is cleared
// although a length of 5 is asked for.
TEST(CadVector, SetLengthScalesKeepsAnEqualLengthAndClearsTinyVectors) {
    struct Case {
        CadVector v;
        double length;
        CadVector expected;
        const char* what;
    };
    const Case cases[] = {
        {{3, 4}, 10, {6, 8}, "longer"},
        {{3, 4}, -5, {-3, -4}, "negative length reverses"},
        {{3, 4}, 0, {0, 0}, "to no length"},
        {{6, 8}, 10 + 1e-12, {6, 8}, "equal within the tolerance: unchanged"},
        {{1e-13, 1e-13}, 5, {0, 0}, "too short to give a direction"},
    };
    for (const Case& c : cases) {
        CadVector v = c.v;
        cadVectorSetLength(v, c.length);
        EXPECT_DOUBLE_EQ(v.x, c.expected.x) << c.what;
        EXPECT_DOUBLE_EQ(v.y, c.expected.y) << c.what;
    }
}

// Angles run from 0 to pi without a sign, and a vector of no length gives 0.
TEST(CadVector, AngleIsExactAtParallelAndOppositeAndAcosBetween) {
    struct Case {
        CadVector a, b;
        double angle;
        const char* what;
    };
    const double pi = std::numbers::pi;
    const Case cases[] = {
        {{1, 0}, {5, 0}, 0, "same way"},
        {{1, 0}, {-2, 0}, pi, "opposite"},
        {{1, 0}, {0, 3}, pi / 2, "right angle"},
        {{1, 0}, {0, -3}, pi / 2, "never signed"},
        {{1, 1}, {1, 0}, pi / 4, "half a right angle"},
        {{-1, 1}, {1, 0}, 3 * pi / 4, "obtuse"},
        {{0, 0}, {1, 0}, 0, "no length"},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(cadVectorAngle(c.a, c.b), c.angle) << c.what;
    // Rounding can leave the cosine of parallel vectors one step below 1, and acos then returns
    // about 1e-8. The exact checks therefore require parallel and opposite vectors to be
    // recognised separately.
    EXPECT_EQ(cadVectorAngle({1, 0}, {-2, 0}), pi);
    EXPECT_EQ(cadVectorAngle({3, 3}, {7, 7}), 0.0) << "parallel off the axes, where acos would not give 0";
    EXPECT_EQ(cadVectorAngle({3, 3}, {-7, -7}), pi);
}

// The direction comes before the vector to be projected, and its length does not matter: for (1,
// 1) and (3, 4) the dot product 7 over the squared length 2 gives 3.5 times (1, 1).
TEST(CadVector, ProjectionOntoADirection) {
    struct Case {
        CadVector a, s;
        CadVector expected;
        const char* what;
    };
    const Case cases[] = {
        {{2, 0}, {3, 4}, {3, 0}, "onto the first axis"},
        {{1, 1}, {3, 4}, {3.5, 3.5}, "onto a diagonal"},
        {{-1, 0}, {3, 4}, {3, 0}, "the direction's sense does not matter"},
        {{0, 5}, {3, 0}, {0, 0}, "at right angles"},
        {{2, 0}, {1e-13, 0}, {0, 0}, "s of no length"},
        {{0, 0}, {3, 4}, {0, 0}, "onto no direction"},
    };
    for (const Case& c : cases) {
        // Starting at 99 shows up a call that returns without writing, above all in the cases that
        // expect zero.
        CadVector out{99, 99};
        cadVectorProject(out, c.a, c.s);
        EXPECT_DOUBLE_EQ(out.x, c.expected.x) << c.what;
        EXPECT_DOUBLE_EQ(out.y, c.expected.y) << c.what;
    }
    CadVector s{3, 4};
    // The factor must be complete before s is written: with x already 3.5, a second dot product
    // would be 7.5 and y would come out as 3.75.
    cadVectorProject(s, CadVector{1, 1}, s);
    ExpectVector(s, 3.5, 3.5, "into s itself");
}

// Both vectors are compared at unit length, so (3, 4) and (0.3, 0.4) match. A sideways part of
// 1e-6 must already count as different, and a vector of no length matches no direction, even with
// eitherWay set.
TEST(CadVector, SameDirectionComparesUnitVectorsAndOptionallyEitherWay) {
    struct Case {
        CadVector a, b;
        int eitherWay;
        int expected;
        const char* what;
    };
    const Case cases[] = {
        {{1, 0}, {5, 0}, 0, 1, "same way, other length"},
        {{3, 4}, {0.3, 0.4}, 0, 1, "same way off the axes"},
        {{1, 0}, {-5, 0}, 0, 0, "opposite"},
        {{1, 0}, {-5, 0}, 1, 1, "opposite, either way"},
        {{3, 4}, {-6, -8}, 1, 1, "opposite off the axes, either way"},
        {{1, 0}, {0, 1}, 1, 0, "at right angles"},
        {{1, 0}, {1, 1e-6}, 0, 0, "a millionth apart"},
        {{0, 0}, {1, 0}, 1, 0, "no length against a direction"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cadVectorSameDirection(c.a, c.b, c.eitherWay), c.expected) << c.what;
}

}  // namespace
