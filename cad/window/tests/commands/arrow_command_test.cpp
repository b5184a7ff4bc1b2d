// ARROW driven by clicks in a real window, and the double click that edits an arrow.
#include <functional>
#include <string>
#include <vector>

#include "cad/engine/immediate_adds.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/input/tangent_snaps.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/virtual_drawing.h"
#include "cad/style/arrow_commands.h"
#include "cad/style/arrow_settings.h"
#include "platform/ui/win_app.h"
#include "quiet_selection.h"
#include "window_fixture.h"
#include "window_picture.h"

namespace {

// One step of a user at the window: a click at a pixel, or an action (the
// space bar ending the input, another element added meanwhile ...).
struct Step {
    // A negative x means there is no click, so the action alone answers the wait.
    CPoint at;
    std::function<void(CCadWindow&)> action;
};

void EndInput(CCadWindow& w) {
    w.Engine().ExecuteCommandLine("#DONE");
}

// Plays the steps into the window, each when a point input is waiting.
class StepFeeder : public CWnd {
public:
    // The feeder must exist before the command starts, because the command returns only when its
    // input is over. The timer ticks arrive while it waits.
    StepFeeder(CCadWindow& window, std::vector<Step> steps) : m_window(window), m_steps(std::move(steps)) {
        Create(nullptr, "feeder", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
        SetTimer(1, 1, nullptr);
    }
    void OnTimer(UINT_PTR) override {
        // A tick outside a wait uses up no step, so steps cannot run ahead of the command.
        if (!cadPointInput().waiting)
            return;
        // Once the steps run out nothing more is sent, and the input is not ended either. The list
        // itself must therefore end every input the command opens, or the command keeps waiting.
        if (m_next == m_steps.size()) {
            KillTimer(1);
            return;
        }
        // The index moves on before the step is played, so a tick arriving during the action would
        // not play the same step twice.
        const Step step = m_steps[m_next++];
        if (step.action) {
            step.action(m_window);
            // An action with a real position falls through, and its click follows in the same
            // tick.
            if (step.at.x < 0)
                return;
        }
        const LPARAM at = MAKELPARAM(static_cast<WORD>(step.at.x), static_cast<WORD>(step.at.y));
        m_window.SendMessage(WM_MOUSEMOVE, 0, at);
        m_window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        m_window.SendMessage(WM_LBUTTONUP, 0, at);
    }

private:
    CCadWindow& m_window;
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
};

Step Click(int x, int y) {
    return {CPoint(x, y), nullptr};
}
Step Done() {
    return {CPoint(-1, -1), EndInput};
}

struct Found {
    int type;
    double x1, y1, x2, y2;
    std::int32_t pen;
    std::uint8_t kind;
};

// Plays steps into the arrow command and reads back the current object's elements in world units.
// Pen 6 and kind 1 are put into the arrow defaults beforehand, so they can be recognised in what
// the command adds.
class ArrowClickTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
        Window().Cursor().SetSnapLetter('F');
        std::uint8_t* defaults = Window().Engine().GetDrawingState().GetRecord(kRecArrowDefaults);
        cadPut(defaults, ArrowBlockLayout::kPen, std::int32_t{6});
        // The same offset 22 is read from the style inside an arrow record, which is how Elements
        // gets the kind.
        defaults[22] = 1;  // blob
    }
    // The current object's lines and arrows, world units.
    std::vector<Found> Elements() {
        tCadEngine& engine = Window().Engine();
        std::vector<Found> out;
        cadForEachElement(engine.GetVirtualDrawing().CurrentObject(), [&](std::uint8_t* e) {
            // The kind stays 0 for a line, since only arrow records carry one.
            Found f{cadRecordType(e), 0, 0, 0, 0, 0, 0};
            // Lines and arrows keep both points at 12 to 36.
            f.x1 = cadGet<double>(e, LineLayout::kX1);
            f.y1 = cadGet<double>(e, LineLayout::kY1);
            f.x2 = cadGet<double>(e, LineLayout::kX2);
            f.y2 = cadGet<double>(e, LineLayout::kY2);
            // DrawingToWorld converts the pair in place, so both coordinates must be read first.
            engine.DrawingToWorld(f.x1, f.y1);
            engine.DrawingToWorld(f.x2, f.y2);
            if (f.type == kRecArrow) {
                f.pen = cadGet<std::int32_t>(e, ArrowLayout::kPen);
                f.kind = e[ArrowLayout::kStyle + 22];
            } else {
                // Whatever is not an arrow is read with the line layout, so the object under test
                // should hold just lines and arrows.
                f.pen = cadGet<std::int32_t>(e, LineLayout::kPen);
            }
            out.push_back(f);
            return true;
        });
        return out;
    }
};

