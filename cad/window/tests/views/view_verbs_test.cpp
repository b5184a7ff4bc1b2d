// The view verbs in a window: the switches of the view defaults with their
// flash messages, the finishing and hatch choices, the grid settings, panning
// to a point and the pan box, repainting and fitting the paper.
#include <optional>
#include <string>

#include "cad/base/fake_tick_source.h"
#include "cad/base/flash_message.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/store/record_types.h"
#include "cad/view/view_verbs.h"
#include "window_fixture.h"

namespace {

// Types verbs on the command line of a window and checks the view defaults, the grid record, the
// view centre and the cursor they leave behind. Flash messages are caught through a fake clock:
// when the code under test reads the time, a hook copies the text of the flash showing into this
// string. The string keeps the last text after the flash has gone, so a test empties it before the
// verb it is interested in.
std::string gFlashText;
// Notes the flash showing.
void NoteTheFlash() {
    // With no flash up the text noted before is kept, so readings after the flash closes do not
    // wipe it.
    if (CWnd* flash = cadFlashWindow()) {
        char text[256] = {};
        flash->GetWindowText(text, sizeof text);
        gFlashText = text;
    }
}

class ViewVerbTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
        // Time runs a second a look, and the flash showing is noted.
        m_clock.emplace(1000);
        m_clock->OnReading(&NoteTheFlash);
        gFlashText.clear();
    }
    void TearDown() override {
        // The clock goes before the window fixture, the reverse of the order in SetUp.
        m_clock.reset();
        WindowTest::TearDown();
    }
    tCadEngine& Engine() { return Window().Engine(); }
    int Run(const std::string& line) { return Engine().ExecuteCommandLine(line.c_str()); }
    std::int16_t Switch(std::int32_t offset) {
        return cadGet<std::int16_t>(Engine().GetDrawingState().GetViewDefaults(), offset);
    }
    void SetSwitch(std::int32_t offset, std::int16_t value) {
        cadPut(Engine().GetDrawingState().GetViewDefaults(), offset, value);
    }
    CadRect Shown() { return Window().GetVPort()->ViewWindow(); }

private:
    // Optional, so that the clock starts in SetUp after the window fixture and ends in TearDown,
    // not with the test object.
    std::optional<tFakeTickSource> m_clock;
};

TEST_F(ViewVerbTest, SwitchesTurnTheirViewDefaultAndSayWhatTheyNowDo) {
    struct Case {
        const char* verb;
        std::int32_t offset;
        const char* on;
        const char* off;
    } cases[] = {
        {"TOGPBOX", ViewSwitchLayout::kPatternBoxes, "Draw only working pat", "Draw all pats"},
        {"TOGGEOM", ViewSwitchLayout::kGeometry, "Draw geometry", "Dont draw geometry"},
        {"TOGPOLAR", ViewSwitchLayout::kPolar, "Display polar coordinates",
         "Display absolute x,y coordinates"},
        {"TOGFONT", ViewSwitchLayout::kFonts, "Load individual fonts for each text",
         "All text with same font"},
        {"TOGARCDOT", ViewSwitchLayout::kArcDots, "Draw arc centers as dots", "Dont draw arc centers"},
        {"TOGLSYM", ViewSwitchLayout::kLineSymbols, "Draw symbol & fat lines fully",
         "Draw symbol & fat lines as normal lines"},
        {"TOGCOORDS", ViewSwitchLayout::kCoordinates, "", ""},
    };
    for (const Case& c : cases) {
        // Starting from 0, the first run must give 1 and the second 0, so both messages are seen.
        SetSwitch(c.offset, 0);
        // Needed above all for TOGCOORDS, which is expected to flash nothing: an older text left
        // here would look like its message.
        gFlashText.clear();
        Run(c.verb);
        EXPECT_EQ(Switch(c.offset), 1) << c.verb;
        EXPECT_EQ(gFlashText, c.on) << c.verb;
        gFlashText.clear();
        Run(c.verb);
        EXPECT_EQ(Switch(c.offset), 0) << c.verb;
        EXPECT_EQ(gFlashText, c.off) << c.verb;
    }
}

TEST_F(ViewVerbTest, FinishingAndHatchChoicesTakeTheFirstLetter) {
    struct Case {
        const char* line;
        std::int32_t offset;
        std::int16_t value;
    } cases[] = {
        {"TOGFIN q", ViewSwitchLayout::kFinishing, 5}, {"TOGFIN Boxes", ViewSwitchLayout::kFinishing, 4},
        {"TOGFIN d", ViewSwitchLayout::kFinishing, 3}, {"TOGFIN N", ViewSwitchLayout::kFinishing, 0},
        {"TOGFIN t", ViewSwitchLayout::kFinishing, 2}, {"TOGFIN x", ViewSwitchLayout::kFinishing, 1},
        {"TOGHATCH a", ViewSwitchLayout::kHatches, 1}, {"TOGHATCH S", ViewSwitchLayout::kHatches, 2},
        {"TOGHATCH x", ViewSwitchLayout::kHatches, 0},
    };
    // Case and the letters after the first do not count, as "Boxes" and "N" show. The letter x
    // gives 1 for finishing but 0 for hatches.
    for (const Case& c : cases) {
        Run(c.line);
        EXPECT_EQ(Switch(c.offset), c.value) << c.line;
    }
    // An empty answer from the user: all finishing.
    SetSwitch(ViewSwitchLayout::kFinishing, 0);
    // Drops any answers still waiting, so that the empty one is what TOGFIN gets.
    uiClearAnswers();
    uiQueueAnswer(IDOK, "");
    Run("TOGFIN");
    EXPECT_EQ(Switch(ViewSwitchLayout::kFinishing), 1);
}

