/*
 * Checks how starting the terrain library fills its shared state from the stored defaults, and how
 * the message pump treats waiting messages and a posted quit. Settings are written before
 * initTerrainAPI because that call is what reads them. The pump tests look at the thread's queue
 * afterwards to see what was handled and what was left.
 */
#include "core/defaults.h"
#include "platform/ui/win_app.h"
#include "pump_messages.h"
#include "terrain_toggle_fixture.h"

namespace {
class TerrainApp : public TerrainToggleTest {};
}  // namespace

TEST_F(TerrainApp, TheRubberBandPenIsTheLowByteOfTheDefaultPen) {
    const struct {
        int setting;
        int pen;
    } cases[] = {{300, 44}, {255, 255}, {7, 7}, {256, 0}};
    // 300 is 256 + 44, so pen 44 remains; 256 has an empty low byte and gives 0.
    for (const auto& c : cases) {
        coreSetDefaultInt("Global", "DefaultPen", c.setting);
        initTerrainAPI(m_frame.get(), m_cad.get(), nullptr);
        EXPECT_EQ(terrainState().defaultPen, c.pen) << c.setting;
    }
}

TEST_F(TerrainApp, PumpingHandlesWhatWaitsAndAnswers0OnceTheProgramIsToQuit) {
    m_frame->PostMessage(WM_NULL, 0, 0);
    EXPECT_EQ(PumpMessages(), 1);
    MSG message;
    // PM_NOREMOVE only looks, so the check itself takes nothing from the queue.
    EXPECT_FALSE(PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE));
    PostQuitMessage(3);
    EXPECT_EQ(PumpMessages(), 0);
    // The quit stays posted, with code 0, for the main loop.
    ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 0u);
}

TEST_F(TerrainApp, WithTheProgramsApplicationObjectPumpingStopsAtAQuitAndLeavesItPosted) {
    CWinApp app("Terravane");
    // What waits is handled, and with nothing left the pump does not wait for more.
    m_frame->PostMessage(WM_NULL, 0, 0);
    // Posted to the thread, so this message belongs to no window, unlike the one before it.
    PostThreadMessage(GetCurrentThreadId(), WM_USER + 5, 0, 0);
    EXPECT_EQ(PumpMessages(), 1);
    MSG message;
    EXPECT_FALSE(PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(PumpMessages(), 1);
    PostQuitMessage(3);
    EXPECT_EQ(PumpMessages(), 0);
    ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 0u);
    // With the quit taken off the queue the pump answers 1 again, so it keeps no memory of having
    // seen one.
    EXPECT_EQ(PumpMessages(), 1);
}

TEST_F(TerrainApp, TheSettingsTakeTheirDefaultsWhenMissingAndAreReadAgainAtEachStart) {
    for (const char* key : {"DefaultPen", "ToolTips"})
        coreSetDefault("Global", key, nullptr);
    initTerrainAPI(m_frame.get(), m_cad.get(), nullptr);
    // The reference stays valid over the second start, which refills the same state object.
    TerrainState& s = terrainState();
    EXPECT_EQ(s.defaultPen, 255);
    EXPECT_EQ(s.toolTips, 1);

    coreSetDefaultInt("Global", "DefaultPen", -2);
    coreSetDefaultInt("Global", "ToolTips", 0);
    initTerrainAPI(nullptr, nullptr, nullptr);
    EXPECT_EQ(s.frame, nullptr);
    EXPECT_EQ(s.cad, nullptr);
    // -2 ends in the byte 0xFE, which is 254.
    EXPECT_EQ(s.defaultPen, 254);
    EXPECT_EQ(s.toolTips, 0);
}

TEST_F(TerrainApp, TheVersionIsTheLibrarysOwn) {
    // Without this, the comparison below would also pass if both versions were "Unknown".
    EXPECT_NE(terrainGetAppVersion(), "Unknown");
    EXPECT_EQ(terrainGetAppVersion(), dbfGetAppVersion());
}
