// A tablet on a serial line driving a CAD window: points move the cursor in
// drawing units and the tablet menu squares run their commands.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "cad/engine/cad_engine.h"
#include "cad/input/cursor.h"
#include "cad/input/digitiser.h"
#include "cad/input/digitiser_commands.h"
#include "cad/macro/live_verbs.h"
#include "cad/window/tablet_points.h"
#include "played_tablet.h"
#include "window_fixture.h"

namespace {

int g_runs = 0;

std::int32_t CountRun(tCadEngine&) {
    ++g_runs;
    return 0;
}

// A tablet menu command that counts its runs, registered over the library's GROUPSEL.
const tVerbRegistration kTabletVerb{{"GROUPSEL", CountRun}};

class TabletPoints : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        g_runs = 0;
        cadClearDigitiserCommands();
        cadResetTabletCommands();
        UnitView();
        driver = cadGetDigitiser();
        ASSERT_NE(driver, nullptr);
        driver->SetMinDist(1);
        UseGenericTablet(*driver, tablet);
        // 100 tablet counts to a world unit, tablet (1000, 1000) at world (0, 0).
        double x[3] = {0, 200, 0}, y[3] = {0, 0, 150};
        driver->tabletPoints = {1000, 1000, 21000, 1000, 1000, 16000};
        for (int i = 0; i < 3; ++i) {
            Window().Engine().WorldToDrawing(x[i], y[i]);
            driver->screenPoints[static_cast<std::size_t>(2 * i)] = x[i];
            driver->screenPoints[static_cast<std::size_t>(2 * i + 1)] = y[i];
        }
        ASSERT_EQ(driver->ComputeTransform(), 0);
    }
    void TearDown() override {
        driver->Disconnect();
        driver->SetMinDist(1);
        driver->SetTestRunning(false);
        cadSetDigitiserPortDevice(2, "");
        cadClearDigitiserCommands();
        WindowTest::TearDown();
    }
    // Sends a record and waits until the cursor reached its point.
    void Press(int x, int y, int button) {
        char record[32];
        std::snprintf(record, sizeof record, "%05d,%05d,%c\r\n", x, y, static_cast<char>('0' + button));
        tablet.Write(record);
        double wx = (x - 1000) / 100.0, wy = (y - 1000) / 100.0;
        Window().Engine().WorldToDrawing(wx, wy);
        tCursor& c = Window().Cursor();
        ASSERT_TRUE(PumpUntil([&] { return std::abs(c.X() - wx) < 1e-6 && std::abs(c.Y() - wy) < 1e-6; }))
            << record << " cursor " << c.X() << "," << c.Y() << " wanted " << wx << "," << wy;
        EXPECT_NEAR(c.X(), wx, 1e-9);
        EXPECT_NEAR(c.Y(), wy, 1e-9);
    }
    // Sends a record and gives the loop 50 ms to hand it to the window.
    void Tap(int x, int y, int button) {
        char record[32];
        std::snprintf(record, sizeof record, "%05d,%05d,%c\r\n", x, y, static_cast<char>('0' + button));
        tablet.Write(record);
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
        PumpUntil([&] { return std::chrono::steady_clock::now() > until; });
    }
    PlayedTablet tablet;
    tDigitiser* driver = nullptr;
};

TEST_F(TabletPoints, PointsMoveTheCursorInDrawingUnits) {
    Press(11050, 9567, 0);
    Press(1000, 16000, 17);  // a button beyond the menu only moves the cursor
    EXPECT_EQ(g_runs, 0);
}

TEST_F(TabletPoints, AMenuSquareRunsItsCommandOnceUntilThePenMovesOn) {
    cadAddDigitiserCommand(2, "GROUPSEL");
    Tap(3000, 3000, 3);  // the first command point always counts
    EXPECT_EQ(g_runs, 1);
    Tap(3000, 3000, 0);  // pen lifted
    usleep(200 * 1000);
    Tap(3050, 3040, 3);  // within a world unit (|dx| + |dy| = 0.9): only the cursor moves
    EXPECT_EQ(g_runs, 1);
    Tap(3060, 3050, 3);  // 1.1 away: runs again
    EXPECT_EQ(g_runs, 2);
    Tap(3000, 3000, 0);
    Tap(5000, 5000, 3);  // far away, but the same button within 150 ms: held, not repeated
    EXPECT_EQ(g_runs, 2);
}

TEST_F(TabletPoints, ACommandMarkedToRepeatRunsAgainAtOnce) {
    cadAddDigitiserCommand(0, "#GROUPSEL");
    Press(3000, 3000, 1);
    Press(5000, 5000, 1);
    EXPECT_EQ(g_runs, 2);
}

TEST_F(TabletPoints, NoCommandsRunWithoutAMinimumDistanceOrDuringTheTest) {
    cadAddDigitiserCommand(2, "GROUPSEL");
    driver->SetMinDist(0);
    Press(3000, 3000, 3);
    Press(9000, 9000, 3);
    EXPECT_EQ(g_runs, 0);

    driver->SetMinDist(1);
    driver->SetTestRunning(true);
    const double x = Window().Cursor().X();
    tablet.Write("05000,05000,3\r\n");
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    PumpUntil([&] { return std::chrono::steady_clock::now() > until; });
    EXPECT_EQ(Window().Cursor().X(), x);
    EXPECT_EQ(g_runs, 0);
}

TEST_F(TabletPoints, ACancelledInputLetsTheNextPointThrough) {
    // A point whose handling was cut short leaves the driver sending.
    driver->SetSendBusy(true);
    const double x = Window().Cursor().X();
    Tap(5000, 5000, 0);
    EXPECT_EQ(Window().Cursor().X(), x);
    Window().CancelInput();
    EXPECT_FALSE(driver->IsSendBusy());
    Press(7000, 6000, 0);
}

}  // namespace
