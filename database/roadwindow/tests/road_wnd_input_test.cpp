// The road window turns keys, mouse and commands into its hook's events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "core/defaults.h"
#include "database/road/chainage_names.h"
#include "platform/ui/modal_answers.h"
#include "road_input_fixture.h"

namespace {

// The part of an event that the key tests compare. Position and button are left out, so a test
// that cares for them reads the EVENT itself.
struct tSeen {
    int kind;
    int key;
    int shift;
    int control;
    bool operator==(const tSeen&) const = default;
};

std::vector<tSeen> Seen() {
    std::vector<tSeen> seen;
    for (const EVENT& e : RoadInputTest::Events())
        seen.push_back({e.kind, e.key, e.shift, e.control});
    return seen;
}

// GoogleTest finds this by the argument's type and prints the four numbers when a comparison
// fails, instead of raw bytes.
void PrintTo(const tSeen& s, std::ostream* os) {
    *os << "{" << s.kind << ", " << s.key << ", " << s.shift << ", " << s.control << "}";
}

std::vector<EVENT>& gOtherEvents() {
    static std::vector<EVENT> events;
    return events;
}
// Stores a copy, so the list does not depend on the caller's event once the hook has returned.
void RecordOther(EVENT* event) {
    gOtherEvents().push_back(*event);
}

using RoadWindowInput = RoadInputTest;

// Replacing a hook tells the old one and not the new one. Closing tells the current hook and then
// drops it, so neither a button nor a further replacement is heard.
TEST_F(RoadWindowInput, TheOldHookHearsItIsReplacedAndTheLastOneThatTheViewClosed) {
    StartView();
    gOtherEvents().clear();
    m_road->SetHookFunc(&RecordOther);
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].kind, kRoadHookReplaced);
    EXPECT_TRUE(gOtherEvents().empty());

    // A cursor away from the origin shows that the zeros in the closing event are not the cursor's
    // place.
    m_road->SetCursorPos(PNT_2D_record{30.5, 60.25});
    m_road->CloseCalled();
    ASSERT_EQ(gOtherEvents().size(), 1u);
    EXPECT_EQ(gOtherEvents()[0].kind, kRoadClosed);
    EXPECT_EQ(gOtherEvents()[0].x, 0.0);
    EXPECT_EQ(gOtherEvents()[0].y, 0.0);
    // Nobody hears the window after that.
    m_road->InsertButtonClick();
    m_road->SetHookFunc(&RoadHookRecorder::Hook);
    EXPECT_EQ(gOtherEvents().size(), 1u);
    EXPECT_EQ(Events().size(), 1u);
}

// The first round destroys a window whose view was never started and which is still busy: its hook
// hears nothing. The second starts a view first and gets exactly one closing event.
TEST_F(RoadWindowInput, AWindowDestroyedTellsItsHookOnlyOnceAViewHasStarted) {
    for (const bool started : {false, true}) {
        if (m_road == nullptr) {
            m_road = createRoadWnd(0, SW_SHOW);
            ASSERT_NE(m_road, nullptr);
            m_road->SetHookFunc(&RoadHookRecorder::Hook);
        }
        if (started)
            StartView();
        else
            ASSERT_TRUE(m_road->GetBusyInit());
        Events().clear();
        m_road->GetParent()->DestroyWindow();
        PeekAndPump();
        EXPECT_EQ(dbfRoadWnd(), nullptr) << started;
        if (started) {
            ASSERT_EQ(Events().size(), 1u);
            EXPECT_EQ(Events()[0].kind, kRoadClosed);
        } else {
            EXPECT_TRUE(Events().empty());
        }
        // The window went with its frame, so the pointer must not be used again; null makes the
        // next round create a new window.
        m_road = nullptr;
    }
}

