// The control bar in the host's prompt window: the default bar's command
// line with its history, the prompt bar and the yes/no bars as modal waits,
// and the option bars the commands show, driven by real keys.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "cad/base/macro_state.h"
#include "cad/base/option_bars.h"
#include "cad/base/perimeter_tolerance.h"
#include "cad/input/point_input.h"
#include "cad/macro/input_flags.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/draw_modes.h"
#include "cad/render/tdc.h"
#include "cad/store/angle_text.h"
#include "cad/store/record_stream.h"
#include "cad/style/line_style.h"
#include "cad/window/bar_controls.h"
#include "cad/window/bar_owner_controls.h"
#include "cad/window/control_bar.h"
#include "cad/window/control_bar_area.h"
#include "cad/window/prompt_area_bars.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/controls.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"
#include "window_fixture.h"

namespace {

// Runs a step once, from the message loop, while a modal wait runs.
class tLater : public CWnd {
public:
    explicit tLater(std::function<void()> step) : m_step(std::move(step)) {
        Create(nullptr, "", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
        SetTimer(1, 20);
    }
    void OnTimer(UINT_PTR id) override {
        KillTimer(id);
        if (m_step)
            std::exchange(m_step, nullptr)();
    }

private:
    std::function<void()> m_step;
};

std::string TextOf(const gControl* control) {
    std::string text;
    if (control != nullptr && control->GetHwnd() != nullptr)
        control->GetHwnd()->GetWindowText(text);
    return text;
}

class PromptAreaBars : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        cadAbortFlag = 0;
        cadSetCurrentView(&Window());
        prompt.ShowWindow(SW_SHOW);
        prompt.MoveWindow(0, 0, 1000, 60);
        ASSERT_EQ(Window().gsSetPromptDialog(prompt.m_hWnd), 0);
        PeekAndPump();
    }
    void TearDown() override {
        // A break asked for in a bar ends with its command; these questions run outside one.
        cadAbortFlag = 0;
        // What the library's end does to the bars (each test is one host's run of them).
        cadCloseControlBarArea();
        cadDestroyControlBars();
        cadLibrary().promptDialogHandedOver = false;
        // A line held while a bar waited answers no later test's questions.
        cadFreeMacroState();
        WindowTest::TearDown();
    }
    CWnd* Combo() { return cadBarControl(tBarControl::CommandCombo)->GetHwnd(); }
    // Types into the command line's edit field, as the user does once it has
    // the focus; into the combo once it was built anew without the edit's
    // subclass.
    void TypeCommand(const char* line) {
        ASSERT_NE(Combo(), nullptr);
        CWnd* edit = Combo()->GetDlgItem(1001);
        if (edit == nullptr)
            edit = Combo();
        edit->SetFocus();
        uiTypeText(edit, line);
        PeekAndPump();
    }
    // Asks a text question of the window's prompts, with one step played meanwhile.
    int Ask(std::string& answer, std::function<void()> step) {
        tLater later(std::move(step));
        return Window().Engine().Commands().Prompts().AskString("Layer name", answer, 40);
    }
    CaptionFrame prompt;
};

TEST_F(PromptAreaBars, TheDefaultBarShowsTheCommandLineWithThePenAndListsAfterIt) {
    gControlBar& bar = cadControlBar();
    EXPECT_TRUE(cadBarsInUse());
    EXPECT_EQ(cadInputPending(), 0);
    EXPECT_EQ(bar.GetCurrentSet(), cadControlSet(tBarSet::Default));
    ASSERT_NE(Combo(), nullptr);
    // The controls sit below the prompt text of the host window, right-aligned after the marker.
    const gControl* layers = cadBarControl(tBarControl::LayerCombo);
    const gControl* pen = cadBarControl(tBarControl::PenButton);
    ASSERT_NE(layers->GetHwnd(), nullptr);
    EXPECT_LT(cadBarControl(tBarControl::CommandCombo)->GetPosition().x, pen->GetPosition().x);
    EXPECT_LT(pen->GetPosition().x, layers->GetPosition().x);
    RECT client{};
    bar.GetHwnd()->GetClientRect(&client);
    RECT place{};
    layers->GetHwnd()->GetWindowRect(&place);
    bar.GetHwnd()->ScreenToClient(&place);
    EXPECT_EQ(place.right, client.right - 4);
    // The layer list holds the drawing's layers, the current one chosen.
    auto* layerList = static_cast<CComboBox*>(layers->GetHwnd());
    EXPECT_EQ(layerList->GetCount(), Window().Engine().GetLayerTable().GetCount());
    EXPECT_EQ(layerList->GetCurSel(), Window().Engine().GetLayerTable().GetCurrentLayer());
    // The pen button names the defaults' pen: by layer, by block, or a pen of its own.
    for (auto [penCode, text] : {std::pair{256, "ByLay"}, {0, "ByBlk"}, {5, "Pen"}}) {
        tLineStyle style = cadGetLineDefaults(Window().Engine());
        style.pen = penCode;
        cadSetLineDefaults(Window().Engine(), style);
        Window().UpdatePenCombo();
        EXPECT_EQ(TextOf(pen), text);
    }
}