// The coordinates have been through a conversion to drawing units and back, hence a tolerance
// instead of equality.
void ExpectShaft(const Found& f, int type, double x1, double y1, double x2, double y2) {
    EXPECT_EQ(f.type, type);
    EXPECT_NEAR(f.x1, x1, 1e-6);
    EXPECT_NEAR(f.y1, y1, 1e-6);
    EXPECT_NEAR(f.x2, x2, 1e-6);
    EXPECT_NEAR(f.y2, y2, 1e-6);
}

TEST_F(ArrowClickTest, ClickedLeaderEndsInAnArrowWhenTheSpaceBarIsPressed) {
    CCadWindow& w = Window();
    // A pixel's top left corner is its drawing position: (200, 150) is world (0, 0).
    int freeAtSecondTail = -1;
    // Runs at the wait after the first leader has ended. It has to read the snap state before
    // ending the input, because the command binds the snap again on its way out.
    auto endAtTail = [&freeAtSecondTail](CCadWindow& window) {
        freeAtSecondTail = cadSnapState().freeTangent;
        EndInput(window);
    };
    // Pixel y runs down and world y up, so (250, 100) is world (50, 50). The three clicks give two
    // segments, Done ends that leader, and the last step ends the command at the next tail.
    StepFeeder feed(w,
                    {Click(200, 150), Click(250, 150), Click(250, 100), Done(), {CPoint(-1, -1), endAtTail}});
    // The result is 1 with one arrow made; the next test gets 0 when no segment becomes an arrow.
    EXPECT_EQ(cadArrowCommand(w.Engine()), 1);
    EXPECT_EQ(freeAtSecondTail, 1) << "the tangent snap stays free for the next leader's tail";
    EXPECT_EQ(cadSnapState().freeTangent, 0) << "and is bound again when the command ends";
    const auto elements = Elements();
    ASSERT_EQ(elements.size(), 2u);
    ExpectShaft(elements[0], kRecLine, 0, 0, 50, 0);
    ExpectShaft(elements[1], kRecArrow, 50, 0, 50, 50);
    EXPECT_EQ(elements[0].pen, 6);
    EXPECT_EQ(elements[1].pen, 6);
    EXPECT_EQ(elements[1].kind, 1);
    // One undo step for the whole leader, holding the object before it.
    ASSERT_EQ(w.Engine().GetUndo().size(), 1u);
    // The step is copied because the header wrapper needs bytes it may write to. The object was
    // empty before the leader, so the kept one has no elements.
    std::vector<std::uint8_t> kept = w.Engine().GetUndo()[0];
    EXPECT_FALSE(tPatternHeader(kept.data()).HasElements());
    EXPECT_EQ(w.Cursor().Get16(CursorLayout::kDeliverOnExit), 0) << "the leader flag is cleared";
    EXPECT_EQ(w.Cursor().RubberShape(), kRubberOff);
}

TEST_F(ArrowClickTest, ALastSegmentFollowedByAnotherElementStaysALine) {
    CCadWindow& w = Window();
    // The line is added while the command waits for a third point, which makes it the last element
    // of the object. The leader's own segment is then no longer last and is not turned into an
    // arrow.
    auto addLine = [](CCadWindow& window) {
        window.gsAddLine(-100, -100, -50, -100);
        EndInput(window);
    };
    StepFeeder feed(w, {Click(200, 150), Click(250, 150), {CPoint(-1, -1), addLine}, Done()});
    EXPECT_EQ(cadArrowCommand(w.Engine()), 0);
    const auto elements = Elements();
    ASSERT_EQ(elements.size(), 2u);
    ExpectShaft(elements[0], kRecLine, 0, 0, 50, 0);
    EXPECT_EQ(elements[1].type, kRecLine);
    EXPECT_LT(elements[1].x1, 0) << "the line added meanwhile";
}

