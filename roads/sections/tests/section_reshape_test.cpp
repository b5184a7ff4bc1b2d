// Absolute change and expand/shrink on the six-point section, by offsets and
// by point location codes, against sections worked by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/modal_answers.h"
#include "section_six_points.h"
#include "sections/section_reshape.h"

namespace {

// Checks the reshape calculations directly, with no pages, job settings or walk. Tables pair
// limits and a change, or a move, with the whole section expected from it; every case starts from
// the same six points, at offsets -10, -6, -3, 0, 4 and 9, and gets a fresh result. The other
// tests cover refusals, where the result must still hold the unchanged section, and the edges:
// limits touching an end, a range of no length, and a target on an end point or a vertical face.
struct ChangeCase {
    std::string name;
    // The run of points to change, given by two offsets or by two point codes; both ends belong to
    // the run.
    PointRunLimits limits;
    // The value, then true to add it or false to set it, then true for elevations or false for
    // offsets. The Constant job key keeps these two flags in the opposite order.
    AbsoluteChange change;
    // Rows of offset, elevation, number and code. Number and code travel with their point, so they
    // show which point ended up where after a reorder.
    std::vector<SixPoint> want;
};

}  // namespace

TEST(SectionReshape, AbsoluteChangeTable) {
    // The result is always put back in offset order. In the fourth case -3 and 0 lie within -3.5
    // to 0.5 and move by 5 to 2 and 5, so the second lands behind the point at 4. Points that end
    // on the same offset keep their former order, as the four at 2 do. In the fifth case codes -99
    // and -98 pick the first two points, though no row carries those codes. A run that holds no
    // point, as between 1 and 3, still succeeds and gives an unchanged copy.
    const std::vector<ChangeCase> cases{
        {"levels raised between offsets, ends included",
         runByOffsets(-6, 0),
         {0.5, true, true},
         {{-10, 98.0, 1, -104}, {-6, 100.0, 2, -101}, {-3, 100.5, 3, -100},
          {0, 100.7, 4, 0}, {4, 99.9, 5, 100}, {9, 98.5, 6, 104}}},
        {"levels set between codes",
         runByCodes(-100, 100),
         {101.25, false, true},
         {{-10, 98.0, 1, -104}, {-6, 99.5, 2, -101}, {-3, 101.25, 3, -100},
          {0, 101.25, 4, 0}, {4, 101.25, 5, 100}, {9, 98.5, 6, 104}}},
        {"offsets set to one value keep the point order",
         runByCodes(-101, 100),
         {2.0, false, false},
         {{-10, 98.0, 1, -104}, {2, 99.5, 2, -101}, {2, 100.0, 3, -100},
          {2, 100.2, 4, 0}, {2, 99.9, 5, 100}, {9, 98.5, 6, 104}}},
        {"offsets pushed past a neighbour come back in order",
         runByOffsets(-3.5, 0.5),
         {5.0, true, false},
         {{-10, 98.0, 1, -104}, {-6, 99.5, 2, -101}, {2, 100.0, 3, -100},
          {4, 99.9, 5, 100}, {5, 100.2, 4, 0}, {9, 98.5, 6, 104}}},
        {"offsets set beyond the section's end by codes",
         runByCodes(-99, -98),
         {12.0, false, false},
         {{-3, 100.0, 3, -100}, {0, 100.2, 4, 0}, {4, 99.9, 5, 100},
          {9, 98.5, 6, 104}, {12, 98.0, 1, -104}, {12, 99.5, 2, -101}}},
        {"limits between two points change nothing",
         runByOffsets(1, 3),
         {7.0, true, true},
         {{-10, 98.0, 1, -104}, {-6, 99.5, 2, -101}, {-3, 100.0, 3, -100},
          {0, 100.2, 4, 0}, {4, 99.9, 5, 100}, {9, 98.5, 6, 104}}},
    };
    // All cases read this one section, so a call that altered its input would upset the rows after
    // it.
    const auto process = makeSection(sixPointRows());
    for (const ChangeCase& c : cases) {
        XSECTION result{};
        ASSERT_TRUE(AbsoluteChangeSection(*process, c.limits, c.change, result)) << c.name;
        // 120 is the chainage makeSection gives when none is passed; the result has to take it
        // over from the process section.
        EXPECT_EQ(result.chainage, 120) << c.name;
        expectSection(result, c.want, c.name);
    }
}

