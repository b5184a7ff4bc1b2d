// The control bar shows one control set at a time and passes its window's
// messages to the set's callback, the owner callback and the controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/base/dialog_units.h"
#include "cad/window/bar_controls.h"
#include "cad/window/control_bar.h"
#include "platform/ui/controls.h"
#include "platform/ui/win_app.h"
#include "window_fixture.h"

namespace {

// Builds control sets, lays them out in a bar 400 pixels wide and checks positions, stored values
// and the order in which callbacks are told. The callbacks append what they receive to file-wide
// lists, and the file-wide answers decide whether they claim a message. SetUp resets the answers
// and the three general lists, then makes the fixture's window current. Tests that need a window
// call MakeBar first, then Layout, and mostly act as the user by sending the bar the WM_COMMAND a
// control would send.
struct tSeen {
    int code;
    int id;
    std::uintptr_t wParam;
};
// The callbacks are plain functions without a context of their own, so their records live at file
// scope. SetUp does not clear cancelSeen; the test that uses it does.
std::vector<tSeen> setSeen, ownerSeen, controlSeen, cancelSeen;
// A nonzero answer claims the message and keeps it from going further.
int setAnswer = 0;
int ownerAnswer = 0;
int refreshAnswer = 0;
std::string helpText;

// Only commands get the chosen answer. Shown, refresh and hidden notices get 0, so setAnswer
// cannot disturb a layout.
int SetCallback(gControlNotify* n) {
    setSeen.push_back({n->Code, n->Id, n->WParam});
    return n->Code == WM_COMMAND ? setAnswer : 0;
}
// Unlike the other two callbacks, this one gives its answer for whatever code arrives.
int OwnerCallback(gControlNotify* n) {
    ownerSeen.push_back({n->Code, n->Id, n->WParam});
    if (n->Code == kBarHelpText)
        helpText = reinterpret_cast<const char*>(n->LParam);
    return ownerAnswer;
}
// Only a refresh can be claimed here; creation, destruction and commands get 0.
int ControlCallback(gControlNotify* n) {
    controlSeen.push_back({n->Code, n->Id, n->WParam});
    return n->Code == kControlRefresh ? refreshAnswer : 0;
}

// The codes seen, without the edits' own change commands.
std::vector<int> Codes(const std::vector<tSeen>& seen) {
    std::vector<int> codes;
    for (const tSeen& s : seen)
        if (s.code != WM_COMMAND)
            codes.push_back(s.code);
    return codes;
}

// The bar acts only while a CAD window is current.
class ControlBarTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        cadSetCurrentView(&Window());
        setSeen.clear();
        ownerSeen.clear();
        controlSeen.clear();
        setAnswer = ownerAnswer = refreshAnswer = 0;
        helpText.clear();
    }
    // A bar made inside its own frame, 400 pixels wide.
    void MakeBar() {
        // Create answers 0 on success.
        ASSERT_EQ(bar.Create(&frame, nullptr, nullptr, 0, 0, 30, nullptr, 0), 0);
        frame.ShowWindow(SW_SHOW);
        // The tests' arithmetic rests on this size: the right edge at 400 and the centre line at
        // 15.
        bar.GetHwnd()->MoveWindow(0, 0, 400, 30);
        // Messages still waiting from the bar's creation are handled before the owner callback is
        // installed, so they do not land in ownerSeen.
        PeekAndPump();
        bar.SetOwnerCallback(OwnerCallback);
    }
    CaptionFrame frame;
    gControlBar bar;
};

TEST_F(ControlBarTest, LayoutBeforeTheWindowExistsOnlyRecordsTheSet) {
    int flag = 1;
    gCheckBox box(&flag, "Snap");
    gControl* list[] = {&box, nullptr};
    gControlSet set(list, SetCallback, &flag);
    // Layout returns the set that was current before, which is none here.
    EXPECT_EQ(bar.Layout(&set), nullptr);
    EXPECT_EQ(bar.GetCurrentSet(), &set);
    EXPECT_EQ(bar.GetData(), &flag);
    EXPECT_TRUE(setSeen.empty());
    EXPECT_EQ(box.GetHwnd(), nullptr);

    MakeBar();
    // The set recorded earlier comes back as the previous one, and this time its controls get
    // windows.
    EXPECT_EQ(bar.Layout(&set), &set);
    ASSERT_NE(box.GetHwnd(), nullptr);
    EXPECT_EQ(static_cast<CButton*>(box.GetHwnd())->GetCheck(), 1);
}

