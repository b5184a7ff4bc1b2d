// Creating a CAD window: the library-wide set-up, the line styles, the wrong
// constructor; the coordinate panes, the last-point marker and the closing
// questions that depend on the host.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "cad/base/dialog_settings.h"
#include "cad/base/macro_state.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/angle_text.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_store.h"
#include "cad/store/line_type_table.h"
#include "cad/store/value_format.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/paint_dc.h"
#include "window_fixture.h"

namespace {

// A status window that keeps the coordinate panes it is sent.
class Status : public CWnd {
public:
    // The window is created here so that its handle can be given to the library as soon as the
    // object exists.
    Status() { Create(nullptr, "status", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Pane numbers 2 and 3 in wParam become indices 0 and 1. The text arrives as a pointer in
        // lParam and is copied into a string, so a test can read it after the call has returned.
        if (message == kCadStatusTextMessage && (wParam == 2 || wParam == 3))
            pane[wParam - 2] = reinterpret_cast<const char*>(lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::string pane[2];
};

class CreateTest : public WindowTest {
protected:
    // The library record is shared by all tests. The status window is a local object of a test and
    // the macro runner may be a test's function, so both are unhooked before the base class takes
    // the window down.
    void TearDown() override {
        cadLibrary().statusWindow = nullptr;
        cadLibrary().runUserMacro = nullptr;
        cadLibrary().controlBarModal = false;
        WindowTest::TearDown();
    }
    std::uint8_t* Defaults() { return Window().Engine().GetDrawingState().GetDrawingDefaults(); }
    std::uint8_t* ViewDefaults() { return Window().Engine().GetDrawingState().GetViewDefaults(); }
};

TEST_F(CreateTest, DefaultConstructorIsReportedAndTheWindowCannotBeCreated) {
    CCadWindow wrong;
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "Incorrect CCadWindow constructor");
    EXPECT_FALSE(wrong.CreateView(100, 100));
    EXPECT_EQ(wrong.m_hWnd, nullptr);
}

TEST_F(CreateTest, SetupNamesTheFolderResetsThePlotterChannelAndFillsTheSines) {
    tCadLibrary& lib = cadLibrary();
    // Wrong values are planted first, so the expectations below can only hold if creating the
    // window writes them again.
    lib.folderName = "X";
    lib.plotterSerial.baud = 300;
    lib.plotterSerial.parity = 'E';
    lib.sineTable[30] = 7;
    Window();
    EXPECT_EQ(lib.folderName, "CAD");
    EXPECT_EQ(lib.plotterSerial.port, 1);
    EXPECT_EQ(lib.plotterSerial.baud, 9600);
    EXPECT_EQ(lib.plotterSerial.parity, 'N');
    EXPECT_EQ(lib.plotterSerial.dataBits, 8);
    EXPECT_EQ(lib.plotterSerial.stopBits, 1);
    // The table is indexed by whole degrees: entry 30 holds sin 30 = 0.5 and entry 90 holds 1.
    EXPECT_NEAR(lib.sineTable[30], 0.5, 1e-12);
    EXPECT_NEAR(lib.sineTable[90], 1.0, 1e-12);
    EXPECT_NEAR(lib.sineTable[180], 0.0, 1e-12);
}

int g_macroRuns = 0;
std::string g_macroName;
// A negative result tells the library that the macro was not run, which makes it fall back on the
// built-in styles. FoundMacro returns 0 and so keeps whatever the table holds.
int MissingMacro(tCadEngine&, const char* name) {
    ++g_macroRuns;
    g_macroName = name;
    return -1;
}
int FoundMacro(tCadEngine&, const char*) {
    ++g_macroRuns;
    return 0;
}

TEST_F(CreateTest, WithoutTheUserLinetypeMacroTheBuiltInStylesAreLoaded) {
    tLineTypeTable& table = cadLineTypes();
    // The cast gives both elements of the braced list the same type, which the loop needs to
    // deduce it. The first round has no runner at all, the second has one that fails.
    for (auto runner : {static_cast<int (*)(tCadEngine&, const char*)>(nullptr), &MissingMacro}) {
        // The styles are loaded while a window is created, so the old one must go before Window()
        // can trigger another load.
        m_window.reset();
        // Style 2 is replaced by ODD beforehand; finding DASHED there afterwards shows that the
        // built-in definitions were loaded over it.
        ASSERT_TRUE(table.Define("2    ODD         8  16   0  10 100"));
        g_macroRuns = 0;
        cadLibrary().runUserMacro = runner;
        Window();
        ASSERT_GE(table.GetCount(), 12);
        EXPECT_EQ(table.Get(2)->name, "DASHED");
        EXPECT_EQ(table.Get(2)->points[1], 70);
        EXPECT_EQ(table.Get(12)->name, "DASHDOT");
        EXPECT_EQ(g_macroRuns, runner != nullptr ? 1 : 0);
    }
    // The name comes from the second round, as the first has no runner to record one.
    EXPECT_EQ(g_macroName, "LINETYPE");
}

TEST_F(CreateTest, AUserLinetypeMacroThatRunsKeepsItsStyles) {
    tLineTypeTable& table = cadLineTypes();
    ASSERT_TRUE(table.Define("2    ODD         8  16   0  10 100"));
    cadLibrary().runUserMacro = &FoundMacro;
    g_macroRuns = 0;
    Window();
    EXPECT_EQ(g_macroRuns, 1);
    EXPECT_EQ(table.Get(2)->name, "ODD");
    // The line style table is shared, so the built-in definition is put back over ODD for the
    // tests that follow.
    table.Define(kBuiltInLineStyles[1]);
}

TEST_F(CreateTest, CoordinatePanesFollowTheDrawingsDecimalsModeAndOrder) {
    Status status;
    CCadWindow& w = Window();
    cadLibrary().statusWindow = status.GetSafeHwnd();
    // The defaults are a raw byte record, so the value must be written with the exact width the
    // field has, here 16 bits.
    cadPut<std::int16_t>(Defaults(), CCadWindow::kCoordDecimals, 2);

    // Given values: both nonzero, with the drawing's decimals.
    w.SetCoords(12.3456, -7.5);
    EXPECT_EQ(status.pane[0], "12.35");
    EXPECT_EQ(status.pane[1], "-7.50");
    // Only the pane text is rounded; the window keeps 12.3456 itself.
    EXPECT_EQ(w.GetLastCoordX(), 12.3456);

    // Either zero: the cursor, left-aligned in 12 with the drawing's decimals.
    double cx = 3.25, cy = 4;
    // The conversion changes its arguments in place. The cursor is positioned in drawing
    // coordinates, while the panes are expected to show the world values 3.25 and 4.
    w.Engine().WorldToDrawing(cx, cy);
    w.Cursor().SetPosition(cx, cy);
    // One zero is enough to choose the cursor, so the 5 given for y is ignored. The text 3.25 is
    // padded with eight blanks to reach 12 characters.
    w.SetCoords(0, 5);
    EXPECT_EQ(status.pane[0], "3.25        ");
    EXPECT_EQ(status.pane[1], "4.00        ");

    // A surveyor drawing in northing-first order swaps the panes; a Cartesian one never does.
    cadPut<std::int16_t>(Defaults(), CCadWindow::kCoordOrder, 1);
    // With the order set but the origin switch not yet 0, x still comes first. Only both settings
    // together exchange the panes, as the next call shows.
    w.SetCoords(1, 2);
    EXPECT_EQ(status.pane[0], "1.00");
    cadPut<std::int16_t>(Defaults(), DrawingDefaultsLayout::kOriginSwitch, 0);
    w.SetCoords(1, 2);
    EXPECT_EQ(status.pane[0], "2.00");
    EXPECT_EQ(status.pane[1], "1.00");
}

TEST_F(CreateTest, PolarPanesShowDistanceAndBearingFromTheReferencePoint) {
    Status status;
    CCadWindow& w = Window();
    cadLibrary().statusWindow = status.GetSafeHwnd();
    cadPut<std::int16_t>(ViewDefaults(), CCadWindow::kViewPolarCoords, 1);
    tCursor& cursor = w.Cursor();
    double ax = 0, ay = 0, cx = 3, cy = 4;
    // Both points are converted before use, because the distance shown is measured between drawing
    // coordinates. The points 0,0 and 3,4 are 5 apart, and the bearing is built from atan2(4, 3),
    // about 53.13 degrees.
    w.Engine().WorldToDrawing(ax, ay);
    w.Engine().WorldToDrawing(cx, cy);
    cursor.SetAnchor(ax, ay);
    cursor.SetPosition(cx, cy);
    // Two zeros make the panes follow the cursor instead of given values.
    w.SetCoords(0, 0);
    EXPECT_EQ(status.pane[0], w.Engine().FormatLength(std::hypot(cx - ax, cy - ay)));
    EXPECT_EQ(status.pane[0].substr(0, 1), "5");
    EXPECT_EQ(status.pane[1], cadFormatBearing(w.Engine(), std::atan2(4.0, 3.0) * 180 / M_PI, 0));
}

TEST_F(CreateTest, LastPointMarkerIsTheInvertedBitmapAndASecondCallRemovesIt) {
    CCadWindow& w = Window();
    UnitView();
    // The marker is drawn by inverting, so on a black ground its pixels turn white and can be told
    // from the rest.
    CClientDC(&w).FillSolidRect(0, 0, 400, 300, RGB(0, 0, 0));
    tPointInput& input = cadPointInput();
    input.lastPoint[0] = 0;
    input.lastPoint[1] = 0;
    int X, Y;
    w.GetVPort()->WorldToScreen(0, 0, X, Y);
    const auto pixel = [&](int x, int y) { return CClientDC(&w).GetPixel(x, y); };
    w.ShowLastpt();
    // The bitmap's centre lies on the point; its corner 15 pixels up and left.
    EXPECT_EQ(pixel(X, Y), RGB(255, 255, 255));
    // The 32 pixels run from X - 15 to X + 16, so this pixel and the next are the outermost ones,
    // and X + 17 is the first beyond them.
    EXPECT_EQ(pixel(X - 15, Y), RGB(255, 255, 255));
    EXPECT_EQ(pixel(X + 16, Y), RGB(255, 255, 255));
    EXPECT_EQ(pixel(X + 17, Y), RGB(0, 0, 0));  // outside the 32 pixels
    // This pixel is within the square but not part of the marker's shape, so it stays black.
    EXPECT_EQ(pixel(X - 3, Y - 3), RGB(0, 0, 0));
    // Inverting the same pixels twice restores them, so the second call must meet the marker at
    // the same place.
    w.ShowLastpt();
    for (const POINT p : {POINT{X, Y}, POINT{X - 15, Y}, POINT{X + 16, Y}, POINT{X, Y - 6}})
        EXPECT_EQ(pixel(p.x, p.y), RGB(0, 0, 0)) << p.x << "," << p.y;
}

TEST_F(CreateTest, AModalControlBarRefusesTheClose) {
    CCadWindow& w = Window();
    cadLibrary().controlBarModal = true;
    // True means the close is refused. Once the flag is cleared, the same unchanged drawing
    // closes.
    EXPECT_TRUE(w.gsCanClose());
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "Please terminate input functions first");
    cadLibrary().controlBarModal = false;
    EXPECT_FALSE(w.gsCanClose());
}

TEST_F(CreateTest, ProjectDrawingIsStoredToItsPathByExtension) {
    CCadWindow& w = Window();
    w.gsSetPrimHeader(3, 0, 0, 0, 1, 1, 0, 0, 0);
    w.gsSetLine(0, 0, 10, 10);
    w.gsAddPrim();
    w.Engine().GetVirtualDrawing().addpat("_");
    // The extension is in capitals, and the drawing must still be stored under exactly this path.
    const std::string path = (m_folder / "project.DRG").string();
    cadSetDrawingPath(w.Engine(), path);
    w.Engine().SetDrawingName("project");
    w.SetCDOpenFlags(true, 5, 0);
    EXPECT_EQ(w.GetCDOpenOptions()[0], 1);
    EXPECT_EQ(w.GetCDOpenOptions()[1], 0);
    tMacroState& state = cadMacroState();
    // The save question is answered from the typed-ahead text, so no box has to be queued. Both
    // fields are reset below because the macro state is shared.
    state.SetTypedAhead("yes");
    state.TextActive = 1;
    EXPECT_FALSE(w.gsCanClose());
    state.SetTypedAhead("");
    state.TextActive = 0;
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace

namespace {

TEST_F(CreateTest, SettingsVerbsOfTheWindow) {
    tCadEngine& engine = Window().Engine();
    // Headless, the memory dialog is cancelled: the verb says so.
    EXPECT_EQ(engine.Commands().InvokeVerb("SETVMEM", "", false), -1);
    ASSERT_FALSE(uiModalRecords().empty());
    // With OK queued the dialog is accepted, and the verb returns 0 instead of -1.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(engine.Commands().InvokeVerb("SETVMEM", "", false), 0);
    EXPECT_EQ(engine.Commands().InvokeVerb("TESTHELP", "", false), 0);
}

// HELP and HELPINDEX open the contents of the library's help file, or name
// the file when it is not there.
TEST_F(CreateTest, TheHelpVerbsOpenTheHelpFilesContents) {
    tCadEngine& engine = Window().Engine();
    // The help file name is global, so it is kept here and put back at the end.
    const std::string savedHelp = cadHelpFile;
    cadHelpFile = (m_folder / "CAD.chm").string();
    for (const bool present : {false, true}) {
        if (present) {
            // The help counts as present when a folder named like the file without its extension
            // holds index.htm: for CAD.chm that is CAD/index.htm.
            std::filesystem::create_directories(m_folder / "CAD");
            std::ofstream(m_folder / "CAD" / "index.htm") << "<html></html>";
        }
        for (const char* verb : {"HELP", "HELPINDEX"}) {
            // The records are emptied for each verb, so exactly one box or help window must come
            // from this call. The verb returns 0 in both cases.
            uiClearAnswers();
            EXPECT_EQ(engine.Commands().InvokeVerb(verb, "", false), 0) << verb;
            ASSERT_EQ(uiModalRecords().size(), 1u) << verb;
            const ModalRecord& shown = uiModalRecords()[0];
            if (present) {
                EXPECT_EQ(shown.kind, "Help") << verb;
                EXPECT_EQ(shown.caption, cadHelpFile) << verb;
            } else {
                // A result of 0 from rfind with start position 0 means the text begins with this
                // string; what follows the line break is left open.
                EXPECT_EQ(shown.text.rfind("Unable to open help file " + cadHelpFile + "\n", 0), 0u) << verb;
            }
        }
    }
    cadHelpFile = savedHelp;
}

}  // namespace