TEST_F(ArrowClickTest, DoubleClickOnAnArrowEditsItInTheArrowDialog) {
    CCadWindow& w = Window();
    QuietSelection selection;
    cadSetSelectionHook(&selection);
    // The shaft covers pixels 150 to 250 on row 150, so the double click at (210, 148) falls at
    // world (10, 2), close beside it.
    ASSERT_EQ(w.gsAddArrow(-50, 0, 50, 0), 0);
    w.UpdateWindow();
    // Queued before the double click, because the dialog opens and closes inside that SendMessage.
    uiQueueAnswer(IDOK, "check 103");
    const LPARAM at = MAKELPARAM(210, 148);  // 2 pixels beside the shaft
    w.SendMessage(WM_MOUSEMOVE, 0, at);
    w.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    // The hook points at a local object, so it is cleared before the ASSERTs below can leave the
    // function.
    cadSetSelectionHook(nullptr);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "126");
    const auto elements = Elements();
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].kind, 2) << "now a slash";
    EXPECT_EQ(w.Engine().GetUndo().size(), 1u);
    EXPECT_TRUE(w.Engine().IsDataDirty());
}

TEST_F(ArrowClickTest, APictureOfLeadersEndingInAnArrowHeadABlobAndASlash) {
    CCadWindow& w = Window();
    ShowWorldCentred(w, 400);
    tCadEngine& engine = w.Engine();
    std::uint8_t* td = engine.GetDrawingState().GetTextDefault();
    // The height is stored as a drawing length divided by 10000, so the 12 world units are
    // converted first.
    cadPut<float>(td, TextDefaultLayout::kHeight,
                  static_cast<float>(engine.WorldToDrawingLength(12) / 10000));
    cadPut<std::int32_t>(td, TextDefaultLayout::kPen, 3);
    // ARROWDEF sets the defaults for the ARROW after it, so their order counts. The first [#] ends
    // the leader and the second the command. Four points give two lines and an arrow; pens 1, 2
    // and 4 tell the three leaders apart below.
    for (const char* line : {"ARROWDEF A 1 250 100", "ARROW [-180,110] [-120,110] [-120,40] [-40,40] [#] [#]",
                             "ARROWDEF B 2 150 0", "ARROW [20,110] [120,110] [170,50] [#] [#]",
                             "ARROWDEF S 4 0 250", "ARROW [-180,-60] [-40,-60] [#] [#]"})
        engine.ExecuteCommandLine(line);
    const struct {
        double x, y;
        const char* text;
    } labels[] = {{-180, 120, "arrow head"}, {20, 120, "blob"}, {-180, -50, "slash"}};
    for (const auto& l : labels) {
        // WorldToDrawing changes its arguments, so it works on copies of the table's values.
        double x = l.x, y = l.y;
        engine.WorldToDrawing(x, y);
        cadFillTextPrototype(engine, x, y, l.text);
        ASSERT_EQ(cadAddTextPrototype(engine), 0);
    }
    cadPut(engine.GetDrawingState().GetViewDefaults(), std::int32_t{14},
           std::int16_t{1});  // annotations shown
    // The view default was written straight into its record, so the view is marked dirty by hand
    // before the refresh.
    w.SetViewDirty();
    w.Refresh();
    ASSERT_TRUE(SavePicture(w, m_folder, "arrow_commands.png"));
    WorldPixels pixels(w, 400, 300);
    EXPECT_GT(pixels.Near(-150, 110, 1), 0) << "the leader's first line";
    EXPECT_GT(pixels.Near(-80, 40, 1), 0) << "the arrow's shaft";
    // The tip is at (-40, 40). This point is 7 units back and 2 above the shaft, where the shaft
    // alone would leave no pixel.
    EXPECT_GT(pixels.Near(-47, 42, 1), 0) << "the arrow head beside the shaft";
    EXPECT_GT(pixels.Near(145, 80, 2), 0) << "the blob arrow's shaft";
    // Three units above the end point (170, 50), off the shaft that comes in from the upper left.
    EXPECT_GT(pixels.Near(170, 53, 2), 0) << "the blob round the head";
    EXPECT_GT(pixels.Near(-120, -60, 4), 0) << "the slash arrow's shaft";
    // Five units left of and five below the end (-40, -60), so a hit comes from the slash and not
    // from the level shaft.
    EXPECT_GT(pixels.Near(-45, -65, 4), 0) << "the slash across the head";
    // An empty spot has to stay free of all three pens, or the checks above would also pass on a
    // picture filled with colour.
    EXPECT_EQ(pixels.Near(0, -120, 1) + pixels.Near(0, -120, 2) + pixels.Near(0, -120, 4), 0);
}

}  // namespace