TEST_F(PromptAreaBars, EnterInTheCommandLineRunsItKeepsItOnceAndClearsTheLine) {
    ASSERT_TRUE(Window().gsDrawingIsEmpty());
    TypeCommand("LINE [0,0] [100,0] [#]\n");
    EXPECT_FALSE(Window().gsDrawingIsEmpty());
    EXPECT_EQ(TextOf(cadBarControl(tBarControl::CommandCombo)), "");
    TypeCommand("LINE [0,0] [100,0] [#]\n");
    EXPECT_EQ(cadBarCommandHistory(), std::vector<std::string>{"LINE [0,0] [100,0] [#]"});
    auto* combo = static_cast<CComboBox*>(Combo());
    EXPECT_EQ(combo->GetCount(), 1);
}

// Stepping through the history with the arrow keys puts a line in the field; only Enter runs it.
TEST_F(PromptAreaBars, AnArrowKeyInTheCommandLineRunsNoLine) {
    TypeCommand("NEWLAYER Kerbs\n");
    TypeCommand("NEWLAYER Roads\n");
    uiPressKey(Combo(), VK_DOWN);
    uiPressKey(Combo(), VK_UP);
    PeekAndPump();
    EXPECT_EQ(cadBarCommandHistory(), (std::vector<std::string>{"NEWLAYER Roads", "NEWLAYER Kerbs"}));
}

// A command whose question swaps the bar's sets away from the command line
// the Enter was typed into; the answers given in the bars take effect and
// the command line, built anew, still runs lines.
TEST_F(PromptAreaBars, ACommandLineWhoseQuestionReplacesTheCommandLineRunsToItsEnd) {
    const auto elements = [&] {
        int count = 0;
        cadForEachElement(Window().Engine().GetVirtualDrawing().CurrentObject(),
                          [&](std::uint8_t*) { return ++count, true; });
        return count;
    };
    TypeCommand("LINE [-40,-20] [40,-20] [#]\n");
    TypeCommand("LINE [30,20] [45,30] [#]\n");
    ASSERT_EQ(elements(), 2);
    const auto pressNo = [] {
        gControlBar& bar = cadControlBar();
        int i = 0;
        bar.FirstControl(i);
        gControl* button = bar.NextControl(i);
        bar.GetHwnd()->SendMessage(WM_COMMAND, static_cast<WPARAM>(button->GetWindowId()), 0);
    };
    // Yes by Enter to the first question, then the No button to the second.
    std::unique_ptr<tLater> no;
    tLater yes([&] {
        no = std::make_unique<tLater>(pressNo);
        uiPressKey(cadControlBar().GetHwnd(), VK_RETURN);
    });
    TypeCommand("DELPREV\n");
    EXPECT_EQ(elements(), 1) << "one element deleted by yes, none by no";
    EXPECT_EQ(cadControlBar().GetCurrentSet(), cadControlSet(tBarSet::Default));
    // Again, typed into the command line built anew: No at once.
    tLater noAgain(pressNo);
    TypeCommand("DELPREV\n");
    EXPECT_EQ(elements(), 1);
    EXPECT_EQ(cadControlBar().GetCurrentSet(), cadControlSet(tBarSet::Default));
    TypeCommand("LINE [0,0] [10,0] [#]\n");
    EXPECT_EQ(elements(), 2);
    EXPECT_EQ(cadBarCommandHistory().front(), "LINE [0,0] [10,0] [#]");
}