TEST_F(ViewVerbTest, GridTakesBothSpacingsOrOnlyMarksTheDrawingChanged) {
    // Taken once and read after both commands, which relies on GRID changing the record in place.
    const std::uint8_t* grid = Engine().GetDrawingState().GetRecord(kRecGridDefaults);
    Window().SetDataDirty(false);
    Run("GRID 5 0 20 3 1");
    EXPECT_DOUBLE_EQ(cadGet<double>(grid, 10), 5);
    EXPECT_DOUBLE_EQ(cadGet<double>(grid, 18), 5);  // no y spacing: the x spacing
    EXPECT_EQ(cadGet<std::int16_t>(grid, 34), 20);
    // The last two arguments are stored against the order of their offsets: the fourth, 3, at 40
    // and the fifth, 1, at 38.
    EXPECT_EQ(cadGet<std::int32_t>(grid, 40), 3);
    EXPECT_EQ(cadGet<std::int16_t>(grid, 38), 1);
    EXPECT_TRUE(Window().GetIsDataDirty());
    Window().SetDataDirty(false);
    // An x spacing of 0 is stored and ends the command: the 7 is not used and y stays at 5, yet
    // the drawing is still marked changed.
    Run("GRID 0 7");
    EXPECT_DOUBLE_EQ(cadGet<double>(grid, 10), 0);
    EXPECT_DOUBLE_EQ(cadGet<double>(grid, 18), 5);  // the rest is not asked
    EXPECT_TRUE(Window().GetIsDataDirty());
}

TEST_F(ViewVerbTest, PanCentresOnThePointAndTheCursorKeepsItsPlaceInTheWindow) {
    CCadWindow& w = Window();
    double cx = 0, cy = 0;
    w.GetVPort()->GetViewCentre(cx, cy);
    const double width = Shown().Width();
    double px = 30, py = 40;
    // The command takes world units while the view and cursor work in drawing units, so the
    // expected point is converted.
    Engine().WorldToDrawing(px, py);
    Run("PAN [%30,40]");
    double nx = 0, ny = 0;
    w.GetVPort()->GetViewCentre(nx, ny);
    EXPECT_NEAR(nx, px, 1e-6);
    EXPECT_NEAR(ny, py, 1e-6);
    EXPECT_NEAR(Shown().Width(), width, 1e-6);
    // The cursor goes to the point, then moves along with the view. From an old centre of 0, a
    // point at 30 leaves the view centred on 30 and the cursor at 60.
    EXPECT_NEAR(w.Cursor().X(), px + (px - cx), 1e-6);
    EXPECT_NEAR(w.Cursor().Y(), py + (py - cy), 1e-6);
}

TEST_F(ViewVerbTest, APanBoxEscapedTwiceLeavesTheOldWidthAboutTheOldCursor) {
    CCadWindow& w = Window();
    double x = 25, y = -10;
    Engine().WorldToDrawing(x, y);
    w.SetCursorPosition(x, y);
    // A lock with an angle of its own is set beforehand, so that a lock merely cleared or reset
    // would show.
    cadPut(w.Cursor().Record(), CursorLayout::kLockedAngle, 30.0);
    w.Cursor().Set16(CursorLayout::kAngleLock, 1);
    const double width = Shown().Width();
    Run("LONGPAN [#] [#]");
    EXPECT_NEAR(Shown().Width(), width, 1e-6);
    double cx = 0, cy = 0;
    w.GetVPort()->GetViewCentre(cx, cy);
    EXPECT_NEAR(cx, x, 1e-6);
    EXPECT_NEAR(cy, y, 1e-6);
    // The lock released for the box comes back.
    EXPECT_EQ(w.Cursor().Get16(CursorLayout::kAngleLock), 1);
    EXPECT_DOUBLE_EQ(cadGet<double>(w.Cursor().Record(), CursorLayout::kLockedAngle), 30.0);
    // The quick redraw's settings are put back.
    EXPECT_EQ(Switch(ViewSwitchLayout::kFinishing), 1);
}

TEST_F(ViewVerbTest, APanBoxPointBecomesTheCentreAtTheOldWidth) {
    const double width = Shown().Width();
    double px = 900, py = 700;
    Engine().WorldToDrawing(px, py);
    Run("LONGPAN [900,700]");
    double cx = 0, cy = 0;
    Window().GetVPort()->GetViewCentre(cx, cy);
    EXPECT_NEAR(Shown().Width(), width, 1e-6);
    EXPECT_NEAR(cx, px, 1e-6);
    EXPECT_NEAR(cy, py, 1e-6);
    // The cursor ends on the point itself, the new centre, and not shifted beyond it as after PAN.
    EXPECT_NEAR(Window().Cursor().X(), px, 1e-6);
}

TEST_F(ViewVerbTest, RedrawFitsThePaperAsZoomPaperDoes) {
    View(10, 0, 0);
    Run("REDRAW");
    const CadRect redrawn = Shown();
    // Both verbs start from the same small view, so that their results can be compared exactly.
    View(10, 0, 0);
    Run("ZOOM P");
    EXPECT_EQ(Shown().left, redrawn.left);
    EXPECT_EQ(Shown().right, redrawn.right);
    // Rules out that the two agree only because neither changed the view, which was 10 wide.
    EXPECT_GT(redrawn.Width(), 10);
}

}  // namespace
