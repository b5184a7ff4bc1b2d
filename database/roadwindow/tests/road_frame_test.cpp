/*
 * Drives the frame around the road window from outside and checks its bars, close box, stored
 * placement, help key and toolbar commands. The fixture creates a window without a view; StartView
 * adds one with RoadHookRecorder as its hook, and tests then send messages or clicks and read back
 * bar texts, styles, modal records or recorded events. The recorder's list and the program
 * defaults outlive a single step, so tests empty the list before the step they measure and
 * TearDown puts the RoadWindow setting back.
 */
#include "database/roadwindow/road_frame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/roadwindow/road_wnd.h"
#include "database_fixture.h"
#include "platform/ui/string_table.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/user_input.h"
#include "road_hook_recorder.h"

namespace {

// The same number is the toolbar item's ID, the key of its text in the string table and the
// WM_COMMAND it sends.
constexpr UINT kGridCommand = 32784;

class RoadFrameTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // No view is started here, which is the state the close box test without a view relies on.
        m_road = createRoadWnd(0, SW_HIDE);
        ASSERT_NE(m_road, nullptr);
        m_frame = dynamic_cast<CRoadFrame*>(m_road->GetParent());
        ASSERT_NE(m_frame, nullptr);
        // A fixed size makes the layout comparisons independent of the size the frame was created
        // with.
        m_frame->MoveWindow(20, 20, 700, 500);
        PeekAndPump();
    }
    void TearDown() override {
        // Reset before the base class tears down, so the permanent setting that one test turns on
        // cannot carry into the next.
        coreSetDefaultInt("Global", "RoadWindow", 0);
        DatabaseTest::TearDown();
    }
    // A view on the window with the recorder as its hook, as the road library starts one.
    void StartView() {
        // The third member holds the upper level, 110, and the fourth the lower one, 90; x runs
        // from 0 to 200.
        _bsRECT view{0.0, 200.0, 110.0, 90.0};
        ASSERT_EQ(dbfRoadInitView(&view, 0, &RoadHookRecorder::Hook, "Ratio", 1, SW_HIDE), 1);
        // Starting a view can send events of its own; a test should count just what it causes
        // afterwards.
        RoadHookRecorder::Events().clear();
    }
    // Mapped from screen to the frame's client coordinates, so that places taken before and after
    // a bar appears can be compared directly.
    RECT RoadWndPlace() const {
        RECT place{};
        m_road->GetWindowRect(&place);
        m_frame->ScreenToClient(&place);
        return place;
    }
    std::string StoredPlacement() const {
        char text[256] = {};
        coreGetDefault("RoadFrame", "WindowPlacement", "", text, sizeof text);
        return text;
    }

    CRoadWnd* m_road = nullptr;
    CRoadFrame* m_frame = nullptr;
    // Held for its constructor and destructor, which empty the static event list around each test.
    RoadHookRecorder m_hook;
};

TEST_F(RoadFrameTest, HoldsTheToolbarOfResource24AndFourStatusPanes) {
    // Separators read back as ID 0, so the list also fixes the grouping: three buttons, four, the
    // grid alone, then three.
    const std::vector<UINT> order{32779, 32780, 32796, 0, 32781, 32782, 32783,
                                  32795, 0,     32784, 0, 32772, 32774, 41040};
    std::vector<UINT> shown;
    for (int index = 0; index < m_frame->ToolBar().GetCount(); ++index)
        shown.push_back(m_frame->ToolBar().GetItemID(index));
    EXPECT_EQ(shown, order);

    CStatusBar& bar = m_frame->StatusBar();
    ASSERT_EQ(bar.GetCount(), 4);
    // Pane 0 stretches over what the others leave, so fixed widths are checked for panes 1 to 3
    // alone.
    EXPECT_EQ(bar.GetPaneStyle(0) & SBPS_STRETCH, SBPS_STRETCH);
    const UINT ids[] = {132, 133, 134};
    const int widths[] = {65, 60, 145};
    for (int pane = 1; pane < 4; ++pane) {
        UINT id = 0, style = 0;
        int width = 0;
        bar.GetPaneInfo(pane, id, style, width);
        EXPECT_EQ(id, ids[pane - 1]) << pane;
        EXPECT_EQ(width, widths[pane - 1]) << pane;
    }
    EXPECT_EQ(m_frame->InfoBar().GetStyle() & WS_VISIBLE, 0u);
    // The toolbar down the left, the road window beside it.
    RECT tools{};
    m_frame->ToolBar().GetWindowRect(&tools);
    // The toolbar's width is compared, not its right edge, because its rectangle is still in
    // screen coordinates.
    EXPECT_GE(RoadWndPlace().left, tools.right - tools.left);
}

