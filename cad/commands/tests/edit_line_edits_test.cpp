// The single-element line edits: DIVIDE, JOINLINE, TRIMLINELEN,
// TRIMMULTILINE, CHPTHOOK, MOVE1EL and ADDRBALN, each change one undo step,
// refused picks leaving the drawing as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "cad/edit/line_edits.h"
#include "cad/edit/nearest_element.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"
#include "cad/store/text_default.h"
#include "cad/style/edit_line_pen.h"
#include "edit_prompts.h"
#include "found_elements.h"
#include "hatch_fixture.h"

namespace {

// Two end points in mm, used both for lines and for the start and end of arcs. The order counts:
// ExpectSeg compares start with start, so a line stored the other way round fails.
struct Seg {
    double x1, y1, x2, y2;
};

// The helpers speak mm while the records hold drawing units, so coordinates are multiplied by kMm
// on the way in and divided by it on the way out.
class LineEditsTest : public PromptedHatchTest {
public:
    // Stores the current object (its lines in mm) and returns its sequence.
    std::int32_t Store(const std::vector<Seg>& lines, int layer = 0) {
        for (const Seg& s : lines)
            AddLine(s.x1 * kMm, s.y1 * kMm, s.x2 * kMm, s.y2 * kMm);
        return Close(layer);
    }
    // Stores what has been added so far as one object. The sequence has to be read before addpat,
    // because the current object is then a fresh, empty one and its header no longer describes
    // what was stored.
    std::int32_t Close(int layer = 0) {
        tPatternHeader h(Drawing().CurrentObject());
        h.SetLayer(static_cast<std::int16_t>(layer));
        // Done while the elements still belong to the current object, so that the stored header
        // carries extents that later checks of kMinX and kMaxX can start from.
        Engine().UpdateObjectExtents(Drawing().CurrentObject());
        const std::int32_t sequence = h.GetSequence();
        Drawing().addpat("_");
        return sequence;
    }
    // An arc about (cx, cy) of radius r (mm) from angle a0 to a1 (degrees), counter-clockwise.
    void Arc(double cx, double cy, double r, double a0, double a1) {
        // Degrees become radians here: 90 is passed on as pi / 2.
        AddArc(cx * kMm, cy * kMm, r * kMm, a0 * std::numbers::pi / 180, a1 * std::numbers::pi / 180);
    }
    // Every line of the drawing (mm), in walk order.
    std::vector<Seg> Lines() {
        std::vector<Seg> out;
        // Dividing by kMm can leave a rounding error in the last digits, which is why these values
        // are compared with a tolerance.
        for (const FoundElement& e : FindElements(Engine(), kRecLine))
            out.push_back({e.Get<double>(LineLayout::kX1) / kMm, e.Get<double>(LineLayout::kY1) / kMm,
                           e.Get<double>(LineLayout::kX2) / kMm, e.Get<double>(LineLayout::kY2) / kMm});
        return out;
    }
    // Every arc's start and end points (mm).
    std::vector<Seg> ArcEnds() {
        std::vector<Seg> out;
        for (const FoundElement& e : FindElements(Engine(), kRecArc))
            out.push_back({e.Get<double>(ArcLayout::kStartX) / kMm, e.Get<double>(ArcLayout::kStartY) / kMm,
                           e.Get<double>(ArcLayout::kEndX) / kMm, e.Get<double>(ArcLayout::kEndY) / kMm});
        return out;
    }