TEST(SectionReshape, AbsoluteChangeRefusesLimitsThatDoNotFit) {
    // Offsets must increase and must overlap the section from -10 to 9, so 9.5 and -10.5 lie just
    // off either end. By codes each limit has to find its point: 104 is there, but 103 is not.
    const std::vector<std::pair<std::string, PointRunLimits>> cases{
        {"left code after right code", runByCodes(100, -101)},
        {"code selecting no point", runByCodes(103, 104)},
        {"left offset equal to right", runByOffsets(2, 2)},
        {"left offset right of right", runByOffsets(3, -3)},
        {"both offsets right of the section", runByOffsets(9.5, 20)},
        {"both offsets left of the section", runByOffsets(-30, -10.5)},
    };
    const auto process = makeSection(sixPointRows());
    for (const auto& [name, limits] : cases) {
        XSECTION result{};
        EXPECT_FALSE(AbsoluteChangeSection(*process, limits, {1.0, true, true}, result)) << name;
        // A refusal still fills the result with the process section as it was, so a caller has to
        // go by the return value and not by an empty result.
        expectSection(result, sixPointRows(), name);
    }
}

TEST(SectionReshape, OffsetLimitsTouchingTheSectionEndsFit) {
    const auto process = makeSection(sixPointRows());
    XSECTION result{};
    // Only the last point at 9 lies within 9 to 15, and 98.5 + 1 gives 99.5. The second call
    // likewise takes just the first point, 98.0 + 1.
    ASSERT_TRUE(AbsoluteChangeSection(*process, runByOffsets(9, 15), {1.0, true, true}, result));
    EXPECT_DOUBLE_EQ(result.points[5].elevation, 99.5);
    ASSERT_TRUE(AbsoluteChangeSection(*process, runByOffsets(-20, -10), {1.0, true, true}, result));
    EXPECT_DOUBLE_EQ(result.points[0].elevation, 99.0);
}

TEST(SectionReshape, RangeValueRunsFromStartToStop) {
    EXPECT_NEAR(SectionRangeValue(2, 4, 100, 100, 300), 2, 1e-12);
    EXPECT_NEAR(SectionRangeValue(2, 4, 300, 100, 300), 4, 1e-12);
    EXPECT_NEAR(SectionRangeValue(2, 4, 200, 100, 300), 3, 1e-12);
    // The arguments are start value, end value, chainage, range start and range stop: -1 + 2 *
    // (150 - 100) / (200 - 100) = 0.
    EXPECT_NEAR(SectionRangeValue(-1, 1, 150, 100, 200), 0, 1e-12);
    // A range of one chainage divides by no zero.
    EXPECT_NEAR(SectionRangeValue(2, 4, 100, 100, 100), 2, 1e-12);
}

namespace {

struct MoveCase {
    std::string name;
    ExpandShrink move;
    std::vector<SixPoint> want;
};

// A positive amount moves the chosen side away from the target and a negative one draws it in.
// Left out, the radius arguments mean that every point of that side moves.
ExpandShrink moveOf(double target, double amount, bool left, bool grade, bool radius = false, double r = 0) {
    return {target, amount, left, grade, radius, r};
}

}  // namespace

