// The digitiser's set-up step in a CAD window with a tablet played on a
// pseudo-terminal: the three-point calibration through the set-up, test and
// point dialogues and clicks on the screen, the dialogue's refusals, the
// set-up by prompts under a macro, and the macro language's enquiry.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/macro_state.h"
#include "cad/input/cursor.h"
#include "cad/input/digitiser.h"
#include "cad/window/digitiser_dialogs.h"
#include "click_feeder.h"
#include "core/ini_list.h"
#include "platform/ui/win_app.h"
#include "played_tablet.h"
#include "window_fixture.h"

namespace {

std::string Record(long x, long y, int button) {
    char record[32];
    std::snprintf(record, sizeof record, "%05ld,%05ld,%c\r\n", x, y, static_cast<char>('0' + button));
    return record;
}

// Plays the pen on the tablet: while the point dialogue asks for point n it
// presses there (again, since the first record after a point may be flushed).
class TabletPen : public CWnd {
public:
    TabletPen(PlayedTablet& tablet, tDigitiser& driver, std::vector<std::pair<long, long>> points)
        : m_tablet(tablet), m_driver(driver), m_points(std::move(points)) {
        Create(nullptr, "pen", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
        SetTimer(1, 60, nullptr);
    }
    void OnTimer(UINT_PTR) override {
        static const char* const kPrompts[3] = {"Enter 1st scale point on tablet",
                                                "Enter 2nd scale point on tablet",
                                                "Enter 3rd scale point on tablet"};
        const std::string prompt = m_driver.GetPrompt() != nullptr ? m_driver.GetPrompt() : "";
        for (std::size_t i = 0; i < 3; ++i) {
            const auto [x, y] = m_points[i];
            if (prompt == kPrompts[i] && !(m_driver.GotX() == x && m_driver.GotY() == y)) {
                m_tablet.Write(Record(x, y, 1));
                ++presses;
            }
        }
    }
    int presses = 0;

private:
    PlayedTablet& m_tablet;
    tDigitiser& m_driver;
    std::vector<std::pair<long, long>> m_points;
};

class DigitiserDialogs : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
        cadSetCurrentView(&Window());
        driver = cadGetDigitiser();
        ASSERT_NE(driver, nullptr);
        UseGenericTablet(*driver, tablet);
    }
    void TearDown() override {
        driver->Disconnect();
        cadSetDigitiserPortDevice(2, "");
        cadFreeMacroState();
        WindowTest::TearDown();
    }
    bool Shown(const std::string& text) {
        for (const ModalRecord& r : uiModalRecords())
            if (r.text == text)
                return true;
        return false;
    }
    // The pixel of a world point: one world unit a pixel, (0, 0) in the middle.
    static CPoint Pixel(int wx, int wy) { return CPoint(200 + wx, 150 - wy); }
    PlayedTablet tablet;
    tDigitiser* driver = nullptr;
};

