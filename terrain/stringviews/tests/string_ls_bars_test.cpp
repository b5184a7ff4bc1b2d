// The long-section editor's bars, built with the editor on a real family
// file over two flat surfaces (datum 0 on surface 1, datum 100 on surface 2):
// the tool bar and its tips, the string bar's rows, buttons and
// cross-section window, the prompt bar, and the settings they leave.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "cad/window/colour_button.h"
#include "core/defaults.h"
#include "core/ui_list.h"
#include "database/points/site_display.h"
#include "database/points/surface_combo.h"
#include "database/road/long_section.h"
#include "database/strings/derived_strings.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"
#include "string_cross_wnd.h"
#include "string_ls_bars.h"
#include "string_ls_fixture.h"
#include "string_ls_frame.h"
#include "string_ls_graph_view.h"
#include "string_ls_settings.h"
#include "string_ls_text_view.h"
#include "terrain_command_fixture.h"
#include "terrain_state.h"
#include "terrain_string_families.h"

namespace {

// The string runs north 30 m along east 1050, then 20 m north-east.
constexpr double kBarsNorth[3] = {2020, 2050, 2050 + 14.142135623730951};
// The last leg runs at 45 degrees, so its 20 m are 20 / sqrt(2) = 14.142 along each axis. The
// whole string is 30 + 20 = 50 m long in plan.
constexpr double kBarsEast[3] = {1050, 1050, 1050 + 14.142135623730951};
// The string tops out at 8, between the surfaces at 0 and 100, so whenever surface 2 is shown its
// ground line sets the maximum elevation.
constexpr double kBarsHeights[3] = {5, 8, 6};

// Puts two surfaces and a three-string family in place for each test. A test stores its settings,
// builds a CStringLSFrame on the opened family and queues its checks as a modal action, which runs
// inside RunModal. Settings have to be stored before the frame is built, since the bars take their
// rows from them at creation.
class StringLSBarsTest : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        // Both grids cover 1000 to 1100 east and 2000 to 2100 north in steps of 10, so the string,
        // which ends near 1064 east and 2064 north, lies wholly over ground.
        for (unsigned short surface : {1, 2}) {
            // Keeps the point references by row and column for JoinGrid. The names i * 11 + j run
            // from 0 to 120, so no two points of a surface share one.
            unsigned refs[11][11];
            for (int i = 0; i <= 10; ++i)
                for (int j = 0; j <= 10; ++j)
                    refs[i][j] = Point("B" + std::to_string(surface) + "_" + std::to_string(i * 11 + j),
                                       1000 + 10 * j, 2000 + 10 * i, surface == 1 ? 0.0 : 100.0, surface);
            JoinGrid(refs, 11, 11);
        }
        m_path = NewTerrainFamily("BR");
        StringLSWriteFamily(m_path, {"BR", "BR_KERB", "BR_TOE"}, kBarsNorth, kBarsEast, kBarsHeights, 3);
        // Clears the sets an earlier test may have stored; a test's own StoreGround calls come
        // after SetUp and so survive this.
        StringLSClearStoredSets();
        coreSetJobDefault("TerrainStrings", "StrName1", "BR");
        // Kept so that TearDown can put the shared setting back; the tests here need the tips on.
        m_toolTips = terrainState().toolTips;
        terrainState().toolTips = 1;
        uiClearAnswers();
    }
    void TearDown() override {
        terrainState().toolTips = m_toolTips;
        // The frame is a local of the test body and is gone by now, so the file is closed after
        // its user. The pointer is null when a test opened no file or closed it itself.
        if (m_file != nullptr)
            std::fclose(m_file);
        m_file = nullptr;
        dbfStringsClose();
        uiClearAnswers();
        TerrainCommandTest::TearDown();
    }

    // The mode "r+b" reads and writes an existing file without emptying it, and fails if there is
    // none. The fixture keeps the pointer and closes it, so a test that opens the family twice
    // must close the first one itself.
    FILE* OpenFamily() {
        m_file = std::fopen(m_path.c_str(), "r+b");
        EXPECT_NE(m_file, nullptr);
        return m_file;
    }
    // Sets count from 0 here but the keys from 1: set 1 with surface 2, pen 9 and raise -1.25 goes
    // under Set2.
    static void StoreGround(int set, int enabled, int surface, int pen, double raise) {
        StringGroundLineSet s;
        s.enabled = enabled;
        s.surface = surface;
        s.pen = pen;
        s.raise = raise;
        coreSetJobDefault("StringGroundLines", ("Set" + std::to_string(set + 1)).c_str(),
                          stringsLSFormatGround(s).c_str());
    }
    // Takes the number as it stands in the key, so from 1, unlike StoreGround. A key that is not
    // stored gives an empty string.
    static std::string Key(const char* section, int set) {
        char value[128] = "";
        coreGetJobDefault(section, ("Set" + std::to_string(set)).c_str(), "", value, sizeof value);
        return value;
    }
    // Clicks in the middle of the control's client area. If the control is missing, the ASSERT
    // fails the test but returns only from this helper, and the caller goes on.
    static void Click(CStringLSBar& bar, int id) {
        CWnd* control = bar.GetDlgItem(id);
        ASSERT_NE(control, nullptr) << id;
        CRect box;
        control->GetClientRect(&box);
        uiClick(control, box.CenterPoint());
    }
    // Looks the surface up by the item data, not by its position or text. If no item carries it,
    // the selection stays as it was.
    static void ChooseSurface(CStringLSBar& bar, int row, unsigned short surface) {
        auto* combo = static_cast<CComboBox*>(bar.GetDlgItem(CStringLSBar::kSurface + row));
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < combo->GetCount(); ++i)
            if (combo->GetItemData(i) == surface)
                combo->SetCurSel(i);
        // SetCurSel does not send CBN_SELCHANGE, so the notification is sent by hand; without it
        // the bar would not bring in the surface's pen.
        bar.SendMessage(WM_COMMAND,
                        static_cast<WPARAM>(MAKELPARAM(CStringLSBar::kSurface + row, CBN_SELCHANGE)),
                        reinterpret_cast<LPARAM>(combo->m_hWnd));
    }
    // Gives -1 when the control is not a colour button, after recording the failure.
    static int PenOf(CStringLSBar& bar, int row) {
        auto* pen = dynamic_cast<CColourButton*>(bar.GetDlgItem(CStringLSBar::kPen + row));
        EXPECT_NE(pen, nullptr);
        return pen != nullptr ? pen->GetPen() : -1;
    }
    static std::string Text(CWnd& wnd, int id) {
        std::string text;
        wnd.GetDlgItemText(id, text);
        return text;
    }
    static bool Enabled(CWnd& wnd, int id) { return wnd.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

    std::string m_path;
    FILE* m_file = nullptr;
    int m_toolTips = 1;
};