// The left side is every point up to and including the target, the right side those beyond it. The
// last point is the exception: with the target on it, it moves with the right side, which would
// otherwise be empty. On grade, the levels change by the shift times the grade of the segment
// holding the target.
TEST(SectionReshape, ExpandShrinkTable) {
    const double s = 0.2 / 3;  // the grade of the segment from -3 to 0
    // Target -1.5 lies between -3 and 0, where the grade is s. Moving the left side out by 2
    // lowers it by 2s, about 0.133; moving the right side out by 1.5 raises it by 1.5s = 0.1. With
    // target 0.5 and radius 4 the reach ends at 4.5, so the point at 4 moves and the one at 9
    // stays. A shrink of -5 takes 0 to -5, behind the point at -3, and the points are sorted
    // again.
    const std::vector<MoveCase> cases{
        {"right side out, level",
         moveOf(-1.5, 2, false, false),
         {{-10, 98.0, 1, -104}, {-6, 99.5, 2, -101}, {-3, 100.0, 3, -100},
          {2, 100.2, 4, 0}, {6, 99.9, 5, 100}, {11, 98.5, 6, 104}}},
        {"left side out on grade",
         moveOf(-1.5, 2, true, true),
         {{-12, 98.0 - 2 * s, 1, -104}, {-8, 99.5 - 2 * s, 2, -101}, {-5, 100.0 - 2 * s, 3, -100},
          {0, 100.2, 4, 0}, {4, 99.9, 5, 100}, {9, 98.5, 6, 104}}},
        {"right side out on grade",
         moveOf(-1.5, 1.5, false, true),
         {{-10, 98.0, 1, -104}, {-6, 99.5, 2, -101}, {-3, 100.0, 3, -100},
          {1.5, 100.2 + 1.5 * s, 4, 0}, {5.5, 99.9 + 1.5 * s, 5, 100}, {10.5, 98.5 + 1.5 * s, 6, 104}}},
        {"a target on a point moves it with the left side",
         moveOf(-3, 1, true, false),
         {{-11, 98.0, 1, -104}, {-7, 99.5, 2, -101}, {-4, 100.0, 3, -100},
          {0, 100.2, 4, 0}, {4, 99.9, 5, 100}, {9, 98.5, 6, 104}}},
        {"a target on a point leaves it on the right",
         moveOf(-3, 1, false, false),
         {{-10, 98.0, 1, -104}, {-6, 99.5, 2, -101}, {-3, 100.0, 3, -100},
          {1, 100.2, 4, 0}, {5, 99.9, 5, 100}, {10, 98.5, 6, 104}}},
        {"a target on the last point moves it alone on the right",
         moveOf(9, 1, false, false),
         {{-10, 98.0, 1, -104}, {-6, 99.5, 2, -101}, {-3, 100.0, 3, -100},
          {0, 100.2, 4, 0}, {4, 99.9, 5, 100}, {10, 98.5, 6, 104}}},
        {"a target on the last point leaves it on the left",
         moveOf(9, 1, true, false),
         {{-11, 98.0, 1, -104}, {-7, 99.5, 2, -101}, {-4, 100.0, 3, -100},
          {-1, 100.2, 4, 0}, {3, 99.9, 5, 100}, {9, 98.5, 6, 104}}},
        {"a radius keeps the far points",
         moveOf(0.5, 1, false, false, true, 4),
         {{-10, 98.0, 1, -104}, {-6, 99.5, 2, -101}, {-3, 100.0, 3, -100},
          {0, 100.2, 4, 0}, {5, 99.9, 5, 100}, {9, 98.5, 6, 104}}},
        {"a point moved past an unmoved one comes back in order",
         moveOf(0.5, 6, false, false, true, 4),
         {{-10, 98.0, 1, -104}, {-6, 99.5, 2, -101}, {-3, 100.0, 3, -100},
          {0, 100.2, 4, 0}, {9, 98.5, 6, 104}, {10, 99.9, 5, 100}}},
        {"a radius given negative counts as its size",
         moveOf(0.5, 1, false, false, true, -4),
         {{-10, 98.0, 1, -104}, {-6, 99.5, 2, -101}, {-3, 100.0, 3, -100},
          {0, 100.2, 4, 0}, {5, 99.9, 5, 100}, {9, 98.5, 6, 104}}},
        {"radius 0 moves only the point at the target",
         moveOf(4, 1, true, false, true, 0),
         {{-10, 98.0, 1, -104}, {-6, 99.5, 2, -101}, {-3, 100.0, 3, -100},
          {0, 100.2, 4, 0}, {3, 99.9, 5, 100}, {9, 98.5, 6, 104}}},
        {"a shrink past the target comes back in order",
         moveOf(-1.5, -5, false, false),
         {{-10, 98.0, 1, -104}, {-6, 99.5, 2, -101}, {-5, 100.2, 4, 0},
          {-3, 100.0, 3, -100}, {-1, 99.9, 5, 100}, {4, 98.5, 6, 104}}},
        {"a shrink on the left on grade",
         moveOf(-1.5, -1, true, true),
         {{-9, 98.0 + s, 1, -104}, {-5, 99.5 + s, 2, -101}, {-2, 100.0 + s, 3, -100},
          {0, 100.2, 4, 0}, {4, 99.9, 5, 100}, {9, 98.5, 6, 104}}},
    };
    const auto process = makeSection(sixPointRows());
    for (const MoveCase& c : cases) {
        XSECTION result{};
        ASSERT_TRUE(ExpandShrinkSection(*process, c.move, result)) << c.name;
        EXPECT_EQ(result.chainage, 120) << c.name;
        // The levels on grade carry the recurring fraction s, hence a tolerance instead of an
        // exact match.
        expectSection(result, c.want, c.name, 1e-9);
    }
}

