/*
 * Runs the drawing-edit verbs on small drawings and checks the records they leave behind. A test
 * draws its lines in millimetres, sets selection marks directly in the stored records, then runs a
 * verb with all its answers in one string. The stored lines are read back, converted to
 * millimetres and compared along with their marks; undo is checked by comparing raw object bytes.
 * The workspace and layer fixtures build on the same helpers with a drawing prepared in advance.
 * Selecting has to follow drawing, since it marks records that already exist.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cad/edit/selection.h"
#include "cad/edit/transform_commands.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "hatch_fixture.h"

namespace {

// A line as the drawing holds it (mm) with its selection mark.
struct Line {
    double x1, y1, x2, y2;
    // Filled from the record when lines are read back. Object() ignores it, so a mark in a line
    // given for drawing has no effect until Select() sets one.
    int mark;
};

class TransformCommands : public HatchTest {
public:
    void SetUp() override {
        HatchTest::SetUp();
        // The call hands out settings that outlast a verb. Resetting them here keeps the axis and
        // keep answers of one test from becoming the starting state of the next.
        cadMirrorSettings() = tMirrorSettings();
    }

    // One object of lines (mm); the object's index among the stored ones.
    void Object(const std::vector<Line>& lines) {
        Drawing().addpat("_");
        for (const Line& l : lines)
            AddLine(l.x1 * kMm, l.y1 * kMm, l.x2 * kMm, l.y2 * kMm);
        Drawing().addpat("_");
    }
    // Marks 1 every element whose line starts at x (mm), or every element.
    void Select(double x = std::nan("")) {
        // The default x is NaN, which equals nothing, so it can stand for "no filter" without
        // taking a real coordinate away. The walk's callback captures nothing and gets x through
        // walk.data.
        tPatternWalk walk;
        walk.data = &x;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                const double at = *static_cast<double*>(w->data);
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    // Line records alone are matched, with or without an x. Tests that need text
                    // or arcs selected mark those themselves. The tolerance of 1 is in drawing
                    // units, not millimetres.
                    if (cadRecordType(e) == kRecLine &&
                        (std::isnan(at) || std::fabs(cadGet<double>(e, LineLayout::kX1) - at * kMm) < 1)) {
                        tRecordFlags(e).SetSelection(1);
                        // A selected element needs its object marked as well; the two marks are
                        // separate bytes and are checked separately further down.
                        cadSetPatternMark(w->object, 1);
                    }
                    return true;
                });
            },
            &walk);
        // Runs after the walk so that it works from the finished set of marks.
        cadUpdateHandles(Engine(), -1);
    }
    // Every stored line, in drawing order.
    std::vector<Line> Lines() {
        std::vector<Line> lines;
        for (auto& object : Objects())
            for (const std::uint8_t* e : Elements(object))
                if (cadRecordType(e) == kRecLine)
                    lines.push_back({cadGet<double>(e, LineLayout::kX1) / kMm,
                                     cadGet<double>(e, LineLayout::kY1) / kMm,
                                     cadGet<double>(e, LineLayout::kX2) / kMm,
                                     cadGet<double>(e, LineLayout::kY2) / kMm, cadRecordMark(e)});
        return lines;
    }
    std::string P(double xmm, double ymm) { return Pt(xmm * kMm, ymm * kMm); }
    // The verb takes its answers from left to right, and running out of them counts as a cancel.
    // The return value depends on the verb: a count of copies for REPEAT and DROP, the kind of
    // axis for MIRROR, -1 for an early cancel.
    int Run(const char* verb, const std::string& answers) {
        return Commands().InvokeVerb(verb, answers.c_str(), false);
    }
};

// Ends are compared in order, so a line stored with its ends swapped fails even though it looks
// the same. The tolerance is in millimetres; the mark must match exactly.
void ExpectLine(const Line& want, const Line& got) {
    EXPECT_NEAR(want.x1, got.x1, 1e-6);
    EXPECT_NEAR(want.y1, got.y1, 1e-6);
    EXPECT_NEAR(want.x2, got.x2, 1e-6);
    EXPECT_NEAR(want.y2, got.y2, 1e-6);
    EXPECT_EQ(want.mark, got.mark);
}

struct MirrorCase {
    const char* axis;  // the menu answer
    bool secondPoint;  // the axis from (0, 0) through (1, 1) is asked
    double cx, cy;
    Line from, to;
    // What the verb returns: 0 for the cases with a vertical axis, 1 for a horizontal one, 2 for
    // an axis through two points.
    int result;
};

class MirrorAxes : public TransformCommands, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(MirrorAxes, ReflectAcrossTheAxisTheAnswerNames) {
    const MirrorCase& c = GetParam();
    Object({c.from});
    Select();
    std::string answers = P(c.cx, c.cy) + " \"" + c.axis + "\"";
    // The second point is added just for the cases that ask for it. Otherwise its numbers would be
    // taken as the answer to the next question.
    if (c.secondPoint)
        answers += " " + P(1, 1);
    // The closing N declines to keep the old half, which is why one line is expected afterwards
    // and not two.
    EXPECT_EQ(c.result, Run("MIRROR", answers + " N"));
    const std::vector<Line> lines = Lines();
    ASSERT_EQ(1u, lines.size());
    ExpectLine(c.to, lines[0]);
    if (c.secondPoint) {
        // The stored axis is 'A' even where the answer was Q: the setting holds the axis used, not
        // the letter typed.
        EXPECT_EQ('A', cadMirrorSettings().axis);
    }
}

// Across the vertical axis at x 10, x 12 becomes 2·10 - 12 = 8. Across the horizontal axis at y
// 10, y 14 becomes 6. The diagonal through (0, 0) and (1, 1) swaps x and y, so (2, 0) lands on (0,
// 2).
INSTANTIATE_TEST_SUITE_P(
    TransformCommands, MirrorAxes,
    ::testing::Values(MirrorCase{"Y", false, 10, 0, {12, 5, 12, 6, 1}, {8, 5, 8, 6, 1}, 0},
                      MirrorCase{"V", false, 10, 0, {12, 5, 12, 6, 1}, {8, 5, 8, 6, 1}, 0},
                      MirrorCase{"1", false, 10, 0, {12, 5, 12, 6, 1}, {8, 5, 8, 6, 1}, 0},
                      MirrorCase{"N", false, 0, 10, {3, 14, 4, 14, 1}, {3, 6, 4, 6, 1}, 1},
                      MirrorCase{"h", false, 0, 10, {3, 14, 4, 14, 1}, {3, 6, 4, 6, 1}, 1},
                      MirrorCase{"A", true, 0, 0, {2, 0, 3, 0, 1}, {0, 2, 0, 3, 1}, 2},
                      MirrorCase{"Q", true, 0, 0, {2, 0, 3, 0, 1}, {0, 2, 0, 3, 1}, 2},
                      MirrorCase{"", true, 0, 0, {2, 0, 3, 0, 1}, {0, 2, 0, 3, 1}, 2}));

TEST_F(TransformCommands, MirrorKeepingTheOldHalfLeavesSourceAndCopySelected) {
    Object({{12, 5, 12, 6, 0}});
    Select();
    EXPECT_EQ(0, Run("MIRROR", P(10, 0) + " V Y"));
    std::vector<Line> lines = Lines();
    ASSERT_EQ(2u, lines.size());
    ExpectLine({12, 5, 12, 6, 1}, lines[0]);
    ExpectLine({8, 5, 8, 6, 1}, lines[1]);
    // The source counts along with its copy, so the next verb acts on both.
    EXPECT_EQ(2, Engine().selectionCounters.count);
    EXPECT_EQ(1, cadMirrorSettings().keep);

    EXPECT_EQ(0, Run("MIRROR", P(10, 0) + " V N"));  // both back across the axis
    lines = Lines();
    ASSERT_EQ(2u, lines.size());
    // The two lines have traded places, but their order in the drawing is unchanged: the first
    // stored line is now the one at x 8.
    ExpectLine({8, 5, 8, 6, 1}, lines[0]);
    ExpectLine({12, 5, 12, 6, 1}, lines[1]);
    EXPECT_EQ(0, cadMirrorSettings().keep);
}

TEST_F(TransformCommands, MoveMovesOnlyTheSelectedElementsOfAnObject) {
    Object({{0, 0, 1, 0, 0}, {5, 0, 6, 0, 0}});
    Select(5);
    // The shift is the second point minus the first, (7 - 5, 3 - 0) = (2, 3), which takes (5, 0)
    // to (7, 3).
    EXPECT_EQ(0, Run("MOVE", P(5, 0) + " " + P(7, 3)));
    const std::vector<Line> lines = Lines();
    ASSERT_EQ(2u, lines.size());
    ExpectLine({0, 0, 1, 0, 0}, lines[0]);
    ExpectLine({7, 3, 8, 3, 1}, lines[1]);
    EXPECT_TRUE(Engine().IsDataDirty());
}

TEST_F(TransformCommands, ScaleTakesATypedZeroFactorAsOne) {
    Object({{1, 1, 2, 3, 0}});
    Select();
    // After N the x and y factors are given separately. The 0 for x acts as 1 and y is doubled, so
    // (2, 3) becomes (2, 6).
    EXPECT_EQ(0, Run("SCALE", P(0, 0) + " N 0 2"));
    const std::vector<Line> lines = Lines();
    ASSERT_EQ(1u, lines.size());
    ExpectLine({1, 2, 2, 6, 1}, lines[0]);
}

TEST_F(TransformCommands, PScaleKeepsTheTransformScopeItFinds) {
    Object({{1, 1, 2, 1, 0}});
    Select();
    // A scope other than the normal one is set first, because a verb that simply reset it to
    // normal would otherwise go unnoticed.
    cadTransformMode = kTransformRescale;
    EXPECT_EQ(0, Run("PSCALE", P(0, 0) + " N 2 2"));
    EXPECT_EQ(kTransformRescale, cadTransformMode);
    cadTransformMode = kTransformNormal;
    ExpectLine({2, 2, 4, 2, 1}, Lines()[0]);
    EXPECT_EQ(0, Run("SCALE", P(0, 0) + " N 2 2"));
    EXPECT_EQ(kTransformNormal, cadTransformMode);
}

TEST_F(TransformCommands, RotateTurnsThenMovesAsTwoSteps) {
    Object({{1, 0, 2, 0, 0}});
    Select();
    // Turned a quarter about the origin; the move is cancelled: the turn stays.
    EXPECT_EQ(1, Run("ROTATE", P(0, 0) + " Y 90"));
    ExpectLine({0, 1, 0, 2, 1}, Lines()[0]);
    // Turning by -90 brings the line back to (1, 0)-(2, 0); the move by (10, 5) then puts it at
    // (11, 5)-(12, 5).
    EXPECT_EQ(0, Run("ROTATE", P(0, 0) + " Y -90 " + P(1, 0) + " " + P(11, 5)));
    ExpectLine({11, 5, 12, 5, 1}, Lines()[0]);
}

TEST_F(TransformCommands, VerbsWithoutASelectionChangeNothing) {
    Object({{1, 0, 2, 0, 0}});
    for (const char* verb :
         {"MOVE", "SCALE", "PSCALE", "ROTATE", "MIRROR", "REPEAT", "SCALEREPEAT", "DROP"}) {
        // All the verbs share one drawing, so the trace is what tells which of them failed.
        SCOPED_TRACE(verb);
        EXPECT_EQ(-1, Run(verb, ""));
        ExpectLine({1, 0, 2, 0, 0}, Lines()[0]);
        EXPECT_EQ(1u, Lines().size());
    }
}

TEST_F(TransformCommands, ACancelledFirstPointEndsWithMinusOne) {
    Object({{1, 0, 2, 0, 0}});
    Select();
    for (const char* verb : {"MOVE", "SCALE", "ROTATE", "MIRROR", "DROP"}) {
        SCOPED_TRACE(verb);
        EXPECT_EQ(-1, Run(verb, ""));
        // The mark is still 1: a cancel keeps the selection, and the next verb in the loop depends
        // on that.
        ExpectLine({1, 0, 2, 0, 1}, Lines()[0]);
    }
}

TEST_F(TransformCommands, RepeatCopiesFromCopyToCopyAndSelectsTheLast) {
    Object({{0, 0, 0, 5, 0}});
    Select();
    // The result counts the copies, not the lines: three copies and the source make four. Each
    // copy is placed 10 from the one before, at x 10, 20 and 30.
    EXPECT_EQ(3, Run("REPEAT", "3 Y " + P(0, 0) + " " + P(10, 0)));
    const std::vector<Line> lines = Lines();
    ASSERT_EQ(4u, lines.size());
    for (int k = 0; k < 4; ++k)
        ExpectLine({10.0 * k, 0, 10.0 * k, 5, k == 3 ? 1 : 0}, lines[k]);
    EXPECT_EQ(1, Engine().selectionCounters.count);
}

TEST_F(TransformCommands, PolarRepeatFillsTheCircleByDefault) {
    Object({{10, 0, 20, 0, 0}});
    Select();
    // N chooses the polar form, and "!" takes the default offered for the angle. Three copies and
    // the source share the circle, so they stand 360 / 4 = 90 degrees apart.
    EXPECT_EQ(3, Run("REPEAT", "3 N " + P(0, 0) + " !"));
    const std::vector<Line> lines = Lines();
    ASSERT_EQ(4u, lines.size());
    ExpectLine({0, 10, 0, 20, 0}, lines[1]);
    ExpectLine({-10, 0, -20, 0, 0}, lines[2]);
    ExpectLine({0, -10, 0, -20, 1}, lines[3]);
}

TEST_F(TransformCommands, RepeatRefusesACountBelowOne) {
    Object({{0, 0, 0, 5, 0}});
    Select();
    // The later answers are all supplied, so the -1 comes from the count and not from a missing
    // point.
    EXPECT_EQ(-1, Run("REPEAT", "0 Y " + P(0, 0) + " " + P(10, 0)));
    EXPECT_EQ(-1, Run("SCALEREPEAT", "-2"));
    EXPECT_EQ(1u, Lines().size());
}

TEST_F(TransformCommands, ScaleRepeatScalesTheStepsAndTheCopies) {
    Object({{0, 0, 0, 1, 0}});
    Select();
    EXPECT_EQ(3, Run("SCALEREPEAT", "3 Y 1 2 Y " + P(0, 0) + " " + P(10, 0) + " 2 2"));
    const std::vector<Line> lines = Lines();
    ASSERT_EQ(4u, lines.size());
    // Steps 10, 20, 40; each copy twice as tall as the one before, about its reference point.
    ExpectLine({10, 0, 10, 2, 0}, lines[1]);
    ExpectLine({30, 0, 30, 4, 0}, lines[2]);
    ExpectLine({70, 0, 70, 8, 1}, lines[3]);
}

TEST_F(TransformCommands, ScaleRepeatWithoutFinishingCopiesOnlyLinesAndArcs) {
    Drawing().addpat("_");
    AddLine(0, 0, 0, kMm);
    AddText(0, 0, "T");
    Drawing().addpat("_");
    Select();
    tPatternWalk walk;
    // Select() has marked the line but passes over text, so this walk marks both elements. The
    // comma expression returns true to keep the walk going.
    Engine().ForEachPattern(
        [](tPatternWalk* w) {
            cadForEachElement(w->object,
                              [](std::uint8_t* e) { return tRecordFlags(e).SetSelection(1), true; });
        },
        &walk);
    cadTransformMode = kTransformRescale;
    EXPECT_EQ(1, Run("SCALEREPEAT", "1 N 1 1 Y " + P(0, 0) + " " + P(10, 0) + " 1 1"));
    EXPECT_EQ(kTransformRescale, cadTransformMode);
    auto objects = Objects();
    ASSERT_EQ(2u, objects.size());
    // The source object still has its line and its text; the new object received the line alone,
    // although both were selected.
    EXPECT_EQ(2u, Elements(objects[0]).size());
    ASSERT_EQ(1u, Elements(objects[1]).size());
    EXPECT_EQ(kRecLine, cadRecordType(Elements(objects[1])[0]));
    // A cancelled point puts the scope back too.
    EXPECT_EQ(-1, Run("SCALEREPEAT", "1 N 1 1 Y"));
    EXPECT_EQ(kTransformRescale, cadTransformMode);
    cadTransformMode = kTransformNormal;
}

TEST_F(TransformCommands, DropPlacesACopyAtEveryPointAndSelectsTheLast) {
    Object({{0, 0, 1, 0, 0}});
    Select();
    // The first point is the reference and the other three are places, hence the result 3. A copy
    // moves by its place minus the reference, and the end of the answers finishes the verb.
    EXPECT_EQ(3, Run("DROP", P(0, 0) + " " + P(10, 0) + " " + P(10, 10) + " " + P(-5, 0)));
    const std::vector<Line> lines = Lines();
    ASSERT_EQ(4u, lines.size());
    ExpectLine({10, 0, 11, 0, 0}, lines[1]);
    ExpectLine({10, 10, 11, 10, 0}, lines[2]);
    ExpectLine({-5, 0, -4, 0, 1}, lines[3]);
}

// Two objects named under the default parent: WALL at x 0, DOOR at x 20 (mm).
class Workspace : public TransformCommands {
public:
    void SetUp() override {
        TransformCommands::SetUp();
        Named("WALL", 0);
        Named("DOOR", 20);
    }
    void Named(const char* name, double x) {
        Drawing().addpat("_");
        AddLine(x * kMm, 0, (x + 5) * kMm, 0);
        // The name is set between the two addpat calls, while the object just drawn is still the
        // current one.
        tPatternHeader(Drawing().CurrentObject()).SetName(name);
        Drawing().addpat("_");
    }
    // The mark bytes of the stored objects, in drawing order.
    std::vector<int> Marks() {
        std::vector<int> marks;
        for (auto& object : Objects())
            marks.push_back(tPatternHeader(object.data()).GetMark());
        return marks;
    }
};

TEST_F(Workspace, ANamePatternMarksTheObjectsNotTheirElements) {
    Engine().SetCurrentParentName("A");
    EXPECT_EQ(1, Run("NEARPWS", "WALL"));
    EXPECT_EQ((std::vector<int>{1, 0}), Marks());
    EXPECT_EQ(0, Lines()[0].mark);
    // The inner quotes keep the pattern, with its space, together as one answer.
    EXPECT_EQ(2, Run("NEARPWS", "\"* *\""));
    EXPECT_EQ((std::vector<int>{1, 1}), Marks());
    EXPECT_EQ(-1, Run("NEARPWS", ""));  // a cancelled name
}

TEST_F(Workspace, PicksToggleTheObjectsInAndOut) {
    // DOOR goes in, WALL goes in, then the second pick on DOOR takes it out again. The result
    // counts the three picks, not the one object left marked.
    EXPECT_EQ(3, Run("NEARPWS", "Cursor " + P(21, 0) + " " + P(1, 0) + " " + P(22, 0)));
    EXPECT_EQ((std::vector<int>{1, 0}), Marks());
    EXPECT_EQ((std::vector<std::string>{"object removed from workspace"}), Shown("MessageBox"));
}

TEST_F(Workspace, PicksSkipObjectsOffTheCurrentLayerUnlessAllLayersAreOpen) {
    const int other = Engine().GetLayerTable().Add("OTHER");
    tPatternWalk walk;
    walk.data = const_cast<int*>(&other);
    // Both objects leave the current layer, so the same pick at (1, 0) finds nothing while the
    // other layers are closed and finds WALL once they are open.
    Engine().ForEachPattern(
        [](tPatternWalk* w) { tPatternHeader(w->object).SetLayer(*static_cast<int*>(w->data)); }, &walk);
    Engine().GetLayerTable().SetAllLayersOpen(false);
    EXPECT_EQ(0, Run("NEARPWS", "Cursor " + P(1, 0)));
    Engine().GetLayerTable().SetAllLayersOpen(true);
    EXPECT_EQ(1, Run("NEARPWS", "Cursor " + P(1, 0)));
    EXPECT_EQ((std::vector<int>{1, 0}), Marks());
}

// One object of two lines, the one at x 5 selected, taken to a new layer by
// a move or a copy; the objects afterwards.
class LayerMove : public TransformCommands, public ::testing::WithParamInterface<std::int16_t> {
public:
    std::int16_t target = 0;
    void SetUp() override {
        TransformCommands::SetUp();
        target = static_cast<std::int16_t>(Engine().GetLayerTable().Add("TARGET"));
        Object({{0, 0, 1, 0, 0}, {5, 0, 6, 0, 0}});
        Select(5);
    }
};

TEST_P(LayerMove, TakesOnlyTheMarkedElementsToTheLayer) {
    // The parameter is the copy flag: 0 moves the marked line, 1 copies it.
    const std::int16_t copy = GetParam();
    EXPECT_EQ(0, cadMoveSelectionToLayer(Engine(), 1, target, copy));
    auto objects = Objects();
    ASSERT_EQ(2u, objects.size());
    // The source keeps its other element (and, copying, the marked one too).
    EXPECT_EQ(copy ? 2u : 1u, Elements(objects[0]).size());
    EXPECT_EQ(0, tPatternHeader(objects[0].data()).GetLayer());
    EXPECT_EQ(target, tPatternHeader(objects[1].data()).GetLayer());
    ASSERT_EQ(1u, Elements(objects[1]).size());
    // Compared exactly, since changing the layer must not touch the coordinates.
    EXPECT_EQ(5 * kMm, cadGet<double>(Elements(objects[1])[0], LineLayout::kX1));
    for (auto& object : objects)
        EXPECT_EQ(0, tPatternHeader(object.data()).GetMark());
    for (const Line& l : Lines())
        EXPECT_EQ(0, l.mark);
    EXPECT_TRUE(Engine().IsDataDirty());
}

INSTANTIATE_TEST_SUITE_P(TransformCommands, LayerMove, ::testing::Values(0, 1));

// A verb with its answers and how many undo steps it made.
struct UndoCase {
    const char* verb;
    std::string answers;
    int steps;
};

TEST_F(TransformCommands, EveryStepUndoesAndRedoesToTheSameBytes) {
    const UndoCase cases[] = {
        {"MOVE", P(0, 0) + " " + P(3, 4), 1},
        {"SCALE", P(1, 1) + " N 2 3", 1},
        {"ROTATE", P(1, 1) + " Y 30 " + P(0, 0) + " " + P(2, 2), 2},
        {"MIRROR", P(1, 1) + " V Y", 1},
        {"MIRROR", P(1, 1) + " A " + P(4, 5) + " N", 1},
        {"REPEAT", "3 Y " + P(0, 0) + " " + P(10, 0), 1},
        {"REPEAT", "2 N " + P(0, 0) + " 45", 1},
        {"SCALEREPEAT", "2 N 2 2 Y " + P(0, 0) + " " + P(10, 0) + " 2 1", 1},
        {"DROP", P(0, 0) + " " + P(10, 0) + " " + P(20, 5), 2},
    };
    Object({{0, 0, 1, 0, 0}, {5, 0, 6, 1, 0}});
    Object({{0, 3, 1, 4, 0}});
    Drawing().addpat("_");
    AddText(2 * kMm, 2 * kMm, "LABEL");
    AddArc(3 * kMm, 3 * kMm, kMm, 0, 90);
    Drawing().addpat("_");
    // The lines at x 0, the text and the arc; the line at x 5 stays out.
    tPatternWalk walk;
    // Text and arc are marked before Select(0) because this walk doesn't update the handles; the
    // call at the end of Select() then covers all the marks.
    Engine().ForEachPattern(
        [](tPatternWalk* w) {
            cadForEachElement(w->object, [&](std::uint8_t* e) {
                if (cadRecordType(e) != kRecLine) {
                    tRecordFlags(e).SetSelection(1);
                    cadSetPatternMark(w->object, 1);
                }
                return true;
            });
        },
        &walk);
    Select(0);
    // Each case ends undone, so the next one starts from the same drawing and selection.
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(std::string(c.verb) + " " + c.answers);
        std::vector<std::vector<std::vector<std::uint8_t>>> states{Objects()};
        ASSERT_GE(Run(c.verb, c.answers), 0);
        states.push_back(Objects());
        // Without a real change the undo and redo comparisons below would hold trivially.
        ASSERT_NE(states[0], states[1]);
        for (int k = 0; k < c.steps; ++k)
            EXPECT_EQ(0, Run("UNDO", ""));
        EXPECT_EQ(states[0], Objects());
        for (int k = 0; k < c.steps; ++k)
            EXPECT_EQ(0, Run("REDO", ""));
        EXPECT_EQ(states[1], Objects());
        // Undone once more after the redo, to hand the next case the drawing it expects.
        for (int k = 0; k < c.steps; ++k)
            EXPECT_EQ(0, Run("UNDO", ""));
    }
}

TEST_F(TransformCommands, OneUndoAfterThreeDropsTakesOnlyTheLast) {
    Object({{0, 0, 1, 0, 0}});
    Select();
    // The first point is the reference, so the copies start at x 10, 20 and 30; the undo removes
    // the one at 30.
    EXPECT_EQ(3, Run("DROP", P(0, 0) + " " + P(10, 0) + " " + P(20, 0) + " " + P(30, 0)));
    EXPECT_EQ(0, Run("UNDO", ""));
    const std::vector<Line> lines = Lines();
    ASSERT_EQ(3u, lines.size());
    ExpectLine({20, 0, 21, 0, 1}, lines[2]);  // the copy before is the selection again
}

TEST_P(LayerMove, IsOneUndoStep) {
    const auto before = Objects();
    cadMoveSelectionToLayer(Engine(), 1, target, GetParam());
    EXPECT_EQ(0, Run("UNDO", ""));
    // The comparison covers the marks too. The command clears them, so equal bytes mean that the
    // undo has also restored the selection.
    EXPECT_EQ(before, Objects());
}

}  // namespace