TEST_F(StringLSBarsTest, TheBarsAreBuiltWithTheEditorFromItsSettings) {
    // Index 1 is the one set stored, so row 1 should come up switched on with these values and the
    // other rows with their defaults.
    StoreGround(1, 1, 2, 9, -1.25);
    CStringLSFrame frame(m_frame.get(), OpenFamily(), "BR");
    // The action runs once RunModal is under way, when the windows are up. An ASSERT in it leaves
    // only the action; the RunModal check at the end is still made.
    uiQueueModalAction([&](CWnd*) {
        // The tool bar: its buttons in order between separators, each with its tip.
        CStringLSToolBar* tools = frame.ToolBar();
        ASSERT_NE(tools, nullptr);
        // A 0 is a separator: nine buttons and four separators, 13 items in all. The nine tips
        // below belong to these nine buttons.
        const UINT ids[] = {32775, 0, 32771, 0, 32772, 32773, 32774, 0, 32776, 32777, 32779, 0, 32780};
        ASSERT_EQ(tools->GetCount(), static_cast<int>(std::size(ids)));
        for (int i = 0; i < tools->GetCount(); ++i)
            EXPECT_EQ(tools->GetItemID(i), ids[i]) << i;
        const struct {
            UINT id;
            const char* tip;
        } tips[] = {
            {32775, "Alter the Vertical Exaggeration factor"},
            {32771, "Edit a vertex"},
            {32772, "Move a single vertex"},
            {32773, "Move and interpolate"},
            {32774, "Grade between two points"},
            {32776, "Vertical smooth between 2 edges"},
            {32777, "Insert a vertical curve between 2 edges (Specify curve Length)"},
            {32779, "Insert a vertical curve between 2 edges and a point on the curve"},
            {32780, "Print long section"},
        };
        for (const auto& t : tips) {
            // The tip is asked for by handing the bar the TTN_NEEDTEXT notification directly, so
            // no mouse has to hover over the button.
            TOOLTIPTEXT request;
            request.hdr = NMHDR{tools->m_hWnd, t.id, TTN_NEEDTEXT};
            LRESULT result = 0;
            ASSERT_TRUE(tools->OnNotify(t.id, reinterpret_cast<LPARAM>(&request), &result));
            EXPECT_STREQ(request.szText, t.tip);
        }
        // A button's click is the editor's command.
        CRect item;
        // The index comes from the command, because separators count as items: 32774 is the fifth
        // button but sits at index 6.
        tools->GetItemRect(tools->CommandToIndex(32774), &item);
        uiClick(tools, item.CenterPoint());
        EXPECT_EQ(frame.Graph()->Tool(), LSToolStep::GradeStatic);

        // The status panes: indicators 0 to 4, 90 pixels each.
        for (int i = 0; i < 5; ++i) {
            UINT id = 99, style = 0;
            int width = 0;
            frame.StatusBar().GetPaneInfo(i, id, style, width);
            EXPECT_EQ(id, static_cast<UINT>(i));
            EXPECT_EQ(width, 90);
        }

        // The string bar: row 1 from its key, the other rows clear and greyed.
        CStringLSBar& bar = *frame.StringBar();
        for (int n = 0; n < CStringLSBar::kRows; ++n) {
            SCOPED_TRACE(n);
            // Row 1 takes its state from the stored set. Its check box and those of the other rows
            // are enabled alike, since a row has to be switched on from there.
            const bool on = n == 1;
            EXPECT_EQ(bar.IsDlgButtonChecked(CStringLSBar::kCheck + n), on ? BST_CHECKED : BST_UNCHECKED);
            for (int first : {CStringLSBar::kSurface, CStringLSBar::kPen, CStringLSBar::kHeightLabel,
                              CStringLSBar::kHeight})
                EXPECT_EQ(Enabled(bar, first + n), on) << first;
            EXPECT_TRUE(Enabled(bar, CStringLSBar::kCheck + n));
            auto* combo = dynamic_cast<CSurfaceCombo*>(bar.GetDlgItem(CStringLSBar::kSurface + n));
            ASSERT_NE(combo, nullptr);
            // Surface n; surface 0 is not listed, the first surface shows.
            EXPECT_EQ(combo->GetSurface(), on ? 2 : std::max(n, 1));
            // A row without a stored set takes the pen of surface n + 1, although its default
            // surface is n: row 3 shows surface 3 with the pen of surface 4.
            EXPECT_EQ(PenOf(bar, n), on ? 9 : dbfTerrainPen(static_cast<unsigned short>(n + 1)));
            EXPECT_EQ(Text(bar, CStringLSBar::kHeight + n), on ? "-1.250" : "0.000");
            EXPECT_EQ(Text(bar, CStringLSBar::kHeightLabel + n), "Height");
        }
        EXPECT_EQ(Text(bar, CStringLSBar::kUpdateDisplay), "Update Display");
        EXPECT_EQ(Text(bar, CStringLSBar::kMoreStrings), "More Strings");
        EXPECT_EQ(Text(bar, CStringLSBar::kClose), "Close");

        // The cross-section window lies over its frame, and the readout fills it.
        CStringCrossWnd* cross = bar.CrossWindow();
        ASSERT_NE(cross, nullptr);
        ASSERT_NE(cross->m_hWnd, nullptr);
        EXPECT_EQ(cross->GetDlgCtrlID(), CStringLSBar::kCrossWindow);
        EXPECT_EQ(cross->GetParent(), static_cast<CWnd*>(&bar));
        EXPECT_TRUE(cross->IsWindowVisible());
        EXPECT_NE(cross->GetStyle() & WS_BORDER, 0u);
        CRect place, window;
        bar.GetDlgItem(CStringLSBar::kCrossFrame)->GetWindowRect(&place);
        cross->GetWindowRect(&window);
        EXPECT_EQ(window, place);
        // No view yet, as the readout has not run. The R key then fits the graph, and UpdateStatus
        // at x 140 gives the cross-section window its view and its section.
        EXPECT_FALSE(cross->ViewValid());
        uiPressKey(frame.Graph(), 'R');
        frame.UpdateStatus(0, 140, 40);
        EXPECT_TRUE(cross->ViewValid());
        EXPECT_EQ(cross->Section().count, frame.CrossSection().count);
        EXPECT_GT(cross->Section().count, 0);

        // Tips of the string bar's controls.
        const struct {
            int id;
            const char* tip;
        } barTips[] = {
            {1298, "Display the longsection of a DTM surfce along with the string longsection"},
            {1302, "Display the longsection of a DTM surfce along with the string longsection"},
            {1341, "Surface whose corresponding ground line you wish to see"},
            {1345, "Surface whose corresponding ground line you wish to see"},
            {1355, "Raise or lower the ground line"},
            {1359, "Raise or lower the ground line"},
            {1370, "Colour of displayed ground line"},
            {1374, "Colour of displayed ground line"},
            {10337, "Refresh the view"},
            {10339, "Close and be prompted whether to save changes"},
            {10343, "Cross section through this string family. Chosen string is highlighted"},
            {101, "Cross section through this string family. Chosen string is highlighted"},
            {10352, "Display additional strings of this family"},
        };
        for (const auto& t : barTips)
            EXPECT_EQ(AskedToolTip(bar, t.id), t.tip) << t.id;

        // F1 in the bar asks for the editor's page; no help file is there.
        uiClearAnswers();
        bar.SendMessage(WM_HELP);
        ASSERT_FALSE(uiModalRecords().empty());
        // rfind with position 0 matches only at the very start, so this tests a prefix and leaves
        // the rest of the message free. The records were cleared before the message, so the last
        // one comes from this request.
        EXPECT_EQ(uiModalRecords().back().text.rfind("Unable to open help file", 0), 0u);
    });
    EXPECT_EQ(frame.RunModal(), IDCANCEL);
}

