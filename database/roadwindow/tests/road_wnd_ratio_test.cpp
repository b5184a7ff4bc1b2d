// The view's settings key chooses its exaggeration, mode and popup menu,
// whose commands reach the hook as codes.
#include <gtest/gtest.h>

#include <string>

#include "core/defaults.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/shortcut_bar.h"
#include "road_input_fixture.h"
#include "road_ratio_key.h"

namespace {

// The stored ratios all differ, so the ratio a view ends up with tells which setting was read. A
// key with no stored ratio gets 2, which is none of them.
class RoadWindowRatio : public RoadInputTest {
protected:
    void WriteProgramDefaults() override {
        coreSetDefaultInt("Vazuv", "Ratio", 3);
        coreSetDefaultInt("Vazuv", "VerRatio", 4);
        coreSetDefaultInt("Vazuv", "EdgeRatio", 5);
        coreSetDefaultInt("Vazuv", "OptRatio", 6);
    }
    // "command text" for each item, "-" for a separator, joined by "|".
    static std::string Listing(CMenu& menu) {
        std::string listing;
        for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
            if (i != 0)
                listing += "|";
            // A separator's command is 0, so it can be told apart before any text is asked for.
            const UINT id = menu.GetMenuItemID(i);
            if (id == 0) {
                listing += "-";
                continue;
            }
            std::string text;
            // Fetched by position, the same index that gave the command.
            menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            listing += std::to_string(id) + " " + text;
        }
        return listing;
    }
};

// SetRatio settles three things from one key: the setting that holds the exaggeration, the mode,
// and the menu of that mode. Key and setting can differ: "Pipe" has its own mode 3 and menu but
// shares VerRatio, hence the ratio 4. An unknown key keeps its own name as the setting and gets
// mode 0 with the sections menu.
TEST_F(RoadWindowRatio, TheKeyChoosesExaggerationModeAndMenu) {
    const std::string sections =
        "2024 Insert Point|2025 Edit Point|2026 Delete Point|2027 Move Point|-|2029 Layer Details|"
        "2032 Polygon Area|2030 Goto Chainage|2031 Line Intersection|-|2042 Measure|2045 Move to|"
        "2046 Alter View limits";
    struct Case {
        const char* key;
        int ratio;
        int mode;
        const char* ratioKey;
        std::string menu;
    };
    const Case cases[] = {
        {"Ratio", 3, 0, "Ratio", sections},
        {"VerRatio", 4, 1, "VerRatio",
         "2024 Insert PI|2025 Edit PI|2026 Delete PI|2027 Move PI|-|2028 Set Carriageway|2029 Ground Lines|-|"
         "2030 Review Alignment|2031 Abridge Review|2032 Generate Levels|2033 K-Value|2034 Fit Curve|"
         "2035 Sight Distance|-|2042 Measure|2045 Move to"},
        {"EdgeRatio", 5, 2, "EdgeRatio",
         "2024 Insert Point|2025 Edit Point|2036 Slave Edit|2026 Delete Point|2027 Move Point|"
         "2047 Add Auxiliary lane|-|2029 Settings|-|2030 Review Control|2032 Generate Levels"},
        {"Pipe", 4, 3, "VerRatio",
         "2024 Insert MH|2025 Edit MH|2026 Delete MH|2027 Move MH|-|2029 Ground Lines|2037 Manhole Data|-|"
         "2030 Review Alignment|2032 Invert Levels|2038 Trench Volumes|-|2039 Auto Manholes|2040 Auto "
         "Lengths|"
         "2041 Parallel Pipes|-|2042 Measure|2045 Move to"},
        {"OptRatio", 6, 4, "OptRatio", "2043 Move Vertically|2044 Move Horizontally"},
        // The mode goes by the key as spelled (the settings file's keys do not).
        {"verratio", 4, 0, "verratio", sections},
        {"Unheard", 2, 0, "Unheard", sections},
    };
    for (const Case& c : cases) {
        m_road->SetRatio(c.key, 0);
        EXPECT_EQ(m_road->Ratio(), c.ratio) << c.key;
        EXPECT_EQ(m_road->Mode(), c.mode) << c.key;
        EXPECT_EQ(RoadRatioKey(), c.ratioKey) << c.key;
        ASSERT_TRUE(m_road->MenuBuilt()) << c.key;
        EXPECT_EQ(Listing(m_road->PopupMenu()), c.menu) << c.key;
    }
}

// "Ratio" and "Unheard" are both mode 0, so the handle survives the change of key. A change of
// mode destroys the old menu, so a handle must not be kept across it.
TEST_F(RoadWindowRatio, TheMenuIsMadeAgainOnlyForAnotherMode) {
    m_road->SetRatio("Ratio", 0);
    const HMENU first = m_road->PopupMenu().GetSafeHmenu();
    m_road->SetRatio("Unheard", 0);
    EXPECT_EQ(m_road->PopupMenu().GetSafeHmenu(), first);
    m_road->SetRatio("VerRatio", 0);
    EXPECT_FALSE(IsMenu(first));
    EXPECT_TRUE(IsMenu(m_road->PopupMenu().GetSafeHmenu()));
}