TEST_F(PromptAreaBars, TheHistoryKeepsTheNewestFiftyLines) {
    for (int i = 0; i < 51; ++i)
        TypeCommand(("#REDRAW " + std::to_string(i) + "\n").c_str());
    const std::vector<std::string> history = cadBarCommandHistory();
    ASSERT_EQ(history.size(), 50u);
    EXPECT_EQ(history.front(), "#REDRAW 50");
    EXPECT_EQ(history.back(), "#REDRAW 1");
}

TEST_F(PromptAreaBars, ATextQuestionWaitsInThePromptBarUntilEnter) {
    std::string answer = "Old";
    bool shown = false;
    const int result = Ask(answer, [&] {
        shown = cadControlBar().GetCurrentSet() == cadPromptSet();
        CWnd* edit = cadBarControl(tBarControl::PromptEdit)->GetHwnd();
        // The proposed text is shown selected: typing replaces it.
        uiTypeText(edit, "Roads\n");
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(answer, "Roads");
    EXPECT_EQ(cadBarInput().promptResult, 1);
    EXPECT_EQ(cadControlBar().GetCurrentSet(), cadControlSet(tBarSet::Default));
    EXPECT_FALSE(cadControlBar().IsRunning());
}

TEST_F(PromptAreaBars, ALibrarysTextQuestionKeepsItsDefaultWhenItAsksTo) {
    for (const long flag : {0L, 1L}) {
        char text[1000] = "Main";
        tLater later([] { uiTypeText(cadBarControl(tBarControl::PromptEdit)->GetHwnd(), " road\n"); });
        EXPECT_EQ(Window().gsGetTextFromPromptBar("Name of the road", text, flag), 0);
        // Selected, the default is typed over; kept, the typing adds to it.
        EXPECT_STREQ(text, flag != 0 ? "Main road" : " road");
    }
}

TEST_F(PromptAreaBars, EscapeInThePromptBarCancelsAndBreaksTheCommand) {
    std::string answer = "Old";
    const int result =
        Ask(answer, [&] { uiPressKey(cadBarControl(tBarControl::PromptEdit)->GetHwnd(), VK_ESCAPE); });
    EXPECT_NE(result, 0);
    EXPECT_EQ(answer, "Old");
    EXPECT_EQ(cadAbortFlag, 2);
    EXPECT_EQ(Window().Engine().Commands().GetCommandLock(), 0);
}

TEST_F(PromptAreaBars, OnlyTransparentLinesRunWhileThePromptBarWaits) {
    std::string answer;
    int lockDuring = -1;
    Ask(answer, [&] {
        lockDuring = Window().Engine().Commands().GetCommandLock();
        Window().Engine().ExecuteCommandLine("LINE [0,0] [50,0] [#]");
        uiTypeText(cadBarControl(tBarControl::PromptEdit)->GetHwnd(), "x\n");
    });
    EXPECT_EQ(lockDuring, 1);
    EXPECT_TRUE(Window().gsDrawingIsEmpty());
    EXPECT_STREQ(cadMacroState().TextPos, "LINE [0,0] [50,0] [#]");
    EXPECT_EQ(Window().Engine().Commands().GetCommandLock(), 0);
}

TEST_F(PromptAreaBars, APlainLineArrivingWhileThePromptBarWaitsAnswersTheNextQuestion) {
    std::string first = "Old", second = "Old";
    EXPECT_EQ(Ask(first,
                  [&] {
                      // As the DDE service hands over a line: it may not run now.
                      EXPECT_EQ(Window().Engine().ExecuteCommandLine("Roads"), 1);
                      uiTypeText(cadBarControl(tBarControl::PromptEdit)->GetHwnd(), "x\n");
                  }),
              0);
    EXPECT_EQ(first, "x");
    Window().Engine().Commands().Prompts().AskString("Next layer", second, 40);
    EXPECT_EQ(second, "Roads");
    EXPECT_FALSE(cadMacroState().TypedAheadLeft());
}

TEST_F(PromptAreaBars, YesNoBarsTakeTheirDefaultOnEnterAndTheButtonPressed) {
    struct tCase {
        int defaultYes;
        UINT key;
        int expected;
    };
    for (const tCase& c :
         {tCase{1, VK_RETURN, 1}, tCase{0, VK_RETURN, 0}, tCase{1, 'N', 0}, tCase{0, 'Y', 1}}) {
        tLater later([&] {
            gControlBar& bar = cadControlBar();
            if (c.key == VK_RETURN) {
                uiPressKey(bar.GetHwnd(), VK_RETURN);
            } else {
                // The default button has the focus; the other is pressed by its command.
                const int index = c.key == 'Y' ? 1 : 1;
                int i = 0;
                gControl* button = bar.FirstControl(i);
                for (int k = 0; k < index; ++k)
                    button = bar.NextControl(i);
                bar.GetHwnd()->SendMessage(WM_COMMAND, static_cast<WPARAM>(button->GetWindowId()), 0);
            }
        });
        EXPECT_EQ(Window().Engine().Commands().Prompts().AskYesNo("Go on", c.defaultYes), c.expected)
            << c.defaultYes << " " << c.key;
    }
    EXPECT_EQ(cadControlBar().GetCurrentSet(), cadControlSet(tBarSet::Default));
}

TEST_F(PromptAreaBars, EscapeInAYesNoBarAnswersNoAndBreaksTheCommand) {
    tLater later([] { uiPressKey(cadControlBar().GetHwnd(), VK_ESCAPE); });
    EXPECT_EQ(Window().Engine().Commands().Prompts().AskYesNo("Go on", 1), 0);
    EXPECT_EQ(cadAbortFlag, 2);
}

// A library's command runs outside the verbs, which end a break with
// themselves: its question ends the break Escape asked for.
TEST_F(PromptAreaBars, EscapeAtALibrarysQuestionLeavesTheNextQuestionAskedAndTheRedrawWhole) {
    {
        tLater later([] { uiPressKey(cadControlBar().GetHwnd(), VK_ESCAPE); });
        EXPECT_EQ(Window().gsReply("Go on"), 0);
    }
    EXPECT_EQ(Window().Engine().Commands().Prompts().CheckUserBreak(), 0);
    bool asked = false;
    tLater later([&] {
        gControlBar& bar = cadControlBar();
        asked = bar.IsRunning() != 0;
        int i = 0;
        bar.FirstControl(i);
        const gControl* no = bar.NextControl(i);
        bar.GetHwnd()->SendMessage(WM_COMMAND, static_cast<WPARAM>(no->GetWindowId()), 0);
    });
    EXPECT_EQ(Window().gsReply("Go on"), 0);
    EXPECT_TRUE(asked);
}

TEST_F(PromptAreaBars, AYesNoBarEndedByABreakAnswersNo) {
    for (const int defaultYes : {1, 0}) {
        cadAbortFlag = 2;
        EXPECT_EQ(Window().Engine().Commands().Prompts().AskYesNo("Go on", defaultYes), 0) << defaultYes;
    }
}

TEST_F(PromptAreaBars, TheEscapeKeyCancelsTheBarsWaitOnlyOncePerBreak) {
    std::string answer = "Old";
    EXPECT_NE(Ask(answer, [&] { Window().Input().Escape(); }), 0);
    EXPECT_EQ(answer, "Old");
    // A break already under way: the wait goes on until it is answered.
    Window().SetAbortFlag(false);
    bool stillWaiting = false;
    EXPECT_EQ(Ask(answer,
                  [&] {
                      Window().SetAbortFlag(true);
                      Window().Input().Escape();
                      stillWaiting = cadControlBar().IsRunning();
                      uiTypeText(cadBarControl(tBarControl::PromptEdit)->GetHwnd(), "Roads\n");
                  }),
              0);
    EXPECT_TRUE(stillWaiting);
    EXPECT_EQ(answer, "Roads");
}

TEST_F(PromptAreaBars, CancellingTheInputStepEnablesTheBarAgain) {
    CWnd* bar = cadControlBar().GetHwnd();
    ASSERT_NE(bar, nullptr);
    bar->EnableWindow(FALSE);
    Window().Input().CancelInput();
    EXPECT_TRUE(bar->IsWindowEnabled());
}

TEST_F(PromptAreaBars, TabFocusToPowerBarGivesTheCommandLineTheFocus) {
    Window().SetFocus();
    Window().Engine().ExecuteCommandLine("TABFOCUSTOPOWERBAR");
    CWnd* focus = CWnd::GetFocus();
    ASSERT_NE(focus, nullptr);
    bool inCombo = false;
    for (CWnd* w = focus; w != nullptr; w = w->GetParent())
        inCombo = inCombo || w->m_hWnd == Combo()->m_hWnd;
    EXPECT_TRUE(inCombo);
}

TEST_F(PromptAreaBars, ToResponseGivesTheBarTheFocus) {
    Window().SetFocus();
    Window().Engine().ExecuteCommandLine("TORESPONSE");
    CWnd* focus = CWnd::GetFocus();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->m_hWnd, cadControlBar().GetHwnd()->m_hWnd);
}

// Counts the coordinate texts (panes 2 and 3) sent to the status window.
class CoordinatePaneCount : public CWnd {
public:
    CoordinatePaneCount() { Create(nullptr, "status", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kCadStatusTextMessage && (wParam == 2 || wParam == 3))
            ++count;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int count = 0;
};

TEST_F(PromptAreaBars, TheMouseShowsCoordinatesOnlyWhileTheViewDoesAndTheBarIsNotBeingTypedIn) {
    CoordinatePaneCount status;
    cadLibrary().statusWindow = status.GetSafeHwnd();
    const auto panesAfterMoveTo = [&](int x) {
        status.count = 0;
        Window().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, 30));
        return status.count;
    };
    Window().SetFocus();
    EXPECT_EQ(panesAfterMoveTo(40), 2);
    // Typing a command line: the panes stay as they are.
    Combo()->GetDlgItem(1001)->SetFocus();
    EXPECT_EQ(panesAfterMoveTo(50), 0);
    prompt.SetFocus();  // the host's dialog itself is no control of the bar
    EXPECT_EQ(panesAfterMoveTo(55), 2);
    // The view's coordinate switch off, then on again.
    Window().Engine().ExecuteCommandLine("TOGCOORDS");
    EXPECT_EQ(panesAfterMoveTo(60), 0);
    Window().Engine().ExecuteCommandLine("TOGCOORDS");
    EXPECT_EQ(panesAfterMoveTo(70), 2);
    cadLibrary().statusWindow = nullptr;
}