TEST_F(RoadWindowInput, KeysAndCharactersReachTheHookAsCodes) {
    struct Case {
        const char* what;
        UINT key;
        UINT modifiers;
        char character;
        std::vector<tSeen> want;
    };
    // Letters are reported from their character, arrows and Page Up from the key itself, and no
    // key here is reported twice. Control+Q types character 17, and 17 + 64 = 81 is the capital Q.
    // Key events carry shift and control as 0 or 1, unlike mouse events, which carry 4 and 8.
    const Case cases[] = {
        {"q, the code of a popup command", 'Q', 0, 'q', {{kRoadKey, 113, 0, 0}}},
        {"Control+Q as the capital", 'Q', MK_CONTROL, 17, {{kRoadKey, 81, 0, 1}}},
        {"Shift+Q", 'Q', MK_SHIFT, 'Q', {{kRoadKey, 81, 1, 0}}},
        {"Page Up as a key", VK_PRIOR, 0, 0, {{kRoadKey, 33, 0, 0}}},
        {"the down arrow", VK_DOWN, MK_SHIFT, 0, {{kRoadKey, 40, 1, 0}}},
        {"Control+left is no arrow", VK_LEFT, MK_CONTROL, 0, {}},
        {"Enter as a character", VK_RETURN, 0, '\r', {{kRoadKey, 13, 0, 0}}},
        {"Tab dropped", VK_TAB, 0, '\t', {}},
        {"Space aborts", VK_SPACE, 0, ' ', {{kRoadAbort, 32, 0, 0}}},
    };
    StartView();
    for (const Case& c : cases) {
        Events().clear();
        // The flag stays set once an abort raises it, so it is cleared before each case to show
        // that Space alone sets it.
        Cad().SetAbortFlag(false);
        uiPressKey(m_road, c.key, c.modifiers, c.character);
        EXPECT_EQ(Seen(), c.want) << c.what;
        EXPECT_EQ(Cad().GetAbortFlag(), c.key == VK_SPACE) << c.what;
    }
}

// One press of Escape reaches the hook twice, first for the key and then for the character 27.
// While a grade is fixed the press is spent on releasing it: the second event is an ordinary key
// and the abort flag stays clear. With no grade left, the second event is an abort.
TEST_F(RoadWindowInput, EscapeFirstReleasesAFixedGradeThenAborts) {
    StartView();
    m_road->FixGrade(PNT_2D_record{100, 50}, 0.05);
    Cad().SetAbortFlag(false);
    Events().clear();
    uiPressKey(m_road, VK_ESCAPE, 0, 27);
    EXPECT_EQ(Seen(), (std::vector<tSeen>{{kRoadKey, 27, 0, 0}, {kRoadKey, 27, 0, 0}}));
    EXPECT_FALSE(m_road->FixedGrade());
    EXPECT_EQ(LastText(CRoadWnd::kSnapMessage), "");
    EXPECT_FALSE(Cad().GetAbortFlag());

    Events().clear();
    uiPressKey(m_road, VK_ESCAPE, 0, 27);
    EXPECT_EQ(Seen(), (std::vector<tSeen>{{kRoadKey, 27, 0, 0}, {kRoadAbort, 27, 0, 0}}));
    EXPECT_TRUE(Cad().GetAbortFlag());
}

// Two states without a usable view are kept apart here. A busy window, before any InitView,
// swallows even Escape. After InitView with a null view the window is inactive but no longer busy:
// Escape then sets the abort flag and is heard once, as a key, with no abort event for its
// character.
TEST_F(RoadWindowInput, AnInactiveWindowPassesOnlyTheEscapeKeyAndABusyOneNothing) {
    // Busy: no view was ever started.
    ASSERT_TRUE(m_road->GetBusyInit());
    Cad().SetAbortFlag(false);
    uiPressKey(m_road, VK_ESCAPE, 0, 27);
    uiPressKey(m_road, 'Q', 0, 'q');
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(Cad().GetAbortFlag());

    m_road->InitView(nullptr, 0, 0);
    ASSERT_FALSE(m_road->IsActive());
    ASSERT_FALSE(m_road->GetBusyInit());
    Events().clear();
    uiPressKey(m_road, 'Q', 0, 'q');
    uiClick(m_road, POINT{40, 40});
    MoveMouse(60, 60);
    m_road->InsertButtonClick();
    EXPECT_TRUE(Events().empty());
    uiPressKey(m_road, VK_ESCAPE, 0, 27);
    EXPECT_EQ(Seen(), (std::vector<tSeen>{{kRoadKey, 27, 0, 0}}));
    EXPECT_TRUE(Cad().GetAbortFlag());
}

