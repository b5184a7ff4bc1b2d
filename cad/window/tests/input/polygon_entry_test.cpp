/*
 * Feeds polygon, polyline and rectangle entry without a user, then adds elements to the current
 * drawing object and checks how they are stored. Points come as typed-ahead text or as numbers
 * from a small compiled-macro class, and both reach the prompts through the one global macro
 * state, so they must be in place before the entry is called. Points are typed in world units and
 * come back in drawing units. The element tests watch the object's length, sequence, keys and undo
 * steps, and the last fixture repeats a polygon entry on a real window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/draw/element_adding.h"
#include "cad/input/point_sets.h"
#include "cad/input/cursor.h"
#include "cad/base/compiled_operands.h"
#include "macro_fixture.h"
#include "window_fixture.h"

namespace {

// A compiled macro that answers number questions from a list, or with an
// endless run of distinct points when the list is left empty and endless is set.
class PointOperands : public tCompiledOperands {
public:
    // Two numbers make one point, x then y, in world units: {0, 0, 4, 0, 4, 3} is three points.
    std::vector<double> numbers;
    bool endless = false;
    // Position in the list, or the running counter when endless is set.
    std::size_t next = 0;
    // -1 means that there is no answer here, while 0 from ReadNumber means that a value was given.
    int ReadString(std::string&) override { return -1; }
    int ReadNumber(double& value) override {
        if (endless) {
            // The points run (0,1), (2,3) and so on to (996,0), then (1,2). As 997 is odd, a point
            // comes back only after 997 points, so neighbours never coincide.
            value = static_cast<double>(next++ % 997);
            return 0;
        }
        // Running out of numbers is how a listed polygon ends; no end marker is needed.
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
        // A failed ASSERT leaves only this helper: TextActive is then not set, and the calling
        // test goes on.
        ASSERT_TRUE(state.SetTypedAhead(text));
        state.TextActive = 1;
    }
    // The parameters are copies that the engine converts in place, so callers can pass the same
    // literals they typed.
    tPolygonPoint InDrawing(double x, double y) {
        Engine().WorldToDrawing(x, y);
        return {x, y};
    }
    void ExpectPoints(const std::vector<tPolygonPoint>& got, const std::vector<tPolygonPoint>& want) {
        // The sizes must match before the loop, which indexes both lists by the length of the
        // first.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_DOUBLE_EQ(got[i].x, want[i].x) << i;
            EXPECT_DOUBLE_EQ(got[i].y, want[i].y) << i;
        }
    }
    // The returned object is a temporary, but it works on the engine's prototype record, so a
    // value set through one call is read back through the next.
    tCursor Cursor() { return tCursor(Engine().GetPrototype(kRecCursor)); }
};

TEST_F(PolygonEntry, TypedAheadPointsAnswerThePromptsPolygon) {
    // The lone end marker adds no point of its own: four brackets give three points.
    Type("[0,0] [10,0] [10,10] [#]");
    std::vector<tPolygonPoint> points;
    EXPECT_EQ(0, Prompts().GetPolygon("Enter polygon", points));
    ExpectPoints(points, {InDrawing(0, 0), InDrawing(10, 0), InDrawing(10, 10)});
}

TEST_F(PolygonEntry, EndingAtTheSecondPointGivesAnOrderedBox) {
    // The second point is typed with the end marker: a box from point 0 to it.
    Type("[10,10] [#0,5]");
    std::vector<tPolygonPoint> points;
    EXPECT_EQ(0, Prompts().GetPolygon("Enter polygon", points));
    // The corners are sorted after conversion, so the expectation holds whichever way the
    // drawing's axes run. In world units, (10,10) and (0,5) give the box from (0,5) to (10,10).
    const tPolygonPoint a = InDrawing(10, 10), b = InDrawing(0, 5);
    ExpectPoints(points,
                 {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}});
}

TEST_F(PolygonEntry, TwoPointsEndedLaterAreStillAnOrderedBox) {
    Type("[10,10] [0,5] [#]");
    tPolygon polygon;
    ASSERT_EQ(0, cadGetPolygon(Engine(), "Enter polygon", polygon));
    ASSERT_EQ(2, polygon.count);
    EXPECT_LE(polygon.x[0], polygon.x[1]);
    EXPECT_LE(polygon.y[0], polygon.y[1]);
    // In an ordered box point 0 holds both minima and point 1 both maxima, so the extents can be
    // compared with the points themselves.
    EXPECT_DOUBLE_EQ(polygon.minX, polygon.x[0]);
    EXPECT_DOUBLE_EQ(polygon.maxY, polygon.y[1]);
}

TEST_F(PolygonEntry, EndingAtTheFirstPointCancels) {
    Type("[#]");
    std::vector<tPolygonPoint> points;
    // The result 1 stands for an abandoned entry and 0 for a completed one, here and in the tests
    // below.
    EXPECT_EQ(1, Prompts().GetPolygon("Enter polygon", points));
    EXPECT_TRUE(points.empty());
}

TEST_F(PolygonEntry, WithoutMacroInputTheUserPromptsAnswer) {
    std::vector<tPolygonPoint> points;
    // The platform's prompts have no polygon entry: abandoned.
    EXPECT_EQ(1, Prompts().GetPolygon("Enter polygon", points));
}

TEST_F(PolygonEntry, CompiledMacroPointsComeFirst) {
    // Text is left waiting on purpose: if it were read before or after the compiled numbers,
    // (50,50) would appear among the points.
    Type("[50,50] [#]");
    PointOperands macro;
    macro.numbers = {0, 0, 4, 0, 4, 3};
    tMacroState& state = cadMacroState();
    state.CompiledOperands = &macro;
    state.CompiledRunning = 1;
    std::vector<tPolygonPoint> points;
    EXPECT_EQ(0, Prompts().GetPolygon("Enter polygon", points));
    // The state holds a bare pointer to the local macro, so it is detached before the test can
    // return.
    state.CompiledRunning = 0;
    state.CompiledOperands = nullptr;
    ExpectPoints(points, {InDrawing(0, 0), InDrawing(4, 0), InDrawing(4, 3)});
}

TEST_F(PolygonEntry, VertexLimitStopsTheEntryWithTheMessage) {
    const int limit = cadEffectiveVertexCount();
    // Integer division: the remainder is dropped before 5 is taken off.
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
    // The points entered so far stay in the buffer although the entry failed, so a caller must go
    // by the result and not by the count.
    EXPECT_EQ(limit, polygon.count);
    const std::vector<std::string> shown = Shown("MessageBox");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ("Maximum number of polygon points reached .. aborting", shown.back());
}

TEST_F(PolygonEntry, PolylineCancelsAtTheSecondPointAndEndsOpen) {
    // Ending at the second point leaves a single point, which is no line, so the entry is
    // cancelled.
    Type("[1,1] [#]");
    tPolygon cancelled;
    EXPECT_EQ(1, cadGetPolyline(Engine(), "Enter polyline", cancelled));

    Type("[1,1] [2,2] [3,1] [#]");
    tPolygon polyline;
    ASSERT_EQ(0, cadGetPolyline(Engine(), "Enter polyline", polyline));
    // Three points in, three out: the first is not repeated at the end to close the shape.
    ASSERT_EQ(3, polyline.count);
    EXPECT_DOUBLE_EQ(InDrawing(3, 1).x, polyline.x[2]);
}

TEST_F(PolygonEntry, ABufferWithPointsKeepsOnlyItsFirst) {
    tPolygon polygon;
    polygon.x[0] = 7;
    // The kept point (7,8) is already in drawing units and is not converted again. Of the two
    // points counted, the second (99) gives way to the first typed one, so the result is one kept
    // plus two typed.
    polygon.y[0] = 8;
    polygon.x[1] = 99;
    polygon.count = 2;
    Type("[2,0] [2,2] [#]");
    ASSERT_EQ(0, cadGetPolygon(Engine(), "Enter polygon", polygon));
    ASSERT_EQ(3, polygon.count);
    EXPECT_DOUBLE_EQ(7, polygon.x[0]);
    EXPECT_DOUBLE_EQ(InDrawing(2, 0).x, polygon.x[1]);
}

TEST_F(PolygonEntry, RectangleCornersAreOrderedAndTheLockRestored) {
    Cursor().SetSnapLetter('J');
    Cursor().Set16(CursorLayout::kAngleLock, 1);
    Type("[10,10] [2,3]");
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(0, cadGetRectangle(Engine(), "Enter first rectangle corner", x1, y1, x2, y2));
    EXPECT_LE(x1, x2);
    EXPECT_LE(y1, y2);
    // Typed as (10,10) then (2,3), the corners come back swapped: the smaller values in x1, y1 and
    // the larger in x2, y2.
    EXPECT_DOUBLE_EQ(InDrawing(2, 3).x, x1);
    EXPECT_DOUBLE_EQ(InDrawing(10, 10).y, y2);
    EXPECT_EQ('J', Cursor().SnapLetter());
    EXPECT_EQ(1, Cursor().Get16(CursorLayout::kAngleLock));

    // The snap letter has to come back on the cancelled path too, not only after two good corners.
    Type("[10,10] [#]");
    EXPECT_EQ(1, cadGetRectangle(Engine(), "Enter first rectangle corner", x1, y1, x2, y2));
    EXPECT_EQ('J', Cursor().SnapLetter());
}

TEST_F(PolygonEntry, ExtentsOfAnEmptyBufferAreTheEmptySentinels) {
    tPolygon polygon;
    EXPECT_EQ(0, polygon.count);
    polygon.ComputeExtents();
    // A minimum above the maximum marks extents that no point has entered; zeros would look like a
    // real point at the origin.
    EXPECT_EQ(9.9e100, polygon.minX);
    EXPECT_EQ(-9.9e100, polygon.maxY);
}

// The pending ids and the undo switch are globals, so they are reset on both sides of each test:
// values left by an earlier test cannot get in, and none set here get out.
class ElementAdding : public PolygonEntry {
public:
    void SetUp() override {
        PolygonEntry::SetUp();
        cadElementIds() = tElementIdState();
        cadMacroUndo = 0;
    }
    void TearDown() override {
        cadElementIds() = tElementIdState();
        cadMacroUndo = 0;
        PolygonEntry::TearDown();
    }
    // Fills the current object with one text record up to a total length.
    void FillCurrentTo(std::int32_t total) {
        // The filler's length is exactly what is missing, so the target must exceed the present
        // length by enough for a text record. The length is checked afterwards because the
        // overflow tests depend on it to the byte.
        const std::int32_t now = tPatternHeader(Drawing().CurrentObject()).GetObjectLength();
        auto filler = FromPrototype(kRecText, total - now);
        ASSERT_NE(nullptr, Engine().AddRecord(filler.data()));
        ASSERT_EQ(total, tPatternHeader(Drawing().CurrentObject()).GetObjectLength());
    }
};

TEST_F(ElementAdding, OverflowTestKeepsFiveHundredBytesFree) {
    struct Case {
        // A line takes 60 bytes. 64440 + 60 = 64500 is still accepted, and one byte more, 64501,
        // overflows.
        std::int32_t objectLength;
        bool overflows;
    } cases[] = {{64400, false}, {64440, false}, {64441, true}, {64450, true}};
    // The test reads only the header, so a bare one with a length set will do; no object of that
    // size is built.
    std::uint8_t header[kPatternHeaderLength] = {};
    for (const Case& c : cases) {
        tPatternHeader(header).SetObjectLength(c.objectLength);
        EXPECT_EQ(c.overflows, cadObjectWouldOverflow(kLineLength, header)) << c.objectLength;
    }
}

TEST_F(ElementAdding, LineThatDoesNotFitContinuesInANewObjectOnTheSameLayer) {
    FillCurrentTo(64400);
    const std::int32_t sequence = tPatternHeader(Drawing().CurrentObject()).GetSequence();
    ASSERT_NE(nullptr, cadAddElement(Engine(), kRecLine));
    EXPECT_EQ(64460, tPatternHeader(Drawing().CurrentObject()).GetObjectLength());

    // A second object is started by hand and filled to 64450, where 60 more bytes would pass
    // 64500. Its layer is set so that the check at the end can tell that the continuation took it
    // over.
    Drawing().addpat("_");
    tPatternHeader(Drawing().CurrentObject()).SetLayer(0);
    FillCurrentTo(64450);
    const std::int32_t before = tPatternHeader(Drawing().CurrentObject()).GetSequence();
    ASSERT_NE(nullptr, cadAddElement(Engine(), kRecLine));
    // Taken after the add, since the current object is by then the new one, holding just its
    // header and the line.
    tPatternHeader next(Drawing().CurrentObject());
    EXPECT_EQ(kPatternHeaderLength + kLineLength, next.GetObjectLength());
    EXPECT_NE(before, next.GetSequence());
    EXPECT_NE(sequence, next.GetSequence());
    EXPECT_EQ(0, next.GetLayer());
}

TEST_F(ElementAdding, PendingIdsAreTakenOnceWhileGisModeIsOff) {
    tElementIdState& ids = cadElementIds();
    ids.pending[0] = 70;
    ids.pending[1] = 71;
    ids.pending[2] = 72;
    ids.count = 3;
    std::uint8_t* first = cadAddElement(Engine(), kRecLine);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(70, tRecordHeader(first).GetKey());
    // The line uses only the first id, yet the whole list is emptied: 71 and 72 are dropped, and
    // the next line gets key 0.
    EXPECT_EQ(0, ids.count);
    std::uint8_t* second = cadAddElement(Engine(), kRecLine);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(0, tRecordHeader(second).GetKey());
}

TEST_F(ElementAdding, GisModeNumbersPastTheLayersLargestAndKeepsGivenIds) {
    tElementIdState& ids = cadElementIds();
    ids.gisMode = 1;
    ids.pending[0] = 70;
    ids.count = 1;
    std::uint8_t* first = cadAddElement(Engine(), kRecLine);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(1, tRecordHeader(first).GetKey());
    EXPECT_EQ(1, ids.count);  // pending ids wait while the mode is on
    // A key already on the prototype counts as given and is kept as it is. Setting it back to 0
    // asks for numbering again, which goes on from the largest key: 40 + 1 = 41.
    tRecordHeader(Engine().GetPrototype(kRecLine)).SetKey(40);
    std::uint8_t* given = cadAddElement(Engine(), kRecLine);
    ASSERT_NE(nullptr, given);
    EXPECT_EQ(40, tRecordHeader(given).GetKey());
    tRecordHeader(Engine().GetPrototype(kRecLine)).SetKey(0);
    std::uint8_t* third = cadAddElement(Engine(), kRecLine);
    ASSERT_NE(nullptr, third);
    EXPECT_EQ(41, tRecordHeader(third).GetKey());
}

TEST_F(ElementAdding, MacrosRecordUndoOnlyWithTheMacroUndoSwitch) {
    Engine().ClearUndo();
    Type("[1,1]");  // typed-ahead text left: macro input
    cadBeginCommand(Engine());
    EXPECT_TRUE(Engine().GetUndo().empty());

    // Here the text is the answer to the switch command's question. That uses it up, so text must
    // be typed again before the next command counts as macro input.
    Type("1");
    EXPECT_EQ(0, cadSetMacroUndoCommand(Engine()));
    EXPECT_EQ(1, cadMacroUndo);
    Type("[1,1]");
    // Cleared first, so that the flag found set below can only come from beginning the command.
    Engine().SetDataDirty(false);
    cadBeginCommand(Engine());
    EXPECT_EQ(1u, Engine().GetUndo().size());
    EXPECT_TRUE(Engine().IsDataDirty());
    cadBeginCommand(Engine());
    EXPECT_EQ(1u, Engine().GetUndo().size());  // one step: the object before the last command
}

TEST_F(ElementAdding, CopyRecordTakesTheRecordsOwnLength) {
    auto line = FromPrototype(kRecLine);
    // The eight spare bytes hold a marker, so the byte just past the line shows whether the copy
    // stopped at the record's length.
    std::vector<std::uint8_t> destination(kLineLength + 8, 0xAB);
    EXPECT_EQ(destination.data(), cadCopyRecord(destination.data(), line.data()));
    EXPECT_TRUE(std::equal(line.begin(), line.end(), destination.begin()));
    EXPECT_EQ(0xAB, destination[kLineLength]);
}

class WindowPolygonEntry : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        // This fixture does not build on MacroTest, so it clears the global macro state itself,
        // before and after each test, to keep typed text from reaching another test.
        cadFreeMacroState();
    }
    void TearDown() override {
        cadFreeMacroState();
        WindowTest::TearDown();
    }
};

TEST_F(WindowPolygonEntry, TypedPointsAnswerThroughTheWindowsPointInput) {
    CCadWindow& w = Window();
    UnitView();
    tMacroState& state = cadMacroState();
    ASSERT_TRUE(state.SetTypedAhead("[0,0] [10,0] [10,10] [#]"));
    state.TextActive = 1;
    tCursor& cursor = w.Cursor();
    // Set before the entry so that the check at the end has a lock to find restored; the rubber
    // shape must likewise be back at 0.
    cursor.SetSnapLetter('J');
    std::vector<tPolygonPoint> points;
    ASSERT_EQ(0, w.Engine().Commands().Prompts().GetPolygon("Enter polygon", points));
    ASSERT_EQ(3u, points.size());
    double x = 10, y = 10;
    w.Engine().WorldToDrawing(x, y);
    EXPECT_DOUBLE_EQ(x, points[2].x);
    EXPECT_DOUBLE_EQ(y, points[2].y);
    EXPECT_EQ('J', cursor.SnapLetter());  // the lock released for the entry is back
    EXPECT_EQ(0, cursor.Get16(CursorLayout::kRubberShape));
}

}  // namespace