TEST_F(PromptAreaBars, ACommandsOptionBarIsShownWhileItRunsAndTheDefaultComesBack) {
    gControlBar& bar = cadControlBar();
    gControlSet* seen = nullptr;
    tLater later([&] {
        seen = bar.GetCurrentSet();
        Window().Engine().ExecuteCommandLine("#ESCAPE");
    });
    Window().Engine().ExecuteCommandLine("FILLET");
    EXPECT_EQ(seen, cadControlSet(tBarSet::Fillet));
    EXPECT_EQ(bar.GetCurrentSet(), cadControlSet(tBarSet::Default));
}

// Leaves an edit of the shown bar after typing text into it.
void TypeAndLeave(gControl* control, const char* text) {
    ASSERT_NE(control->GetHwnd(), nullptr);
    control->GetHwnd()->SetWindowText(text);
    control->GetHwnd()->GetParent()->SendMessage(
        WM_COMMAND, MAKELONG(static_cast<WORD>(control->GetWindowId()), EN_KILLFOCUS), 0);
}

// The control of the shown set at that place in its list.
gControl* Shown(int index) {
    int i = 0;
    gControl* c = cadControlBar().FirstControl(i);
    while (c != nullptr && i < index)
        c = cadControlBar().NextControl(i);
    return c;
}