TEST_F(RoadWindowInput, AMouseMoveOnAFixedGradePutsCursorEventAndPointerOnTheGrade) {
    StartView();
    ASSERT_EQ(m_road->WindowUser(110, 49).x, 110.0);
    // Holding the mouse, the window hears every move of the pointer, its own too.
    m_road->SetCapture();
    // The grade passes through this point, so the level at x is 50 + 0.05 * (x - 100): 50.5 at x =
    // 110 and 49.5 at x = 90. The row of the mouse does not count.
    m_road->FixGrade(PNT_2D_record{100, 50}, 0.05);
    EXPECT_EQ(LastText(CRoadWnd::kSnapMessage), "Slp: 5.000%");
    // Placing the cursor moves the pointer, which the hook does not hear of as a move.
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Pointer().x, ScreenOf(100, 50).x);
    EXPECT_EQ(Pointer().y, ScreenOf(100, 50).y);

    MoveMouse(110, 70, MK_SHIFT);
    // The window moves the pointer from the mouse's row onto the grade and, holding the mouse,
    // hears that move as well. A count of one shows that it is not reported a second time.
    ASSERT_EQ(Events().size(), 1u);
    const EVENT& e = Events()[0];
    EXPECT_EQ(e.kind, kRoadCursorMoved);
    EXPECT_DOUBLE_EQ(e.x, 110.0);
    EXPECT_DOUBLE_EQ(e.y, 50.5);
    // Mouse events pass the modifier's own bit, MK_SHIFT = 4, where key events pass 1.
    EXPECT_EQ(e.shift, 4);
    EXPECT_EQ(e.control, 0);
    EXPECT_EQ(e.button, 0);
    EXPECT_DOUBLE_EQ(m_road->GetCursorPos().y, 50.5);
    EXPECT_EQ(Pointer().y, ScreenOf(110, 50.5).y);
    EXPECT_EQ(LastText(CRoadWnd::kCoordsMessage), "Off: 110.000  Ele: 50.500");

    // Going back left, the grade runs down through its anchor.
    MoveMouse(90, 10);
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_DOUBLE_EQ(Events()[1].y, 49.5);
    ReleaseCapture();
}

TEST_F(RoadWindowInput, AMoveOntoTheGradeWhileAPaintWaitsReachesTheHookAfterThePaint) {
    StartView();
    m_road->FixGrade(PNT_2D_record{100, 50}, 0.05);
    // Leaves a paint waiting. The move has to let it run before the hook is told of the new
    // position, so that what the hook does on the move comes after the paint.
    m_road->Refresh();
    Events().clear();
    MoveMouse(110, 70);
    ASSERT_EQ(RoadHookRecorder::Kinds(), (std::vector<int>{kRoadPaint, kRoadCursorMoved}));
    EXPECT_DOUBLE_EQ(Events()[1].x, 110.0);
    EXPECT_DOUBLE_EQ(Events()[1].y, 50.5);
}

// A cursor set by value usually lies between pixels, and x = 120.3 falls in column 120. If the
// mouse at column 120 or 121 counted as a move, the exact position would be lost to a whole pixel.
// From two pixels away the move counts, and the cursor takes the pixel's own coordinates.
TEST_F(RoadWindowInput, AMouseJitteringWithinAPixelOfAnExactCursorSendsNoMove) {
    StartView();
    const PNT_2D_record exact{120.3, 40.6};
    m_road->SetCursorPos(exact);
    const CPoint at = m_road->UserWindow(exact.x, exact.y);
    for (const POINT jitter : {POINT{0, 0}, POINT{1, 0}, POINT{0, 1}, POINT{1, 1}})
        MoveMouse(at.x + jitter.x, at.y + jitter.y);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(m_road->GetCursorPos().x, exact.x);
    EXPECT_EQ(m_road->GetCursorPos().y, exact.y);

    MoveMouse(at.x + 2, at.y, MK_CONTROL);
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].x, m_road->WindowUser(at.x + 2, at.y).x);
    EXPECT_EQ(Events()[0].y, m_road->WindowUser(at.x + 2, at.y).y);
    EXPECT_EQ(Events()[0].control, 8);
}

