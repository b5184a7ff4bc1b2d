// The design-environment frame: its button sets by mode, the buttons' states
// from the open data, what a click does, its layout, and that it stays open.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/grid_contour_files.h"
#include "database/points/point_records.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/user_input.h"
#include "project_fixture.h"
#include "shell/command_engine.h"
#include "shell/ide_frame.h"
#include "shell/menu_file.h"
#include "shell/menu_files.h"
#include "shell/mode_commands.h"
#include "shell/pellam_status_bar.h"
#include "shell/prompt_bar.h"
#include "shell/terrain_commands.h"
#include "shell_fixture.h"
#include "terrain/terrain_toggles.h"

namespace {

// Holds a design-environment frame created as a child of the main frame, after the shipped menu
// files are in place. m_ide is a plain pointer that this class never deletes, and no project is
// open unless a test opens one.
class IdeFrameTest : public ShellTest {
public:
    void SetUp() override {
        ShellTest::SetUp();
        CopyShippedUserFiles();
        m_ide = dynamic_cast<CIDEFrame*>(Frame().CreateNewChild(&CIDEFrame::kRuntimeClass, 11));
        // The cast gives null both for a failed creation and for a child of another class. A fatal
        // failure in SetUp makes GoogleTest skip the test body, so the tests can use m_ide without
        // checking it.
        ASSERT_NE(m_ide, nullptr);
    }