TEST_F(PromptAreaBars, ParallelLineCountAboveOneClearsAndDisablesTrim) {
    cadControlBar().Layout(cadControlSet(tBarSet::Parallel));
    tBarOptions& o = cadBarOptions();
    EXPECT_EQ(o.parallelSpacingInUse, o.parallelSpacing);
    gControl* count = Shown(5);
    gControl* trim = Shown(7);
    ASSERT_EQ(trim->GetKind(), 1);
    TypeAndLeave(count, "3");
    EXPECT_EQ(o.parallelLineCount, 3);
    EXPECT_EQ(o.parallelTrim, 0);
    EXPECT_FALSE(trim->GetHwnd()->IsWindowEnabled());
    TypeAndLeave(count, "1");
    EXPECT_TRUE(trim->GetHwnd()->IsWindowEnabled());
    EXPECT_EQ(o.parallelTrim, 0);  // the value stays cleared
}

TEST_F(PromptAreaBars, TheChamferModeListSwitchesTheValueBetweenLengthAndAngle) {
    cadControlBar().Layout(cadControlSet(tBarSet::Chamfer));
    tBarOptions& o = cadBarOptions();
    gControl* mode = Shown(4);
    gControl* value = Shown(6);
    auto* list = static_cast<CComboBox*>(mode->GetHwnd());
    list->SetCurSel(1);
    cadControlBar().GetHwnd()->SendMessage(
        WM_COMMAND, MAKELONG(static_cast<WORD>(mode->GetWindowId()), CBN_SELCHANGE), 0);
    EXPECT_EQ(TextOf(value), "45");
    EXPECT_EQ(o.chamferSecondValue, 45);
    TypeAndLeave(value, "30");
    EXPECT_EQ(o.chamferAngle, 30);
    EXPECT_EQ(o.chamferSecondValue, 30);
    list->SetCurSel(0);
    cadControlBar().GetHwnd()->SendMessage(
        WM_COMMAND, MAKELONG(static_cast<WORD>(mode->GetWindowId()), CBN_SELCHANGE), 0);
    EXPECT_EQ(TextOf(value), Window().Engine().FormatLength(o.chamferSecondLength));
    EXPECT_EQ(o.chamferSecondValue, o.chamferSecondLength);
}