TEST_F(ControlBarTest, SwappingSetsTellsTheOldSetItIsHiddenAndTheNewOneItIsShown) {
    MakeBar();
    int value = 7;
    gIntegerControl number(&value, 30, ControlCallback, 5);
    gControl* first[] = {&number, nullptr};
    gControlSet one(first, SetCallback, nullptr);
    gStaticControl label("Label", 0);
    gControl* second[] = {&label, nullptr};
    gControlSet two(second, nullptr, nullptr);

    bar.Layout(&one);
    // The set hears that it is shown before its values are refreshed, and of the activation last.
    EXPECT_EQ(Codes(setSeen), (std::vector<int>{kSetShown, kSetRefresh, kBarActivate}));
    EXPECT_EQ(Codes(controlSeen), (std::vector<int>{kControlCreated, kControlRefresh}));
    std::string text;
    number.GetHwnd()->GetWindowText(text);
    EXPECT_EQ(text, "7");

    // Makes the bar active first, so that the swap has an activation to take back.
    bar.SetActive(1);
    setSeen.clear();
    controlSeen.clear();
    EXPECT_EQ(bar.Layout(&two), &one);
    // The old set is deactivated, with a wParam of 0, before it is told that it is hidden.
    EXPECT_EQ(Codes(setSeen), (std::vector<int>{kBarActivate, kSetHidden}));
    EXPECT_EQ(setSeen[0].wParam, 0u);
    EXPECT_EQ(Codes(controlSeen), (std::vector<int>{kControlDestroyed}));
    EXPECT_EQ(number.GetHwnd(), nullptr);
    // The identifier goes back to 0 with the window, so the control can be laid out again later.
    EXPECT_EQ(number.GetWindowId(), 0);

    // No set: an empty strip, and the set shown before comes back.
    EXPECT_EQ(bar.Layout(nullptr), &two);
    EXPECT_EQ(label.GetHwnd(), nullptr);
    EXPECT_EQ(bar.GetCurrentSet(), nullptr);
    int index = 0;
    EXPECT_EQ(bar.FirstControl(index), nullptr);
}

TEST_F(ControlBarTest, ControlsAreLaidOutLeftToRightAndAfterTheMarkerAgainstTheRightEdge) {
    MakeBar();
    gSpaceControl gap(10);
    gEditControl edit(nullptr, 0, 40);
    gRightAlignControl marker;
    gButtonControl ok("OK", 1, 20);
    gButtonControl cancel("Cancel", 2, 30);
    gControl* list[] = {&gap, &edit, &marker, &ok, &cancel, nullptr};
    gControlSet set(list, nullptr, nullptr);
    bar.Layout(&set);

    EXPECT_EQ(edit.GetPosition().x, 4 + cadDialogUnitsX(10));
    // Identifiers are 100 plus the place in the list, and entries without a window count too: the
    // gap takes 100, so the edit gets 101 and Cancel, fifth in the list, gets 104.
    EXPECT_EQ(edit.GetWindowId(), 101);
    EXPECT_EQ(cancel.GetWindowId(), 104);
    // The controls after the marker end 4 pixels before the right edge and keep their list order,
    // so Cancel is outermost and OK sits directly to its left.
    EXPECT_EQ(cancel.GetPosition().x, 400 - 4 - cadDialogUnitsX(30));
    EXPECT_EQ(ok.GetPosition().x, 400 - 4 - cadDialogUnitsX(30) - cadDialogUnitsX(20));
    // Vertically centred on the strip's centre line.
    EXPECT_EQ(edit.GetPosition().y, 15 - cadDialogUnitsY(12) / 2);
}