TEST_F(RoadWindowInput, ButtonsReportTheCursorOnTheGradeWithoutMovingThePointer) {
    StartView();
    m_road->FixGrade(PNT_2D_record{100, 50}, -0.1);
    const POINT pointer = Pointer();
    Events().clear();
    uiMouseDown(m_road, POINT{120, 10}, MK_LBUTTON, MK_SHIFT);
    uiMouseUp(m_road, POINT{120, 10}, MK_LBUTTON, MK_SHIFT);
    // Releasing the right button offers the window's menu, which needs an answer waiting before
    // the click.
    uiQueueAnswer(IDCANCEL);
    uiClick(m_road, POINT{80, 20}, MK_RBUTTON, MK_CONTROL);
    struct Want {
        int kind, button, shift, control;
        double x, y;
    };
    // The levels come from the grade and not from the clicked rows 10 and 20: 50 - 0.1 * 20 = 48
    // at x = 120 and 50 + 0.1 * 20 = 52 at x = 80. Both releases share one kind, so the button
    // number tells them apart.
    const Want want[] = {{kRoadLeftDown, 1, 4, 0, 120, 48},
                         {kRoadButtonUp, 1, 4, 0, 120, 48},
                         {kRoadRightDown, 2, 0, 8, 80, 52},
                         {kRoadButtonUp, 2, 0, 8, 80, 52}};
    ASSERT_EQ(Events().size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        const EVENT& e = Events()[i];
        EXPECT_EQ(e.kind, want[i].kind) << i;
        EXPECT_EQ(e.button, want[i].button) << i;
        EXPECT_EQ(e.shift, want[i].shift) << i;
        EXPECT_EQ(e.control, want[i].control) << i;
        EXPECT_EQ(e.key, 0) << i;
        EXPECT_DOUBLE_EQ(e.x, want[i].x) << i;
        EXPECT_NEAR(e.y, want[i].y, 1e-9) << i;
    }
    EXPECT_EQ(Pointer().x, pointer.x);
    EXPECT_EQ(Pointer().y, pointer.y);
}

TEST_F(RoadWindowInput, TheKKeyFixesTheTypedSlopeExceptInLayoutMode) {
    StartView();
    m_road->SetCursorPos(PNT_2D_record{60, 70});
    // The slope is typed in percent and kept as a ratio: 2.5 becomes 0.025. The grade starts at
    // the cursor, (60, 70), so at x = 100 the level is 70 + 0.025 * 40 = 71.
    uiQueueAnswer(IDOK, "type 9033 2.5");
    uiPressKey(m_road, 'K', 0, 'k');
    EXPECT_TRUE(m_road->FixedGrade());
    EXPECT_DOUBLE_EQ(m_road->Slope(), 0.025);
    EXPECT_EQ(LastText(CRoadWnd::kSnapMessage), "Slp: 2.500%");
    MoveMouse(100, 0);
    ASSERT_FALSE(Events().empty());
    EXPECT_DOUBLE_EQ(Events().back().y, 71.0);

    // Cancelled: the grade stays released.
    uiQueueAnswer(IDCANCEL);
    // The key lets go of the old grade even when the new slope is cancelled.
    uiPressKey(m_road, 'K', 0, 'k');
    EXPECT_FALSE(m_road->FixedGrade());

    // In layout mode the key still releases a fixed grade but asks for no new one.
    m_road->SetLayout(1);
    m_road->FixGrade(PNT_2D_record{60, 70}, 0.01);
    // The dialogs answered above must not count in the last check, which expects none.
    uiClearAnswers();
    uiPressKey(m_road, 'K', MK_SHIFT, 'K');
    EXPECT_FALSE(m_road->FixedGrade());
    EXPECT_TRUE(uiModalRecords().empty());
}

// Both ways in, the z key and the button, must behave alike. Entering the mode swaps the prompt
// and keeps the old one, and leaving it puts that one back; the second round relies on this, as
// the prompt is set only once.
TEST_F(RoadWindowInput, TheZoomBoxTakesTheMouseAndEscapeEndsIt) {
    StartView();
    m_road->SetPrompt("Pick a point");
    for (const bool button : {false, true}) {
        Events().clear();
        if (button)
            m_road->ZoomButtonClick();
        else
            uiPressKey(m_road, 'Z', 0, 'z');
        EXPECT_TRUE(m_road->ZoomBoxMode());
        EXPECT_EQ(cadLibrary().prompt, "Enter corner of box (Esc to cancel)");
        EXPECT_STREQ(m_road->SavedPrompt(), "Pick a point");
        MoveMouse(150, 30);
        // The box's first corner; only the release reaches the hook.
        uiMouseDown(m_road, POINT{150, 30});
        uiMouseUp(m_road, POINT{150, 30});
        MoveMouse(170, 50);
        // The z that opened the mode, both moves and the press are all kept from the hook.
        ASSERT_EQ(RoadHookRecorder::Kinds(), std::vector<int>{kRoadButtonUp});
        Events().clear();
        // Z again is only a character for the hook.
        uiPressKey(m_road, 'Z', MK_SHIFT, 'Z');
        uiPressKey(m_road, VK_ESCAPE, 0, 27);
        // Escape is heard once here, as a key, and ends the box without an abort event.
        EXPECT_EQ(Seen(), (std::vector<tSeen>{{kRoadKey, 90, 1, 0}, {kRoadKey, 27, 0, 0}}));
        EXPECT_FALSE(m_road->ZoomBoxMode());
        EXPECT_EQ(cadLibrary().prompt, "Pick a point");
    }
}