    CToolBarCtrl& Buttons() { return m_ide->Toolbar().GetToolBarCtrl(); }
    // Reads the loaded set in bar order, so front() and back() are its two ends. The count is of
    // bar items and can exceed the span of the ids: the terrain set has 17 items although its
    // ends, 40960 and 40969, are nine apart.
    std::vector<UINT> Ids() {
        std::vector<UINT> ids;
        for (int i = 0; i < m_ide->Toolbar().GetCount(); ++i)
            ids.push_back(m_ide->Toolbar().GetItemID(i));
        return ids;
    }
    // Gives the middle of a button in the form uiClick takes together with the toolbar. The id
    // must belong to the loaded set, because the rectangle comes from the index found for it.
    POINT Centre(UINT id) {
        RECT r;
        m_ide->Toolbar().GetItemRect(m_ide->Toolbar().CommandToIndex(id), &r);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    std::string PromptField() {
        std::string text;
        Frame().PromptBar()->GetDlgItemText(kPromptFieldId, text);
        return text;
    }

    CIDEFrame* m_ide = nullptr;
};

}  // namespace

TEST_F(IdeFrameTest, EachModeLoadsItsButtonSetAndTheDesignEnvironmentKeepsTheLoadedOne) {
    // Read before any mode command has run, so this is the set a new frame starts with.
    const std::vector<UINT> terrain = Ids();
    ASSERT_EQ(terrain.size(), 17u);
    EXPECT_EQ(terrain.front(), 40960u);
    EXPECT_EQ(terrain.back(), 40969u);
    // The rows run in order and depend on it: IdeModeCommand comes straight after the sewer mode
    // and must leave set 1 loaded. The three rows for set 0 each follow a different set, so their
    // buttons have to be loaded anew and cannot simply be left over.
    struct Case {
        void (*command)();
        int set;
        UINT first, last;
        std::size_t count;
    } cases[] = {
        {SewerModeCommand, 1, 40980, 40988, 19}, {IdeModeCommand, 1, 40980, 40988, 19},
        {StormModeCommand, 2, 41000, 41008, 15}, {SurveyModeCommand, 0, 40960, 40969, 17},
        {WaterModeCommand, 3, 41020, 41033, 17}, {TerrainModeCommand, 0, 40960, 40969, 17},
        {MapModeCommand, 4, 41042, 41053, 16},   {RoadModeCommand, 0, 40960, 40969, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        c.command();
        EXPECT_EQ(m_ide->ToolbarSet(), c.set);
        const std::vector<UINT> ids = Ids();
        ASSERT_EQ(ids.size(), c.count);
        EXPECT_EQ(ids.front(), c.first);
        EXPECT_EQ(ids.back(), c.last);
    }
}

TEST_F(IdeFrameTest, SelectingTheLoadedSetKeepsItsButtonsAndAnUnknownSetLoadsNothing) {
    m_ide->SelectToolbar(2);
    // The pressed state serves as a marker. Loading the buttons again would lose it, so finding it
    // still set shows that selecting set 2 a second time, or the unknown set 7, left the bar
    // alone.
    Buttons().PressButton(41001, TRUE);
    m_ide->SelectToolbar(2);
    EXPECT_TRUE(Buttons().IsButtonPressed(41001));
    m_ide->SelectToolbar(7);
    EXPECT_EQ(m_ide->ToolbarSet(), 2);
    EXPECT_TRUE(Buttons().IsButtonPressed(41001));
    // Going by way of set 3 forces set 2 to be built afresh, which is why the marker is gone
    // afterwards.
    m_ide->SelectToolbar(3);
    m_ide->SelectToolbar(2);
    EXPECT_FALSE(Buttons().IsButtonPressed(41001));
}

TEST_F(IdeFrameTest, ButtonsWaitForTheirDataAndTheDisplayToggleShowsTheDisplay) {
    SewerModeCommand();
    EXPECT_FALSE(Buttons().IsButtonEnabled(40983));
    EXPECT_TRUE(Buttons().IsButtonEnabled(40988)) << "display settings are always available";
    // Marks the component as open without any project behind it. UpdateModeMenus follows before
    // the button is read again, as it does for the terrain component below.
    Frame().SetComponentOpen(tComponent::kSewer, true);
    Frame().UpdateModeMenus();
    EXPECT_TRUE(Buttons().IsButtonEnabled(40983));

    TerrainModeCommand();
    EXPECT_FALSE(Buttons().IsButtonEnabled(40960));
    EXPECT_FALSE(Buttons().IsButtonEnabled(40965));
    Frame().SetComponentOpen(tComponent::kTerrain, true);
    Frame().UpdateModeMenus();
    // Enabled and checked are separate states: the open component enables the names button, while
    // its check mark needs a point database that shows names. Here the button is therefore enabled
    // and unchecked.
    EXPECT_TRUE(Buttons().IsButtonEnabled(40960));
    EXPECT_TRUE(Buttons().IsButtonEnabled(40965));
    // Without a point database nothing is shown.
    EXPECT_FALSE(Buttons().IsButtonChecked(40960));
    // The PI buttons wait for an alignment open in its spreadsheet.
    for (UINT id : {41036u, 41037u, 41038u, 41039u})
        EXPECT_FALSE(Buttons().IsButtonEnabled(static_cast<int>(id))) << id;
}

TEST_F(IdeFrameTest, AClickWhileAProjectIsBusyDoesNothingAndOtherwiseRunsTheButtonsFunction) {
    SewerModeCommand();
    // The button has to be enabled first. A disabled one would ignore the click as well, and the
    // busy check below would then pass without testing anything.
    Frame().SetComponentOpen(tComponent::kSewer, true);
    Frame().UpdateModeMenus();
    // Empties the field so that any text written by the first click would show. The two clicks
    // differ just in the busy flag, so the message after the second one comes from the button's
    // function having run.
    Frame().ShowPrompt("");
    Frame().SetBusy(true);
    uiClick(&m_ide->Toolbar(), Centre(40983));
    EXPECT_EQ(PromptField(), "");
    Frame().SetBusy(false);
    uiClick(&m_ide->Toolbar(), Centre(40983));
    EXPECT_EQ(PromptField(), "The command sewerGraphicalNodeAdd is not available yet");
}

TEST_F(IdeFrameTest, TheButtonsTellTheirTipAndTheirPromptInTheStatusBar) {
    TOOLTIPTEXT tip;
    // Builds by hand the request a tooltip control sends when it needs its text. The frame answers
    // by filling lpszText in the same structure, which is why the structure's address travels in
    // the message.
    tip.hdr = NMHDR{m_ide->Toolbar().GetSafeHwnd(), 40961, TTN_NEEDTEXT};
    m_ide->SendMessage(WM_NOTIFY, 40961, reinterpret_cast<LPARAM>(&tip));
    ASSERT_NE(tip.lpszText, nullptr);
    EXPECT_STREQ(tip.lpszText, "Heights");
    // The message goes to the child frame, yet the text is read from the main frame's status bar,
    // so this also covers the way from the one to the other. The idle message id afterwards brings
    // back the resting text.
    m_ide->SendMessage(WM_SETMESSAGESTRING, 40961, 0);
    EXPECT_EQ(Frame().StatusBar().GetPaneText(0), "Toggle height display");
    m_ide->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
    EXPECT_EQ(Frame().StatusBar().GetPaneText(0), "Ready");
}

TEST_F(IdeFrameTest, TheToolbarRunsDownTheLeftEdgeAndTheDrawingFillsTheRest) {
    m_ide->MoveWindow(0, 0, 700, 500);
    // Lets pending messages from the resize run before anything is measured.
    PeekAndPump();
    RECT client, bar, drawing;
    m_ide->GetClientRect(&client);
    m_ide->Toolbar().GetWindowRect(&bar);
    m_ide->CadWindow().GetWindowRect(&drawing);
    const int barWidth = bar.right - bar.left;
    // The width is bracketed instead of fixed, so the test accepts small differences in button
    // metrics but still fails when the bar lies across the window instead of down its side.
    EXPECT_GT(barWidth, 16);
    EXPECT_LT(barWidth, 40);
    // A client rectangle starts at 0,0, so its right and bottom are its width and height. The bar
    // and drawing rectangles are both in screen coordinates, so their edges can be compared with
    // each other directly, but with the client area just by size.
    EXPECT_EQ(bar.bottom - bar.top, client.bottom);
    EXPECT_EQ(drawing.left, bar.right);
    EXPECT_EQ(drawing.right - drawing.left, client.right - barWidth);
    EXPECT_EQ(drawing.bottom - drawing.top, client.bottom);
    std::string caption;
    m_ide->GetWindowText(caption);
    EXPECT_EQ(caption, "Orvanta");
}

TEST_F(IdeFrameTest, TheUserCannotCloseTheDesignEnvironment) {
    // Tries both ways in: the Close command of the system menu and the close message sent
    // directly.
    m_ide->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    m_ide->SendMessage(WM_CLOSE, 0, 0);
    PeekAndPump();
    // Compares the pointer before using it. Had the frame been destroyed, m_ide would no longer be
    // valid, and the fatal assertion stops the test ahead of the call on the next line.
    ASSERT_EQ(CIDEFrame::Current(), m_ide);
    EXPECT_NE(m_ide->GetSafeHwnd(), nullptr);
}

namespace {

// Works on a real project with a point database, where the fixture above has just the frame. Tests
// call OpenSiteInTerrainMode first, because the item lookups below need the terrain menu file to
// be the current one.
class IdeFrameProjectTest : public ProjectTest {
public:
    // A project whose point database shows the points, their contours and their names.
    void OpenSiteInTerrainMode() {
        CopyShippedUserFiles();
        OpenSiteShowing("1,0,1,0,0,1,0,0,0,0,1,0,0,0,0,0,0,0");
        TerrainModeCommand();
    }
    // The command of the current menu file's item for word; 0 when it has none.
    UINT ItemId(const char* word) {
        // The command id is the item's index in the file's list added to kFirstMenuCommand, so the
        // item at index 5 has kFirstMenuCommand + 5. Matching is by prefix and the first hit wins,
        // so word must not also begin the command of an earlier item. Items without a command are
        // passed over but still count in the index.
        const MenuFile& file = *Frame().Menus().Current();
        for (std::size_t i = 0; i < file.items.size(); ++i)
            if (file.items[i]->command && file.items[i]->command->rfind(word, 0) == 0)
                return kFirstMenuCommand + static_cast<UINT>(i);
        ADD_FAILURE() << word << " is not in " << file.name;
        return 0;
    }
    // Returns the check mark and gives the greyed state through enabled. When the word is not in
    // the menu, enabled keeps the caller's value and the lookup has already recorded a failure.
    bool ItemChecked(const char* word, bool& enabled) {
        const UINT id = ItemId(word);
        if (id == 0)
            return false;
        const UINT state = Frame().Menus().Current()->menu.GetMenuState(id, MF_BYCOMMAND);
        enabled = (state & MF_GRAYED) == 0;
        return (state & MF_CHECKED) != 0;
    }
    // The word, run as typed, starts its hook with its prompt; the hook is ended after.
    void ExpectWordStartsHook(const char* word, const char* prompt) {
        SCOPED_TRACE(word);
        CCadWindow& cad = m_ide->CadWindow();
        Frame().Engine().ExecuteLine(word, nullptr);
        EXPECT_TRUE(cad.GetFunctionActive());
        std::string text;
        Frame().PromptBar()->GetDlgItemText(kPromptFieldId, text);
        EXPECT_EQ(text, prompt);
        // Ends the function so that the next word starts from an idle window. Otherwise
        // GetFunctionActive could be true because of the previous word, and a word that starts
        // nothing would pass.
        cad.EndFunc();
    }
};

}  // namespace

TEST_F(IdeFrameProjectTest, WithAPointDatabaseOpenTheTerrainToggleItemsAndButtonsShowTheDisplay) {
    OpenSiteInTerrainMode();
    const struct {
        const char* word;
        UINT button;
        bool shown;
    } toggles[] = {
        {"TERRAINVIEWNAMES", 40960, true},   {"TERRAINVIEWHEIGHTS", 40961, false},
        {"TERRAINVIEWLINES", 40962, false},  {"TERRAINVIEWCONTOURS", 40963, true},
        {"TERRAINVIEWFILTER", 40964, false},
    };
    CToolBarCtrl& buttons = m_ide->Toolbar().GetToolBarCtrl();
    for (const auto& toggle : toggles) {
        SCOPED_TRACE(toggle.word);
        bool enabled = false;
        EXPECT_EQ(ItemChecked(toggle.word, enabled), toggle.shown);
        EXPECT_TRUE(enabled);
        EXPECT_TRUE(buttons.IsButtonEnabled(static_cast<int>(toggle.button)));
        // The expected value is a bool while the button state is a Windows BOOL, so it is reduced
        // to true or false before the comparison.
        EXPECT_EQ(buttons.IsButtonChecked(static_cast<int>(toggle.button)) != FALSE, toggle.shown);
    }
    // The lines of the empty database check out without a message.
    uiClearAnswers();
    TerrainValidateLinesCommand();
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(IdeFrameProjectTest, TheTerrainToggleButtonsAndCommandsFlipTheDisplayAndSaveIt) {
    OpenSiteInTerrainMode();
    CToolBar& bar = m_ide->Toolbar();
    RECT r;
    bar.GetItemRect(bar.CommandToIndex(40960), &r);
    uiClick(&bar, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    // Names were shown when the project opened, so one click turns them off. The menu item and the
    // button must both follow without the test asking for a menu update.
    EXPECT_EQ(dbfIsShowName(), 0);
    bool enabled = false;
    EXPECT_FALSE(ItemChecked("TERRAINVIEWNAMES", enabled));
    EXPECT_FALSE(bar.GetToolBarCtrl().IsButtonChecked(40960));

    TerrainViewHeightsCommand();
    EXPECT_EQ(dbfIsShowHeight(), 1);
    EXPECT_TRUE(ItemChecked("TERRAINVIEWHEIGHTS", enabled));
    char line[128];
    // Reads the display line back from the job's defaults, which shows that the two flips were
    // saved and not merely held in memory.
    coreGetJobDefault("Terrain", "DisplayControl", "", line, sizeof line);
    EXPECT_STREQ(line, "1,0,1,0,0,0,1,0,0,0,1,0,0,0,0,0,0,0,0");
}

TEST_F(IdeFrameProjectTest, TheTerrainSnapAndInterpolationWordsFlipTheToggleAndCheckTheirItems) {
    OpenSiteInTerrainMode();
    bool enabled = false;
    for (const char* word : {"TERRAINSNAPMODE", "TERRAINAUTOINTERP"}) {
        SCOPED_TRACE(word);
        EXPECT_FALSE(ItemChecked(word, enabled));
        EXPECT_TRUE(enabled);
        uiQueueAnswer(IDOK);  // the interpolation settings
        Frame().Engine().ExecuteLine(word, nullptr);
        EXPECT_TRUE(ItemChecked(word, enabled));
    }
    EXPECT_EQ(terrainIsSnapMode(), 1);
    EXPECT_EQ(terrainIsAutoInterp(), 1);
    // Closing the project rebuilds the menus: without a database both read off.
    uiQueueAnswer(IDNO);
    // Closing unchecks the items but does not reset the toggles themselves: the last loop finds
    // both checked once the project is open again.
    Frame().CloseProjectFile();
    for (const char* word : {"TERRAINSNAPMODE", "TERRAINAUTOINTERP"})
        EXPECT_FALSE(ItemChecked(word, enabled)) << word;
    // Opened again they read on; switched off for the tests that follow.
    ASSERT_TRUE(Frame().OpenProjectFile(Job("Site.tvp").c_str()));
    for (const char* word : {"TERRAINSNAPMODE", "TERRAINAUTOINTERP"}) {
        SCOPED_TRACE(word);
        EXPECT_TRUE(ItemChecked(word, enabled));
        Frame().Engine().ExecuteLine(word, nullptr);
        EXPECT_FALSE(ItemChecked(word, enabled));
    }
}

TEST_F(IdeFrameProjectTest, TheToggleWordsWithoutADatabaseLeaveTheirItemsGreyedAndUnchecked) {
    OpenSiteInTerrainMode();
    uiQueueAnswer(IDNO);
    Frame().CloseProjectFile();
    for (const char* word : {"TERRAINSNAPMODE", "TERRAINAUTOINTERP", "TERRAINVIEWNAMES"}) {
        SCOPED_TRACE(word);
        // Starts as true so that the expected false must have been written by ItemChecked.
        bool enabled = true;
        EXPECT_FALSE(ItemChecked(word, enabled));
        EXPECT_FALSE(enabled);
        uiClearAnswers();
        // A greyed item does not stop the word from being typed. It must then run without a
        // message and leave the item as it was.
        Frame().Engine().ExecuteLine(word, nullptr);
        EXPECT_TRUE(uiModalRecords().empty());
        EXPECT_FALSE(ItemChecked(word, enabled));
        EXPECT_FALSE(enabled);
    }
}

TEST_F(IdeFrameProjectTest, TheToggleItemsAreCheckedAgainWhenTheTerrainModeComesBack) {
    OpenSiteInTerrainMode();
    Frame().Engine().ExecuteLine("TERRAINSNAPMODE", nullptr);
    // Another mode's menu file, then the terrain mode's loaded again.
    for (void (*mode)() : {RoadModeCommand, SewerModeCommand, IdeModeCommand}) {
        mode();
        // Coming back loads the terrain menu file anew, so the check mark has to be set again from
        // the toggle's state. The interpolation item, which is off, must stay unchecked, so
        // marking both items would fail.
        TerrainModeCommand();
        bool enabled = false;
        EXPECT_TRUE(ItemChecked("TERRAINSNAPMODE", enabled));
        EXPECT_TRUE(enabled);
        EXPECT_FALSE(ItemChecked("TERRAINAUTOINTERP", enabled));
        EXPECT_TRUE(enabled);
    }
    // The toggle outlives the project, so it is switched off again for later tests.
    Frame().Engine().ExecuteLine("TERRAINSNAPMODE", nullptr);
    EXPECT_EQ(terrainIsSnapMode(), 0);
}

namespace {
// The hook is a plain function and cannot capture anything, so the codes it receives are kept
// here. They must be cleared before each step that is checked.
std::vector<short> gTerrainHookCodes;
void TerrainHook(CCadWindow*, short code, double, double) {
    gTerrainHookCodes.push_back(code);
}
}  // namespace

TEST_F(IdeFrameProjectTest, PickingTheSnapItemWhileAHookRunsSuspendsAndResumesItAndLeavesItRunning) {
    OpenSiteInTerrainMode();
    CCadWindow& cad = m_ide->CadWindow();
    cad.FunctionHook(TerrainHook);
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        gTerrainHookCodes.clear();
        // Sends the command as a menu pick does, where the other tests run the word as typed. The
        // running hook must see code 8 and then 9, a suspend and a resume, and nothing else. The
        // two passes turn the toggle on and off, which leaves it as it was found.
        Frame().SendMessage(WM_COMMAND, MAKEWPARAM(ItemId("TERRAINSNAPMODE"), 0), 0);
        EXPECT_EQ(gTerrainHookCodes, (std::vector<short>{8, 9}));
        EXPECT_TRUE(cad.GetFunctionActive());
        bool enabled = false;
        EXPECT_EQ(ItemChecked("TERRAINSNAPMODE", enabled), on);
        EXPECT_EQ(terrainIsSnapMode(), on ? 1 : 0);
    }
    cad.EndFunc();
}

TEST_F(IdeFrameProjectTest, TheLineButtonsAndWordsStartTheBreakAndFeatureLineCommands) {
    OpenSiteInTerrainMode();
    CCadWindow& cad = m_ide->CadWindow();
    CToolBar& bar = m_ide->Toolbar();
    auto prompt = [this] {
        std::string text;
        Frame().PromptBar()->GetDlgItemText(kPromptFieldId, text);
        return text;
    };
    const struct {
        UINT button;
        const char* word;
        const char* prompt;
    } hooks[] = {
        {40965, "TERRAINADDBREAKLINE", "Break Line: Snap on start point"},
        {40966, "TERRAINDELBREAKLINE", "Indicate break line to remove"},
        {40967, "TERRAINADDFEATURELINE", "Feature Line: Snap on start point"},
        {40968, "TERRAINDELFEATURELINE", "Indicate feature line to remove"},
    };
    for (const auto& hook : hooks) {
        SCOPED_TRACE(hook.word);
        RECT r;
        bar.GetItemRect(bar.CommandToIndex(hook.button), &r);
        uiClick(&bar, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        EXPECT_TRUE(cad.GetFunctionActive());
        EXPECT_EQ(prompt(), hook.prompt);
        // The same command is started twice, by button and by word. The prompt field may still
        // hold the first start's text, so the second one is proved by the function being active
        // again after this end.
        cad.EndFunc();
        Frame().Engine().ExecuteLine(hook.word, nullptr);
        EXPECT_TRUE(cad.GetFunctionActive());
        EXPECT_EQ(prompt(), hook.prompt);
        cad.EndFunc();
    }
    // The others ask first: No and Cancel leave the site alone.
    const struct {
        const char* word;
        int answer;
        const char* kind;
        const char* caption;
    } asking[] = {
        {"TERRAINREMOVEBREAKLINES", IDNO, "MessageBox", "Delete"},
        {"TERRAINREMOVEFEATURELINES", IDNO, "MessageBox", "Delete"},
        {"TERRAINCONVERTBREAKFEATURE", IDCANCEL, "Dialog", "Filter"},
        {"TERRAINCONVERTFEATUREBREAK", IDCANCEL, "Dialog", "Filter"},
    };
    for (const auto& word : asking) {
        SCOPED_TRACE(word.word);
        uiClearAnswers();
        uiQueueAnswer(word.answer);
        Frame().Engine().ExecuteLine(word.word, nullptr);
        // Exactly one question per word is expected. A second record would mean the command went
        // on after No or Cancel.
        const std::vector<ModalRecord> shown = uiModalRecords();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, word.kind);
        EXPECT_EQ(shown[0].caption, word.caption);
    }
}

TEST_F(IdeFrameProjectTest, TheDamVolumeWordAsksItsSettingsThenWaitsForTheClick) {
    OpenSiteInTerrainMode();
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    ExpectWordStartsHook("TERRAINDAMVOLUME", "Click inside dam");
    // The records were cleared before the word ran, so the front one is the first thing it showed.
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().front().caption, "Dam Volumes");
}

TEST_F(IdeFrameProjectTest, TheCoordinateCalculationWordsStartTheirPicks) {
    OpenSiteInTerrainMode();
    const struct {
        const char* word;
        const char* prompt;
    } words[] = {
        {"TERRAINJOIN", "Join: Snap on start point"},
        {"TERRAINPOLAR", "Polar: Snap on base point"},
        {"TERRAINRESECTION", "Resection: Snap on start point"},
        {"TERRAINPARALLEL", "Parallel Intersection: Snap on start point"},
        {"TERRAINMIDPOINT", "Midpoint: Snap on start point"},
        {"TERRAINLINELINE", "Line Intersection: Snap on line 1 start point"},
    };
    for (const auto& w : words)
        ExpectWordStartsHook(w.word, w.prompt);
    // A midpoint run from its word, picked as the mouse picks, stores its point.
    CCadWindow& cad = m_ide->CadWindow();
    SURVCOORD rec;
    unsigned ref = 0;
    // The first number ends up in y and the second in x, as the checks below show. The const_cast
    // is there because the function takes a char pointer.
    dbfPackStruct(const_cast<char*>("M1"), 1010, 2020, 4, 1, rec);
    ASSERT_EQ(dbfAddCoord(rec, ref), 1);
    dbfPackStruct(const_cast<char*>("M2"), 1090, 2080, 10, 1, rec);
    ASSERT_EQ(dbfAddCoord(rec, ref), 1);
    cad.gsZoomRect(900, 1900, 1200, 2200);
    Frame().Engine().ExecuteLine("TERRAINMIDPOINT", nullptr);
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // "Enter Coordinate" as shown
    for (const auto& [h, v] : {std::pair{1012.0, 2018.0}, {1088.0, 2083.0}}) {
        cad.gsSetCurrCoord(h, v);
        // The message carries no position, so gsSetCurrCoord has to come first. The clicks lie
        // beside the points on purpose: their own middle would be 1050, 2050.5, while the stored
        // point must be 1050, 2050, the middle of M1 and M2. The height is the mean of 4 and 10.
        cad.DLLMouseMess(2029, MK_LBUTTON, 0);
    }
    ASSERT_EQ(dbfFindName(const_cast<char*>("C1"), ref, rec), 1);
    EXPECT_NEAR(rec.y, 1050, 1e-6);
    EXPECT_NEAR(rec.x, 2050, 1e-6);
    EXPECT_NEAR(rec.z, 7, 1e-9);
    cad.EndFunc();
}

TEST_F(IdeFrameProjectTest, TheIdentificationWordsStartTheirCommands) {
    OpenSiteInTerrainMode();
    CCadWindow& cad = m_ide->CadWindow();
    const struct {
        const char* word;
        const char* settings;  // the settings dialog's script
        const char* caption;
        const char* prompt;
    } words[] = {
        {"TERRAINIDPOINT", "wait 0", "Point ID Settings", "Snap on point to ID"},
        {"TERRAINAUTOSUFFIX", "wait 0", "Autosuffix Settings", "Snap on point for autosuffix"},
        {"TERRAINMARKBANKS", "check 1335", "Mark Bank Points", "Snap on point to change"},
        {"TERRAINMARKBANKS", "check 1336", "Mark Bank Points", "Perimeter: Indicate start point"},
    };
    for (const auto& w : words) {
        // Traces by prompt and not by word, because TERRAINMARKBANKS appears twice: the control
        // checked in its settings decides whether it picks single points or draws a perimeter.
        SCOPED_TRACE(w.prompt);
        uiClearAnswers();
        // Answers are used in the order they are queued, so the settings dialog's must come before
        // the report's. The same order makes record 0 the settings dialog.
        uiQueueAnswer(IDOK, w.settings);
        uiQueueAnswer(IDOK, "wait 0");  // the report's destinations
        Frame().Engine().ExecuteLine(w.word, nullptr);
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords()[0].caption, w.caption);
        EXPECT_TRUE(cad.GetFunctionActive());
        std::string text;
        Frame().PromptBar()->GetDlgItemText(kPromptFieldId, text);
        EXPECT_EQ(text, w.prompt);
        cad.EndFunc();
    }
    // The locator is a dialog of its own and leaves no function running.
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "wait 0");
    Frame().Engine().ExecuteLine("TERRAINLOCATEPOINT", nullptr);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Point Locator");
    EXPECT_FALSE(cad.GetFunctionActive());
}