TEST_F(ControlBarTest, MarkerLastOrTwiceRightAlignsOnlyAfterTheFirst) {
    MakeBar();
    gEditControl a(nullptr, 0, 20), b(nullptr, 0, 20);
    gRightAlignControl m1, m2;
    gControl* last[] = {&a, &m1, nullptr};
    gControlSet markerLast(last, nullptr, nullptr);
    // A marker with nothing after it moves nothing: the control before it stays at the left margin
    // of 4.
    bar.Layout(&markerLast);
    EXPECT_EQ(a.GetPosition().x, 4);

    gControl* twice[] = {&a, &m1, &b, &m2, nullptr};
    gControlSet markerTwice(twice, nullptr, nullptr);
    // The second marker takes no room, so b still ends at the right margin. The edit a and the
    // marker m1 are used again from the first set, whose windows this call removes.
    bar.Layout(&markerTwice);
    EXPECT_EQ(a.GetPosition().x, 4);
    EXPECT_EQ(b.GetPosition().x, 400 - 4 - cadDialogUnitsX(20));
    bar.Layout(nullptr);  // the controls end before the bar that lists them
}

TEST_F(ControlBarTest, EnterReachesTheSetAsOkAndEscapeEndsTheRunBeforeTheCallbacks) {
    MakeBar();
    gEditControl edit(nullptr, 0, 40);
    gControl* list[] = {&edit, nullptr};
    gControlSet set(list, SetCallback, nullptr);
    bar.Layout(&set);
    setSeen.clear();
    ownerSeen.clear();

    ownerAnswer = 1;
    // A wParam of 1 is IDOK, the command a dialog makes of Enter. The set and the owner both see
    // it, and the owner's answer of 1 comes back as the result.
    EXPECT_EQ(bar.GetHwnd()->SendMessage(WM_COMMAND, 1, 0), 1);
    ASSERT_EQ(setSeen.size(), 1u);
    EXPECT_EQ(setSeen[0].id, 1);
    EXPECT_EQ(ownerSeen.back().id, 1);

    // A set callback that ends the run on OK stops the modal wait, and the
    // set shown before comes back; Escape ends the run before anybody is told.
    struct tEnds {
        static int OnOk(gControlNotify* n) {
            // The command is posted and not sent, so that it is handled inside the modal loop and
            // not while the set is still being shown.
            if (n->Code == kSetShown)
                n->Bar->GetHwnd()->PostMessage(WM_COMMAND, 1, 0);
            if (n->Code == WM_COMMAND && n->Id == 1)
                n->Bar->EndModal();
            return 0;
        }
        static int SeesCancel(gControlNotify* n) {
            if (n->Code == kSetShown)
                n->Bar->GetHwnd()->PostMessage(WM_COMMAND, 2, 0);
            // The bar's running state is stored in the wParam slot, so the test can tell whether
            // the run was already over when the callback was reached.
            if (n->Code == WM_COMMAND && n->Control != nullptr && n->Control->GetKind() == 4)
                cancelSeen.push_back({n->Code, n->Id, static_cast<std::uint32_t>(n->Bar->IsRunning())});
            return 0;
        }
    };
    ownerAnswer = 0;
    gControlSet waits(list, tEnds::OnOk, nullptr);
    // Returns only after OnOk has called EndModal in answer to the posted OK.
    bar.DoModal(&waits, 0);
    EXPECT_EQ(bar.GetCurrentSet(), &set);
    EXPECT_EQ(bar.IsRunning(), 0);

    cancelSeen.clear();
    gControlSet cancels(list, tEnds::SeesCancel, nullptr);
    bar.DoModal(&cancels, 0);
    ASSERT_EQ(cancelSeen.size(), 1u);
    EXPECT_EQ(cancelSeen[0].id, 2);
    // Not running any more when the set callback hears of it.
    EXPECT_EQ(cancelSeen[0].wParam, 0u);
    EXPECT_EQ(bar.GetCurrentSet(), &set);
}

