// Marks on the view that are not stored: the handle markers of the objects a
// command may pick, the marks of the data items in view, and the circular
// spline's switch between arcs and lines.
#include <string>

#include "cad/input/data_items.h"
#include "cad/input/object_marks.h"
#include "cad/input/spline_switches.h"
#include "cad/macro/verb_dispatcher.h"
#include "click_feeder.h"
#include "drawing_builders.h"
#include "drawn_lines.h"
#include "window_fixture.h"

namespace {

class ObjectMarksTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        View(400, 0, 0);
        Window().GetVPort()->UpdateFromClient();
        Layers().Add("OTHER");
    }
    tLayerTable& Layers() { return Window().Engine().GetLayerTable(); }
    // An object on a layer holding one line that starts at (x, y), its hook point.
    void Object(int layer, double x, double y, int mark = 0) {
        tCadEngine& engine = Window().Engine();
        Layers().SetCurrentLayer(layer);
        engine.GetVirtualDrawing().addpat("_");
        cadbuild::AddLine(engine, x, y, x + 10, y);
        tPatternHeader h(engine.GetVirtualDrawing().CurrentObject());
        h.SetLayer(static_cast<std::int16_t>(layer));
        h.SetMark(static_cast<std::uint8_t>(mark));
        Layers().SetCurrentLayer(0);
    }
    // The screen point of a drawing point, as the recording writes it after a
    // marker's first stroke from (x - dx, y + dy).
    std::string Corner(double x, double y, int dx, int dy) {
        int X = 0, Y = 0;
        Window().GetVPort()->WorldToScreen(x, y, X, Y);
        return "LineTo(" + std::to_string(X + dx) + "," + std::to_string(Y + dy) + ")";
    }
    std::vector<std::string> Handles(int mode) {
        return LinesDrawn(Window(), [&] { cadDrawPatternHandles(Window(), mode); });
    }
};

TEST_F(ObjectMarksTest, WithNothingSelectedTheSelectedModeMarksNothing) {
    Object(0, 10, 10);
    Object(0, -20, 30);
    EXPECT_TRUE(Handles(1).empty());
}

TEST_F(ObjectMarksTest, TheUnselectedModeMarksEveryUnselectedObjectOfTheCurrentLayerInView) {
    Window().Engine().GetLayerTable().SetAllLayersOpen(false);
    Object(0, 10, 10);
    Object(0, -20, 30);
    Object(0, 50, 50, 1);  // selected
    Object(1, 60, 60);     // another layer
    Object(0, 900, 900);   // out of view
    Window().Engine().GetVirtualDrawing().addpat("EMPTY");
    const std::vector<std::string> lines = Handles(0);
    ASSERT_EQ(lines.size(), 8u);  // two squares of four sides
    EXPECT_EQ(lines[0], Corner(10, 10, 3, -3));
    EXPECT_EQ(lines[4], Corner(-20, 30, 3, -3));

    const std::vector<std::string> selected = Handles(1);
    ASSERT_EQ(selected.size(), 4u);
    EXPECT_EQ(selected[0], Corner(50, 50, 5, -5));

    // With every layer open the other layer's object counts too; a locked or hidden layer never.
    Layers().SetAllLayersOpen(true);
    EXPECT_EQ(Handles(0).size(), 12u);
    Layers().layers[1].SetVisibility(0);
    EXPECT_EQ(Handles(0).size(), 8u);
}

TEST_F(ObjectMarksTest, DelhatchMarksEveryReferencePointBeforeAskingForItsPolygon) {
    Object(0, 10, 10);
    Object(0, 50, 50, 1);  // selected
    Window().Engine().GetVirtualDrawing().addpat("EMPTY");
    // The feeder ends the polygon entry at once: the command ends unchanged.
    ClickFeeder feed(Window(), {});
    std::int32_t result = 0;
    const std::vector<std::string> lines = LinesDrawn(
        Window(), [&] { result = Window().Engine().Commands().InvokeVerb("DELHATCH", "", false); });
    EXPECT_EQ(result, -1);
    // Both squares first, the unselected object's before the selected one's.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], Corner(10, 10, 3, -3));
    EXPECT_EQ(lines[4], Corner(50, 50, 5, -5));
}

TEST_F(ObjectMarksTest, DataItemsInViewAreMarkedThoseOfKindTwoOnlyUnlessSuppressed) {
    tCadEngine& engine = Window().Engine();
    engine.GetVirtualDrawing().addpat("ITEMS");
    cadAddDataItem(engine, 10, 10, 0, 0, 1, "A");
    cadAddDataItem(engine, 20, 20, 2, 0, 1, "B");
    cadAddDataItem(engine, 30, 30, 5, 0, 1, "C");
    auto marks = [&] { return LinesDrawn(Window(), [&] { cadDrawDataItemMarks(Window()); }).size(); };
    EXPECT_EQ(marks(), 12u);  // three diamonds of four strokes
    engine.GetVirtualDrawing().kind2MarksSuppressed = true;
    EXPECT_EQ(marks(), 8u);
    engine.GetVirtualDrawing().kind2MarksSuppressed = false;
    // Objects not shown (their layer hidden) are passed over.
    tPatternHeader(engine.GetVirtualDrawing().CurrentObject()).SetLayer(1);
    Layers().layers[1].SetVisibility(0);
    EXPECT_EQ(marks(), 0u);
}

TEST_F(ObjectMarksTest, SplineLineArcTurnsTheNextSegmentAndRequestsTheChange) {
    tSplineSwitches& s = cadSplineSwitches();
    s = {};
    EXPECT_EQ(Window().Engine().ExecuteCommandLine("SPNLINEARC"), 0);
    EXPECT_EQ(s.arcMode, 0);
    EXPECT_EQ(s.changeRequested, 1);
    s.changeRequested = 0;
    Window().Engine().ExecuteCommandLine("SPNLINEARC");
    EXPECT_EQ(s.arcMode, 1);
    EXPECT_EQ(s.changeRequested, 1);
    s.arcMode = 7;  // any non-zero value counts as arc mode
    Window().Engine().ExecuteCommandLine("SPNLINEARC");
    EXPECT_EQ(s.arcMode, 0);
    s = {};
}

}  // namespace