TEST_F(StringLSBarsTest, ARowsCheckBoxEnablesItsControlsAndASurfaceBringsItsPen) {
    CStringLSFrame frame(m_frame.get(), OpenFamily(), "BR");
    uiQueueModalAction([&](CWnd*) {
        CStringLSBar& bar = *frame.StringBar();
        const int row = 2;
        EXPECT_FALSE(Enabled(bar, CStringLSBar::kSurface + row));
        // The first click switches the row on and the second, further down, off again, so both
        // directions are covered while rows 1 and 3 stay off.
        Click(bar, CStringLSBar::kCheck + row);
        EXPECT_EQ(bar.IsDlgButtonChecked(CStringLSBar::kCheck + row), BST_CHECKED);
        for (int first :
             {CStringLSBar::kSurface, CStringLSBar::kPen, CStringLSBar::kHeightLabel, CStringLSBar::kHeight})
            EXPECT_TRUE(Enabled(bar, first + row)) << first;
        // The rows beside it stay as they were.
        EXPECT_FALSE(Enabled(bar, CStringLSBar::kSurface + row - 1));
        EXPECT_FALSE(Enabled(bar, CStringLSBar::kSurface + row + 1));
        Click(bar, CStringLSBar::kCheck + row);
        EXPECT_FALSE(Enabled(bar, CStringLSBar::kHeight + row));
        EXPECT_FALSE(Enabled(bar, CStringLSBar::kPen + row));

        // A pen chosen before gives way to the surface's site display pen.
        auto* pen = dynamic_cast<CColourButton*>(bar.GetDlgItem(CStringLSBar::kPen + row));
        ASSERT_NE(pen, nullptr);
        // The site pen 41 and the button's 12 differ, so the result tells which of them won. The
        // site's pen is read again afterwards to show that the button's pen was not written back
        // to it.
        dbfTerrainSetPen(7, 41);
        pen->SetPen(12);
        ChooseSurface(bar, row, 7);
        EXPECT_EQ(PenOf(bar, row), 41);
        EXPECT_EQ(dbfTerrainPen(7), 41);
    });
    frame.RunModal();
}