TEST_F(ControlBarTest, ACommandGoesToTheSetThenToTheControlUnlessTheSetTookIt) {
    MakeBar();
    int value = 0;
    // The control's own identifier is 42, while its window gets 100 as the first in the list.
    // Commands arrive with 100 and callbacks are told 42.
    gIntegerControl number(&value, 30, ControlCallback, 42);
    gControl* list[] = {&number, nullptr};
    gControlSet set(list, SetCallback, nullptr);
    bar.Layout(&set);
    number.GetHwnd()->SetWindowText("12");
    // Setting the text makes the edit send change commands of its own, which are dropped here.
    setSeen.clear();

    setAnswer = 1;
    // The set claims the command, so the control never reads its text and value stays 0 although
    // the edit shows 12.
    bar.GetHwnd()->SendMessage(WM_COMMAND, MAKELONG(100, EN_KILLFOCUS), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(setSeen.back().id, 42);

    setAnswer = 0;
    // With the set answering 0, the control reads the 12 into value and the bar reports the
    // command as handled.
    EXPECT_EQ(bar.GetHwnd()->SendMessage(WM_COMMAND, MAKELONG(100, EN_KILLFOCUS), 0), 1);
    EXPECT_EQ(value, 12);
    // Identifiers below the controls' range are ignored.
    EXPECT_EQ(bar.GetHwnd()->SendMessage(WM_COMMAND, MAKELONG(50, 0), 0), 0);
}

TEST_F(ControlBarTest, HelpTextIsTheControlsToolTipElseTheSetsDescriptionElseNothing) {
    MakeBar();
    gEditControl edit(nullptr, 0, 40);
    gControl* list[] = {&edit, nullptr};
    gControlSet set(list, nullptr, nullptr);
    bar.Layout(&set);
    ownerSeen.clear();

    // Neither a tool tip nor a description is set yet, so the owner must not be called at all, not
    // even with an empty text.
    bar.GetHwnd()->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(edit.GetHwnd()->m_hWnd), 0);
    bar.GetHwnd()->SendMessage(WM_SETCURSOR, 0, 0);
    EXPECT_TRUE(ownerSeen.empty());

    edit.SetToolTip("Radius");
    set.SetDescription("Fillet options");
    // The wParam names the window under the cursor: the edit gives its tool tip, and 0 falls back
    // to the set's description.
    bar.GetHwnd()->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(edit.GetHwnd()->m_hWnd), 0);
    EXPECT_EQ(helpText, "Radius");
    bar.GetHwnd()->SendMessage(WM_SETCURSOR, 0, 0);
    EXPECT_EQ(helpText, "Fillet options");
}

TEST_F(ControlBarTest, DescriptionAndFontDefaults) {
    gControlSet set(nullptr, nullptr, nullptr);
    EXPECT_EQ(set.GetDescription(), nullptr);
    set.SetDescription(nullptr);
    EXPECT_EQ(set.GetDescription(), nullptr);
    EXPECT_EQ(set.GetSelectAll(), 1);
    // The bar has no window in this test, so these are the values it holds before Create.
    EXPECT_EQ(bar.GetHeight(), 20);
    LOGFONT font{};
    bar.GetLogFont(font);
    EXPECT_STREQ(font.lfFaceName, "System");
    EXPECT_EQ(font.lfHeight, 0);
}

// Controls ---------------------------------------------------------------

