/*
 * Checks hatching from the pattern file to the finished lines. The fixture writes and loads four
 * small patterns, turns squares and arcs into perimeter objects and runs cadHatchObject with
 * cadHatchToLines set, so that the hatch lines land in the drawing as records that can be read
 * back. Other tests call the steps below it directly: collecting crossings, sorting them along the
 * line and cutting a span into dashes. The hatch table, the flag and the clock are globals, which
 * the fixture sets before each test and resets after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "cad/base/system_settings.h"
#include "cad/base/view_port.h"
#include "cad/render/hatch_object.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "store_fixture.h"

namespace {

constexpr double kMm = DrawingUnitsPerMm;

// Pattern 0 is never drawn; 1 horizontal lines 1 mm apart through y = 0.5 mm;
// 2 three families in their own pens; 3 dashed horizontal lines.
const char* const kPatterns =
    "*NONE,never drawn\n"
    "1.0,0\n"
    "1,0,0,0,0,0,1\n"
    "*LINES,horizontal lines\n"
    "1.0,0\n"
    "3,0.25,0,0,0.5,0,1\n"
    "*THREE,three families\n"
    "1.0,0\n"
    "4,0,0,0,0.5,0,1\n"
    "5,0,90,0.5,0,0,1\n"
    "6,0,45,0,0.5,0,1\n"
    "*DASHES,dashed lines\n"
    "1.0,0\n"
    "2,0,0,0,0.5,0,1,0.5,-0.5\n";

// Holds a copy of a line record's values, so the results do not point into the drawing's storage.
struct Segment {
    double x1, y1, x2, y2;
    std::int32_t pen;
    int lineType;
    float width;
};

std::int64_t gFakeTime = 0;
// Two readings are at least 20000 apart, beyond the ten seconds SetUp allows, so a time check
// between them finds the limit passed. The time runs on from test to test.
std::int64_t FakeClock() {
    gFakeTime += 20000;  // every look at the clock is twenty seconds later
    return gFakeTime;
}

class HatchObject : public StoreTest {
public:
    void SetUp() override {
        StoreTest::SetUp();
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the table is loaded from it.
        std::ofstream(m_folder / "HATCH.PAT") << kPatterns;
        cadLoadHatchTable(m_folder.string());
        ASSERT_NE(nullptr, cadHatchTable());
        // Four patterns make 0 to 3 the valid numbers; the references in the tests depend on this
        // count.
        ASSERT_EQ(4, cadHatchTable()->count);
        cadHatchToLines = false;
        cadHatchClock = m_realClock;
        cadSystemSettings().MaxSecondsHatch = 10;
        // Every perimeter of these tests lies in the view.
        *Engine().GetViewPort().GetWorldRect() = CadRect{-1e12, -1e12, 1e12, 1e12};
    }
    // Clears the flag and the clock even when a test stopped early, so neither reaches the next
    // test.
    void TearDown() override {
        cadHatchToLines = false;
        cadHatchClock = m_realClock;
        cadFreeHatchTable();
        StoreTest::TearDown();
    }

    // A closed square loop of lines in pen 5 in the current object.
    void Square(double x0, double y0, double size) {
        // The sides run round the square and end with the one from (x0, y1) to (x0, y0). The
        // origin test relies on that last start point.
        const double x1 = x0 + size, y1 = y0 + size;
        for (std::uint8_t* e : {AddLine(x0, y0, x1, y0), AddLine(x1, y0, x1, y1), AddLine(x1, y1, x0, y1),
                                AddLine(x0, y1, x0, y0)})
            cadPut(e, LineLayout::kPen, std::int32_t{5});
    }
    // The current object made a hatch object, copied out; a new current object follows.
    std::vector<std::uint8_t> Perimeter(std::int32_t hatch, float scale = 1, float angle = 0) {
        tPatternHeader h(Drawing().CurrentObject());
        h.SetHatch(hatch);
        cadPut(h.Bytes(), PatternLayout::kScaleX, scale);
        cadPut(h.Bytes(), PatternLayout::kRotation, angle);
        // The tests hatch this copy, so what they change in it, such as the object type, leaves
        // the object in the drawing as it was.
        std::vector<std::uint8_t> copy(h.Bytes(), h.Bytes() + h.GetObjectLength());
        // Without a new object the next Square of a test would add its sides to this perimeter.
        Drawing().addpat("_");
        return copy;
    }
    // The lines the hatching added, in every object of the drawing that is no perimeter.
    std::vector<Segment> AddedLines(std::vector<std::uint8_t>& perimeter) {
        // Reads the whole drawing, not just what this call added: lines from an earlier hatching
        // in the same drawing are returned again.
        cadHatchToLines = true;
        m_result = cadHatchObject(Engine(), perimeter.data(), nullptr);
        cadHatchToLines = false;
        std::vector<Segment> lines;
        tPatternWalk walk;
        // The callback captures nothing, so the list reaches it through the walk's data pointer.
        walk.data = &lines;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                auto& out = *static_cast<std::vector<Segment>*>(w->data);
                // Perimeters stay in the drawing with their hatch set; without this test their own
                // sides would count as hatch lines.
                if (tPatternHeader(w->object).GetHatch() != 0)
                    return;  // a perimeter
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    if (tRecordHeader(e).GetType() == kRecLine)
                        out.push_back({cadGet<double>(e, LineLayout::kX1), cadGet<double>(e, LineLayout::kY1),
                                       cadGet<double>(e, LineLayout::kX2), cadGet<double>(e, LineLayout::kY2),
                                       cadGet<std::int32_t>(e, LineLayout::kPen), e[LineLayout::kLineType],
                                       cadGet<float>(e, LineLayout::kWidth)});
                    return true;
                });
            },
            &walk);
        return lines;
    }

    int m_result = 0;
    // Taken when the fixture object is built, before a test can put FakeClock in its place.
    std::int64_t (*m_realClock)() = cadHatchClock;
};

TEST_F(HatchObject, PatternReferencesNameAPatternOfTheTable) {
    // The true cases have bits 24 to 27 all set and a pattern number below 4 in the low part. The
    // own-pens bit in 0x0F010003 is not part of the number, and the top four bits do not matter,
    // as 0xFF000002 shows.
    struct Case {
        std::int32_t value;
        bool reference;
    } cases[] = {
        {0x0F000001, true},  {0x0F010003, true},
        {0x0F000000, true},  {0x0F000004, false},
        {0x0E000001, false}, {0x10FF0000, false},
        {0, false},          {static_cast<std::int32_t>(0xFF000002), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.reference, cadIsHatchPatternRef(c.value)) << std::hex << c.value;
}

TEST_F(HatchObject, SquareIsFilledWithLinesInThePerimetersPen) {
    Square(0, 0, 10 * kMm);
    auto perimeter = Perimeter(0x0F000001);
    const std::vector<Segment> lines = AddedLines(perimeter);
    EXPECT_EQ(0, m_result);
    ASSERT_EQ(10u, lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Segment& s = lines[i];
        // Using the index for y also checks that the lines are added from the bottom up.
        EXPECT_NEAR((static_cast<double>(i) + 0.5) * kMm, s.y1, 1e-6);
        EXPECT_NEAR(s.y1, s.y2, 1e-6);
        // The smaller and larger x are compared because either end may come first.
        EXPECT_NEAR(0, std::min(s.x1, s.x2), 1e-6);
        EXPECT_NEAR(10 * kMm, std::max(s.x1, s.x2), 1e-6);
        EXPECT_EQ(5, s.pen);  // the perimeter's pen, not the pattern's 3
        EXPECT_EQ(1, s.lineType);
        EXPECT_FLOAT_EQ(0.25f, s.width);
    }
}

TEST_F(HatchObject, OwnPensFlagDrawsEachFamilyInItsPen) {
    Square(0, 0, 4 * kMm);
    auto perimeter = Perimeter(0x0F010002);
    std::vector<int> pens;
    for (const Segment& s : AddedLines(perimeter))
        pens.push_back(s.pen);
    ASSERT_FALSE(pens.empty());
    // The perimeter's pen is 5 as well, so it is 4 and 6 that show the families' own pens in use.
    EXPECT_NE(pens.end(), std::find(pens.begin(), pens.end(), 4));
    EXPECT_NE(pens.end(), std::find(pens.begin(), pens.end(), 5));
    EXPECT_NE(pens.end(), std::find(pens.begin(), pens.end(), 6));
}

TEST_F(HatchObject, IslandStaysEmpty) {
    Square(0, 0, 10 * kMm);
    Square(4 * kMm, 4 * kMm, 2 * kMm);
    auto perimeter = Perimeter(0x0F000001);
    double across = 0;
    int pieces = 0;
    for (const Segment& s : AddedLines(perimeter)) {
        // Picks the line at 4.5 mm, which crosses the inner square from 4 to 6 mm. It must come as
        // 0 to 4 and 6 to 10, two pieces of 8 mm together.
        if (std::fabs(s.y1 - 4.5 * kMm) < 1) {
            across += std::fabs(s.x2 - s.x1);
            ++pieces;
        }
    }
    EXPECT_EQ(2, pieces);
    EXPECT_NEAR(8 * kMm, across, 1e-6);
}

TEST_F(HatchObject, HatchScaleIsKeptWithinItsLimits) {
    struct Case {
        float scale;
        // Scale 2 puts lines at 1, 3, 5, 7 and 9 mm, and -2 counts like 2. Scales 0 and 0.00001
        // both end at 0.01, which gives 1000 lines in 10 mm. At 5e6 the first line already lies
        // far outside the square.
        std::size_t lines;
    } cases[] = {{1, 10}, {2, 5}, {-2, 5}, {0, 1000}, {1e-5f, 1000}, {5e6f, 0}};
    // Each case on a drawing of its own.
    for (const Case& c : cases) {
        // Drops the drawing of the previous case, whose lines AddedLines would otherwise count
        // again.
        m_engine.reset();
        Square(0, 0, 10 * kMm);
        auto perimeter = Perimeter(0x0F000001, c.scale);
        EXPECT_EQ(c.lines, AddedLines(perimeter).size()) << c.scale;
    }
}

TEST_F(HatchObject, AngleOfTheObjectTurnsEveryFamily) {
    Square(0, 0, 10 * kMm);
    auto perimeter = Perimeter(0x0F000001, 1, 30);
    const std::vector<Segment> lines = AddedLines(perimeter);
    ASSERT_FALSE(lines.empty());
    for (const Segment& s : lines) {
        double angle = std::atan2(s.y2 - s.y1, s.x2 - s.x1) * 180 / 3.14159265358979323846;
        // A line drawn the other way gives -150, which becomes 30 here, so its direction does not
        // matter.
        if (angle < 0)
            angle += 180;
        EXPECT_NEAR(30, angle, 1e-6);
    }
}

TEST_F(HatchObject, NothingForPatternZeroNeverHatchedOrOutOfViewObjects) {
    Square(0, 0, 10 * kMm);
    auto zero = Perimeter(0x0F000000);
    EXPECT_TRUE(AddedLines(zero).empty());
    Square(0, 0, 10 * kMm);
    auto never = Perimeter(0x0F000001);
    never[PatternLayout::kObjectType] = 11;
    EXPECT_TRUE(AddedLines(never).empty());
    // Off the view nothing is hatched, not even into lines.
    Square(0, 0, 10 * kMm);
    auto outside = Perimeter(0x0F000001);
    *Engine().GetViewPort().GetWorldRect() = CadRect{20 * kMm, 20 * kMm, 30 * kMm, 30 * kMm};
    EXPECT_TRUE(AddedLines(outside).empty());
    *Engine().GetViewPort().GetWorldRect() = CadRect{-20 * kMm, -20 * kMm, 30 * kMm, 30 * kMm};
    // The same perimeter now gives its ten lines, so the view alone held them back. The count also
    // shows that the earlier calls added nothing, since AddedLines reads the whole drawing.
    EXPECT_EQ(10u, AddedLines(outside).size());
}

TEST_F(HatchObject, OriginIsTakenFromTheLastLineAndMarksTheDrawing) {
    *Engine().GetViewPort().GetWorldRect() = CadRect{-1e9, -1e9, 1e9, 1e9};  // the object is in view
    Square(2 * kMm, 3 * kMm, 10 * kMm);
    // Works on the object in the drawing rather than a copy, so the origin is read back from where
    // the hatching stored it.
    tPatternHeader h(Drawing().CurrentObject());
    h.SetHatch(0x0F000001);
    cadPut(h.Bytes(), PatternLayout::kScaleX, 1.0f);
    // A perimeter without an origin yet (as read from an older file).
    h.Set(PatternLayout::kHookX, 0.0);
    h.Set(PatternLayout::kHookY, 0.0);
    // Cleared right before the call, so that adding the square cannot be what marks the drawing.
    Engine().SetDataDirty(false);
    cadHatchObject(Engine(), h.Bytes(), nullptr);
    // With corner (2, 3) and size 10, the last side starts at (2, 13), and that point becomes the
    // origin.
    EXPECT_DOUBLE_EQ(2 * kMm, h.Get(PatternLayout::kHookX));
    EXPECT_DOUBLE_EQ(13 * kMm, h.Get(PatternLayout::kHookY));
    EXPECT_TRUE(Engine().IsDataDirty());
}

TEST_F(HatchObject, LineThroughOppositeCornersIsDrawnOnceAndATouchDrawsNothing) {
    // Crossings found twice at a vertex count once.
    tHatchCrossings crossings;
    Square(0, 0, 10 * kMm);
    auto perimeter = Perimeter(0x0F000001);
    // The diagonal meets two sides at each of the corners (0, 0) and (10, 10), which makes four
    // crossings: after sorting, the first two are at one corner and the last two at the other.
    cadCollectHatchCrossings(perimeter.data(), -5 * kMm, -5 * kMm, 15 * kMm, 15 * kMm, 1, crossings);
    cadSortHatchCrossings(crossings, 45);
    ASSERT_EQ(4, crossings.count);
    EXPECT_NEAR(0, crossings.x[0], 1e-6);
    EXPECT_NEAR(10 * kMm, crossings.x[3], 1e-6);

    tHatchCrossings touch;
    // This line meets the square at (0, 0) alone. Both adjoining sides report it, giving two
    // crossings at practically the same place.
    cadCollectHatchCrossings(perimeter.data(), -5 * kMm, 5 * kMm, 5 * kMm, -5 * kMm, 1, touch);
    EXPECT_EQ(2, touch.count);
    EXPECT_LT(std::fabs(touch.x[0] - touch.x[1]) + std::fabs(touch.y[0] - touch.y[1]), 20);
}

TEST_F(HatchObject, CrossingsBeyondTheRoomAreDropped) {
    tHatchCrossings crossings;
    // The number of pushes must stay above kHatchCrossingRoom - 1, or the limit is not reached.
    for (int i = 0; i < 250; ++i)
        crossings.Push(i, 0);
    EXPECT_EQ(kHatchCrossingRoom - 1, crossings.count);
}

TEST_F(HatchObject, SortFollowsTheLineDirection) {
    // Flatter lines are sorted by x and steeper ones by y, rising or falling with the direction,
    // so 150 sorts by falling x. 360 sorts like 0.
    struct Case {
        double angle;
        bool byX;
        bool ascending;
    } cases[] = {{0, true, true},    {30, true, true},   {60, false, true},   {100, false, true},
                 {150, true, false}, {200, true, false}, {250, false, false}, {300, false, false},
                 {330, true, true},  {360, true, true}};
    for (const Case& c : cases) {
        tHatchCrossings crossings;
        // The points order differently by x and by y: (1, 1), (2, 3), (3, 2) against (1, 1), (3,
        // 2), (2, 3). Sorting by the wrong axis therefore fails.
        crossings.Push(2, 3);
        crossings.Push(1, 1);
        crossings.Push(3, 2);
        cadSortHatchCrossings(crossings, c.angle);
        for (int i = 0; i + 1 < crossings.count; ++i) {
            const double a = c.byX ? crossings.x[i] : crossings.y[i];
            const double b = c.byX ? crossings.x[i + 1] : crossings.y[i + 1];
            EXPECT_TRUE(c.ascending ? a < b : a > b) << c.angle;
        }
    }
}

TEST_F(HatchObject, DashesAndDotsAlongASpan) {
    tPatternLine line;
    line.pen = 2;
    line.spacing = 1;
    line.continuous = false;
    struct Case {
        // Positive lengths are drawn, negative ones are gaps and 0 is a dot.
        std::vector<double> dashes;
        std::vector<std::pair<double, double>> pieces;  // start and end in mm
    } cases[] = {
        {{0.5, -0.5}, {{0, 0.5}, {1, 1.5}, {2, 2.5}}},
        {{0, -1}, {{1, 1}, {2, 2}}},  // the start lies past the dot of length 0: dots 1 mm apart
        {{-0.5, 2}, {{0.5, 2.5}}},    // the last piece is cut at the span's end and too short
    };
    for (const Case& c : cases) {
        line.dashCount = static_cast<int>(c.dashes.size());
        line.period = 0;
        for (int i = 0; i < line.dashCount; ++i) {
            line.dashes[i] = c.dashes[static_cast<std::size_t>(i)];
            // The period is the sum of the lengths without their signs, so gaps count too: -0.5
            // and 2 give 2.5. It is set by hand because this pattern line does not come from the
            // table.
            line.period += std::fabs(c.dashes[static_cast<std::size_t>(i)]);
        }
        std::vector<std::pair<double, double>> got;
        cadDrawDashedSpan(0, 0, 3 * kMm, 0, line, kMm, 1.0,
                          [&](double x1, double, double x2, double, std::int32_t pen, float) {
                              EXPECT_EQ(2, pen);
                              got.push_back({x1 / kMm, x2 / kMm});
                          });
        // Stops at a wrong number of pieces, as the loop below uses one index for both lists.
        ASSERT_EQ(c.pieces.size(), got.size()) << c.dashes.size();
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(c.pieces[i].first, got[i].first, 1e-9);
            EXPECT_NEAR(c.pieces[i].second, got[i].second, 1e-9);
        }
    }
}

TEST_F(HatchObject, DashListWithoutLengthIsDrawnSolid) {
    tPatternLine line;
    line.continuous = false;
    line.dashCount = 1;
    line.dashes[0] = 0;
    // A lone dot has period 0, so stepping through the list would make no headway along the span;
    // the whole span comes as one piece instead. The list 0, -1 of the test above has period 1 and
    // gives dots.
    line.period = 0;
    line.spacing = 1;
    int pieces = 0;
    cadDrawDashedSpan(0, 0, 3 * kMm, 0, line, kMm, 1.0,
                      [&](double, double, double x2, double, std::int32_t, float) {
                          ++pieces;
                          EXPECT_DOUBLE_EQ(3 * kMm, x2);
                      });
    EXPECT_EQ(1, pieces);
}

TEST_F(HatchObject, SlowPerimeterContinuedAsksOncePerFamily) {
    cadHatchClock = FakeClock;
    // One answer for each of the three families, queued first because the question comes up during
    // the hatching.
    for (int i = 0; i < 3; ++i)
        uiQueueAnswer(kSlowHatchContinue);
    Square(0, 0, 4 * kMm);
    auto perimeter = Perimeter(0x0F010002);
    EXPECT_FALSE(AddedLines(perimeter).empty());
    int asked = 0;
    // Adds 1 for each matching dialog; the caption is compared exactly, including its two spaces.
    for (const ModalRecord& r : uiModalRecords())
        asked += r.kind == "Dialog" && r.caption == "Bad  Hatch Perimeter";
    EXPECT_EQ(3, asked);
    EXPECT_EQ(0, m_result);
}

TEST_F(HatchObject, SlowPerimeterDeletedStopsWithABreakAndTakesTheNewScale) {
    cadHatchClock = FakeClock;
    // The answer also types 2.5 into the dialog, which must replace the scale of 1 set below
    // although the object is deleted.
    uiQueueAnswer(kSlowHatchDelete, "type 1068 2.5");
    Square(0, 0, 4 * kMm);
    tPatternHeader h(Drawing().CurrentObject());
    h.SetHatch(0x0F000001);
    cadPut(h.Bytes(), PatternLayout::kScaleX, 1.0f);
    cadHatchToLines = true;
    EXPECT_EQ(-1, cadHatchObject(Engine(), h.Bytes(), nullptr));
    cadHatchToLines = false;
    EXPECT_EQ(kObjDeleted, h.GetObjectType());
    EXPECT_FLOAT_EQ(2.5f, cadGet<float>(h.Bytes(), PatternLayout::kScaleX));
}

TEST_F(HatchObject, ArcsCutAsTheirCirclesOrEllipses) {
    // A full circle, a half circle above its centre, and an ellipse twice as
    // high as wide (axis ratio 0.5, the start on its short axis).
    const double r = 5 * kMm;
    // Equal start and end angles make a full circle, not an empty arc.
    std::uint8_t* circle = AddArc(0, 0, r, 0, 0);
    std::uint8_t* half = AddArc(20 * kMm, 0, r, 0, 3.14159265358979323846);
    std::uint8_t* ellipse = AddArc(40 * kMm, 0, r, 0, 0);
    cadPut(ellipse, ArcLayout::kAspect, 0.5f);
    ASSERT_TRUE(circle && half && ellipse);
    auto perimeter = Perimeter(0x0F000001);
    struct Case {
        double y;
        // The shapes span -5 to 5, 15 to 25 and 35 to 45 mm, so each window holds just one of
        // them.
        double left, right;  // the window of x the line is cut in
        // At 0.6 r a circle is cut at 0.8 r either side, as 0.36 + 0.64 = 1. The ellipse is 2 r
        // high, so y = r is half way up and x is r times the root of 0.75. At 2.5 r the line
        // passes above it, and at -0.6 r it misses the half circle.
        std::vector<double> xs;
    } cases[] = {
        {0.6 * r, -10 * kMm, 10 * kMm, {-0.8 * r, 0.8 * r}},
        {0.6 * r, 10 * kMm, 30 * kMm, {20 * kMm - 0.8 * r, 20 * kMm + 0.8 * r}},
        {-0.6 * r, 10 * kMm, 30 * kMm, {}},
        {r, 30 * kMm, 50 * kMm, {40 * kMm - 0.5 * std::sqrt(3.0) * r, 40 * kMm + 0.5 * std::sqrt(3.0) * r}},
        {2.5 * r, 30 * kMm, 50 * kMm, {}},
    };
    for (const Case& c : cases) {
        tHatchCrossings crossings;
        cadCollectHatchCrossings(perimeter.data(), c.left, c.y, c.right, c.y, 1, crossings);
        cadSortHatchCrossings(crossings, 0);
        ASSERT_EQ(static_cast<int>(c.xs.size()), crossings.count) << c.y << " " << c.left;
        for (int i = 0; i < crossings.count; ++i) {
            EXPECT_NEAR(c.xs[static_cast<std::size_t>(i)], crossings.x[i], 1e-3);
            EXPECT_NEAR(c.y, crossings.y[i], 1e-3);
        }
    }
    // The family's range is taken from the circles of the arcs: the half
    // circle reaches down to its end points only.
    double low = 0, high = 0;
    // The direction (0, 1) measures along y. The low end comes from the full circle, whose bottom
    // is at -r; the half circle alone would end at 0.
    cadHatchProjectionRange(0, 1, perimeter.data(), low, high);
    EXPECT_NEAR(-r, low, 1e-6);
    EXPECT_NEAR(r, high, 1e-6);
}

}  // namespace
