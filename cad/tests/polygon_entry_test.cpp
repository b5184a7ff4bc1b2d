/*
 * Runs the polygon, polyline and rectangle entries without a mouse, taking the points from
 * typed-ahead text or from the numbers of a compiled macro. A test loads the answers first, then
 * calls the entry function and compares the result in drawing units. The macro state is global and
 * the cursor settings live in the engine's record, so a test that attaches its own operands
 * detaches them again before it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/commands/point_sets.h"
#include "cad/input/cursor.h"
#include "cad/macro/compiled_operands.h"
#include "macro_fixture.h"

namespace {

// A compiled macro that answers number questions from a list, or with an
// endless run of distinct points when the list is left empty and endless is set.
class PointOperands : public tCompiledOperands {
public:
    std::vector<double> numbers;
    bool endless = false;
    std::size_t next = 0;
    int ReadString(std::string&) override { return -1; }
    int ReadNumber(double& value) override {
        if (endless) {
            // A point takes two numbers. As 997 is odd, (994,995) is followed by (996,0) and then
            // (1,2), so a pair comes back only after 997 points.
            value = static_cast<double>(next++ % 997);
            return 0;
        }
        // Running out of numbers ends the entry normally: six numbers make three points and the
        // polygon is accepted.
        if (next >= numbers.size())
            return -1;
        value = numbers[next++];
        return 0;
    }
    int ReadYesNo(bool&) override { return -1; }
    bool TakeKeepDefault() override { return false; }
    bool TakeMessageAnswer() override { return false; }
};

class PolygonEntry : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        cadSetCurrentEngine(&Engine());
    }
    void Type(const char* text) {
        tMacroState& state = cadMacroState();
        // A failed ASSERT leaves only this helper, not the test that called it, and TextActive
        // then stays as it was.
        ASSERT_TRUE(state.SetTypedAhead(text));
        state.TextActive = 1;
    }
    tPolygonPoint Drawing(double x, double y) {
        // WorldToDrawing changes its arguments in place; x and y are copies, so the caller's
        // values are not touched.
        Engine().WorldToDrawing(x, y);
        return {x, y};
    }
    void ExpectPoints(const std::vector<tPolygonPoint>& got, const std::vector<tPolygonPoint>& want) {
        // The sizes must agree before the loop, which indexes want by the length of got.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_DOUBLE_EQ(got[i].x, want[i].x) << i;
            EXPECT_DOUBLE_EQ(got[i].y, want[i].y) << i;
        }
    }
    // Each call wraps the same engine record, so a setting written through one tCursor is read
    // back through the next.
    tCursor Cursor() { return tCursor(Engine().GetPrototype(kRecCursor)); }
};

TEST_F(PolygonEntry, TypedAheadPointsAnswerThePromptsPolygon) {
    Type("[0,0] [10,0] [10,10] [#]");
    std::vector<tPolygonPoint> points;
    EXPECT_EQ(0, Prompts().GetPolygon("Enter polygon", points));
    ExpectPoints(points, {Drawing(0, 0), Drawing(10, 0), Drawing(10, 10)});
}

TEST_F(PolygonEntry, EndingAtTheSecondPointGivesAnOrderedBox) {
    // The second point is typed with the end marker: a box from point 0 to it.
    Type("[10,10] [#0,5]");
    std::vector<tPolygonPoint> points;
    EXPECT_EQ(0, Prompts().GetPolygon("Enter polygon", points));
    // The corners are converted before the smaller and larger values are picked, because the box
    // is ordered in drawing units, whichever way the conversion runs.
    const tPolygonPoint a = Drawing(10, 10), b = Drawing(0, 5);
    ExpectPoints(points, {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}});
}

TEST_F(PolygonEntry, TwoPointsEndedLaterAreStillAnOrderedBox) {
    // Here the marker is a third answer that adds no point, so the count stays 2 and the extents
    // equal the two ordered corners.
    Type("[10,10] [0,5] [#]");
    tPolygon polygon;
    ASSERT_EQ(0, cadGetPolygon(Engine(), "Enter polygon", polygon));
    ASSERT_EQ(2, polygon.count);
    EXPECT_LE(polygon.x[0], polygon.x[1]);
    EXPECT_LE(polygon.y[0], polygon.y[1]);
    EXPECT_DOUBLE_EQ(polygon.minX, polygon.x[0]);
    EXPECT_DOUBLE_EQ(polygon.maxY, polygon.y[1]);
}

TEST_F(PolygonEntry, EndingAtTheFirstPointCancels) {
    Type("[#]");
    std::vector<tPolygonPoint> points;
    EXPECT_EQ(1, Prompts().GetPolygon("Enter polygon", points));
    EXPECT_TRUE(points.empty());
}

TEST_F(PolygonEntry, WithoutMacroInputTheUserPromptsAnswer) {
    std::vector<tPolygonPoint> points;
    // The platform's prompts have no polygon entry: abandoned.
    EXPECT_EQ(1, Prompts().GetPolygon("Enter polygon", points));
}

TEST_F(PolygonEntry, CompiledMacroPointsComeFirst) {
    // This text is loaded only to be passed over: had it been read, (50,50) would appear among the
    // points.
    Type("[50,50] [#]");
    PointOperands macro;
    macro.numbers = {0, 0, 4, 0, 4, 3};
    tMacroState& state = cadMacroState();
    state.CompiledOperands = &macro;
    state.CompiledRunning = 1;
    std::vector<tPolygonPoint> points;
    EXPECT_EQ(0, Prompts().GetPolygon("Enter polygon", points));
    // macro is a local object, so the global pointer to it must be cleared before the test
    // returns.
    state.CompiledRunning = 0;
    state.CompiledOperands = nullptr;
    ExpectPoints(points, {Drawing(0, 0), Drawing(4, 0), Drawing(4, 3)});
}

TEST_F(PolygonEntry, VertexLimitStopsTheEntryWithTheMessage) {
    const int limit = cadEffectiveVertexCount();
    // The division drops its remainder: a size of 1000 would give 918 / 30 = 30, less 5, so 25
    // points.
    EXPECT_EQ((kDefaultMaxPatternSize - 82) / 30 - 5, limit);
    PointOperands macro;
    macro.endless = true;
    tMacroState& state = cadMacroState();
    state.CompiledOperands = &macro;
    state.CompiledRunning = 1;
    tPolygon polygon;
    EXPECT_EQ(1, cadGetPolygon(Engine(), "Enter polygon", polygon));
    state.CompiledRunning = 0;
    state.CompiledOperands = nullptr;
    // The entry answers 1, yet the points taken up to the limit remain in the buffer.
    EXPECT_EQ(limit, polygon.count);
    const std::vector<std::string> shown = Shown("MessageBox");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ("Maximum number of polygon points reached .. aborting", shown.back());
}

TEST_F(PolygonEntry, PolylineCancelsAtTheSecondPointAndEndsOpen) {
    // One point makes no line, so a marker at the second prompt cancels. Three points are accepted
    // as they are, with no closing point added.
    Type("[1,1] [#]");
    tPolygon cancelled;
    EXPECT_EQ(1, cadGetPolyline(Engine(), "Enter polyline", cancelled));

    Type("[1,1] [2,2] [3,1] [#]");
    tPolygon polyline;
    ASSERT_EQ(0, cadGetPolyline(Engine(), "Enter polyline", polyline));
    ASSERT_EQ(3, polyline.count);
    EXPECT_DOUBLE_EQ(Drawing(3, 1).x, polyline.x[2]);
}

TEST_F(PolygonEntry, ABufferWithPointsKeepsOnlyItsFirst) {
    tPolygon polygon;
    // These values count as drawing units already, so 7 is compared without conversion. Of the two
    // points only (7,8) stays; the first typed point replaces the 99, giving 1 + 2 = 3 points.
    polygon.x[0] = 7;
    polygon.y[0] = 8;
    polygon.x[1] = 99;
    polygon.count = 2;
    Type("[2,0] [2,2] [#]");
    ASSERT_EQ(0, cadGetPolygon(Engine(), "Enter polygon", polygon));
    ASSERT_EQ(3, polygon.count);
    EXPECT_DOUBLE_EQ(7, polygon.x[0]);
    EXPECT_DOUBLE_EQ(Drawing(2, 0).x, polygon.x[1]);
}

TEST_F(PolygonEntry, RectangleCornersAreOrderedAndTheLockRestored) {
    // Both settings are given values that must survive the entry, and the letter is checked again
    // after a cancel at the second corner.
    Cursor().SetSnapLetter('J');
    Cursor().Set16(CursorLayout::kAngleLock, 1);
    Type("[10,10] [2,3]");
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(0, cadGetRectangle(Engine(), "Enter first rectangle corner", x1, y1, x2, y2));
    EXPECT_LE(x1, x2);
    EXPECT_LE(y1, y2);
    EXPECT_DOUBLE_EQ(Drawing(2, 3).x, x1);
    EXPECT_DOUBLE_EQ(Drawing(10, 10).y, y2);
    EXPECT_EQ('J', Cursor().SnapLetter());
    EXPECT_EQ(1, Cursor().Get16(CursorLayout::kAngleLock));

    Type("[10,10] [#]");
    EXPECT_EQ(1, cadGetRectangle(Engine(), "Enter first rectangle corner", x1, y1, x2, y2));
    EXPECT_EQ('J', Cursor().SnapLetter());
}

TEST_F(PolygonEntry, ExtentsOfAnEmptyBufferAreTheEmptySentinels) {
    tPolygon polygon;
    EXPECT_EQ(0, polygon.count);
    // With no points the limits keep their starting values, a huge minimum and a hugely negative
    // maximum, which any real coordinate would replace. Check the count before using the extents.
    polygon.ComputeExtents();
    EXPECT_EQ(9.9e100, polygon.minX);
    EXPECT_EQ(-9.9e100, polygon.maxY);
}

}  // namespace