    // A point (mm) as a drawing without a window takes it: two numbers in drawing units.
    std::string P(double x, double y) {
        char text[100];
        // 17 significant digits bring a double back unchanged when it is read again, so the typed
        // point is exactly the computed one. A number takes at most 24 characters in this format,
        // so two and a space fit the buffer with room to spare.
        std::snprintf(text, sizeof text, "%.17g %.17g", x * kMm, y * kMm);
        return text;
    }
    // A length (mm) as typed, in world units.
    std::string Len(double mm) { return std::to_string(Engine().DrawingToWorldLength(mm * kMm)); }
    // What the result means depends on the verb. The single-element edits give the number of
    // changes made, such as 3 for three moved elements and 0 for a refused pick; EDITLP gives 0
    // when it is done and -1 when it stops without a line symbol.
    int Run(const char* verb, const std::string& answers) {
        return Commands().InvokeVerb(verb, answers.c_str(), false);
    }
    // Takes back one step; the tests expect 0 when that worked.
    int Undo() { return Commands().InvokeVerb("UNDO", "", false); }
    // A fresh empty drawing for the next case of a table.
    void Reset() {
        // The pairs stay balanced: the first Reset tears down what the framework set up before the
        // test body, and the framework tears down the last SetUp. Record pointers obtained before
        // a Reset must not be used after it.
        TearDown();
        SetUp();
    }
};

void ExpectSeg(const Seg& want, const Seg& got, const std::string& what) {
    EXPECT_NEAR(want.x1, got.x1, 1e-6) << what;
    EXPECT_NEAR(want.y1, got.y1, 1e-6) << what;
    EXPECT_NEAR(want.x2, got.x2, 1e-6) << what;
    EXPECT_NEAR(want.y2, got.y2, 1e-6) << what;
}
void ExpectSegs(const std::vector<Seg>& want, const std::vector<Seg>& got, const std::string& what) {
    // A failed ASSERT leaves this helper but not the test that called it. It stops the loop from
    // indexing past the shorter list.
    ASSERT_EQ(want.size(), got.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i)
        ExpectSeg(want[i], got[i], what + " #" + std::to_string(i));
}

// The first point picks the line, the second says where to divide it and is dropped square onto
// it: (40, 5) becomes (40, 0). Between the ends this gives two pieces; past an end there is
// nothing to split, so that end moves out to the point.
TEST_F(LineEditsTest, DivideSplitsALineBetweenItsEndsAndExtendsItBeyond) {
    struct Case {
        const char* what;
        double qx, qy;  // the point typed (mm), moved onto the line
        std::vector<Seg> want;
    } cases[] = {
        {"between the ends", 40, 5, {{0, 0, 40, 0}, {40, 0, 100, 0}}},
        {"beyond the end", 130, 3, {{0, 0, 130, 0}}},
        {"before the start", -20, -4, {{-20, 0, 100, 0}}},
    };
    for (const Case& c : cases) {
        Reset();
        std::uint8_t* line = AddLine(0, 0, 100 * kMm, 0);
        // Values set on purpose, so that a second piece built from defaults instead of copied from
        // the line would show up in the checks below.
        cadPut(line, LineLayout::kPen, std::int32_t(7));
        line[LineLayout::kLineType] = 3;
        cadPut(line, LineLayout::kWidth, 2.5f);
        Close();
        EXPECT_EQ(Run("DIVIDE", P(60, 1) + " " + P(c.qx, c.qy)), 1) << c.what;
        ExpectSegs(c.want, Lines(), c.what);
        // The split line stays one object, stored and not selected; the
        // piece keeps the line's pen, line type and width.
        for (const FoundElement& e : FindElements(Engine(), kRecLine)) {
            // Comparing with the object of the first line found proves that both pieces share one
            // object, whatever its sequence is.
            EXPECT_EQ(e.object, FindElements(Engine(), kRecLine)[0].object) << c.what;
            EXPECT_EQ(e.Get<std::int32_t>(LineLayout::kPen), 7) << c.what;
            EXPECT_EQ(e.bytes[LineLayout::kLineType], 3) << c.what;
            EXPECT_EQ(e.Get<float>(LineLayout::kWidth), 2.5f) << c.what;
        }
        auto objects = Objects();
        ASSERT_EQ(objects.size(), 1u) << c.what;
        EXPECT_EQ(tPatternHeader(objects[0].data()).GetMark(), 0) << c.what;
        EXPECT_FALSE(tPatternHeader(Drawing().CurrentObject()).HasElements()) << c.what;
        EXPECT_TRUE(Engine().IsDataDirty());
        EXPECT_EQ(Undo(), 0) << c.what;
        ExpectSegs({{0, 0, 100, 0}}, Lines(), std::string(c.what) + " undone");
    }
}

// A line of the object being built is split where it is: the object stays
// the one being built.
TEST_F(LineEditsTest, DivideInTheObjectBeingBuiltKeepsItCurrent) {
    // Close is left out here, so the line still belongs to the object under construction when the
    // command runs.
    AddLine(0, 0, 100 * kMm, 0);
    // The sequence identifies the object by value, so the comparison after the split holds even if
    // the record has been moved in memory meanwhile.
    const std::int32_t current = tPatternHeader(Drawing().CurrentObject()).GetSequence();
    EXPECT_EQ(Run("DIVIDE", P(60, 1) + " " + P(25, 3)), 1);
    // Searches the current object alone, whereas Lines() walks the drawing. Two hits here mean
    // that both pieces stayed in the object being built.
    const auto lines = FindCurrentElements(Engine(), kRecLine);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(tPatternHeader(Drawing().CurrentObject()).GetSequence(), current);
    ExpectSegs({{0, 0, 25, 0}, {25, 0, 100, 0}}, Lines(), "split");
    EXPECT_EQ(Undo(), 0);
    ExpectSegs({{0, 0, 100, 0}}, Lines(), "undone");
}

TEST_F(LineEditsTest, DivideSplitsAnArcInsideItsSpanAndExtendsTheNearerEndOutside) {
    // Point on the arc itself, radius 50 about the origin, at an angle in degrees. It supplies the
    // pick at 60 degrees as well as the expected ends.
    auto at = [](double degrees) {
        return std::pair<double, double>{50 * std::cos(degrees * std::numbers::pi / 180),
                                         50 * std::sin(degrees * std::numbers::pi / 180)};
    };
    // The arc runs from 0 to 90 degrees. A point at 120 is 30 past the end but 120 from the start,
    // so the end moves; at -30 the start is the nearer one and moves instead.
    struct Case {
        const char* what;
        double typed;                                 // angle of the typed point (on a circle of radius 80)
        std::vector<std::pair<double, double>> ends;  // start and end angle of each arc
    } cases[] = {
        {"inside the span", 45, {{0, 45}, {45, 90}}},
        {"beyond the end", 120, {{0, 120}}},
        {"before the start", -30, {{-30, 90}}},
    };
    for (const Case& c : cases) {
        Reset();
        Arc(0, 0, 50, 0, 90);
        Close();
        // The point is typed on radius 80, off the arc, so the command has to use its direction
        // from the centre. For 45 degrees (56.57, 56.57) is typed and the split is expected at
        // (35.36, 35.36).
        const double tx = 80 * std::cos(c.typed * std::numbers::pi / 180),
                     ty = 80 * std::sin(c.typed * std::numbers::pi / 180);
        EXPECT_EQ(Run("DIVIDE", P(at(60).first, at(60).second) + " " + P(tx, ty)), 1) << c.what;
        const std::vector<Seg> arcs = ArcEnds();
        ASSERT_EQ(arcs.size(), c.ends.size()) << c.what;
        for (std::size_t i = 0; i < arcs.size(); ++i) {
            const auto s = at(c.ends[i].first), e = at(c.ends[i].second);
            ExpectSeg({s.first, s.second, e.first, e.second}, arcs[i], c.what);
        }
        const auto centres = FindElements(Engine(), kRecArc);
        for (const FoundElement& arc : centres) {
            // Centre and direction must survive both splitting and extending. With the direction
            // flag flipped, the same two end points would describe the rest of the circle.
            EXPECT_NEAR(arc.Get<double>(ArcLayout::kCentreX), 0, 1e-6);
            EXPECT_EQ(arc.Get<std::int16_t>(ArcLayout::kCw), 0);
        }
        EXPECT_EQ(Undo(), 0);
        ASSERT_EQ(ArcEnds().size(), 1u);
        ExpectSeg({50, 0, 0, 50}, ArcEnds()[0], std::string(c.what) + " undone");
    }
}

// Two different refusals: the polyline is turned down with a message because of its kind, the line
// because its layer is locked. In both cases the result is 0.
TEST_F(LineEditsTest, DivideRefusesAPolylineAndALineOnALockedLayer) {
    AddPolyline({{0, 0}, {100 * kMm, 0}, {100 * kMm, 100 * kMm}});
    Close();
    EXPECT_EQ(Run("DIVIDE", P(50, 1)), 0);
    ASSERT_EQ(Shown("MessageBox").size(), 1u);
    EXPECT_EQ(Shown("MessageBox")[0], "Selected entity must be a line or an arc");

    const int locked = Engine().GetLayerTable().Add("FIXED");
    // Opening the layers after adding the new one and then locking it leaves the lock as the
    // reason for the refusal, not a closed layer. The line at y = 300 lies well away from the
    // polyline, so the pick cannot land on that.
    Engine().GetLayerTable().SetAllLayersOpen(true);
    Engine().GetLayerTable().layers[static_cast<std::size_t>(locked)].SetLock(1);
    Store({{0, 300, 100, 300}}, locked);
    // Building the drawing may already have set the flag. Clearing it here makes the check at the
    // end speak for the command alone.
    Engine().SetDataDirty(false);
    EXPECT_EQ(Run("DIVIDE", P(50, 301) + " " + P(40, 300)), 0);
    ExpectSegs({{0, 300, 100, 300}}, Lines(), "locked");
    EXPECT_FALSE(Engine().IsDataDirty());
}

// The ends that face each other, 10 and 20, disappear and the far ends 0 and 30 remain. The joined
// line stays in the object picked first; the second line goes.
TEST_F(LineEditsTest, JoinLineJoinsTheFarEndsOfTwoLinesOfTwoObjects) {
    const std::int32_t first = Store({{0, 0, 10, 0}});
    Store({{20, 0, 30, 0}});
    EXPECT_EQ(Run("JOINLINE", P(9, 0.5) + " " + P(21, 0.5)), 1);
    ExpectSegs({{0, 0, 30, 0}}, Lines(), "joined");
    EXPECT_EQ(FindElements(Engine(), kRecLine)[0].object, first);
    EXPECT_EQ(Undo(), 0);
    ExpectSegs({{0, 0, 10, 0}, {20, 0, 30, 0}}, Lines(), "undone");
}

// The second line's object lies before the first one's: removing the second
// line moves the first object down the store.
TEST_F(LineEditsTest, JoinLineWithTheSecondObjectStoredFirst) {
    // Both objects hold a second line that is not picked, so neither becomes empty and both must
    // still be there after the join, with those lines untouched.
    Store({{100, 50, 100, 90}, {200, 0, 250, 0}});
    Store({{0, 0, 40, 0}, {0, 20, 0, 60}});
    // First pick near the start of (0,0)-(40,0): its start becomes (250, 0).
    EXPECT_EQ(Run("JOINLINE", P(1, 0.5) + " " + P(201, 0.5)), 1);
    ExpectSegs({{100, 50, 100, 90}, {250, 0, 40, 0}, {0, 20, 0, 60}}, Lines(), "joined");
    auto objects = Objects();
    ASSERT_EQ(objects.size(), 2u);
    // The first object's extents follow its longer line.
    tPatternHeader h(objects[1].data());
    // The maximum was 40 mm before the join. Finding 250 shows that the extents were computed
    // again, on the object at its new place in the store.
    EXPECT_NEAR(h.Get(PatternLayout::kMaxX), 250 * kMm, 1);
    EXPECT_EQ(Undo(), 0);
    ExpectSegs({{100, 50, 100, 90}, {200, 0, 250, 0}, {0, 0, 40, 0}, {0, 20, 0, 60}}, Lines(), "undone");
}

// The two lines lie in two virtual drawings: the second object is moved into
// the first one's drawing before the lines are joined.
TEST_F(LineEditsTest, JoinLineAcrossTwoVirtualDrawings) {
    cadVmemSettings().memoryLimit = 0;
    Store({{0, 0, 10, 0}});
    // Filler objects of ten short lines are stored far away, at x = 900 and beyond, until a second
    // virtual drawing exists. How many that takes does not matter to the test.
    while (Drawing().GetDrawingCount() < 2) {
        for (int k = 0; k < 10; ++k)
            AddLine(900 * kMm, (900 + k) * kMm, 901 * kMm, (900 + k) * kMm);
        Close();
    }
    Store({{20, 0, 30, 0}});
    tElementPicks first, second;
    // Checks the precondition before the verb is run: both picks hit something, and the two hits
    // lie in different drawings. If they shared one, the test would pass without touching the case
    // it is meant for. A result below kNothingFound means that an element was found.
    ASSERT_LT(cadNearestElement(Engine(), 9 * kMm, 0, 3, first), kNothingFound);
    ASSERT_LT(cadNearestElement(Engine(), 21 * kMm, 0, 3, second), kNothingFound);
    ASSERT_NE(first.first.drawing, second.first.drawing);

    EXPECT_EQ(Run("JOINLINE", P(9, 0.5) + " " + P(21, 0.5)), 1);
    // Leaves out the filler lines, whose x1 is at least 900, so that the expected list does not
    // depend on how many were needed.
    std::vector<Seg> near;
    for (const Seg& l : Lines())
        if (l.x1 < 100)
            near.push_back(l);
    ExpectSegs({{0, 0, 30, 0}}, near, "joined");
    EXPECT_EQ(Undo(), 0);
    near.clear();
    for (const Seg& l : Lines())
        if (l.x1 < 100)
            near.push_back(l);
    ExpectSegs({{0, 0, 10, 0}, {20, 0, 30, 0}}, near, "undone");
}

// A line and a text of a drawing that may not be changed: every verb passes
// over the pick without a message and the drawing stays as it was.
TEST_F(LineEditsTest, PicksInAProtectedDrawingChangeNothing) {
    // DIVIDE and MOVE1EL get the answers for a whole edit, so a pick accepted by mistake would
    // carry through and show up in the lines.
    struct Case {
        const char* verb;
        std::string answers;
    } cases[] = {
        {"DIVIDE", P(5, 0.5) + " " + P(3, 0)},
        {"JOINLINE", P(5, 0.5) + " " + P(5, 0.5)},
        {"TRIMLINELEN", P(9, 0.5) + " 1"},
        {"TRIMMULTILINE", P(5, 0.5) + " " + P(5, 0.5)},
        {"CHPTHOOK", P(5, 0.5) + " " + P(3, 3)},
        {"MOVE1EL", P(5, 0.5) + " Y " + P(0, 0) + " " + P(3, 3)},
        {"ADDRBALN", P(50, 0)},
    };
    for (const Case& c : cases) {
        Reset();
        AddLine(0, 0, 10 * kMm, 0);
        AddText(50 * kMm, 0, "kerb");
        Close();
        // The index is noted first, because the drawing added next takes the current one's place
        // and receives what is stored from then on.
        const int stored = Drawing().GetCurrentDrawing();
        ASSERT_GE(Drawing().AddDrawingLikeCurrent(), 0);
        AddLine(900 * kMm, 900 * kMm, 901 * kMm, 900 * kMm);  // the changeable drawing holds this
        Close();
        // Protection is switched on after the contents are in place, and just for the first
        // drawing; the second stays changeable, so the session as a whole can still be edited.
        Drawing().Entry(stored).changeable = 0;
        Engine().SetDataDirty(false);
        Run(c.verb, c.answers);
        ExpectSegs({{0, 0, 10, 0}, {900, 900, 901, 900}}, Lines(), c.verb);
        const auto texts = FindElements(Engine(), kRecText);
        ASSERT_EQ(texts.size(), 1u) << c.verb;
        // The view is laid over a copy of the record's bytes, at the offset of the text defaults.
        // Bit 7 of the style is the one ADDRBALN toggles, so 0 means that the verb left the text
        // alone.
        std::vector<std::uint8_t> text = texts[0].bytes;
        EXPECT_EQ(tTextDefault(text.data() + TextLayout::kDefaults).GetStyleBit7(), 0) << c.verb;
        EXPECT_FALSE(Engine().IsDataDirty()) << c.verb;
        EXPECT_TRUE(Shown("MessageBox").empty()) << c.verb;
    }
}

// The picks lie near opposite ends, at x = 2 and x = 8, but both find the same line. Joining it
// with itself has to be refused before anything is written, hence the check of the dirty flag.
TEST_F(LineEditsTest, JoinLineOfOneLineTwiceChangesNothing) {
    Store({{0, 0, 10, 0}});
    Engine().SetDataDirty(false);
    EXPECT_EQ(Run("JOINLINE", P(2, 0.5) + " " + P(8, 0.5)), 0);
    ExpectSegs({{0, 0, 10, 0}}, Lines(), "unchanged");
    EXPECT_FALSE(Engine().IsDataDirty());
    ASSERT_FALSE(Shown("MessageBox").empty());
    EXPECT_EQ(Shown("MessageBox").back(), "Same line has been selected");
}

TEST_F(LineEditsTest, TrimLineLengthKeepsTheEndNearThePick) {
    // 30 mm of the 100 remain, measured from the end that is kept: from 0 up to 30, or from 100
    // back to 70. A pick at exactly 50 is as far from one end as from the other, and the tie goes
    // to the end point.
    struct Case {
        const char* what;
        double pick;  // x of the pick on the line from (0, 0) to (100, 0)
        Seg want;
    } cases[] = {
        {"near the start", 10, {0, 0, 30, 0}},
        {"near the end", 90, {70, 0, 100, 0}},
        {"midway keeps the end", 50, {70, 0, 100, 0}},
    };
    for (const Case& c : cases) {
        Reset();
        Store({{0, 0, 100, 0}});
        // The length is typed in world units, so Len converts the 30 mm first; the pick is given
        // in drawing units.
        EXPECT_EQ(Run("TRIMLINELEN", P(c.pick, 0) + " " + Len(30)), 1) << c.what;
        ExpectSegs({c.want}, Lines(), c.what);
        auto objects = Objects();
        // The near-start case is the telling one: its maximum must drop from 100 to 30, while in
        // the other two cases it stays at 100.
        EXPECT_NEAR(tPatternHeader(objects[0].data()).Get(PatternLayout::kMaxX), c.want.x2 * kMm, 1)
            << c.what;
        EXPECT_EQ(Undo(), 0);
        ExpectSegs({{0, 0, 100, 0}}, Lines(), std::string(c.what) + " undone");
    }
}

TEST_F(LineEditsTest, TrimMultipleLinesCutsAndExtendsToOneLineInOneUndoStep) {
    // The cutting line stands at x = 50. Of the lines picked, the first crosses it and is cut from
    // 80 back to 50, the second stops short and grows from 30 to 50, and the third starts beyond
    // it and reaches back from 60 to 50. The line at y = 40 crosses it too but is not picked and
    // stays whole.
    Store({{50, -100, 50, 100}});
    Store({{0, 10, 80, 10}, {0, 20, 30, 20}});
    Store({{60, 30, 90, 30}, {0, 40, 100, 40}});
    // The first point picks the cutting line, the four others the lines to trim. The last, (51,
    // 60), finds the cutting line again, so 3 changes are counted and not 4.
    EXPECT_EQ(Run("TRIMMULTILINE",
                  P(50, 0) + " " + P(10, 10) + " " + P(10, 20) + " " + P(85, 30) + " " + P(51, 60)),
              3);
    // The parallel line (the cutting line picked again) is passed over.
    ExpectSegs({{50, -100, 50, 100}, {0, 10, 50, 10}, {0, 20, 50, 20}, {50, 30, 90, 30}, {0, 40, 100, 40}},
               Lines(), "trimmed");
    // Three lines in two objects were changed, yet a single undo has to bring them back.
    EXPECT_EQ(Undo(), 0);
    ExpectSegs({{50, -100, 50, 100}, {0, 10, 80, 10}, {0, 20, 30, 20}, {60, 30, 90, 30}, {0, 40, 100, 40}},
               Lines(), "undone");
}

// The hook goes from 0 to the typed (7, 8), while the line and the sequence of the object stay as
// they were.
TEST_F(LineEditsTest, ChangeHookPointMovesTheHookOnly) {
    const std::int32_t object = Store({{0, 0, 10, 0}});
    EXPECT_EQ(Run("CHPTHOOK", P(5, 0.5) + " " + P(7, 8)), 1);
    auto objects = Objects();
    tPatternHeader h(objects[0].data());
    EXPECT_EQ(h.GetSequence(), object);
    EXPECT_NEAR(h.Get(PatternLayout::kHookX), 7 * kMm, 1e-6);
    EXPECT_NEAR(h.Get(PatternLayout::kHookY), 8 * kMm, 1e-6);
    ExpectSegs({{0, 0, 10, 0}}, Lines(), "lines stay");
    EXPECT_EQ(Undo(), 0);
    // Read again after the undo, so that the header looked at is the restored one and not the one
    // fetched after the change.
    objects = Objects();
    EXPECT_NEAR(tPatternHeader(objects[0].data()).Get(PatternLayout::kHookX), 0, 1e-6);
}

// The displacement is asked for once, after the first confirmed element: (0, 0) to (3, 4). The arc
// and the second object's line need just a pick and a Y and move by the same amount. The declined
// pick is not counted, which leaves 3.
TEST_F(LineEditsTest, MoveElementMovesEachConfirmedElementByOneDisplacement) {
    AddLine(0, 0, 10 * kMm, 0);
    Arc(100, 0, 10, 0, 90);
    AddText(200 * kMm, 0, "kerb");
    // A hook set away from its default shows that moving single elements leaves the object's hook
    // where it is.
    tPatternHeader(Drawing().CurrentObject()).Set(PatternLayout::kHookX, 5.0);
    Close();
    AddLine(0, 100 * kMm, 10 * kMm, 100 * kMm);
    Close();
    // The line, declined once; the arc and the line of the second object.
    EXPECT_EQ(Run("MOVE1EL", P(5, 0.5) + " N " + P(5, 0.5) + " Y " + P(0, 0) + " " + P(3, 4) + " " +
                                 P(110, 1) + " Y " + P(5, 100.5) + " Y"),
              3);
    ExpectSegs({{3, 4, 13, 4}, {3, 104, 13, 104}}, Lines(), "lines");
    // The start goes from (110, 0) to (113, 4) and the end from (100, 10) to (103, 14). The centre
    // has to move along with them or the arc would be bent out of shape, so it is checked next.
    ExpectSegs({{113, 4, 103, 14}}, ArcEnds(), "arc");
    const auto arcs = FindElements(Engine(), kRecArc);
    EXPECT_NEAR(arcs[0].Get<double>(ArcLayout::kCentreX), 103 * kMm, 1e-6);
    const auto texts = FindElements(Engine(), kRecText);
    // The text shares its object with the moved line and arc but was not picked, so it must stay
    // at 200 mm.
    EXPECT_NEAR(texts[0].Get<double>(TextLayout::kX), 200 * kMm, 1e-6);
    auto objects = Objects();
    EXPECT_EQ(tPatternHeader(objects[0].data()).Get(PatternLayout::kHookX), 5.0);
    // The line at the left edge moved from 0 to 3 mm, so the object's minimum must follow it.
    EXPECT_NEAR(tPatternHeader(objects[0].data()).Get(PatternLayout::kMinX), 3 * kMm, 1);
    // Both objects come back in one step.
    EXPECT_EQ(Undo(), 0);
    ExpectSegs({{0, 0, 10, 0}, {0, 100, 10, 100}}, Lines(), "undone");
    ExpectSegs({{110, 0, 100, 10}}, ArcEnds(), "arc undone");
}

// Calls the edit function directly instead of through a verb, with plain drawing units. The shift
// of (1000, -500) and the small whole coordinates are exact in a double, which allows comparison
// without a tolerance.
TEST_F(LineEditsTest, MoveElementByShiftsEveryPointOfEachKind) {
    AddPolyline({{0, 0}, {10, 0}, {10, 10}});
    std::uint8_t* arrow = nullptr;
    {
        // Just the two x values are set. The check of kY2 against -500 relies on the prototype's y
        // being 0.
        auto r = FromPrototype(kRecArrow);
        cadPut(r.data(), ArrowLayout::kX1, 1.0);
        cadPut(r.data(), ArrowLayout::kX2, 2.0);
        arrow = Engine().AddRecord(r.data());
        (void)arrow;
    }
    {
        auto r = FromPrototype(kRecAngularDim, kAngularDimMaxLength);
        // These are the byte offsets of the x values of the six points, with y in the 8 bytes that
        // follow. Storing the offset itself as x makes the points distinct: 12 must come back as
        // 1012, so a point missed or mixed up with another is noticed.
        for (std::int32_t offset : {12, 28, 44, 60, 76, 98})
            cadPut(r.data(), offset, 1.0 * offset);
        Engine().AddRecord(r.data());
    }
    std::uint8_t* object = Drawing().CurrentObject();
    cadForEachElement(object, [&](std::uint8_t* e) {
        cadMoveElementBy(Engine(), object, e, 1000, -500);
        // Returning true carries the walk on to the next element, so one pass moves the polyline,
        // the arrow and the dimension.
        return true;
    });
    const auto poly = FindElements(Engine(), kRecPolyline);
    for (int i = 0; i < 3; ++i) {
        const std::int32_t v = cadPolylineVertex(i);
        // The vertices are (0, 0), (10, 0) and (10, 10): x is 0 just for the first, y is 10 just
        // for the last.
        EXPECT_EQ(poly[0].Get<double>(v + PolylineLayout::kVx), (i == 0 ? 0 : 10) + 1000.0);
        EXPECT_EQ(poly[0].Get<double>(v + PolylineLayout::kVy), (i == 2 ? 10 : 0) - 500.0);
    }
    const auto arrows = FindElements(Engine(), kRecArrow);
    EXPECT_EQ(arrows[0].Get<double>(ArrowLayout::kX1), 1001.0);
    EXPECT_EQ(arrows[0].Get<double>(ArrowLayout::kY2), -500.0);
    const auto dims = FindElements(Engine(), kRecAngularDim);
    for (std::int32_t offset : {12, 28, 44, 60, 76, 98}) {
        EXPECT_EQ(dims[0].Get<double>(offset), offset + 1000.0) << offset;
        EXPECT_EQ(dims[0].Get<double>(offset + 8), -500.0) << offset;
    }
    EXPECT_TRUE(Engine().IsDataDirty());
}

TEST_F(LineEditsTest, AddRemoveBalloonTogglesTheBalloonBit) {
    AddText(0, 0, "kerb");
    Close();
    // Searches the drawing anew on each call, so it can be used before and after a command without
    // holding on to an old record.
    auto balloon = [&] {
        const auto texts = FindElements(Engine(), kRecText);
        std::vector<std::uint8_t> bytes = texts[0].bytes;
        return tTextDefault(bytes.data() + TextLayout::kDefaults).GetStyleBit7();
    };
    EXPECT_EQ(balloon(), 0);
    EXPECT_EQ(Run("ADDRBALN", P(0, 0)), 1);
    EXPECT_EQ(balloon(), 1);
    // Two picks of the same text in one run toggle it twice, from 1 to 0 and back to 1, and count
    // as 2.
    EXPECT_EQ(Run("ADDRBALN", P(0, 0) + " " + P(0, 0)), 2);
    EXPECT_EQ(balloon(), 1);
    EXPECT_EQ(Undo(), 0);
    // The 0 shows that the two toggles of the last run are not one undo step: taking back both
    // together would have led to 1 again.
    EXPECT_EQ(balloon(), 0);
}

// Line type, pen and width of every line and arc, in walk order.
struct LinePen {
    int lineType, pen;
    float width;
    // Comparing member by member lets whole vectors be checked with EXPECT_EQ. The width is
    // compared exactly, which works because the tests use whole numbers that a float holds without
    // rounding.
    bool operator==(const LinePen&) const = default;
};

class EditLinePenTest : public LineEditsTest {
public:
    // A line and an arc of the given line type, pen and width, the object marked.
    void Object(int lineType, int pen, float width, int mark) {
        // A braced list is evaluated from left to right, so the line is stored before the arc.
        // Values() therefore gives two entries per object, line first, and the expected lists are
        // written in that order.
        for (std::uint8_t* e : {AddLine(0, 0, 10 * kMm, 0), AddArc(0, 0, 10 * kMm, 0, 1)}) {
            const bool line = cadRecordType(e) == kRecLine;
            e[line ? LineLayout::kLineType : ArcLayout::kLineType] = static_cast<std::uint8_t>(lineType);
            cadPut(e, line ? LineLayout::kPen : ArcLayout::kPen, std::int32_t(pen));
            cadPut(e, line ? LineLayout::kWidth : ArcLayout::kWidth, width);
        }
        // The mark has to be set before Close, while the object is still the current one. EDITLP
        // takes marked objects as the working ones.
        tPatternHeader(Drawing().CurrentObject()).SetMark(static_cast<std::uint8_t>(mark));
        Close();
    }
    std::vector<LinePen> Values() {
        std::vector<LinePen> out;
        // The callback captures nothing, so the result vector travels through walk.data and is
        // cast back inside.
        tPatternWalk walk;
        walk.data = &out;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    const int type = cadRecordType(e);
                    if (type == kRecLine)
                        static_cast<std::vector<LinePen>*>(w->data)->push_back(
                            {e[LineLayout::kLineType], cadGet<std::int32_t>(e, LineLayout::kPen),
                             cadGet<float>(e, LineLayout::kWidth)});
                    if (type == kRecArc)
                        static_cast<std::vector<LinePen>*>(w->data)->push_back(
                            {e[ArcLayout::kLineType], cadGet<std::int32_t>(e, ArcLayout::kPen),
                             cadGet<float>(e, ArcLayout::kWidth)});
                    return true;
                });
            },
            &walk);
        return out;
    }
};