TEST_F(DigitiserDialogs, ThreeTabletPointsAndThreeScreenPointsCalibrateTheTablet) {
    // Set-up: Test (its two notices and OK), then Scale: three tablet points,
    // three clicks on the screen and the minimum distance.
    uiQueueAnswer(0, "press 108; press 110");
    uiQueueAnswer(IDOK);  // "No Button test"
    uiQueueAnswer(IDOK);  // the test dialogue
    for (int i = 0; i < 3; ++i)
        uiQueueAnswer(0, "wait 3000");  // each point dialogue waits for the pen
    uiQueueAnswer(IDOK, "2.5");         // the minimum distance
    const std::vector<std::pair<long, long>> counts{{1000, 1000}, {21000, 1000}, {1000, 16000}};
    TabletPen pen(tablet, *driver, counts);
    ClickFeeder clicks(Window(), {Pixel(-50, -40), Pixel(150, -40), Pixel(-50, 110)});

    EXPECT_EQ(Window().Engine().ExecuteCommandLine("SETDIGITIZER"), 0);

    EXPECT_TRUE(Shown("Move Puck/Pen over tablet for 5 seconds without pressing a button"));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(driver->tabletPoints[2 * i], counts[i].first);
        EXPECT_EQ(driver->tabletPoints[2 * i + 1], counts[i].second);
    }
    EXPECT_DOUBLE_EQ(driver->GetMinDist(), 2.5);
    // The screen points are the clicked ones; every tablet count maps onto them.
    const double world[3][2] = {{-50, -40}, {150, -40}, {-50, 110}};
    for (std::size_t i = 0; i < 3; ++i) {
        double x = world[i][0], y = world[i][1];
        Window().Engine().WorldToDrawing(x, y);
        tDigitPoint p;
        p.x = static_cast<double>(counts[i].first);
        p.y = static_cast<double>(counts[i].second);
        driver->TabletToDrawing(p);
        EXPECT_NEAR(p.x, x, 1e-9 * std::max(1.0, std::abs(x)));
        EXPECT_NEAR(p.y, y, 1e-9 * std::max(1.0, std::abs(y)));
    }
    // The settings were written with the calibration, and the port is open again.
    char scale[128] = {};
    GetAllPaths()->Settings()->GetString("DIGITIZER", "DIGSCALE", "", scale, sizeof scale);
    EXPECT_STREQ(scale, "1000,1000,21000,1000,1000,16000");
    EXPECT_TRUE(driver->ComWindow().IsOpen());

    // A point digitised now reaches the window in drawing units: half way
    // along both tablet axes is (50, 35) in the world.
    tablet.Write(Record(11000, 8500, 0));
    double wx = 50, wy = 35;
    Window().Engine().WorldToDrawing(wx, wy);
    tCursor& c = Window().Cursor();
    ASSERT_TRUE(PumpUntil([&] { return std::abs(c.X() - wx) < 1e-3 && std::abs(c.Y() - wy) < 1e-3; }));
    EXPECT_NEAR(c.X(), wx, 1e-9 * std::abs(wx));
    EXPECT_NEAR(c.Y(), wy, 1e-9 * std::abs(wy));
}

TEST_F(DigitiserDialogs, TheSetupDialogueRefusesScaleBeforeTestAndOkAfterAnUntestedTypeChange) {
    struct tCase {
        const char* script;
        const char* warning;
    };
    for (const tCase& c : {tCase{"press 110", "Must do Test before scaling"},
                           tCase{"select 101 Calcomp 2200; press 2540", "Must do Test after Type change"},
                           tCase{"type 102 XXXXX,YYYYY,P; press 2540", "Bad format"}}) {
        uiClearAnswers();
        uiQueueAnswer(0, c.script);
        uiQueueAnswer(IDOK);  // the warning
        uiQueueAnswer(IDCANCEL);
        CDigSetupDlg dialog(*driver, Window());
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << c.script;
        EXPECT_TRUE(Shown(c.warning)) << c.script;
    }
    // Back to "None" needs no test: OK is taken.
    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 101 None; press 2540");
    CDigSetupDlg none(*driver, Window());
    EXPECT_EQ(none.DoModal(), IDOK);
    EXPECT_EQ(driver->GetType(), 0);
}

TEST_F(DigitiserDialogs, UnderAMacroTheSetupIsAskedByPromptsAndTheEnquiryReadsIt) {
    cadMacroState().EnterTextMacro("tablet.mac");
    // A point question the line does not answer would end (and fail the test), not wait.
    ClickFeeder none(Window(), {});
    Window().Engine().ExecuteCommandLine(
        "SETDIGITIZER \"Calcomp 2200\" \"XXXXX,YYYYY,PCL\" \"\" 2 19200 8 2 1 0 0 1000 0 0 1000 [0,0] "
        "[100,0] [0,100]");
    EXPECT_EQ(driver->GetType(), 4);
    EXPECT_EQ(driver->baud, 19200);
    EXPECT_EQ(driver->parity, 2);
    EXPECT_EQ(driver->tabletPoints[2], 1000);
    Window().Engine().ExecuteCommandLine(
        "ENQUIRE DIGITIZER T$ F$ I$ P B D PA S TX1 TY1 TX2 TY2 TX3 TY3 SX1 SY1 SX2 SY2 SX3 SY3");
    std::string type, format;
    EXPECT_EQ(macGetStringVar("T$", type), 0);
    EXPECT_EQ(type, "Calcomp 2200");
    macGetStringVar("F$", format);
    EXPECT_EQ(format, "XXXXX,YYYYY,PCL");
    double baud = 0, x2 = 0, sx2 = 0;
    macGetNumericVar("B", baud);
    macGetNumericVar("TX2", x2);
    macGetNumericVar("SX2", sx2);
    EXPECT_EQ(baud, 19200);
    EXPECT_EQ(x2, 1000);
    EXPECT_NEAR(sx2, 100, 1e-9);
}

}  // namespace