TEST_F(ControlBarTest, SizesFollowTheDialogUnits) {
    struct tCase {
        const char* name;
        gControl* control;
        int width, height;
    };
    // A width of 0 asks for the control's own size: nothing for an empty static, 72 by 72 dialog
    // units for the combo.
    gStaticControl emptyStatic("", 0), fixedStatic("x", 25);
    gComboControl combo(nullptr, nullptr, 0, 0);
    gSpaceControl space(6);
    gRightAlignControl marker;
    gButtonControl sized("Go", 3, 20, 14);
    gCheckBox unlabelled(nullptr, nullptr);
    const tCase cases[] = {
        {"empty static", &emptyStatic, 0, cadDialogUnitsY(8)},
        {"fixed static", &fixedStatic, cadDialogUnitsX(25), cadDialogUnitsY(8)},
        {"combo defaults", &combo, cadDialogUnitsX(72), cadDialogUnitsY(72)},
        {"space", &space, cadDialogUnitsX(6), 0},
        {"marker", &marker, 0, 0},
        {"sized button", &sized, cadDialogUnitsX(20), cadDialogUnitsY(14)},
        {"unlabelled check box", &unlabelled, cadDialogUnitsX(10), cadDialogUnitsY(8)},
    };
    for (const tCase& c : cases) {
        // The bar is never created here, so these sizes must not depend on a window.
        EXPECT_EQ(c.control->GetWidth(bar), c.width) << c.name;
        EXPECT_EQ(c.control->GetHeight(), c.height) << c.name;
    }
}

TEST_F(ControlBarTest, RefreshTakenByTheCallbackLeavesTheWindowAlone) {
    MakeBar();
    int value = 5;
    gIntegerControl number(&value, 30, ControlCallback, 1);
    gControl* list[] = {&number, nullptr};
    gControlSet set(list, nullptr, nullptr);
    bar.Layout(&set);
    // The text matches neither the old value 5 nor the new 9, so any rewrite would show.
    number.GetHwnd()->SetWindowText("own");
    // Set only after the layout, so that the first refresh still fills the window in the usual
    // way.
    refreshAnswer = 1;
    value = 9;
    bar.RefreshValues();
    std::string text;
    number.GetHwnd()->GetWindowText(text);
    EXPECT_EQ(text, "own");
}

TEST_F(ControlBarTest, RadioButtonsOnlyEverCheckAndStoreTheirValueWhenClicked) {
    MakeBar();
    int choice = 2;
    gRadioButton a(&choice, 1, "A", 1), b(&choice, 2, "B", 0);
    gControl* list[] = {&a, &b, nullptr};
    gControlSet set(list, nullptr, nullptr);
    bar.Layout(&set);
    auto& bb = static_cast<CButton&>(*b.GetHwnd());
    EXPECT_EQ(bb.GetCheck(), 1);

    // A value no button stands for checks nothing new.
    choice = 7;
    bar.RefreshValues();
    EXPECT_EQ(bb.GetCheck(), 1);

    // SetCheck sends no command, so the test sets both buttons as a click would leave them and
    // then sends the command for a, whose identifier is 100. That stores a's value, 1, over the 7.
    static_cast<CButton&>(*a.GetHwnd()).SetCheck(1);
    bb.SetCheck(0);
    bar.GetHwnd()->SendMessage(WM_COMMAND, MAKELONG(100, 0), 0);
    EXPECT_EQ(choice, 1);
    bar.Layout(nullptr);  // the controls end before the bar that lists them
}

TEST_F(ControlBarTest, CheckBoxClickStoresTheStateAndComboStoresTheSelection) {
    MakeBar();
    int flag = 0, pick = 1;
    gCheckBox box(&flag, "Ortho");
    // The list ends at the null pointer, which is not counted: three strings make three entries.
    std::string* items[] = {new std::string("one"), new std::string("two"), new std::string("three"),
                            nullptr};
    gComboControl combo(items, &pick, 40, 60);
    gControl* list[] = {&box, &combo, nullptr};
    gControlSet set(list, nullptr, nullptr);
    bar.Layout(&set);
    auto& list2 = static_cast<CComboBox&>(*combo.GetHwnd());
    EXPECT_EQ(list2.GetCount(), 3);
    // The stored number is an index from 0, so 1 selects the second entry.
    EXPECT_EQ(list2.GetCurSel(), 1);

    static_cast<CButton&>(*box.GetHwnd()).SetCheck(1);
    bar.GetHwnd()->SendMessage(WM_COMMAND, MAKELONG(100, 0), 0);
    EXPECT_EQ(flag, 1);

    // Selecting from code sends no CBN_SELCHANGE, so the test sends it itself, with 101 for the
    // second control.
    list2.SetCurSel(2);
    bar.GetHwnd()->SendMessage(WM_COMMAND, MAKELONG(101, CBN_SELCHANGE), 0);
    EXPECT_EQ(pick, 2);
    bar.Layout(nullptr);  // the controls end before the bar that lists them
}