TEST_F(PromptAreaBars, TheScaleAndRotateBarsFollowTheDrag) {
    cadControlBar().Layout(cadControlSet(tBarSet::Scale));
    double ratios[2] = {2, 0.5};
    cadNotifyBar(kBarScaling, reinterpret_cast<std::intptr_t>(ratios));
    EXPECT_EQ(TextOf(Shown(2)), "2.00000");
    EXPECT_EQ(TextOf(Shown(5)), "0.50000");
    cadControlBar().Layout(cadControlSet(tBarSet::Rotate));
    double turn[3] = {0, 1, 90};
    cadNotifyBar(kBarRotating, reinterpret_cast<std::intptr_t>(turn));
    EXPECT_FALSE(TextOf(Shown(1)).empty());
    EXPECT_NEAR(cadParseAngle(Window().Engine(), TextOf(Shown(1)).c_str()), 90, 1e-6);
}

TEST_F(PromptAreaBars, AcceptingAnEmptyPerimeterSaysSoOverTheHostWindow) {
    gControlBar& bar = cadControlBar();
    Window().Engine().GetVirtualDrawing().InitCurrentPattern("_");
    bar.Layout(cadControlSet(tBarSet::Perimeter));
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    bar.GetHwnd()->SendMessage(WM_COMMAND, 1, 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Empty perimeter");
    ASSERT_NE(bar.GetParentWnd(), nullptr);
    EXPECT_EQ(uiModalRecords()[0].owner, bar.GetParentWnd()->m_hWnd);
    bar.Layout(cadControlSet(tBarSet::Default));
}

TEST_F(PromptAreaBars, ThePerimetersFlashEndsWithTheBars) {
    CCadWindow& w = Window();
    UnitView();
    double x = 0, y = 0;
    w.Engine().WorldToDrawing(x, y);
    const double k = 1 / w.Engine().DrawingToWorldLength(1.0);
    w.gsAddArc(x + 50 * k, y, x, y, x + 50 * k, y, 0, 1, 3, 0, 0, 1, 0);
    cadControlBar().Layout(cadControlSet(tBarSet::Perimeter));
    // The library ends with the perimeter bar shown.
    cadDestroyControlBars();
    CRecordingDC dc(400, 300);
    tDC wrapper(&dc, &w.Engine().GetLayerTable(), cadStandardColours.selectionPen);
    tDC* old = w.SetpDC(&wrapper);
    // Longer than two steps of the flash: a flash left running draws the object again.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < end)
        PeekAndPump();
    w.SetpDC(old);
    for (const std::string& call : dc.GetCalls())
        EXPECT_NE(call.rfind("Ellipse", 0), 0u) << call;
}

TEST_F(PromptAreaBars, ANothingTypedAsThePerimeterToleranceBecomesTen) {
    // The tolerance is library-wide: later tests fill perimeters with the usual one.
    struct tKeep {
        const double value = cadPerimeterTolerance;
        ~tKeep() { cadPerimeterTolerance = value; }
    } keep;
    cadControlBar().Layout(cadControlSet(tBarSet::Perimeter));
    gControl* tolerance = Shown(16);
    ASSERT_NE(tolerance, nullptr);
    ASSERT_EQ(tolerance->GetKind(), 10);
    TypeAndLeave(tolerance, "0");
    EXPECT_EQ(cadPerimeterTolerance, 10);
    TypeAndLeave(tolerance, "2");
    EXPECT_NEAR(cadPerimeterTolerance, Window().Engine().WorldToDrawingLength(2), 1e-9);
}

}  // namespace