TEST_F(RoadFrameTest, TheInformationBarComesAndGoesAboveTheWindow) {
    const LONG topWithout = RoadWndPlace().top;
    m_frame->ShowInfoBar(SW_SHOW);
    EXPECT_NE(m_frame->InfoBar().GetStyle() & WS_VISIBLE, 0u);
    EXPECT_GE(RoadWndPlace().top, topWithout + m_frame->InfoBar().m_sizeDefault.cy);
    // The window's message that its view closed hides it again.
    EXPECT_EQ(m_frame->SendMessage(CRoadWnd::kViewClosedMessage), 0);
    EXPECT_EQ(m_frame->InfoBar().GetStyle() & WS_VISIBLE, 0u);
    EXPECT_EQ(RoadWndPlace().top, topWithout);
}

TEST_F(RoadFrameTest, TheInformationBarShowsTheAlignmentValues) {
    SInfoBarData data;
    // The test sets no difference: the bar's 0.750 is the road level less the line level, 100.25 -
    // 99.5.
    data.roadLevel = 100.25;
    data.line1Level = 99.5;
    // Long enough to show the rounding: five decimals give -1.23457, while the K value 12.3456
    // becomes 12.346 at three.
    data.grade = -1.234567;
    data.backGrade = 2.5;
    data.forwardGrade = -0.125;
    data.kValue = 12.3456;
    data.minimumK = 8.0;
    std::snprintf(data.text, sizeof data.text, "Constant grade");
    dbfUpdateVerInfoBar(&data);
    const struct {
        int id;
        const char* text;
    } fields[] = {
        {CVertInfoBarDlg::kRoadLevelId, "100.250"},    {CVertInfoBarDlg::kLine1LevelId, "99.500"},
        {CVertInfoBarDlg::kDifferenceId, "0.750"},     {CVertInfoBarDlg::kGradeId, "-1.23457"},
        {CVertInfoBarDlg::kBackGradeId, "2.50000"},    {CVertInfoBarDlg::kForwardGradeId, "-0.12500"},
        {CVertInfoBarDlg::kKValueId, "12.346"},        {CVertInfoBarDlg::kMinimumKId, "8.000"},
        {CVertInfoBarDlg::kCurveId, "Constant grade"},
    };
    for (const auto& field : fields) {
        std::string shown;
        m_frame->InfoBar().GetDlgItemText(field.id, shown);
        EXPECT_EQ(shown, field.text) << field.id;
    }
    // A description filling the whole field, without its end, is cut at the field.
    std::memset(data.text, 'x', sizeof data.text);
    dbfUpdateVerInfoBar(&data);
    std::string shown;
    m_frame->InfoBar().GetDlgItemText(CVertInfoBarDlg::kCurveId, shown);
    // As many characters as the array holds: none is lost to a terminator and none is read from
    // beyond it.
    EXPECT_EQ(shown, std::string(sizeof data.text, 'x'));
}