TEST_F(RoadWindowInput, TheJumpMovesTheCursorToOrByTheTypedValues) {
    StartView();
    struct Case {
        const char* what;
        const char* lastMode;
        int answer;
        const char* script;
        PNT_2D_record want;
        const char* modeAfter;
    };
    // Every case starts at (50, 70). A relative jump adds what is typed: 50 + 4 = 54 and 70 - 1.5
    // = 68.5. In the third case the dialog opens as relative, is switched to absolute and gets
    // only an x, so the level stays at 70.
    const Case cases[] = {
        {"absolute", "A", IDOK, "type 9030 20; type 9031 98.25", {20, 98.25}, "A"},
        {"relative", "R", IDOK, "type 9030 4; type 9031 -1.5", {54, 68.5}, "R"},
        {"absolute after a relative jump", "R", IDOK, "check 9041; type 9030 7", {7, 70}, "A"},
        {"cancelled", "A", IDCANCEL, "", {50, 70}, "A"},
    };
    for (const Case& c : cases) {
        m_road->SetCursorPos(PNT_2D_record{50, 70});
        // The dialog opens in the mode stored for the job, so each case sets it; the mode in force
        // at OK is stored again.
        coreSetJobDefault("Vazuv", "CursorJump", c.lastMode);
        Events().clear();
        uiQueueAnswer(c.answer, c.script);
        uiPressKey(m_road, 'U', 0, 'u');
        EXPECT_DOUBLE_EQ(m_road->GetCursorPos().x, c.want.x) << c.what;
        EXPECT_DOUBLE_EQ(m_road->GetCursorPos().y, c.want.y) << c.what;
        EXPECT_EQ(Pointer().x, ScreenOf(c.want.x, c.want.y).x) << c.what;
        EXPECT_EQ(Pointer().y, ScreenOf(c.want.x, c.want.y).y) << c.what;
        // The hook hears where the cursor went, OK or Cancel.
        ASSERT_EQ(Events().size(), 1u) << c.what;
        EXPECT_EQ(Events()[0].kind, kRoadCursorMoved) << c.what;
        EXPECT_DOUBLE_EQ(Events()[0].x, c.want.x) << c.what;
        EXPECT_DOUBLE_EQ(Events()[0].y, c.want.y) << c.what;
        char mode[8] = {};
        coreGetJobDefault("Vazuv", "CursorJump", "", mode, sizeof mode);
        EXPECT_STREQ(mode, c.modeAfter) << c.what;
    }
}

// No view is started, so these texts do not depend on an active window. Names, sides and number
// pairs share one pane, each replacing the last. Coordinates are rounded to three decimals,
// 1.23456 to 1.235, and lose their labels in layout mode.
TEST_F(RoadWindowInput, TextsGoToTheFramesPanesAndThePromptToTheCadWindow) {
    m_road->SetStatus("Editing");
    m_road->SetSnap("Slp: 1%");
    m_road->SetActive("PI 4");
    m_road->SetActiveSide("Left");
    m_road->SetActive(1234567, -8);
    m_road->SetCoords("here");
    m_road->SetCoords(PNT_2D_record{1.23456, -7});
    m_road->SetLayout(1);
    m_road->SetCoords(PNT_2D_record{1.23456, -7});
    const std::vector<std::pair<int, std::string>> want{{CRoadWnd::kStatusMessage, "Editing"},
                                                        {CRoadWnd::kSnapMessage, "Slp: 1%"},
                                                        {CRoadWnd::kActiveMessage, "PI 4"},
                                                        {CRoadWnd::kActiveMessage, "Left"},
                                                        {CRoadWnd::kActiveMessage, "1234567:-8"},
                                                        {CRoadWnd::kCoordsMessage, "here"},
                                                        {CRoadWnd::kCoordsMessage, "Off: 1.235  Ele: -7.000"},
                                                        {CRoadWnd::kCoordsMessage, "1.235  -7.000"}};
    EXPECT_EQ(Texts(), want);

    // A long prompt must come through whole, both as saved and as shown.
    const std::string prompt(300, 'p');
    m_road->SetPrompt(prompt.c_str());
    EXPECT_EQ(m_road->SavedPrompt(), prompt);
    EXPECT_EQ(cadLibrary().prompt, prompt);
}