// "Update Display" stores the rows and extracts again: the ground follows a
// raise typed into the bar; "Close" then closes and the keys keep the rows.
TEST_F(StringLSBarsTest, UpdateDisplayStoresTheRowsAndCloseKeepsThem) {
    // Surface 1 lies at 0 and the raise is 0, so the first ground line starts out at height 0.
    StoreGround(0, 1, 1, 5, 0);
    CStringLSFrame frame(m_frame.get(), OpenFamily(), "BR");
    bool closed = false;
    uiQueueModalAction([&](CWnd*) {
        ASSERT_NE(frame.GroundLine(0), nullptr);
        for (auto* v = static_cast<CVertexEle*>(frame.GroundLine(0)->First()); v != nullptr;
             v = v->Next(true))
            EXPECT_NEAR(v->m_z, 0, 1e-9);
        // A row that is off has no ground line at all: the pointer is null, not an empty list.
        EXPECT_EQ(frame.GroundLine(1), nullptr);
        CStringLSBar& bar = *frame.StringBar();
        bar.SetDlgItemText(CStringLSBar::kHeight + 0, "2.5");
        Click(bar, CStringLSBar::kCheck + 1);
        ChooseSurface(bar, 1, 2);
        bar.SetDlgItemText(CStringLSBar::kHeight + 1, "-3");
        // Nothing changes before the button is pressed.
        EXPECT_DOUBLE_EQ(frame.Settings().ground[0].raise, 0);
        Click(bar, CStringLSBar::kUpdateDisplay);
        EXPECT_DOUBLE_EQ(frame.Settings().ground[0].raise, 2.5);
        EXPECT_EQ(frame.Settings().ground[1].enabled, 1);
        EXPECT_EQ(frame.Settings().ground[1].surface, 2);
        // No pen was set for this row. Choosing surface 2 brought its site pen into the button,
        // and the update stored that.
        EXPECT_EQ(frame.Settings().ground[1].pen, dbfTerrainPen(2));
        EXPECT_DOUBLE_EQ(frame.Settings().ground[1].raise, -3);
        for (int n = 0; n < 2; ++n) {
            SCOPED_TRACE(n);
            ASSERT_NE(frame.GroundLine(n), nullptr);
            int points = 0;
            // The expected heights are the surface's own plus the raise: 0 + 2.5 = 2.5 for row 0
            // and 100 - 3 = 97 for row 1.
            for (auto* v = static_cast<CVertexEle*>(frame.GroundLine(n)->First()); v != nullptr;
                 v = v->Next(true), ++points)
                EXPECT_NEAR(v->m_z, n == 0 ? 2.5 : 97, 1e-9);
            EXPECT_GE(points, 3);
        }
        // The highest line is the second ground at 97, far above the string's 8; the maximum is
        // expected 0.5 above it.
        EXPECT_DOUBLE_EQ(frame.MaximumElevation(), 97.5);
        EXPECT_DOUBLE_EQ(frame.GroundPen(1), dbfTerrainPen(2));

        // Changed again, then closed by the bar's button without an update.
        bar.SetDlgItemText(CStringLSBar::kHeight + 0, "-4.125");
        Click(bar, CStringLSBar::kCheck + 3);
        Click(bar, CStringLSBar::kClose);
        // Taken inside the action, after the click, and checked once RunModal has returned.
        closed = frame.IsClosing();
    });
    // The action's close ended the loop: nothing was edited, so no question.
    EXPECT_EQ(frame.RunModal(), IDCANCEL);
    EXPECT_TRUE(closed);
    // The fields are the switch, the surface, the pen and the raise with three decimals. The raise
    // is the -4.125 typed after the last update, not the 2.5 stored by it.
    EXPECT_EQ(Key("StringGroundLines", 1), "1,1,5,-4.125");
    EXPECT_EQ(Key("StringGroundLines", 2), "1,2," + std::to_string(dbfTerrainPen(2)) + ",-3.000");
    // Set4 is row 3, which was only ticked: it keeps its default surface 3, the pen of surface 4
    // and no raise. Set5 below shows that a row left off is written too, with 0 in front.
    EXPECT_EQ(Key("StringGroundLines", 4), "1,3," + std::to_string(dbfTerrainPen(4)) + ",0.000");
    EXPECT_EQ(Key("StringGroundLines", 5), "0,4," + std::to_string(dbfTerrainPen(5)) + ",0.000");
    // An overlay that was not chosen is written as well, switched off and with an empty name.
    EXPECT_EQ(Key("StringLSLines", 1), "0,,1");
}

// "More Strings" on OK lays the chosen overlays over the profile and refits.
TEST_F(StringLSBarsTest, MoreStringsOkRefitsAndCancelLeavesTheView) {
    CStringLSFrame frame(m_frame.get(), OpenFamily(), "BR");
    uiQueueModalAction([&](CWnd*) {
        CStringLSBar& bar = *frame.StringBar();
        // Zoomed in from the fitted view the editor opens with.
        EXPECT_TRUE(frame.FitMode());
        // M calls ZoomAboutMouse with 2, which hands ZoomToRect a rectangle half the client's size
        // and so roughly halves the scale. ZoomToRect also clears the fit mode.
        uiPressKey(frame.Graph(), 'M');
        ASSERT_FALSE(frame.FitMode());
        const double zoomed = frame.HorizontalScale();
        // The answer has to be queued before the click, because the dialog runs inside it. The
        // ticks made before Cancel must leave no trace in the settings or the scale.
        uiQueueAnswer(IDCANCEL, "check 10358; select 10359 BR_KERB");
        Click(bar, CStringLSBar::kMoreStrings);
        EXPECT_FALSE(frame.FitMode());
        EXPECT_DOUBLE_EQ(frame.HorizontalScale(), zoomed);
        // The value 3 is bits 0 and 1, the rows shown before any overlay is chosen.
        EXPECT_EQ(frame.DisplayRows(), 3u);
        EXPECT_EQ(frame.Settings().overlay[0].name, "");
        // Taken before the overlays add rows, for comparison after the refit and the resize.
        const int paneHeight = frame.TextPaneHeight();
        CRect textBefore;
        frame.Text()->GetWindowRect(&textBefore);

        uiQueueAnswer(IDOK, "check 10358; select 10359 BR_KERB; check 1300; select 1343 BR_TOE");
        Click(bar, CStringLSBar::kMoreStrings);
        // Overlay n has bit n + 2: overlays 0 and 2 add bits 2 and 4, so 3 + 4 + 16 = 23. The
        // captions below use the same numbers, 2 and 4.
        EXPECT_EQ(frame.DisplayRows(), 3u | 1u << 2 | 1u << 4);
        EXPECT_EQ(frame.Settings().overlay[0].name, "BR_KERB");
        EXPECT_EQ(frame.Settings().overlay[2].name, "BR_TOE");
        EXPECT_TRUE(frame.FitMode());
        CRect client;
        frame.Graph()->GetClientRect(&client);
        // The scale FitToWindow works out, in metres a pixel with 110 pixels kept for the margin.
        // For the 50 m string in a client 610 pixels wide it would be 50 / 500 = 0.1.
        EXPECT_DOUBLE_EQ(frame.HorizontalScale(), frame.Length() / (client.Width() - 110));
        EXPECT_EQ(frame.Text()->Caption(2), "BR_KERB");
        EXPECT_EQ(frame.Text()->Caption(4), "BR_TOE");
        // The text pane keeps its height, also through a resize; the new rows scroll.
        CRect outer;
        frame.GetWindowRect(&outer);
        // The frame grows both ways and the messages are pumped so that the layout settles before
        // the pane is measured again.
        frame.MoveWindow(outer.left, outer.top, outer.Width() + 40, outer.Height() + 30);
        for (int i = 0; i < 5; ++i)
            PeekAndPump();
        EXPECT_EQ(frame.TextPaneHeight(), paneHeight);
        CRect textAfter;
        frame.Text()->GetWindowRect(&textAfter);
        EXPECT_EQ(textAfter.Height(), textBefore.Height());
        // The content is taller than the pane, which is what leaves the new rows something to
        // scroll.
        EXPECT_GT(frame.Text()->GetTotalSize().cy, textAfter.Height());
        bool asked = false;
        // All records are searched, since the dialog's need not be the last one.
        for (const ModalRecord& record : uiModalRecords())
            asked = asked || record.caption == "Display Additional Strings";
        EXPECT_TRUE(asked);
    });
    frame.RunModal();
    // The keys count from 1, so overlay 0 is Set1 and overlay 2 is Set3. The flags are stored as
    // the same mask of 23.
    EXPECT_EQ(Key("StringLSLines", 1), "1,BR_KERB,1");
    EXPECT_EQ(Key("StringLSLines", 3), "1,BR_TOE,3");
    EXPECT_EQ(coreGetDefaultInt("QuickLongSection", "Flags", 0), static_cast<int>(3u | 1u << 2 | 1u << 4));
}