TEST(SectionReshape, ExpandShrinkRefusesATargetOffTheSection) {
    const auto process = makeSection(sixPointRows());
    for (const double target : {-10.5, 9.5, -100.0}) {
        XSECTION result{};
        EXPECT_FALSE(ExpandShrinkSection(*process, moveOf(target, 1, true, false), result)) << target;
        expectSection(result, sixPointRows(), "unchanged");
    }
    // One point makes no segment, so even a level move with the target right on it is refused.
    const auto one = makeSection({{0, 100, 1, 0}});
    XSECTION result{};
    EXPECT_FALSE(ExpandShrinkSection(*one, moveOf(0, 1, true, false), result));
    EXPECT_EQ(result.count, 1);
}

TEST(SectionReshape, ATargetOnAClosingVerticalFaceTakesTheGradeReachingIt) {
    // The section ends in a face down from (5, 100) to (5, 99); the target on
    // it moves along the grade -0.1 of the segment before, where the face's
    // own grade sent the levels off by some 1e21.
    const auto process = makeSection({{-5, 100, 1, 0}, {0, 100.5, 2, 0}, {5, 100, 3, 0}, {5, 99, 4, 0}});
    XSECTION result{};
    // Only the last of the two points at 5 moves to the right: 99 + 1 * -0.1 = 98.9. In the next
    // call the other three move left by 1 and rise by 0.1, while the last one stays.
    ASSERT_TRUE(ExpandShrinkSection(*process, moveOf(5, 1, false, true), result));
    expectSection(result, {{-5, 100, 1, 0}, {0, 100.5, 2, 0}, {5, 100, 3, 0}, {6, 98.9, 4, 0}}, "right", 1e-9);
    ASSERT_TRUE(ExpandShrinkSection(*process, moveOf(5, 1, true, true), result));
    expectSection(result, {{-6, 100.1, 1, 0}, {-1, 100.6, 2, 0}, {4, 100.1, 3, 0}, {5, 99, 4, 0}}, "left", 1e-9);
    // A section that is one face only moves level.
    const auto face = makeSection({{5, 100, 1, 0}, {5, 99, 2, 0}});
    ASSERT_TRUE(ExpandShrinkSection(*face, moveOf(5, 1, false, true), result));
    expectSection(result, {{5, 100, 1, 0}, {6, 99, 2, 0}}, "face", 1e-9);
}

TEST(SectionReshape, TheFirstOffsetIsInsideTheSection) {
    const auto process = makeSection(sixPointRows());
    XSECTION result{};
    // With the target on the first point the left side is that point alone: -10 goes to -12 and
    // the neighbour at -6 stays.
    ASSERT_TRUE(ExpandShrinkSection(*process, moveOf(-10, 2, true, false), result));
    EXPECT_DOUBLE_EQ(result.points[0].offset, -12);
    EXPECT_DOUBLE_EQ(result.points[1].offset, -6);
}