// Buttons arrive as the same kind of event as keys, with the small codes 0 to 5 in place of a
// character. SendEvent passes its code on unchanged, negative ones too.
TEST_F(RoadWindowInput, ButtonsSendTheirCodesToAnActiveWindowsHook) {
    StartView();
    m_road->InsertButtonClick();
    m_road->EditButtonClick();
    m_road->DeleteButtonClick();
    m_road->MoveButtonClick();
    m_road->GrdLineButtonClick();
    m_road->CWayButtonClick();
    m_road->SendEvent(-3);
    EXPECT_EQ(Seen(), (std::vector<tSeen>{{kRoadKey, 0, 0, 0},
                                          {kRoadKey, 1, 0, 0},
                                          {kRoadKey, 2, 0, 0},
                                          {kRoadKey, 3, 0, 0},
                                          {kRoadKey, 4, 0, 0},
                                          {kRoadKey, 5, 0, 0},
                                          {kRoadKey, -3, 0, 0}}));
}

// The zoom level is a character that starts at '5'. D raises it by one, with or without Shift, M
// lowers it by one and Control+R takes it back to '5'. W centres the view on the cursor and keeps
// its place.
TEST_F(RoadWindowInput, TheViewKeysZoomRedrawPanAndRepaintWithoutTellingTheHook) {
    StartView();
    m_road->SetCursorPos(PNT_2D_record{150, 40});
    uiPressKey(m_road, 'D', 0, 'd');
    EXPECT_EQ(m_road->ZoomLevel(), '6');
    // The pointer follows the cursor to its pixel in the new view.
    EXPECT_EQ(Pointer().x, ScreenOf(150, 40).x);
    EXPECT_EQ(Pointer().y, ScreenOf(150, 40).y);
    uiPressKey(m_road, 'D', MK_SHIFT, 'D');
    EXPECT_EQ(m_road->ZoomLevel(), '7');
    uiPressKey(m_road, 'M', 0, 'm');
    EXPECT_EQ(m_road->ZoomLevel(), '6');
    // Control+R types character 18, which is R raised by Control.
    uiPressKey(m_road, 'R', MK_CONTROL, 18);
    EXPECT_EQ(m_road->ZoomLevel(), '5');

    m_road->SetCursorPos(PNT_2D_record{150, 40});
    uiPressKey(m_road, 'W', 0, 'w');
    _bsRECT view{};
    m_road->GetViewLimits(view);
    EXPECT_DOUBLE_EQ((view.left + view.right) / 2.0, 150.0);
    EXPECT_DOUBLE_EQ((view.bottom + view.top) / 2.0, 40.0);

    // Paints left over from the zooms and the pan are run off first, so the single paint heard
    // afterwards is the one that S asked for.
    PeekAndPump();
    Events().clear();
    uiPressKey(m_road, 'S', 0, 's');
    PeekAndPump();
    EXPECT_EQ(RoadHookRecorder::Kinds(), std::vector<int>{kRoadPaint});
}

// The equation makes chainages 150 to 250 along the road read 50 less, so the cursor at 180 shows
// as 130 while GetCursorPos still gives 180.
TEST_F(RoadWindowInput, AlongARoadTheCoordinatesAndTheJumpReadChainagesAfterItsEquations) {
    WriteDesign(1, "[LongShort]\n100,200,50\n");
    dbfLoadChgEquations();
    StartView(1);
    m_road->SetCursorPos(PNT_2D_record{180, 70});
    EXPECT_EQ(LastText(CRoadWnd::kCoordsMessage), "Off: 130.000  Ele: 70.000");
    struct Case {
        const char* script;
        double x;
    };
    // The dialog shows 130; what it gives back is taken before the equations.
    const Case cases[] = {{"", 180}, {"type 9030 150", 200}, {"type 9030 90", 90}};
    // Readings past 100 up to 200 get the 50 back: the untouched 130 returns to 180 and 150
    // becomes 200. A reading of 90 lies before the equation and stays 90.
    for (const Case& c : cases) {
        m_road->SetCursorPos(PNT_2D_record{180, 70});
        // A relative mode left in the job would take the typed number as a distance from the
        // cursor.
        coreSetJobDefault("Vazuv", "CursorJump", "A");
        uiQueueAnswer(IDOK, c.script);
        uiPressKey(m_road, 'U', 0, 'u');
        EXPECT_DOUBLE_EQ(m_road->GetCursorPos().x, c.x) << c.script;
    }
    // The loaded equations outlive this window, so an empty design is loaded to keep them from
    // shifting the chainages of later tests.
    WriteDesign(1, "");
    dbfLoadChgEquations();
}

}  // namespace
