/*
 * Runs roadCalcPricks, roadAddCompulsory and roadSnapOffEle on small cross-sections whose answers
 * can be worked by hand. A batter record, an optional template or template list, a ground and a
 * design go in, and the changed design comes back in place, with the two outer ends returned
 * separately. Most situations are rows of one table run by a single loop; limits, template lists,
 * compulsory points, snapping and full sections have tests of their own. The message records are
 * shared between tests, so a test that checks them clears them first. Offsets are negative to the
 * left of the centre line, and points run from left to right unless a pinned end says otherwise.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/modal_answers.h"
#include "template_sections_fixture.h"

namespace {

// Tight enough that the 0.00005 by which added components are set further out must appear in the
// expected offsets: -7 would not pass for -7.00005.
constexpr double kApplyTolerance = 1e-9;

// The level is 100 + offset / 10 throughout, so a road at level 100 is in fill on the left and in
// cut on the right.
const XSECTION kRisingGround = tplSection({{-50, 95}, {-20, 98}, {0, 100}, {20, 102}, {50, 105}});
// Codes -100 and 100 mark the left and right shoulders. The points at -10 and 10 lie beyond them,
// so a fresh section must lose both before anything is added.
const XSECTION kFreshDesign =
    tplSection({{-10, 100.3}, {-5, 100, -100}, {0, 100.1}, {5, 100, 100}, {10, 100.3}});
// The same road already trimmed to its shoulders, for the cases that take the section as it is.
const XSECTION kRoadSurface = tplSection({{-5, 100, -100}, {0, 100.1}, {5, 100, 100}});

// Level ground makes the height at the road edge the same wherever it is taken, so a case can
// choose an addition band exactly: level 99.5 under a road at 100 gives 0.5.
XSECTION tplFlatGround(double level) {
    return tplSection({{-50, level}, {50, level}});
}

// One row of the table. The inputs are kept as values and copied before each run, because the call
// writes to them.
struct ApplyCase {
    const char* name;
    XAREA area;
    std::function<void(TEMPLATE&)> make;  // null: no template
    XSECTION ground;
    XSECTION design;
    int result;
    std::vector<tSectionPoint> expected;          // the design afterwards, when it succeeds
    std::vector<tSectionPoint> groundAfter = {};  // empty: the ground is not checked
};

// The slopes are left fill 2, left cut 1, right fill 2 and right cut 1, as run per unit of height.
// Setting applyTemplate makes a template compulsory: with a null one the call returns 0.
XAREA tplApplying(std::uint32_t mode, bool left, bool right) {
    XAREA area = tplBattersOnly(2, 1, 2, 1);
    area.applyTemplate = 1;
    area.mode = mode;
    area.leftBatter = left;
    area.rightBatter = right;
    return area;
}

// Fill and cut get the same limit, so the case holds whichever way the batter turns. A negative
// limit counts from the shoulder: -3 with the shoulder at -5 asks for at least -8, and moves a
// daylight point from -5.2 to there. A positive limit counts from the centre line, so 4 on the
// right leaves a point at 5.2 alone.
XAREA tplWithLimits(XAREA area, double left, double right) {
    area.leftFillLimit = area.leftCutLimit = left;
    area.rightFillLimit = area.rightCutLimit = right;
    return area;
}

// Exactly one batter is on, so the other side of the design must come back with no daylight point.
XAREA tplOneSide(XAREA area, bool left) {
    area.leftBatter = left;
    area.rightBatter = !left;
    return area;
}

// Leaves the template empty but present. That differs from a null make, which passes no template
// at all and would be refused by a record that applies one.
void tplNoComponents(TEMPLATE&) {}

// The offsets become the widths of a search window, -5 to -8 on the left and 5 to 7 on the right
// of the usual road. The testing point goes where ground and road edge differ most. With ground
// differing by 1 at -7, -6 and -5.5, the innermost, -5.5, wins; on the right the larger difference
// at 9 is outside, so the window's edge at 7 is used.
void tplFloating(TEMPLATE& t) {
    t.floatingTest = 1;
    t.leftTestOffset = 3;
    t.rightTestOffset = 2;
}

// Left fill additions: a point, a drain for heights below 0.5, a berm for 0.5
// to 2 with a maximum limit of 9.
void tplLeftFillBands(TEMPLATE& t) {
    // Over ground at 99.6 the height is 0.4, so the first point and the drain are both placed:
    // -6.00005 at 100, then -6.50005 at 99.8, and slope 3 over the remaining 0.2 ends at -7.10005.
    // At exactly 0.5 the berm is taken instead, without the earlier point: slope 6 from -7.00005
    // would reach -10.00005, and the maximum limit holds it at -9.
    tplSetAdditions(t, kLeftFillRange,
                    {{1, 0, 0, 0, 0, 0, 7, 0}, {0.5, -0.2, 3, 0, 0.5, 0, 8, 0}, {2, 0, 6, 0.5, 2, 9, 9, 1}});
}

// Rows with result 0 leave their expected points empty, since the design is not compared after a
// failure. A slope ratio of 500 is taken as horizontal, which is how the rows without a daylight
// point are made: a level batter at 100 passes over ground that peaks at 99. A ratio of 0 still
// moves out slightly, 0.00000174533 over a fall of 0.1.
std::vector<ApplyCase> tplApplyCases() {
    // In the first row a testing offset of 0 acts as 0.01, giving points at -5.01 and 5.01. On the
    // left a 1 in 2 fill falls 0.62625 over 1.2525 and meets the ground at -6.2625. On the right a
    // 1 in 1 cut meets ground rising 1 in 10 where x - 5.01 = x / 10, so x = 5.01 / 0.9.
    return {
        {"fill on the left, cut on the right, testing offsets 0 a hundredth beyond",
         tplApplying(kFreshSection, 1, 1),
         tplNoComponents,
         kRisingGround,
         kFreshDesign,
         1,
         {{-6.2625, 99.37375},
          {-5.01, 100, -100},
          {-5, 100, -100},
          {0, 100.1},
          {5, 100, 100},
          {5.01, 100, 100},
          {5.01 / 0.9, 100 + 5.01 / 9}}},
        {"a fresh section without a left shoulder fails",
         tplApplying(kFreshSection, 1, 1),
         tplNoComponents,
         kRisingGround,
         tplSection({{-5, 100}, {0, 100.1}, {5, 100, 100}}),
         0,
         {}},
        {"a fresh section without a right shoulder fails",
         tplApplying(kFreshSection, 1, 1),
         tplNoComponents,
         kRisingGround,
         tplSection({{-5, 100, -100}, {0, 100.1}, {5, 100}}),
         0,
         {}},
        {"the first back of kerb trims before the shoulder",
         tplApplying(kFreshSection, 0, 0),
         [](TEMPLATE& t) { t.rightTestOffset = 2; },
         kRisingGround,
         tplSection(
             {{-10, 100.3}, {-6, 100, -100}, {0, 100.1}, {4, 100.05, 103}, {5, 100, 100}, {10, 100.3}}),
         1,
         {{-6.01, 100, -100}, {-6, 100, -100}, {0, 100.1}, {4, 100.05, 103}, {6, 100.05, 103}}},
        {"without a back of kerb the last shoulder trims",
         tplApplying(kFreshSection, 0, 0),
         tplNoComponents,
         kRisingGround,
         tplSection({{-5, 100, -100}, {0, 100.1}, {3, 100, 100}, {5, 99.9, 100}, {10, 100.3}}),
         1,
         {{-5.01, 100, -100}, {-5, 100, -100}, {0, 100.1}, {3, 100, 100}, {5, 99.9, 100}, {5.01, 99.9, 100}}},
        {"hinges both on the centre line trim to two points before the first beyond it",
         tplApplying(kFreshSection, 0, 0),
         tplNoComponents,
         kRisingGround,
         tplSection({{-2, 100}, {-1, 100}, {0, 100, -100}, {0, 100, 100}, {3, 99.7}, {4, 99.6}}),
         1,
         {{-0.01, 100, -100}, {0, 100, -100}, {0, 100, 100}, {3, 99.7}, {3.01, 99.7}}},
        {"hinges both on the centre line with nothing beyond it fail",
         tplApplying(kFreshSection, 0, 0),
         tplNoComponents,
         kRisingGround,
         tplSection({{-1, 100}, {0, 100, -100}, {0, 100, 100}}),
         0,
         {}},
        {"a floating test takes the innermost of equal differences, or the window's edge for a farther "
         "outside",
         tplApplying(kSectionAsIs, 0, 0),
         tplFloating,
         tplSection(
             {{-20, 99.5}, {-7, 99}, {-6, 101}, {-5.5, 99}, {0, 100}, {6, 100.2}, {9, 102}, {20, 100}}),
         kRoadSurface,
         1,
         {{-5.5, 100, -100}, {-5, 100, -100}, {0, 100.1}, {5, 100, 100}, {7, 100, 100}}},
        {"a floating test takes the outer point's own offset when the ground inside differs most",
         tplApplying(kSectionAsIs, 0, 0),
         tplFloating,
         tplSection({{-20, 99.9}, {-6, 99.8}, {-4, 96}, {20, 100}}),
         kRoadSurface,
         1,
         {{-5, 100, -100}, {-5, 100, -100}, {0, 100.1}, {5, 100, 100}, {5, 100, 100}}},
        {"a height at a band's maximum takes the next band, its maximum limit holding the daylight point",
         tplApplying(kSectionAsIs, 1, 0),
         tplLeftFillBands,
         tplFlatGround(99.5),
         kRoadSurface,
         1,
         {{-9, 99.5}, {-7.00005, 100}, {-5, 100, -100}, {0, 100.1}, {5, 100, 100}, {5.01, 100, 100}}},
        {"a height inside the lower band takes its points from the previous condition on",
         tplApplying(kSectionAsIs, 1, 0),
         tplLeftFillBands,
         tplFlatGround(99.6),
         kRoadSurface,
         1,
         {{-7.10005, 99.6},
          {-6.50005, 99.8},
          {-6.00005, 100},
          {-5, 100, -100},
          {0, 100.1},
          {5, 100, 100},
          {5.01, 100, 100}}},
        {"additions ending below the ground take the cut slope on the second look",
         tplApplying(kSectionAsIs, 1, 0),
         [](TEMPLATE& t) {
             // The addition goes 1 out and 1 down to level 99, which is below the ground at 99.5.
             // What began as fill must now climb, so the left cut slope of 1 is used and the last
             // 0.5 of height takes 0.5 of offset, from -6.00005 to -6.50005.
             tplSetAdditions(t, kLeftFillRange, {{1, -1, 0, 0, 5, 0, 0, 0}});
         },
         tplFlatGround(99.5),
         kRoadSurface,
         1,
         {{-6.50005, 99.5}, {-6.00005, 99}, {-5, 100, -100}, {0, 100.1}, {5, 100, 100}, {5.01, 100, 100}}},
        {"additions without a band for the height take the record's slope and limit as a minimum",
         tplWithLimits(tplApplying(kSectionAsIs, 1, 0), 7, 0),
         [](TEMPLATE& t) {
             // This band covers heights from 5 to 10 and the height here is 0.5, so neither its
             // point nor its limit of 3 is used. The record's fill slope of 2 would end near
             // -6.01, and the record's limit of 7, acting as a minimum, moves that to -7.
             tplSetAdditions(t, kLeftFillRange, {{1, 0, 2, 5, 10, 3, 0, 1}});
         },
         tplFlatGround(99.5),
         kRoadSurface,
         1,
         {{-7, 99.5}, {-5.01, 100, -100}, {-5, 100, -100}, {0, 100.1}, {5, 100, 100}, {5.01, 100, 100}}},
        {"a ratio of 500 is horizontal and a ratio of 0 held just off vertical",
         tplBattersOnly(2, 500, 0, 1),
         nullptr,
         tplSection({{-60, 99}, {-20, 101}, {0, 100.2}, {20, 99}, {60, 99}}),
         kRoadSurface,
         1,
         {{-40, 100}, {-5, 100, -100}, {0, 100.1}, {5, 100, 100}, {5.00000174533108, 99.89999989528013}}},
        {"ground short on the right is extended by 500 and the extension removed",
         [] {
             // The ground stops at 6 but a 1 in 2 fill falling 1 from the shoulder at 5 needs
             // ground at 7. It is found on the extension, which is then taken off, so the ground
             // must end at 6 again.
             XAREA a = tplOneSide(tplBattersOnly(2, 1, 2, 1), false);
             a.removeExtensions = 1;
             return a;
         }(),
         nullptr,
         tplSection({{-50, 99}, {6, 99}}),
         kRoadSurface,
         1,
         {{-5, 100, -100}, {0, 100.1}, {5, 100, 100}, {7, 99}},
         {{-50, 99}, {6, 99}}},
        {"an extension stays without the switch",
         tplOneSide(tplBattersOnly(2, 1, 2, 1), false),
         nullptr,
         tplSection({{-50, 99}, {6, 99}}),
         kRoadSurface,
         1,
         {{-5, 100, -100}, {0, 100.1}, {5, 100, 100}, {7, 99}},
         {{-50, 99}, {6, 99}, {506, 99}}},
        {"ground starting inside the outer point is extended on the left and removed",
         [] {
             // The ground starts at -4, inside the road edge at -5, so there is nothing under the
             // left batter until it is extended. The fill then lands at -7, and the ground must
             // start at -4 again.
             XAREA a = tplOneSide(tplBattersOnly(2, 1, 2, 1), true);
             a.removeExtensions = 1;
             return a;
         }(),
         nullptr,
         tplSection({{-4, 99}, {50, 99}}),
         kRoadSurface,
         1,
         {{-7, 99}, {-5, 100, -100}, {0, 100.1}, {5, 100, 100}},
         {{-4, 99}, {50, 99}}},
        {"a daylight point on the outer point is not added twice",
         tplOneSide(tplBattersOnly(2, 1, 2, 1), true),
         nullptr,
         tplFlatGround(99.5),
         tplSection({{-5, 99.5, -100}, {0, 100.1}, {5, 100, 100}}),
         1,
         {{-5, 99.5, -100}, {0, 100.1}, {5, 100, 100}}},
        {"a dual carriageway keeps a point on the centre line",
         tplApplying(kSectionAsIs, 0, 0),
         [](TEMPLATE& t) { t.type = kTemplateDual; },
         kRisingGround,
         tplSection({{-5, 100, -100}, {-1, 100.2}, {1, 100.2}, {5, 100, 100}}),
         1,
         {{-5.01, 100, -100},
          {-5, 100, -100},
          {-1, 100.2},
          {0, 100.2},
          {1, 100.2},
          {5, 100, 100},
          {5.01, 100, 100}}},
        {"a limit of -3 counts from the shoulder at -5 as a minimum; a positive one from the centre line",
         tplWithLimits(tplBattersOnly(2, 1, 2, 1), -3, 4),
         nullptr,
         tplFlatGround(99.9),
         kRoadSurface,
         1,
         {{-8, 99.9}, {-5, 100, -100}, {0, 100.1}, {5, 100, 100}, {5.2, 99.9}}},
        {"a negative limit waits for a shoulder on its side",
         tplWithLimits(tplBattersOnly(2, 1, 2, 1), -3, -1),
         nullptr,
         tplFlatGround(99.9),
         tplSection({{-5, 100}, {0, 100.1}, {5, 100, 100}}),
         1,
         {{-5.2, 99.9}, {-5, 100}, {0, 100.1}, {5, 100, 100}, {6, 99.9}}},
        {"a batter meets a wall face of the ground on the right",
         tplOneSide(tplBattersOnly(2, 1, 2, 1), false),
         nullptr,
         tplSection({{-50, 99}, {5.5, 99}, {5.5, 104}, {60, 104}}),
         kRoadSurface,
         1,
         {{-5, 100, -100}, {0, 100.1}, {5, 100, 100}, {5.5, 99.75}}},
        {"a batter meets a wall face of the ground on the left, not the ground beyond the wall",
         tplOneSide(tplBattersOnly(2, 1, 2, 1), true),
         nullptr,
         tplSection({{-60, 90}, {-10, 90}, {-10, 104}, {-5.5, 104}, {-5.5, 99}, {50, 99}}),
         kRoadSurface,
         1,
         {{-5.5, 99.75}, {-5, 100, -100}, {0, 100.1}, {5, 100, 100}}},
        {"no daylight point on the left fails",
         tplOneSide(tplBattersOnly(500, 1, 500, 1), true),
         nullptr,
         tplSection({{-20, 95}, {0, 99}, {20, 95}}),
         kRoadSurface,
         0,
         {}},
        {"no daylight point on the right fails",
         tplOneSide(tplBattersOnly(500, 1, 500, 1), false),
         nullptr,
         tplSection({{-20, 95}, {0, 99}, {20, 95}}),
         kRoadSurface,
         0,
         {}},
    };
}

// Compares the points in order, so a point that is missing, doubled or out of place shows up.
void tplExpectPoints(const XSECTION& s, const std::vector<tSectionPoint>& expected) {
    const std::vector<tSectionPoint> got = tplPointsOf(s);
    // A fatal check here stops only this helper, before unequal lengths could index past the end;
    // the calling test goes on.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i + 1));
        EXPECT_NEAR(got[i].offset, expected[i].offset, kApplyTolerance);
        EXPECT_NEAR(got[i].level, expected[i].level, kApplyTolerance);
        // Codes must match exactly, as they show whether an added point copied the shoulder's
        // code.
        EXPECT_EQ(got[i].code, expected[i].code);
    }
}

}  // namespace

// Runs every row in one test, each under its own name in the trace, so one failing row does not
// hide the others.
TEST(TemplateApplication, GivesTheDesignSectionOfEachCase) {
    uiClearAnswers();
    for (const ApplyCase& c : tplApplyCases()) {
        SCOPED_TRACE(c.name);
        // Stays null when the row has no make function, which is the form used for batters without
        // a template.
        std::unique_ptr<TEMPLATE> tpl;
        if (c.make) {
            tpl = tplEmptyTemplate();
            c.make(*tpl);
        }
        // The call can rewrite the record's limits, extend the ground and add or trim design
        // points, so it is given copies and the row stays const.
        XAREA area = c.area;
        XSECTION ground = c.ground;
        XSECTION design = c.design;
        PNT_2D_record ends{};
        const int result = roadCalcPricks(&area, tpl.get(), &ground, &design, ends);
        EXPECT_EQ(result, c.result);
        // The points are compared only when success was both expected and returned; a wrong result
        // has already been reported above.
        if (result == 1 && c.result == 1)
            tplExpectPoints(design, c.expected);
        if (!c.groundAfter.empty())
            tplExpectPoints(ground, c.groundAfter);
    }
    // No row raises a message, not even the failing ones: those failures show only in the return
    // value.
    EXPECT_TRUE(uiModalRecords().empty());
}

// Checks what the call writes back besides the design: the testing points in ends, and the limits
// turned into distances from the centre line.
TEST(TemplateApplication, ReturnsTheEndsAndTheLimitsInForce) {
    XAREA area = tplWithLimits(tplApplying(kFreshSection, 1, 1), -3, 0);
    auto tpl = tplEmptyTemplate();
    tpl->leftTestOffset = 1;
    tpl->rightTestOffset = 2;
    // The band covers cut heights from 0 to 10 and carries a limit of 12. The record's own right
    // limit is 0, so the 12 found afterwards comes from this row.
    tplSetAdditions(*tpl, kRightCutRange, {{0.5, 0, 1, 0, 10, 12, 0, 1}});
    XSECTION ground = kRisingGround;
    XSECTION design = kFreshDesign;
    PNT_2D_record ends{};
    ASSERT_EQ(roadCalcPricks(&area, tpl.get(), &ground, &design, ends), 1);
    // The left end is in x and the right end in y: -5 less 1, and 5 plus 2.
    EXPECT_DOUBLE_EQ(ends.x, -6);
    EXPECT_DOUBLE_EQ(ends.y, 7);
    // The left testing point copies the shoulder's code, so the limit counts from it.
    EXPECT_DOUBLE_EQ(area.leftFillLimit, 9);
    // Both limits on a side are updated, although only the fill one matters here: 3 beyond the
    // testing point at -6 is 9.
    EXPECT_DOUBLE_EQ(area.leftCutLimit, 9);
    EXPECT_DOUBLE_EQ(area.rightFillLimit, 12);
    EXPECT_DOUBLE_EQ(area.rightCutLimit, 12);
    // Without the limit the 1 in 2 fill would meet the ground at -7.5; the minimum of 9 moves it
    // out to -9.
    EXPECT_NEAR(design.points[0].offset, -9, kApplyTolerance);
}

TEST(TemplateApplication, RefusesWithoutATemplateToApply) {
    XAREA area = tplApplying(kSectionAsIs, 1, 1);
    XSECTION ground = kRisingGround;
    XSECTION design = kRoadSurface;
    PNT_2D_record ends{};
    // The call also takes an array of templates, so the cast states that this null is a single
    // template.
    EXPECT_EQ(roadCalcPricks(&area, static_cast<TEMPLATE*>(nullptr), &ground, &design, ends), 0);
}

// Covers the capacity rule when a daylight point is added: the point that would bring the count to
// the full 200 is refused.
TEST(TemplateApplication, ASectionOf199PointsCannotTakeItsDaylightPoint) {
    uiClearAnswers();
    XAREA area = tplOneSide(tplBattersOnly(2, 1, 2, 1), false);
    XSECTION ground = tplFlatGround(99);
    XSECTION design{};
    // The points run from -9.9 to 9.9 at level 100. The ground at 99 is within reach of the right
    // fill batter, so only the lack of room can make the call fail.
    for (int i = 0; i < kSectionCapacity - 1; ++i)
        design.points[design.count++] = {-9.9 + 0.1 * i, 100, 0, 0};
    PNT_2D_record ends{};
    EXPECT_EQ(roadCalcPricks(&area, static_cast<TEMPLATE*>(nullptr), &ground, &design, ends), 0);
    // The refused point leaves the count as it was.
    EXPECT_EQ(design.count, kSectionCapacity - 1);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Section is at maximum capacity\nUnable to add new points");
}

// Shows that the first template fixes the outer ends and that later ones add their points without
// moving them.
TEST(TemplateApplication, ATemplateListPinsTheOuterEndsForTheLaterTemplates) {
    auto first = tplEmptyTemplate();
    first->leftTestOffset = first->rightTestOffset = 1;
    auto second = tplEmptyTemplate();
    // From the end at -6 this goes 0.5 out and 0.3 up, to -6.50005 at 100.3, which is beyond the
    // pinned end.
    tplSetPoints(*second, kLeftCompulsoryRange, {{0.5, 0.3, 4}});
    // On its own an offset of 3 would move the ends further out; both must stay at -6 and 6.
    second->leftTestOffset = 3;
    second->rightTestOffset = 3;
    auto unreached = tplEmptyTemplate();
    tplSetPoints(*unreached, kRightCompulsoryRange, {{2, 0, 0}});
    // A null entry ends the list, so the template after the gap must not add its right-hand point.
    TEMPLATE* list[kTemplateListSize] = {first.get(), second.get(), nullptr, unreached.get()};
    XAREA area = tplApplying(kFreshSection, 0, 0);
    XSECTION ground = kRisingGround;
    XSECTION design = kFreshDesign;
    PNT_2D_record ends{};
    ASSERT_EQ(roadCalcPricks(&area, list, &ground, &design, ends), 1);
    EXPECT_DOUBLE_EQ(ends.x, -6);
    EXPECT_DOUBLE_EQ(ends.y, 6);
    // The second template's points lie inside its ends, pinned to the first's.
    tplExpectPoints(design, {{-6, 100, 0},
                             {-6.50005, 100.3},
                             {-6, 100, -100},
                             {-5, 100, -100},
                             {0, 100.1},
                             {5, 100, 100},
                             {6, 100, 100},
                             {6, 100, 100}});

    // Mode 1 applies the first template only.
    area = tplApplying(kSectionAsIs, 0, 0);
    // The first call changed the design, so it is set again, already trimmed, before the second
    // run.
    design = kRoadSurface;
    ASSERT_EQ(roadCalcPricks(&area, list, &ground, &design, ends), 1);
    tplExpectPoints(design, {{-6, 100, -100}, {-5, 100, -100}, {0, 100.1}, {5, 100, 100}, {6, 100, 100}});
}

// A failure in any one template makes the whole list return 0.
TEST(TemplateApplication, ATemplateListStopsAtTheFirstFailure) {
    auto first = tplEmptyTemplate();
    TEMPLATE* list[kTemplateListSize] = {first.get(), first.get()};
    XAREA area = tplOneSide(tplApplying(kFreshSection, 1, 1), false);
    // With both right slopes horizontal, the batter stays at level 100 above ground that peaks at
    // 99, so no daylight point exists whether it starts as fill or cut.
    area.rightFillSlope = area.rightCutSlope = 500;
    XSECTION ground = tplSection({{-20, 95}, {0, 99}, {20, 95}});
    XSECTION design = kFreshDesign;
    PNT_2D_record ends{};
    EXPECT_EQ(roadCalcPricks(&area, list, &ground, &design, ends), 0);
}

// Checks how rows of movements become points working outwards from the edge of the section, and
// how the two grade markers turn into real grades.
TEST(TemplateCompulsoryPoints, AreBuiltOutwardsResolvingTheGradeMarkers) {
    struct Case {
        const char* name;
        std::initializer_list<TEMPLATE_POINT> rows;
        int side;
        std::vector<tSectionPoint> expected;
    };
    // On the left the road falls 0.1 in 5, a grade of 0.02, so 2.00005 out drops 0.040001 to
    // 99.959999; the next 1 continues it and drops 0.02 more. The row of zeros adds no point. On
    // the right the grade is 0.04, so 3.00005 out drops 0.120002 to 99.779998. The extra 0.00005
    // is added once, at the first point.
    const Case cases[] = {
        {"leftwards: 777 at the left crossfall, then 888 continuing it",
         {{2, kMarkerGrade, 1}, {0, 0, 2}, {1, kContinueGrade, 3}},
         -1,
         {{-8.00005, 99.959999 - 0.02}, {-7.00005, 99.959999}, {-5, 100, -100}, {0, 100.1}, {5, 99.9, 100}}},
        {"rightwards: 888 continuing the last segment, then 777 at the right crossfall",
         {{3, kContinueGrade, 1}, {1, kMarkerGrade, 2}},
         1,
         {{-5, 100, -100}, {0, 100.1}, {5, 99.9, 100}, {8.00005, 99.779998}, {9.00005, 99.739998}}},
        {"a table of zero movements adds nothing",
         {{0, 0, 1}},
         1,
         {{-5, 100, -100}, {0, 100.1}, {5, 99.9, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tpl = tplEmptyTemplate();
        tplSetPoints(*tpl, kLowerMedianRange, {{9, 9, 9}});  // not part of the table
        tplSetPoints(*tpl, kLeftCompulsoryRange, c.rows);
        XSECTION s = tplSection({{-5, 100, -100}, {0, 100.1}, {5, 99.9, 100}});
        // The starting point is numbered from 1: the first point when building to the left, the
        // last when building to the right.
        roadAddCompulsory(&tpl->ranges[kLeftCompulsoryRange], c.side < 0 ? 1 : s.count, tpl.get(), &s,
                          c.side);
        tplExpectPoints(s, c.expected);
        // Three points means nothing was added, so there is no identifier to look at.
        if (c.expected.size() > 3) {
            // The first row's point is next to the old edge. On the left the second added point
            // goes in front of it, so it is at index 1; on the right it follows the three original
            // points, at index 3.
            EXPECT_EQ(s.points[c.side < 0 ? 1 : 3].identifier, 1) << "the marker rides as the value";
        }
    }
}

// The whole table is refused when it does not fit, not only the points past the limit.
TEST(TemplateCompulsoryPoints, AreRefusedWhenTheSectionWouldBeFull) {
    uiClearAnswers();
    auto tpl = tplEmptyTemplate();
    tplSetPoints(*tpl, kRightCompulsoryRange, {{1, 0, 0}, {1, 0, 0}});
    XSECTION s{};
    for (int i = 0; i < kSectionCapacity - 2; ++i)
        s.points[s.count++] = {static_cast<double>(i), 100, 0, 0};
    roadAddCompulsory(&tpl->ranges[kRightCompulsoryRange], s.count, tpl.get(), &s, 1);
    // With 198 points there is room for one more, yet neither of the two is added.
    EXPECT_EQ(s.count, kSectionCapacity - 2) << "two more would make 200";
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Section is at maximum capacity\nUnable to add new points");
}

// Positions are numbered from 1, which leaves 0 free to mean that the section has no points.
TEST(TemplateSnap, AnswersTheNearestPointTheLowerOfEqualOnes) {
    XSECTION s = tplSection({{-2, 100}, {0, 101}, {2, 100}});
    const struct {
        double offset, elevation;
        int expected;
    } cases[] = {{0, 98, 1}, {1.9, 100.2, 3}, {0.1, 102, 2}, {-5, 100, 1}};
    // From (0, 98) the points at -2 and 2 are both about 2.83 away and the middle one is 3 away,
    // so the tie goes to position 1. Lower here means the earlier position, not the lower level.
    for (const auto& c : cases)
        EXPECT_EQ(roadSnapOffEle(c.offset, c.elevation, &s), c.expected) << c.offset << "," << c.elevation;
    XSECTION empty{};
    EXPECT_EQ(roadSnapOffEle(0, 0, &empty), 0);
}