TEST_F(ControlBarTest, EditCopiesItsTextIntoTheBufferWithinItsLength) {
    MakeBar();
    char buffer[5] = "old";
    gEditControl edit(buffer, sizeof buffer, 40);
    gControl* list[] = {&edit, nullptr};
    gControlSet set(list, nullptr, nullptr);
    bar.Layout(&set);
    std::string text;
    edit.GetHwnd()->GetWindowText(text);
    EXPECT_EQ(text, "old");
    edit.GetHwnd()->SetWindowText("abcdefgh");
    // Leaving the edit copies the text. A buffer of 5 holds four characters and the closing zero,
    // so "abcdefgh" is cut to "abcd".
    bar.GetHwnd()->SendMessage(WM_COMMAND, MAKELONG(100, EN_KILLFOCUS), 0);
    EXPECT_STREQ(buffer, "abcd");
}

TEST_F(ControlBarTest, DoubleControlReadsAndWritesItsValue) {
    MakeBar();
    double value = 2.5;
    gDoubleControl number(&value, 30);
    gControl* list[] = {&number, nullptr};
    gControlSet set(list, nullptr, nullptr);
    bar.Layout(&set);
    std::string text;
    number.GetHwnd()->GetWindowText(text);
    EXPECT_EQ(text, "2.5");
    number.GetHwnd()->SetWindowText("0.125");
    // GetValue reads the edit's current text and also stores it in value, without any command for
    // leaving the edit.
    EXPECT_DOUBLE_EQ(number.GetValue(), 0.125);
    EXPECT_DOUBLE_EQ(value, 0.125);
}

TEST_F(ControlBarTest, AStaticsTextLiesOnTheStripsMenuColour) {
    MakeBar();
    gStaticControl label("  Radius : ", 0);
    gControl* list[] = {&label, nullptr};
    gControlSet set(list, nullptr, nullptr);
    bar.Layout(&set);
    ASSERT_NE(label.GetHwnd(), nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // Starts from the opposite mode, so that TRANSPARENT afterwards can only come from the
    // message.
    dc.SetBkMode(OPAQUE);
    const auto* brush = reinterpret_cast<HBRUSH>(
        bar.GetHwnd()->SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                   reinterpret_cast<LPARAM>(label.GetHwnd()->m_hWnd)));
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->Description().lbColor, GetSysColor(COLOR_MENU));
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
    bar.Layout(nullptr);
}

TEST_F(ControlBarTest, TheStripIsErasedInTheMenuColour) {
    MakeBar();
    RECT client;
    bar.GetHwnd()->GetClientRect(&client);
    CBitmap pixels;
    // Two pixels larger than the client area each way, so that the erasing can be seen to stop one
    // pixel past the corner.
    pixels.CreateBitmap(client.right + 2, client.bottom + 2, 1, 32, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&pixels);
    // Flipping all 24 colour bits gives a colour that cannot equal the menu colour, so untouched
    // pixels stand out.
    const COLORREF unlike = GetSysColor(COLOR_MENU) ^ 0xFFFFFF;
    dc.FillSolidRect(0, 0, client.right + 2, client.bottom + 2, unlike);
    EXPECT_EQ(bar.GetHwnd()->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0), 1);
    EXPECT_EQ(dc.GetPixel(client.right / 2, client.bottom / 2), GetSysColor(COLOR_MENU));
    EXPECT_EQ(dc.GetPixel(client.right, client.bottom), GetSysColor(COLOR_MENU))
        << "one pixel past the corner";
    EXPECT_EQ(dc.GetPixel(client.right + 1, client.bottom + 1), unlike);
    // The bitmap must not stay selected when it and the device context are destroyed.
    dc.SelectObject(old);
}

}  // namespace