TEST_F(IdeFrameProjectTest, ThePointEditingWordsStartTheirPicksAndADeleteRemovesTheClickedPoint) {
    OpenSiteInTerrainMode();
    CCadWindow& cad = m_ide->CadWindow();
    const struct {
        const char* word;
        const char* prompt;
    } words[] = {
        {"TERRAINEDITPOINT", "Snap on point to edit"},
        {"TERRAININSERTPOINT", "Indicate position for new point"},
        {"TERRAINDELETEPOINT", "Snap on point to delete"},
        {"TERRAINMOVEPOINT", "Snap on point to move"},
        {"TERRAININTERPPOINT", "Snap on first plane point"},
    };
    for (const auto& w : words)
        ExpectWordStartsHook(w.word, w.prompt);
    SURVCOORD rec;
    dbfPackStruct(const_cast<char*>("D1"), 1010, 2020, 5, 1, rec);
    unsigned ref = 0;
    ASSERT_EQ(dbfAddCoord(rec, ref), 1);
    cad.gsZoomRect(900, 1900, 1100, 2100);
    Frame().Engine().ExecuteLine("TERRAINDELETEPOINT", nullptr);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    // A click beside the point, as the mouse gives it.
    cad.gsSetCurrCoord(1012, 2018);
    // The click is 2 off the point in both directions, so the command has to find D1 from a nearby
    // position. The queued Yes answers its question, and dbfFindName then returns 0 because the
    // name is gone.
    cad.DLLMouseMess(2029, MK_LBUTTON, 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Delete");
    EXPECT_EQ(dbfFindName(const_cast<char*>("D1"), ref, rec), 0);
    cad.EndFunc();
}

TEST_F(IdeFrameProjectTest, TheFenceAndPolygonWordsStartTheirCommandsAndAFenceDrawnFromItsWordClipsTheSite) {
    OpenSiteInTerrainMode();
    CCadWindow& cad = m_ide->CadWindow();
    for (const char* word : {"TERRAINPOLYCLIP", "TERRAINPOLYCOPY", "TERRAINPOLYGONAREA", "TERRAINFENCEDEFINE"})
        ExpectWordStartsHook(word, "Perimeter: Indicate start point");
    ExpectWordStartsHook("TERRAINPOLYFENCEDEFINE", "PolyFence: Indicate inside desired polygon near a line");
    SURVCOORD rec;
    unsigned ref = 0;
    for (const char* name : {"In", "Out"}) {
        // In inside the fence drawn below, Out beyond it.
        const double across = name[0] == 'I' ? 1050 : 1150;
        // Puts In at 1050, 2050 and Out at 1150, 2150. The fence runs from 1000 to 1100 and from
        // 2000 to 2100, so the two fall on either side of it.
        dbfPackStruct(const_cast<char*>(name), across, across + 1000, 5, 1, rec);
        ASSERT_EQ(dbfAddCoord(rec, ref), 1);
    }
    cad.gsZoomRect(900, 1900, 1200, 2200);
    auto click = [&cad](double h, double v) {
        cad.gsSetCurrCoord(h, v);
        cad.DLLMouseMess(2029, MK_LBUTTON, 0);
    };
    // Four clicks set the corners and a fifth closes the fence. With a view 300 wide the closing
    // distance is 30: the fifth click is 5 from the first corner and closes, while the corners are
    // 100 apart and do not.
    Frame().Engine().ExecuteLine("TERRAINFENCEDEFINE", nullptr);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1641 Yard");
    // The last click falls within the closing distance, a tenth of the view.
    for (const auto& [h, v] : {std::pair{1000.0, 2000.0}, {1100.0, 2000.0}, {1100.0, 2100.0}, {1000.0, 2100.0},
                               {1004.0, 2003.0}})
        click(h, v);
    cad.EndFunc();
    char node[64] = {};
    // The fence is kept in the job's defaults under its own name. Node3 is the third corner
    // clicked, written with three decimals.
    coreGetJobDefault("Yard", "Node3", "NULL", node, sizeof node);
    EXPECT_STREQ(node, "1100.000,2100.000");
    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 1641 Yard");
    uiQueueAnswer(IDOK, "check 1652");  // outside
    uiQueueAnswer(IDOK);                // the filter
    uiQueueAnswer(IDNO);                // no resize
    // Uses the four queued answers in turn: the fence, the outside choice, the filter and the
    // resize question. Clipping the outside deletes Out and keeps In.
    Frame().Engine().ExecuteLine("TERRAINFENCECLIP", nullptr);
    EXPECT_EQ(dbfFindName(const_cast<char*>("In"), ref, rec), 1);
    EXPECT_EQ(dbfFindName(const_cast<char*>("Out"), ref, rec), 0);
    ExpectWordStartsHook("TERRAINDISPFENCE", "Displaying Fences (Esc to cancel)");
    uiClearAnswers();
    uiQueueAnswer(IDOK, "check 1642 Yard");
    Frame().Engine().ExecuteLine("TERRAINFENCEREMOVE", nullptr);
    // With its one fence removed, the list of names has no first item, so the read falls back to
    // the default given here.
    coreGetJobDefault("Fence Names", "Item1", "NULL", node, sizeof node);
    EXPECT_STREQ(node, "NULL");
}

TEST_F(IdeFrameProjectTest, ThePointGridWordAsksTheGridSettingsAndWaitsForTheFirstCorner) {
    OpenSiteInTerrainMode();
    CCadWindow& cad = m_ide->CadWindow();
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    Frame().Engine().ExecuteLine("TERRAINPOINTGRID", nullptr);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Point Grid Settings");
    EXPECT_TRUE(cad.GetFunctionActive());
    std::string text;
    Frame().PromptBar()->GetDlgItemText(kPromptFieldId, text);
    EXPECT_EQ(text, "Enter first point of grid rectangle (grid generated from this corner)");
    cad.EndFunc();
}

TEST_F(IdeFrameProjectTest, TheContourWordTracesTheTriangulatedSiteIntoItsContourFile) {
    OpenSiteInTerrainMode();
    // A plane z = 10.45 + dy / 100 + dx / 50 on 3 by 3 points 50 apart, none
    // at a level.
    auto height = [](double dy, double dx) { return 10.45 + dy / 100 + dx / 50; };
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            std::string name = "P" + std::to_string(i) + std::to_string(j);
            SURVCOORD rec;
            unsigned ref = 0;
            // The first index moves y and the second x, in steps of 50. Heights run from 10.45 at
            // P00 to 13.45 at P22, which is 10.45 + 1 + 2, so an interval of 1 gives the levels
            // 11, 12 and 13.
            dbfPackStruct(name.data(), 1000 + i * 50, 2000 + j * 50, height(i * 50, j * 50), 1, rec);
            ASSERT_EQ(dbfAddCoord(rec, ref), 1);
        }
    m_ide->CadWindow().gsZoomRect(900, 1900, 1200, 2200);
    // The dialogs are answered with a plain OK, so the settings are placed in the job's defaults
    // before each word runs. Triangulation comes first because the contours are traced through its
    // triangles.
    coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
    coreSetJobDefaultDouble("Terrain", "Search", 100000, 3);
    coreSetJobDefaultInt("Terrain", "TriRetain", 0);
    coreSetJobDefaultInt("Terrain", "TriPass", 1);
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    Frame().Engine().ExecuteLine("TERRAINTRIANGULATE", nullptr);
    coreSetJobDefaultInt("Contour", "UseInterval", 1);
    coreSetJobDefaultDouble("Contour", "Interval", 1, 3);
    coreSetJobDefaultInt("Contour", "Exclusions", 0);
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    Frame().Engine().ExecuteLine("TERRAINCONTOURLINE", nullptr);
    char path[1024] = "";
    dbfFileName(path, "1.cnt", 2, 0);
    FILE* file = std::fopen(path, "rb");
    ASSERT_NE(file, nullptr) << path;
    CONTHEADER header{};
    ASSERT_EQ(dbfReadContourHeader(&header, file), 1);
    EXPECT_EQ(header.method, 0);
    EXPECT_DOUBLE_EQ(header.lowLevel, 11);
    EXPECT_DOUBLE_EQ(header.highLevel, 13);
    CONTLINE line{};
    CArray<PNT_2D_record> points;
    std::set<double> levels;
    while (dbfReadContour(&line, points, file) != 0) {
        levels.insert(line.height);
        // On a plane, straight interpolation along a triangle's edge is exact however the squares
        // were split, so each contour point must lie at its line's height. Taking off 1000 and
        // 2000 gives the offsets height() expects: 55 and 50 give 10.45 + 0.55 + 1 = 12.
        for (INT_PTR i = 0; i < points.GetSize(); ++i)
            EXPECT_NEAR(height(points[i].y - 1000, points[i].x - 2000), line.height, 1e-6);
    }
    std::fclose(file);
    // A set is used because a level may be traced in several pieces. It still fails on a missing
    // level or an extra one.
    EXPECT_EQ(levels, (std::set<double>{11, 12, 13}));
}

