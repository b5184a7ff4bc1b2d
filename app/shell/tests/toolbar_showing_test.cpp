/*
 * Loads toolbars from menu text into the fixture's list, then shows, hides, chooses and clicks
 * them as a user would. Clicks and chooser answers are simulated: an answer is queued before the
 * action that opens the chooser, and waiting messages are pumped after a click before its result
 * is checked. Results are read from the toolbars' visibility, the chooser's text, the commands the
 * frame received and, for the colour toolbar, the command history.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "cad/macro/command_history.h"
#include "platform/ui/user_input.h"
#include "toolbar_fixture.h"

namespace {

// A floating square pop-up of ten buttons, hidden until asked for.
std::string ScreenToolbar() {
    // HIDE makes the toolbar start out of sight and HIDEONCLICK takes it away again after a click;
    // the tests below rely on both.
    std::string text = "TOOLBAR Screen\nSTYLE FLOAT HIDE HIDEONCLICK SQUARE\nBEGIN\n";
    for (int i = 0; i < 10; ++i)
        text += "BUTTON EnterPoint {#ENTERPT;} {#ESCAPE;} {Point " + std::to_string(i) + ";}\n";
    return text + "END\n";
}

}  // namespace

TEST_F(ToolbarTest, ASquarePopupFloatsInRowsOfTheSquareRootAtThePoint) {
    ASSERT_EQ(Load(ScreenToolbar()), 0);
    CPmToolBar& screen = Toolbar("Screen");
    EXPECT_FALSE(screen.IsWindowVisible());
    const CPoint at(400, 300);
    // The name is found whatever its case. The result is the state before the call: 0 here, as the
    // toolbar was hidden. Further down, -1 as the wanted state only asks, giving 1 and changing
    // nothing, and an unknown name gives -1.
    EXPECT_EQ(m_list.ShowToolbar(m_frame, &Window(), "screen", 1, &at), 0);
    EXPECT_TRUE(screen.IsWindowVisible());
    EXPECT_TRUE(screen.IsFloating());
    // The square root of 10 is about 3.16, of which the whole part, 3, is the number of rows.
    EXPECT_EQ(screen.GetToolBarCtrl().GetRows(), 3);
    // Its last button lies under the point.
    CRect last;
    screen.GetItemRect(9, &last);
    // The item's rectangle is in client coordinates, while the point is on the screen, so it is
    // converted before the two are compared.
    screen.ClientToScreen(&last);
    EXPECT_TRUE(last.PtInRect(at)) << last.left << "," << last.top << " " << last.right << "," << last.bottom;
    EXPECT_EQ(m_list.ShowToolbar(m_frame, nullptr, "Screen", -1, nullptr), 1);
    EXPECT_TRUE(screen.IsWindowVisible());
    EXPECT_EQ(m_list.ShowToolbar(m_frame, nullptr, "No such", 1, nullptr), -1);
}

TEST_F(ToolbarTest, AHideOnClickToolbarHidesOnceUsed) {
    ASSERT_EQ(Load(ScreenToolbar()), 0);
    CPmToolBar& screen = Toolbar("Screen");
    m_list.ShowToolbar(m_frame, nullptr, "Screen", 1, nullptr);
    uiClick(&screen, ButtonCentre("Screen", 4));
    PumpWaitingMessages();
    EXPECT_FALSE(screen.IsWindowVisible());
    ASSERT_EQ(m_frame.commands.size(), 1u);
    // The frame receives a command number; the list turns it back into the button's first command,
    // without its semicolon.
    EXPECT_EQ(*m_list.GetCommandWord(m_frame.commands[0].first), "#ENTERPT");
}

TEST_F(ToolbarTest, TheChooserListsToolbarsCheckedWhenVisibleAndTogglesTheOneChosen) {
    ASSERT_EQ(Load(ScreenToolbar() + "TOOLBAR Draw\nBEGIN\nBUTTON Line {LINE;} {PTLINE;}\nEND\n"), 0);
    // An exclamation mark stands before a toolbar that is visible. Color comes first although the
    // loaded text does not name it, so the answers count from it: 2 is Screen and 3 is Draw.
    EXPECT_EQ(m_list.ChooserText(), "!&Color,&Screen,!&Draw");
    uiQueueAnswer(IDOK, "3");
    m_list.ChooseToolbar(m_frame);
    EXPECT_FALSE(Toolbar("Draw").IsWindowVisible());
    uiQueueAnswer(IDOK, "2");
    m_list.ChooseToolbar(m_frame);
    EXPECT_TRUE(Toolbar("Screen").IsWindowVisible());
    EXPECT_EQ(m_list.ChooserText(), "!&Color,!&Screen,&Draw");
    // Cancelling toggles nothing, so the text stays as it was.
    uiQueueAnswer(IDCANCEL);
    m_list.ChooseToolbar(m_frame);
    EXPECT_EQ(m_list.ChooserText(), "!&Color,!&Screen,&Draw");
}

// The full list would take 7 characters for the colour entry, 10 times 29 and 30 times 30 for the
// others with their commas, 1197 in all, so it has to be cut to stay within 1000. The lower bound
// of 900 shows that the room is used.
TEST_F(ToolbarTest, TheChooserTextKeepsToItsRoom) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "TOOLBAR Toolbar_with_a_long_name_" + std::to_string(i) + "\nBEGIN\nEND\n";
    ASSERT_EQ(Load(text), 0);
    std::string all = "!&Color";
    for (int i = 0; i < 40; ++i)
        all += ",!&Toolbar_with_a_long_name_" + std::to_string(i);
    const std::string chooser = m_list.ChooserText();
    EXPECT_LE(chooser.size(), 1000u);
    EXPECT_GT(chooser.size(), 900u);
    // Whole entries only, in order.
    EXPECT_EQ((all + ",").compare(0, chooser.size() + 1, chooser + ","), 0) << chooser;
}

TEST_F(ToolbarTest, ARightClickBesideTheButtonsOpensTheChooser) {
    ASSERT_EQ(Load("TOOLBAR Draw\nSTYLE FLOAT\nBEGIN\nBUTTON Line {LINE;} "
                   "{PTLINE;}\nEND\n"),
              0);
    CPmToolBar& draw = Toolbar("Draw");
    CRect client;
    draw.GetClientRect(&client);
    uiQueueAnswer(IDOK, "2");
    // The right and bottom edges of a rectangle lie just outside it, so one is taken off each to
    // hit the last pixel of the client area.
    uiClick(&draw, CPoint(client.right - 1, client.bottom - 1), MK_RBUTTON);
    PumpWaitingMessages();
    EXPECT_FALSE(draw.IsWindowVisible());
    EXPECT_TRUE(m_frame.commands.empty());
}

TEST_F(ToolbarTest, AllToolbarsHideWhileNoCadFrameIsOpenAndComeBackAsTheyWere) {
    ASSERT_EQ(Load(ScreenToolbar() + "TOOLBAR Draw\nBEGIN\nBUTTON Line {LINE;} {PTLINE;}\nEND\n"), 0);
    m_list.ShowHideToolbars(m_frame, 0);
    for (const char* name : {"Color", "Screen", "Draw"})
        EXPECT_FALSE(Toolbar(name).IsWindowVisible()) << name;
    m_list.ShowHideToolbars(m_frame, 5);
    EXPECT_TRUE(Toolbar("Color").IsWindowVisible());
    EXPECT_TRUE(Toolbar("Draw").IsWindowVisible());
    // Screen was hidden before everything was hidden, so it must not appear when the others
    // return.
    EXPECT_FALSE(Toolbar("Screen").IsWindowVisible());
}

TEST_F(ToolbarTest, ClickingTheColourToolbarRunsThePenCommandOfTheCell) {
    Window();
    ASSERT_EQ(Load("TOOLBAR Draw\nBEGIN\nEND\n"), 0);
    CPmToolBar& colour = Toolbar("Color");
    ASSERT_TRUE(colour.IsColourToolbar());
    CRect client;
    colour.GetClientRect(&client);
    ASSERT_EQ(std::max(client.Height(), client.Width()), 288);
    // The bar may stand or lie, so the cases give positions along and across it, and the click
    // swaps them to suit.
    const bool upright = client.Height() > client.Width();
    // Cells are 17 pixels apart. In the first row, 17 * 4 + 2 falls in cell 4, counted from 0,
    // which is pen 5; in the second row cell 3 is pen 20, but the last cell is pen 256. The 16
    // cells end at 272, so 280 lies beyond them and gives #PEN without a number. The order
    // matters: the click between the rows expects the line left by the case before it.
    struct Case {
        int along, across;  // pixels along and across the rows of cells
        const char* line;   // the command line the CAD window ran last
    } cases[] = {{2, 2, "#Pen 1"},
                 {17 * 4 + 2, 2, "#Pen 5"},
                 {17 * 15 + 2, 22, "#Pen 256"},
                 {17 * 3 + 2, 22, "#Pen 20"},
                 {17 * 3 + 2, 19, "#Pen 20"},  // between the rows: nothing runs
                 {280, 5, "#PEN"}};
    for (const Case& c : cases) {
        uiClick(&colour, upright ? CPoint(c.across, c.along) : CPoint(c.along, c.across));
        PumpWaitingMessages();
        std::string last;
        cadCommandHistory().ResetReadPosition();
        ASSERT_TRUE(cadCommandHistory().ReadNext(last));
        EXPECT_EQ(last, c.line) << c.along << "," << c.across;
    }
    // The pen commands went to the CAD window directly, without passing through the frame as
    // button commands do.
    EXPECT_TRUE(m_frame.commands.empty());
}