// The same command number has a different text in different menus, yet its code follows from the
// number alone.
TEST_F(RoadWindowRatio, APopupChoiceOfEveryMenuReachesTheHookAsItsCode) {
    struct Case {
        const char* key;
        const char* command;
        int code;
    };
    const Case cases[] = {
        {"Ratio", "2029", 4},      {"Ratio", "2031", 8},       {"VerRatio", "2028", 5},
        {"VerRatio", "2035", 12},  {"EdgeRatio", "2036", 113}, {"EdgeRatio", "2047", 123},
        {"Pipe", "2037", 114},     {"Pipe", "2041", 118},      {"OptRatio", "2043", 120},
        {"OptRatio", "2044", 121},
    };
    StartView();
    for (const Case& c : cases) {
        m_road->SetRatio(c.key, 0);
        Events().clear();
        // Queued before the click, because the popup menu is modal and takes its answer while it
        // is open.
        uiQueueAnswer(IDOK, c.command);
        uiClick(m_road, POINT{70, 30}, MK_RBUTTON);
        PeekAndPump();
        // The click itself accounts for the first two events, so the command's comes third.
        ASSERT_EQ(Events().size(), 3u) << c.command;
        EXPECT_EQ(Events()[2].kind, kRoadKey) << c.command;
        EXPECT_EQ(Events()[2].key, c.code) << c.command;
        // A command keeps the press's position and button.
        EXPECT_EQ(Events()[2].x, Events()[1].x) << c.command;
        EXPECT_EQ(Events()[2].button, 2) << c.command;
    }
}

// The commands are sent straight to the window without a change of mode in between, so a command
// works whether or not the current menu lists it. 2045 is left out of the run because it sends a
// cursor move in place of a code.
TEST_F(RoadWindowRatio, EveryCommandSendsItsCode) {
    StartView();
    // Indexed by id - 2024. The codes do not simply count up: 2028 gives 5 and 2029 gives 4, 6 is
    // not used, and from 2036 on they continue at 113.
    const int codes[] = {0, 1, 2, 3, 5, 4, 7, 8, 9, 10, 11, 12, 113, 114, 115, 116, 117, 118, 119, 120, 121};
    for (UINT id = 2024; id <= 2044; ++id) {
        Events().clear();
        m_road->SendMessage(WM_COMMAND, id, 0);
        ASSERT_EQ(Events().size(), 1u) << id;
        EXPECT_EQ(Events()[0].key, codes[id - 2024]) << id;
    }
    Events().clear();
    m_road->SendMessage(WM_COMMAND, 2047, 0);
    uiQueueAnswer(IDCANCEL);
    // This command opens the dialog for the view limits. Its code 122 is sent even when that is
    // cancelled.
    m_road->SendMessage(WM_COMMAND, 2046, 0);
    uiClearAnswers();
    EXPECT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[0].key, 123);
    EXPECT_EQ(Events().back().key, 122);
}

// With CursorJump set to "R" the entries are added to the cursor's position: 50 - 4 = 46 across
// and 70 + 2 = 72 in level.
TEST_F(RoadWindowRatio, MoveToJumpsTheCursorAndSendsOnlyTheMove) {
    StartView();
    m_road->SetRatio("VerRatio", 0);
    m_road->SetCursorPos(PNT_2D_record{50, 70});
    coreSetJobDefault("Vazuv", "CursorJump", "R");
    // Answers are used up in order: the menu's choice first, then the dialog which that choice
    // opens.
    uiQueueAnswer(IDOK, "2045");
    uiQueueAnswer(IDOK, "type 9030 -4; type 9031 2");
    uiMouseUp(m_road, POINT{50, 30}, MK_RBUTTON);
    PeekAndPump();
    EXPECT_DOUBLE_EQ(m_road->GetCursorPos().x, 46.0);
    EXPECT_DOUBLE_EQ(m_road->GetCursorPos().y, 72.0);
    // One event from the button's release and one from the move, so no key code follows.
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[1].kind, kRoadCursorMoved);
}

// The modal record shows that the menu came up and that 2024 was chosen. The empty event list
// shows that neither the click nor the command reached the hook.
TEST_F(RoadWindowRatio, AnInactiveWindowStillOffersItsMenuButDropsTheCommand) {
    m_road->SetRatio("Ratio", 0);
    m_road->InitView(nullptr, 0, 0);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "2024");
    uiClick(m_road, POINT{70, 30}, MK_RBUTTON);
    PeekAndPump();
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "Menu");
    EXPECT_EQ(uiModalRecords()[0].result, 2024);
    EXPECT_TRUE(Events().empty());
}

// Gives the window a legend bar to fill. The fixture owns the bar and hands out a pointer to it,
// or null when it could not be created.
class RoadWindowRatioLegend : public RoadWindowRatio {
protected:
    COXShortcutBar* MakeLegendBar(CMDIFrameWnd& frame) override {
        return m_bar.Create(&frame, RECT{0, 0, 220, 700}, 0x1303) ? &m_bar : nullptr;
    }
    // Reads the first group, so a test has to make sure that there is one before asking.
    std::string Caption() const { return m_bar.GetGroupCaption(m_bar.GetGroup(0)); }
    COXShortcutBar m_bar;
};

// The second argument of SetRatio asks for the legend. A legend for another mode replaces the one
// shown, so the count stays at 1 instead of growing to 2.
TEST_F(RoadWindowRatioLegend, TheLegendOfTheModeComesOnlyWhenAskedFor) {
    m_road->SetRatio("Pipe", 0);
    EXPECT_EQ(m_bar.GetGroupCount(), 0);
    m_road->SetRatio("Pipe", 1);
    ASSERT_EQ(m_bar.GetGroupCount(), 1);
    EXPECT_EQ(Caption(), "Pipe Alignment");
    m_road->SetRatio("VerRatio", 1);
    ASSERT_EQ(m_bar.GetGroupCount(), 1);
    EXPECT_EQ(Caption(), "Vertical Alignment");
}

}  // namespace