TEST_F(IdeFrameProjectTest, TheGridWordsOpenTheVolumeWizardOrAskForTheGridFile) {
    OpenSiteInTerrainMode();
    char grid[MAX_PATH] = {};
    dbfFileName(grid, "grd", 2, 0);
    // Removes any grid file left in the job, so that the last two words have none to find. The
    // result is ignored because the file may not exist.
    std::remove(grid);
    const struct {
        const char* word;
        const char* kind;
        const char* caption;
    } words[] = {
        {"TERRAINGRIDVOL", "Dialog", "DTM Volumes Wizard"},
        {"TERRAINGRIDSINGLE", "Dialog", "DTM Volumes Wizard"},
        {"TERRAINGRIDGNDDES", "Dialog", "DTM Volumes Wizard"},
        {"TERRAINGRIDDIFF", "Dialog", "DTM Volumes Wizard"},
        {"TERRAINGRIDCONTOUR", "MessageBox", "GRD file not found"},
        {"TERRAINGRIDEXPORT", "MessageBox", "GRD file not found"},
    };
    for (const auto& word : words) {
        SCOPED_TRACE(word.word);
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        Frame().Engine().ExecuteLine(word.word, nullptr);
        const std::vector<ModalRecord> shown = uiModalRecords();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, word.kind);
        EXPECT_EQ(shown[0].caption, word.caption);
    }
}