TEST_F(EditLinePenTest, WorkspaceChangesTheMatchingLinesAndArcsOfTheWorkingObjects) {
    struct Case {
        // Line type, pen and width to look for, where 0 matches any value. "0 5 1" thus picks the
        // second object by pen and width, "2 0 0" the first by line type, and "7 0 0" finds
        // nothing.
        const char* filter;
        std::vector<LinePen> want;
    } cases[] = {
        {"0 0 0", {{4, 6, 2}, {4, 6, 2}, {4, 6, 2}, {4, 6, 2}, {2, 3, 0}, {2, 3, 0}}},
        {"2 0 0", {{4, 6, 2}, {4, 6, 2}, {1, 5, 1}, {1, 5, 1}, {2, 3, 0}, {2, 3, 0}}},
        {"0 5 1", {{2, 3, 0}, {2, 3, 0}, {4, 6, 2}, {4, 6, 2}, {2, 3, 0}, {2, 3, 0}}},
        {"7 0 0", {{2, 3, 0}, {2, 3, 0}, {1, 5, 1}, {1, 5, 1}, {2, 3, 0}, {2, 3, 0}}},
    };
    for (const Case& c : cases) {
        Reset();
        Object(2, 3, 0, 1);
        Object(1, 5, 1, 1);
        Object(2, 3, 0, 0);  // not a working object
        const std::vector<LinePen> before = Values();
        // Y chooses the working objects; the filter comes next and then the new values 4, 6 and 2.
        // The result is 0 even when no element matches, so the values have to be compared to see
        // what happened.
        EXPECT_EQ(Run("EDITLP", std::string("Y ") + c.filter + " 4 6 2"), 0) << c.filter;
        EXPECT_EQ(Values(), c.want) << c.filter;
        EXPECT_EQ(Undo(), 0) << c.filter;
        EXPECT_EQ(Values(), before) << c.filter;
    }
}