TEST_F(RoadFrameTest, AButtonsTipAndPromptAreTheProgramsTextsOverTheLibrarys) {
    std::string library;
    ASSERT_TRUE(AfxLoadString(kGridCommand, library));
    // The part before the line break is the status bar prompt, the part after it the tip.
    AfxRegisterString(kGridCommand, "Toggle grid display\nGrid");
    TOOLTIPTEXT request;
    request.hdr = NMHDR{m_frame->ToolBar().m_hWnd, kGridCommand, TTN_NEEDTEXT};
    m_frame->SendMessage(WM_NOTIFY, kGridCommand, reinterpret_cast<LPARAM>(&request));
    EXPECT_STREQ(request.szText, "Grid");

    // The prompt in pane 0 while the mouse is on the button, the status again once it is on none.
    m_frame->SetPaneText0("Select a point");
    CToolBar& bar = m_frame->ToolBar();
    CRect item;
    bar.GetItemRect(bar.CommandToIndex(kGridCommand), &item);
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(item.CenterPoint().x, item.CenterPoint().y));
    EXPECT_EQ(m_frame->StatusBar().GetPaneText(0), "Toggle grid display");
    CRect last;
    bar.GetItemRect(bar.GetCount() - 1, &last);
    // The toolbar runs down the left, so 20 pixels under its last item lies on no button.
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(last.CenterPoint().x, last.bottom + 20));
    EXPECT_EQ(m_frame->StatusBar().GetPaneText(0), "Select a point");
    AfxRegisterString(kGridCommand, library.c_str());
}

TEST_F(RoadFrameTest, TheCloseBoxDoesNothingBeforeTheFirstView) {
    const std::size_t frames = Frame().MDIGetChildren().size();
    m_frame->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    PeekAndPump();
    EXPECT_EQ(dbfRoadWnd(), m_road);
    EXPECT_EQ(Frame().MDIGetChildren().size(), frames);
}

TEST_F(RoadFrameTest, OtherwiseTheCloseBoxClosesFrameAndWindow) {
    StartView();
    // Counted once the view runs, so the close alone can change it; the frame is one of these
    // children.
    const std::size_t frames = Frame().MDIGetChildren().size();
    m_frame->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    PeekAndPump();
    EXPECT_EQ(dbfRoadWnd(), nullptr);
    EXPECT_EQ(Frame().MDIGetChildren().size(), frames - 1);
    EXPECT_EQ(dbfIsRoadBusyInit(), 1);
}

TEST_F(RoadFrameTest, AFrameClosedMaximisedKeepsThePlacementSavedBefore) {
    StartView();
    m_frame->DestroyWindow();
    PeekAndPump();
    const std::string saved = StoredPlacement();
    ASSERT_FALSE(saved.empty());

    // The first window and frame are gone, so m_road and m_frame must not be used from here on.
    CRoadWnd* road = createRoadWnd(0, SW_HIDE);
    ASSERT_NE(road, nullptr);
    CWnd* frame = road->GetParent();
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    PeekAndPump();
    // Had the frame stayed at normal size, closing it could store the same text and the comparison
    // would prove nothing.
    ASSERT_TRUE(frame->IsZoomed());
    frame->DestroyWindow();
    PeekAndPump();
    EXPECT_EQ(StoredPlacement(), saved);
}

TEST_F(RoadFrameTest, F1OpensTheHotKeysPageOrSaysItCannot) {
    uiClearAnswers();
    EXPECT_NE(m_frame->SendMessage(WM_HELP), 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "MessageBox");
    EXPECT_NE(uiModalRecords()[0].text.find("Unable to open help file"), std::string::npos);
    EXPECT_EQ(uiModalRecords()[0].owner, m_frame->GetSafeHwnd());

    const std::filesystem::path pages = m_program / "Tevan6" / "Vazuv" / "Alignment_menu";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Hot_Keys.htm") << "<html></html>";
    // Clears the first request's message box from the records, so that the count of one below is
    // the help page alone.
    uiClearAnswers();
    EXPECT_NE(m_frame->SendMessage(WM_HELP), 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "Help");
    EXPECT_EQ(uiModalRecords()[0].text, "Vazuv/Alignment_menu/Hot_Keys.htm");
}