// The prompt bar shows the tool's prompt and Escape clears it; a bar not
// initialised shows nothing.
TEST_F(StringLSBarsTest, ThePromptBarShowsAToolsPromptUntilEscape) {
    CStringLSFrame frame(m_frame.get(), OpenFamily(), "BR");
    uiQueueModalAction([&](CWnd*) {
        CStringPromptBar& prompt = *frame.PromptBar();
        EXPECT_TRUE(prompt.IsInitialised());
        EXPECT_EQ(Text(prompt, CStringPromptBar::kPrompt), "");
        EXPECT_NE(prompt.GetDlgItem(CStringPromptBar::kPrompt)->GetStyle() & ES_READONLY, 0u);
        // Across the whole bar, as wide as the frame's client.
        CRect field, client;
        prompt.GetDlgItem(CStringPromptBar::kPrompt)->GetWindowRect(&field);
        frame.GetClientRect(&client);
        // The field may be up to 20 pixels narrower than the frame's client, which leaves room for
        // the bar's own edges.
        EXPECT_GT(field.Width(), client.Width() - 20);
        frame.SendMessage(WM_COMMAND, ID_LS_CURVE_LENGTH, 0);
        EXPECT_EQ(Text(prompt, CStringPromptBar::kPrompt), "Vertical Curve: Indicate start vertex of curve");
        // Escape goes through the frame's PreTranslateMessage, which cancels the graph's tool and
        // then empties the prompt; both effects are checked.
        uiPressKey(frame.Graph(), VK_ESCAPE);
        EXPECT_EQ(Text(prompt, CStringPromptBar::kPrompt), "");
        EXPECT_EQ(frame.Graph()->Tool(), LSToolStep::None);

        CStringPromptBar idle;
        ASSERT_TRUE(
            idle.Create(&frame, &CStringPromptBar::Template(), CBRS_TOP, CStringPromptBar::kResourceId));
        // Text set before Initialise is dropped without an error, while the same call after it is
        // shown.
        idle.SetPrompt("too early");
        EXPECT_EQ(Text(idle, CStringPromptBar::kPrompt), "");
        idle.Initialise();
        idle.SetPrompt("now");
        EXPECT_EQ(Text(idle, CStringPromptBar::kPrompt), "now");
        // The bar was created with the frame as its parent, so its window is taken down while the
        // frame is still up and before the local object goes.
        idle.DestroyWindow();
    });
    frame.RunModal();
}

// The editor as the user sees it: ground lines of both surfaces, two
// overlay strings, the family's section at the cursor.
TEST_F(StringLSBarsTest, TheEditorsPicture) {
    // The raises bring the two surfaces to 4 and 100 - 90 = 10, close to the string's 5 to 8, so
    // that all the lines can be told apart in one picture.
    StoreGround(0, 1, 1, 3, 4);
    StoreGround(1, 1, 2, 5, -90);
    coreSetJobDefault("StringLSLines", "Set1", "1,BR_KERB,2");
    coreSetJobDefault("StringLSLines", "Set2", "1,BR_TOE,6");
    CStringLSFrame frame(m_frame.get(), OpenFamily(), "BR");
    uiQueueModalAction([&](CWnd*) {
        frame.MoveWindow(0, 0, 1000, 640);
        for (int i = 0; i < 5; ++i)
            PeekAndPump();
        // The fit depends on the client's width, so it is made after the frame has its final size
        // and the messages have been handled.
        uiPressKey(frame.Graph(), 'R');
        frame.SendMessage(WM_COMMAND, ID_LS_MOVE_VERTEX, 0);
        CRect client;
        frame.Graph()->GetClientRect(&client);
        // FitToWindow keeps 110 pixels out of the scale, so an offset of 110 plus a third of the
        // width puts the cursor well along the profile.
        frame.UpdateStatus(0, 110 + client.Width() / 3, client.Height() / 2);
        for (int i = 0; i < 10; ++i)
            PeekAndPump();
        EXPECT_GT(frame.CrossSection().count, 0);
        KeepPicture(frame, "string_ls_editor.png", 8000);
    });
    frame.RunModal();
}