TEST_F(EditLinePenTest, SingleElementTakesTheTypedValuesAsOneUndoStep) {
    // The object is not marked: with N the command asks for a single element and needs no working
    // objects. The arc of the same object must keep its values.
    Object(2, 3, 0, 0);
    EXPECT_EQ(Run("EDITLP", "N " + P(5, 0.5) + " 5 9 3"), 0);
    EXPECT_EQ(Values(), (std::vector<LinePen>{{5, 9, 3}, {2, 3, 0}}));
    EXPECT_EQ(Undo(), 0);
    EXPECT_EQ(Values(), (std::vector<LinePen>{{2, 3, 0}, {2, 3, 0}}));
}

// A symbol line type asks for the line symbol; a drawing without blocks has
// none to offer and nothing changes.
TEST_F(EditLinePenTest, SymbolLineTypeWithoutBlocksChangesNothing) {
    Object(2, 3, 0, 1);
    Engine().SetDataDirty(false);
    // The zeros let both elements through the filter, so what stops the change is the new line
    // type 240, not an empty selection.
    EXPECT_EQ(Run("EDITLP", "Y 0 0 0 240 6 2"), -1);
    EXPECT_EQ(Values(), (std::vector<LinePen>{{2, 3, 0}, {2, 3, 0}}));
    EXPECT_FALSE(Engine().IsDataDirty());
}

}  // namespace