TEST_F(RoadFrameTest, TheGridButtonTogglesTheGridOnlyWhileTheButtonsAreEnabled) {
    StartView();
    EXPECT_TRUE(m_frame->ButtonsEnabled());
    CToolBar& bar = m_frame->ToolBar();
    CRect item;
    bar.GetItemRect(bar.CommandToIndex(kGridCommand), &item);
    // Pressed on the toolbar, as the user does: the grid comes on with its settings.
    ASSERT_FALSE(m_road->GridShown());
    uiClearAnswers();
    // Queued before the click, because the grid's settings come up as a modal dialog while the
    // command is handled.
    uiQueueAnswer(IDOK);
    uiClick(&bar, item.CenterPoint());
    PeekAndPump();
    EXPECT_TRUE(m_road->GridShown());
    EXPECT_EQ(uiModalRecords().size(), 1u);

    dbfRoadDisableButtons();
    EXPECT_FALSE(m_frame->ButtonsEnabled());
    EXPECT_FALSE(bar.GetToolBarCtrl().IsButtonEnabled(kGridCommand));
    uiClick(&bar, item.CenterPoint());
    // The bare command goes past the toolbar's own disabled state, so the frame itself has to
    // refuse it.
    m_frame->SendMessage(WM_COMMAND, kGridCommand, 0);
    PeekAndPump();
    EXPECT_TRUE(m_road->GridShown());
    dbfRoadEnableButtons();
    EXPECT_TRUE(bar.GetToolBarCtrl().IsButtonEnabled(kGridCommand));
    m_frame->SendMessage(WM_COMMAND, kGridCommand, 0);
    EXPECT_FALSE(m_road->GridShown());
    // Still the one dialog from the first click: switching the grid off asks nothing.
    EXPECT_EQ(uiModalRecords().size(), 1u);
}

TEST_F(RoadFrameTest, TheEditingButtonsReachTheHookAsTheirCodes) {
    StartView();
    // Insert, Edit, Delete, Move, Ground lines and Swap: codes 0 to 5.
    const UINT commands[] = {32781, 32782, 32783, 32795, 32772, 32774};
    for (UINT command : commands)
        m_frame->SendMessage(WM_COMMAND, command, 0);
    ASSERT_EQ(RoadHookRecorder::Events().size(), 6u);
    for (int code = 0; code < 6; ++code) {
        EXPECT_EQ(RoadHookRecorder::Events()[code].kind, kRoadKey) << code;
        // The hook gets the place in the list, not the command number: 32795 arrives as key 3.
        EXPECT_EQ(RoadHookRecorder::Events()[code].key, code) << code;
    }
    RoadHookRecorder::Events().clear();
    dbfRoadDisableButtons();
    for (UINT command : commands)
        m_frame->SendMessage(WM_COMMAND, command, 0);
    EXPECT_TRUE(RoadHookRecorder::Events().empty());
}

TEST_F(RoadFrameTest, WithAPermanentRoadWindowTheCloseBoxOnlyMinimisesTheFrame) {
    coreSetDefaultInt("Global", "RoadWindow", 1);
    StartView();
    m_frame->ShowInfoBar(SW_SHOW);
    m_frame->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    PeekAndPump();
    // The driving side hears the close once, although the window itself stays.
    EXPECT_EQ(RoadHookRecorder::Kinds(), std::vector<int>{kRoadClosed});
    ASSERT_EQ(dbfRoadWnd(), m_road);
    EXPECT_TRUE(m_frame->IsIconic());
    EXPECT_EQ(m_frame->InfoBar().GetStyle() & WS_VISIBLE, 0u);
    // The window lives on for the next view.
    RoadHookRecorder::Events().clear();
    StartView();
    EXPECT_EQ(dbfRoadWnd(), m_road);
    // StartView passes SW_HIDE, yet the frame must come out of its minimised state.
    EXPECT_FALSE(m_frame->IsIconic());
}

}  // namespace