// The bars and the views share the client without overlap, from a frame
// too small for the bars to a very large one.
TEST_F(StringLSBarsTest, ResizingLaysOutTheBarsWithoutOverlap) {
    CStringLSFrame frame(m_frame.get(), OpenFamily(), "BR");
    uiQueueModalAction([&](CWnd*) {
        // The same frame goes through all the sizes in turn, so the last step also checks that the
        // bars come back after having been squeezed to almost nothing.
        const struct { int cx, cy; } sizes[] = {{900, 600}, {260, 140}, {120, 90}, {40, 30}, {4000, 3000}};
        for (const auto& size : sizes) {
            SCOPED_TRACE(std::to_string(size.cx) + "x" + std::to_string(size.cy));
            frame.MoveWindow(0, 0, size.cx, size.cy);
            for (int i = 0; i < 5; ++i)
                PeekAndPump();
            CRect client;
            frame.GetClientRect(&client);
            struct Placed {
                const char* name;
                CWnd* wnd;
                CRect box;
            };
            // The graph's parent stands for the area of the views, so the bars are compared with
            // that area as a whole.
            std::vector<Placed> placed{{"prompt", frame.PromptBar(), {}},
                                       {"status", &frame.StatusBar(), {}},
                                       {"tools", frame.ToolBar(), {}},
                                       {"string bar", frame.StringBar(), {}},
                                       {"views", frame.Graph()->GetParent(), {}}};
            for (Placed& p : placed) {
                ASSERT_NE(p.wnd, nullptr) << p.name;
                p.wnd->GetWindowRect(&p.box);
                // GetWindowRect gives screen coordinates; all boxes are brought into the frame's
                // client coordinates before they are compared.
                frame.ScreenToClient(&p.box);
                // Nothing reaches out of the client; the status bar keeps the
                // height of its font, and goes below the client when no room is left.
                if (p.wnd == &frame.StatusBar()) {
                    // Clamping both edges turns a bar below the client into an empty box: with a
                    // client 30 high, a bar from 35 to 55 becomes 30 to 30. The part hidden below
                    // the client then counts as no overlap.
                    p.box.top = std::min(p.box.top, client.bottom);
                    p.box.bottom = std::min(p.box.bottom, client.bottom);
                } else if (!p.box.IsRectEmpty()) {
                    EXPECT_GE(p.box.left, client.left) << p.name;
                    EXPECT_GE(p.box.top, client.top) << p.name;
                    EXPECT_LE(p.box.right, client.right) << p.name;
                    EXPECT_LE(p.box.bottom, client.bottom) << p.name;
                }
            }
            // Each pair is looked at once; five windows make ten pairs.
            for (std::size_t i = 0; i < placed.size(); ++i)
                for (std::size_t j = i + 1; j < placed.size(); ++j) {
                    const CRect& a = placed[i].box;
                    const CRect& b = placed[j].box;
                    // Boxes overlap only if they share area on both axes. The comparisons are
                    // strict, so windows that merely touch pass, as the views and the tool bar do,
                    // and an empty box overlaps nothing.
                    const bool overlap = !a.IsRectEmpty() && !b.IsRectEmpty() &&
                                         std::max(a.left, b.left) < std::min(a.right, b.right) &&
                                         std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
                    EXPECT_FALSE(overlap) << placed[i].name << " and " << placed[j].name;
                }
            // Holds for the 900 and the 4000 pixel frames. At the smaller sizes only the limits
            // and the overlap are checked, not who gets the room.
            if (size.cx >= 900) {
                // Room for all: the prompt across the top, the bars at the sides.
                EXPECT_EQ(placed[0].box.Width(), client.Width());
                EXPECT_EQ(placed[2].box.left, 0);
                EXPECT_EQ(placed[3].box.right, client.right);
                EXPECT_EQ(placed[4].box.left, placed[2].box.right);
                EXPECT_EQ(placed[4].box.right, placed[3].box.left);
                // The string bar keeps its default width, so extra width in the frame goes to the
                // views.
                EXPECT_EQ(placed[3].box.Width(), frame.StringBar()->m_sizeDefault.cx);
            }
        }
    });
    frame.RunModal();
}

// The height field keeps to -99 .. 99 and shows three decimals; what is
// not a number is 0.
TEST_F(StringLSBarsTest, TheHeightFieldKeepsItsRangeAndFormat) {
    StoreGround(0, 1, 1, 5, 0);
    CStringLSFrame frame(m_frame.get(), OpenFamily(), "BR");
    uiQueueModalAction([&](CWnd*) {
        CStringLSBar& bar = *frame.StringBar();
        // Only a value outside -99 to 99 is corrected with a message; empty text and letters
        // become 0 silently. The stored value is not rounded: 98.9996 stays as typed and only
        // shows as 99.000.
        const struct {
            const char* typed;
            double stored;
            const char* shown;
            bool corrected;
        } cases[] = {
            {"150", 99, "99.000", true},
            {"-123.4", -99, "-99.000", true},
            {"", 0, "0.000", false},
            {"abc", 0, "0.000", false},
            {"98.9996", 98.9996, "99.000", false},
            {"-0.0004", -0.0004, "-0.000", false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            // Clears the messages of the case before, which would otherwise count as told in this
            // one.
            uiClearAnswers();
            bar.SetDlgItemText(CStringLSBar::kHeight + 0, c.typed);
            Click(bar, CStringLSBar::kUpdateDisplay);
            EXPECT_DOUBLE_EQ(frame.Settings().ground[0].raise, c.stored);
            EXPECT_EQ(Text(bar, CStringLSBar::kHeight + 0), c.shown);
            bool told = false;
            for (const ModalRecord& record : uiModalRecords())
                told = told || record.text.rfind("Value out of range", 0) == 0;
            EXPECT_EQ(told, c.corrected);
            ASSERT_NE(frame.GroundLine(0), nullptr);
            // The update extracts the ground again. Surface 1 lies at 0, so the height of each
            // point equals the raise just stored, the corrected one for 150 and -123.4.
            for (auto* v = static_cast<CVertexEle*>(frame.GroundLine(0)->First()); v != nullptr;
                 v = v->Next(true))
                EXPECT_NEAR(v->m_z, c.stored, 1e-9);
        }
    });
    frame.RunModal();
}

// A row switched off loses its ground line at "Update Display"; a surface
// the site has not, or surface 0, shows and stores the first surface.
TEST_F(StringLSBarsTest, UpdateDisplayDropsADisabledRowsGroundLine) {
    // Row 0 has a surface that exists, row 1 surface 0 and row 2 surface 200. The last two should
    // both fall back to surface 1.
    StoreGround(0, 1, 2, 5, 1);
    StoreGround(1, 1, 0, 6, 0);
    StoreGround(2, 1, 200, 7, 0);
    CStringLSFrame frame(m_frame.get(), OpenFamily(), "BR");
    uiQueueModalAction([&](CWnd*) {
        CStringLSBar& bar = *frame.StringBar();
        ASSERT_NE(frame.GroundLine(0), nullptr);
        auto* combo1 = dynamic_cast<CSurfaceCombo*>(bar.GetDlgItem(CStringLSBar::kSurface + 1));
        auto* combo2 = dynamic_cast<CSurfaceCombo*>(bar.GetDlgItem(CStringLSBar::kSurface + 2));
        ASSERT_NE(combo1, nullptr);
        ASSERT_NE(combo2, nullptr);
        EXPECT_EQ(combo1->GetSurface(), 1);
        EXPECT_EQ(combo2->GetSurface(), 1);
        // The pens stay those stored until a surface is chosen.
        EXPECT_EQ(PenOf(bar, 1), 6);
        EXPECT_EQ(PenOf(bar, 2), 7);
        Click(bar, CStringLSBar::kCheck + 0);
        // Clearing the tick alone leaves the line in place; it goes when the update is pressed.
        EXPECT_NE(frame.GroundLine(0), nullptr);
        Click(bar, CStringLSBar::kUpdateDisplay);
        EXPECT_EQ(frame.Settings().ground[0].enabled, 0);
        EXPECT_EQ(frame.GroundLine(0), nullptr);
        ASSERT_NE(frame.GroundLine(1), nullptr);
        for (auto* v = static_cast<CVertexEle*>(frame.GroundLine(1)->First()); v != nullptr;
             v = v->Next(true))
            EXPECT_NEAR(v->m_z, 0, 1e-9);
        // Only the surface's section is drawn: the highest is that of surface 1 now.
        EXPECT_LT(frame.MaximumElevation(), 50);
        // The update writes back what the lists show, so the stored 0 and 200 are replaced by 1.
        EXPECT_EQ(frame.Settings().ground[1].surface, 1);
        EXPECT_EQ(frame.Settings().ground[2].surface, 1);
    });
    frame.RunModal();
}

// A row switched off by "Update Display" leaves the family's section at
// once: the cross-section window no longer draws that surface's ground.
TEST_F(StringLSBarsTest, ARowSwitchedOffLeavesTheCrossSection) {
    StoreGround(0, 1, 1, 5, 0);
    StoreGround(1, 1, 2, 6, 0);
    CStringLSFrame frame(m_frame.get(), OpenFamily(), "BR");
    uiQueueModalAction([&](CWnd*) {
        CStringLSBar& bar = *frame.StringBar();
        uiPressKey(frame.Graph(), 'R');
        CRect client;
        frame.Graph()->GetClientRect(&client);
        const int x = 110 + client.Width() / 3;
        frame.UpdateStatus(0, x, client.Height() / 2);
        for (int n = 0; n < 2; ++n) {
            // A profile needs at least two points to be drawn, so a count above 1 means that both
            // grounds are in the section to begin with.
            ASSERT_GT(frame.GroundSection(n)->Count(), 1) << n;
            double highest = -1e9;
            for (LSECTION* p = frame.GroundSection(n)->First(); p != nullptr;
                 p = static_cast<LSECTION*>(p->Next()))
                highest = std::max(highest, p->elevation);
            // The highest point tells the surfaces apart: 0 for surface 1 and 100 for surface 2,
            // neither of them raised.
            EXPECT_NEAR(highest, n == 0 ? 0 : 100, 1e-9) << n;
        }
        Click(bar, CStringLSBar::kCheck + 1);
        Click(bar, CStringLSBar::kUpdateDisplay);
        // At once, while the mouse is still on the bar's button.
        EXPECT_EQ(frame.GroundSection(1)->Count(), 0);
        EXPECT_GT(frame.GroundSection(0)->Count(), 1);
        // A new cursor position extracts the sections again, and the row switched off must not
        // come back with it.
        frame.UpdateStatus(0, x + 5, client.Height() / 2);
        EXPECT_GT(frame.GroundSection(0)->Count(), 1);
        EXPECT_EQ(frame.GroundSection(1)->Count(), 0);
        EXPECT_EQ(frame.GroundLine(1), nullptr);
    });
    frame.RunModal();
}

// "Close" after an edit asks whether to save; the answer ends the run.
TEST_F(StringLSBarsTest, CloseAfterAnEditAsksToSave) {
    // Each answer gets a frame and a file of its own, as the answer ends the run of the frame
    // before.
    for (int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer);
        uiClearAnswers();
        CStringLSFrame frame(m_frame.get(), OpenFamily(), "BR");
        uiQueueModalAction([&](CWnd*) {
            // Marks the editor as changed without an actual edit; without the mark, closing would
            // ask nothing and RunModal would return IDCANCEL.
            frame.SetModified();
            // Queued before the click, because the question is asked while the click is being
            // handled.
            uiQueueAnswer(answer);
            Click(*frame.StringBar(), CStringLSBar::kClose);
        });
        EXPECT_EQ(frame.RunModal(), answer);
        EXPECT_EQ(frame.SaveRequested(), answer == IDYES);
        bool asked = false;
        for (const ModalRecord& record : uiModalRecords())
            asked = asked || record.text == "Save changes?";
        EXPECT_TRUE(asked);
        // The window goes before the file it works on. Clearing m_file then keeps TearDown from
        // closing the file a second time and leaves it free for the next OpenFamily.
        frame.DestroyWindow();
        std::fclose(m_file);
        m_file = nullptr;
    }
}

// F1 in the string bar's controls or in the graph asks for the editor's page.
TEST_F(StringLSBarsTest, F1InTheBarOrTheGraphAsksForTheEditorsHelp) {
    CStringLSFrame frame(m_frame.get(), OpenFamily(), "BR");
    uiQueueModalAction([&](CWnd*) {
        CStringLSBar& bar = *frame.StringBar();
        // A button, an edit field and the graph: the key is pressed in the control itself and has
        // to reach the help from there.
        for (CWnd* wnd : {bar.GetDlgItem(CStringLSBar::kMoreStrings),
                          bar.GetDlgItem(CStringLSBar::kHeight + 2), static_cast<CWnd*>(frame.Graph())}) {
            uiClearAnswers();
            uiPressKey(wnd, VK_F1);
            ASSERT_FALSE(uiModalRecords().empty());
            EXPECT_EQ(uiModalRecords().back().text.rfind("Unable to open help file", 0), 0u);
        }
    });
    frame.RunModal();
}

// A second "Update Display" that arrives while the ground is extracted (the
// extraction lets messages through) waits for none: it is not run inside
// the first, whose ground lines stay whole.
TEST_F(StringLSBarsTest, UpdateDisplayIsNotRunAgainInsideAnExtraction) {
    StoreGround(0, 1, 1, 5, 0);
    StoreGround(1, 1, 2, 6, 0);
    CStringLSFrame frame(m_frame.get(), OpenFamily(), "BR");
    uiQueueModalAction([&](CWnd*) {
        CStringLSBar& bar = *frame.StringBar();
        bar.SetDlgItemText(CStringLSBar::kHeight + 1, "-2");
        // The first update runs with nothing else in the queue, and its point counts are the
        // measure for the run that is disturbed.
        Click(bar, CStringLSBar::kUpdateDisplay);
        int alone[2] = {0, 0};
        // A missing line counts as -1, which no later count of points can equal.
        for (int n = 0; n < 2; ++n)
            alone[n] = frame.GroundLine(n) != nullptr ? frame.GroundLine(n)->Count() : -1;
        // Posted, not sent: the three requests wait in the queue until the extraction or the
        // pumping below lets them through.
        for (int i = 0; i < 3; ++i)
            bar.PostMessage(WM_COMMAND,
                            static_cast<WPARAM>(MAKELPARAM(CStringLSBar::kUpdateDisplay, BN_CLICKED)),
                            reinterpret_cast<LPARAM>(bar.GetDlgItem(CStringLSBar::kUpdateDisplay)->m_hWnd));
        Click(bar, CStringLSBar::kUpdateDisplay);
        for (int i = 0; i < 5; ++i)
            PeekAndPump();
        EXPECT_FALSE(frame.IsExtracting());
        for (int n = 0; n < 2; ++n) {
            SCOPED_TRACE(n);
            ASSERT_NE(frame.GroundLine(n), nullptr);
            int points = 0;
            double last = -1;
            for (auto* v = static_cast<CVertexEle*>(frame.GroundLine(n)->First()); v != nullptr;
                 v = v->Next(true), ++points) {
                EXPECT_NEAR(v->m_z, n == 0 ? 0 : 98, 1e-9);
                // Starting from -1, the chainages must not go back. Points added by a second run
                // inside the first would show here or in the count.
                EXPECT_GE(v->m_chainage, last);
                last = v->m_chainage;
            }
            EXPECT_GE(points, 3);
            EXPECT_EQ(points, alone[n]);
            // The last point lies at the string's full length, so the line was not cut short.
            EXPECT_NEAR(last, frame.Length(), 1e-6);
        }
    });
    frame.RunModal();
}

// Clicks Update Display when a posted message reaches it while the editor
// extracts its ground, as a user clicking again during a long extraction.
class LSBarsClickDuringExtraction : public CWnd {
public:
    // A popup of one pixel, without parent and not visible, made only so that it can receive a
    // posted message.
    explicit LSBarsClickDuringExtraction(CStringLSFrame& frame) : m_frame(frame) {
        Create(nullptr, "clicker", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
    }
    ~LSBarsClickDuringExtraction() override { DestroyWindow(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // A message that comes when no extraction is running goes to the base class and leaves
        // clicked false, which the test then reports.
        if (message == WM_USER + 1 && m_frame.IsExtracting()) {
            clicked = true;
            CWnd* button = m_frame.StringBar()->GetDlgItem(CStringLSBar::kUpdateDisplay);
            CRect box;
            button->GetClientRect(&box);
            uiClick(button, box.CenterPoint());
            // Read right after the nested click. Had that click run a whole extraction of its own,
            // its end would have cleared the flag and this would be false.
            stillExtracting = m_frame.IsExtracting();
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    bool clicked = false;
    bool stillExtracting = false;

private:
    CStringLSFrame& m_frame;
};

// Update Display clicked again while the ground is being extracted is not
// run inside that extraction, which would have its ground lines and its
// status text freed under it and end marked as done.
TEST_F(StringLSBarsTest, UpdateDisplayClickedDuringAnExtractionIsNotRunInsideIt) {
    StoreGround(0, 1, 1, 5, 0);
    StoreGround(1, 1, 2, 6, 0);
    CStringLSFrame frame(m_frame.get(), OpenFamily(), "BR");
    uiQueueModalAction([&](CWnd*) {
        LSBarsClickDuringExtraction again(frame);
        // Posted before the click, so the message is already waiting when the extraction first
        // lets messages through.
        again.PostMessage(WM_USER + 1, 0, 0);
        Click(*frame.StringBar(), CStringLSBar::kUpdateDisplay);
        // Makes sure that the second click really fell inside the extraction; otherwise the checks
        // below would pass without having tested anything.
        ASSERT_TRUE(again.clicked) << "the second click came after the extraction";
        EXPECT_TRUE(again.stillExtracting);
        EXPECT_FALSE(frame.IsExtracting());
        for (int n = 0; n < 2; ++n) {
            SCOPED_TRACE(n);
            ASSERT_NE(frame.GroundLine(n), nullptr);
            // Both lines must still be whole after the nested click, with at least as many points
            // as the string has vertices.
            EXPECT_GE(frame.GroundLine(n)->Count(), 3);
        }
    });
    frame.RunModal();
}

}  // namespace
