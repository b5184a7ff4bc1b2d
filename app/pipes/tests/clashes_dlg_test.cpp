/*
 * Runs the modeless clash dialog over small sewer, storm, water and pipe database data whose gaps
 * can be worked out by hand. Tables and settings are put in place before Open(), and buttons are
 * pressed by sending WM_COMMAND, so a check has ended when the call returns. Results are read from
 * the grid, the message boxes, the PipeClashes job defaults and the drawing. One test posts a
 * message to a helper window to act on the dialog in the middle of a check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/window/colour_button.h"
#include "check_grid_fixture.h"
#include "clashes_dlg_fixture.h"
#include "core/defaults.h"
#include "database/network/link_records.h"
#include "database/points/database_app.h"

using Cells = std::vector<std::string>;

// At 25 m the sewer's invert is 10.25 and its outside top 10.41. The storm's invert 40 m along is
// 10.725, less a 0.015 wall gives 10.71, so the gap is 0.300.
TEST_F(ClashesDlgTest, SewerUnderStormClashesWithinTheClearanceOnly) {
    OpenSewer(kClashSewer);
    OpenStorm(kClashStorm);
    Open();
    Check("Sewer", "Storm", "0.5");
    EXPECT_EQ(Rows(), (std::vector<Cells>{{"1", "S1 to S2", "T1 to T2", "0.300", "-2000.000", "1025.000"}}));
    EXPECT_EQ(Heading(1), "Sewer Element");
    EXPECT_EQ(Heading(2), "Storm Element");
    EXPECT_EQ(m_dialog->Grid().FirstService(), "Sewer");
    EXPECT_EQ(m_dialog->Grid().SecondService(), "Storm");
    EXPECT_FALSE(m_dialog->Grid().IsBusy());
    EXPECT_TRUE(m_dialog->GetDlgItem(CClashesDlg::kCheck)->IsWindowEnabled());

    // A clearance of 0.2 is under the gap, so no row is left, yet the headings already follow the
    // new choice of services.
    Check("Storm", "Sewer", "0.2");
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Heading(1), "Storm Element");
    // Swapping the services swaps the element columns but leaves the gap and the crossing point
    // alone.
    Check("Storm", "Sewer", "0.3005");
    EXPECT_EQ(Rows(), (std::vector<Cells>{{"1", "T1 to T2", "S1 to S2", "0.300", "-2000.000", "1025.000"}}));
    EXPECT_TRUE(uiModalRecords().empty());
}

// Round pipes of a pipe database stand as high as they are wide.
TEST_F(ClashesDlgTest, PipeDatabasesNameTheirPipesAndRoundOnesHaveTheirHeight) {
    // The second outside size is 0, so the height is taken from the width of 300. G2 crosses the
    // sewer too, but at 12.0 it is more than 2 m above it and must not be listed.
    const std::string gas = Table("gas", {ClashPipe("G1", 1010, -2100, 1010, -1900, 10.57, 10.57, 300, 0),
                                          ClashPipe("G2", 1080, -2100, 1080, -1900, 12.0, 12.0, 300, 0)});
    // F1 crosses both gas pipes. It is 1.2 m below G2, so only G1 can clash with it.
    const std::string fibre =
        Table("fibre", {ClashPipe("F1", 900, -2000.5, 1200, -2000.5, 10.7, 10.7, 100, 0)});
    ListPipeDatabases({{"Gas Mains", gas}, {"Fibre", fibre}});
    OpenSewer(kClashSewer);
    Open();
    // The sewer's outside top at 10 m is 10.56; G1, a 300 pipe, runs from 10.57 to 10.87.
    Check("Sewer", "Gas Mains", "0.05");
    EXPECT_EQ(Rows(), (std::vector<Cells>{{"1", "S1 to S2", "Pipe G1", "0.010", "-2000.000", "1010.000"}}));
    EXPECT_EQ(Heading(2), "Gas Mains Element");
    // F1, from 10.7 to 10.8, lies within G1's height.
    Check("Gas Mains", "Fibre", "0");
    // The overlap is the smaller way out: 10.7 less G1's top of 10.87 gives -0.170, while the
    // other way would give -0.230. With no height for G1 the gap would be +0.130 and no clash.
    EXPECT_EQ(Rows(), (std::vector<Cells>{{"1", "Pipe G1", "Pipe F1", "-0.170", "-2000.500", "1010.000"}}));
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(ClashesDlgTest, ChecksThatCannotRunLeaveTheGridEmptyAndSayWhyWhenThereIsAReason) {
    const std::string gas = Table("gas", {ClashPipe("G1", 1010, -2100, 1010, -1900, 10.5, 10.5, 300, 0)});
    const std::string gone = (m_jobs / "gone.dbf").string();
    const std::string damaged = (m_jobs / "damaged.dbf").string();
    // This file exists but holds plain text, so opening it fails for another reason than the
    // missing one.
    WriteText(damaged, "not a table");
    // Two names share one path. The check between them is refused with a message although the
    // names differ, whereas Sewer against Sewer ends without one.
    ListPipeDatabases({{"Gas Mains", gas}, {"Gas Again", gas}, {"Gone", gone}, {"Damaged", damaged}});
    OpenSewer(kClashSewer);
    OpenStorm(kClashStorm);
    Open();
    const struct {
        const char *first, *second;
        std::vector<std::string> said;
    } cases[] = {
        {"Sewer", "Sewer", {}},
        {"Road", "Storm", {}},
        {"Storm", "Road", {}},
        {"Gas Mains", "Gas Again", {"Cannot check pipe database clashes onto itself"}},
        {"Sewer",
         "Gone",
         {"Unable to open the pipe database \"Gone\"\n" + gone + "\nThe file does not exist."}},
    };
    for (const auto& c : cases) {
        // Cleared on each pass, so the boxes compared below belong to this case alone.
        uiClearAnswers();
        Check(c.first, c.second, "0.5");
        EXPECT_TRUE(Rows().empty()) << c.first << " " << c.second;
        EXPECT_EQ(ShownMessageBoxes(), c.said) << c.first << " " << c.second;
        // A refused check must not leave the grid busy, since a busy grid ignores its show
        // commands.
        EXPECT_FALSE(m_dialog->Grid().IsBusy());
    }
    uiClearAnswers();
    Check("Damaged", "Sewer", "0.5");
    EXPECT_TRUE(Rows().empty());
    // back() needs at least one box, so the test stops here if none was shown.
    ASSERT_FALSE(ShownMessageBoxes().empty());
    // Only the start of the text is compared, as the reason after the path is left open. rfind
    // with position 0 returns 0 just when the text begins with the prefix.
    EXPECT_EQ(ShownMessageBoxes().back().rfind(
                  "Unable to open the pipe database \"Damaged\"\n" + damaged + "\n", 0),
              0u)
        << ShownMessageBoxes().back();
}

TEST_F(ClashesDlgTest, SettingsAreReadAtTheStartAndKeptByCloseOnly) {
    const std::string gas = Table("gas", {});
    ListPipeDatabases({{"Gas Mains", gas}});
    // This name is not among the listed databases, so the first list opens with nothing chosen
    // instead of falling back to another service.
    coreSetJobDefault("PipeClashes", "Combo1", "Removed Mains");
    coreSetJobDefault("PipeClashes", "Combo2", "Gas Mains");
    coreSetJobDefault("PipeClashes", "Clearance", "0.250");
    coreSetJobDefault("PipeClashes", "SymPen", "12");
    Open();
    EXPECT_EQ(List(CClashesDlg::kFirstService).GetCurSel(), -1);
    EXPECT_EQ(Chosen(CClashesDlg::kSecondService), "Gas Mains");
    EXPECT_EQ(List(CClashesDlg::kSecondService).GetCount(), 5);
    std::string text;
    m_dialog->GetDlgItemText(CClashesDlg::kClearance, text);
    EXPECT_EQ(text, "0.250");
    m_dialog->GetDlgItemText(CClashesDlg::kLayer, text);
    EXPECT_EQ(text, "CLASHES");
    EXPECT_FALSE(m_dialog->GetDlgItem(CClashesDlg::kLayer)->IsWindowEnabled());
    // With no first service the heading has nothing before " Element".
    EXPECT_EQ(Heading(1), " Element");
    PressCheck();
    EXPECT_TRUE(Rows().empty());

    // Cancel writes nothing back, so the stored name survives even though the list could not show
    // it.
    m_dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    char kept[64] = "";
    coreGetJobDefault("PipeClashes", "Combo1", "", kept, sizeof kept);
    EXPECT_STREQ(kept, "Removed Mains");

    // With the section gone the dialog starts from its defaults, both lists on Sewer.
    coreDeleteJobSection("PipeClashes");
    Open();
    EXPECT_EQ(Chosen(CClashesDlg::kFirstService), "Sewer");
    EXPECT_EQ(Chosen(CClashesDlg::kSecondService), "Sewer");
    // Entry 4 is the fifth and last one, the listed database after the four fixed services.
    List(CClashesDlg::kSecondService).SetCurSel(4);
    // A clearance of 12 is above the limit and is kept as 10, written with three decimals.
    m_dialog->SetDlgItemText(CClashesDlg::kClearance, "12");
    m_dialog->SetDlgItemText(CClashesDlg::kLayer, "MARKS");
    Press(IDOK);
    EXPECT_FALSE(m_dialog->IsWindowVisible());
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{{"Combo1", "Sewer"},
                                                                                     {"Combo2", "Gas Mains"},
                                                                                     {"Clearance", "10.000"},
                                                                                     {"Layer", "MARKS"},
                                                                                     {"SymPen", "1"}}) {
        coreGetJobDefault("PipeClashes", key, "", kept, sizeof kept);
        EXPECT_STREQ(kept, value) << key;
    }
    // The box unticked: no layer.
    EXPECT_EQ(Cad().gsGetLayerIndexFromName("MARKS"), -1);
}

TEST_F(ClashesDlgTest, CloseWithTheBoxTickedMarksEveryClashOnTheLayer) {
    OpenSewer(kClashSewer);
    OpenStorm(kClashStorm);
    Open();
    Check("Sewer", "Storm", "0.5");
    // Press() only tells the dialog of a click and does not tick the box. CheckDlgButton ticks it
    // but sends no click, so a second Press() is needed for the dialog to see the new state and
    // enable the layer field.
    Press(CClashesDlg::kMarkerBox);
    m_dialog->CheckDlgButton(CClashesDlg::kMarkerBox, BST_CHECKED);
    Press(CClashesDlg::kMarkerBox);
    EXPECT_TRUE(m_dialog->GetDlgItem(CClashesDlg::kLayer)->IsWindowEnabled());
    Press(IDOK);
    const int layer = Cad().gsGetLayerIndexFromName("CLASHES");
    // A missing layer gives -1, which CirclesOf() would take as all layers, so the test must stop
    // here in that case.
    ASSERT_GT(layer, 0);
    const std::vector<DrawnCircle> circles = CirclesOf(Cad(), static_cast<short>(layer));
    ASSERT_EQ(circles.size(), 4u);
    // The horizontal value comes from Y_COORD and the vertical one from X_COORD.
    EXPECT_NEAR(circles[0].h, 1025, 1e-9);
    EXPECT_NEAR(circles[0].v, -2000, 1e-9);
    EXPECT_EQ(circles[0].pen, 1);
}

TEST_F(ClashesDlgTest, ShowClashTakesThePenOfThePenButton) {
    OpenSewer(kClashSewer);
    OpenStorm(kClashStorm);
    Open();
    Check("Sewer", "Storm", "0.5");
    // The pen changes after the check has filled the grid, so 9 can only arrive if it is fetched
    // when the marker is shown.
    static_cast<CColourButton*>(m_dialog->GetDlgItem(CClashesDlg::kPen))->SetPen(9);
    CClashFormatGrid& grid = m_dialog->Grid();
    RECT cell{};
    ASSERT_TRUE(grid.GetCellRect(1, 2, &cell));
    // Queued before the click, because the menu takes its answer while OnRButtonDown is still
    // running.
    uiQueueAnswer(IDOK, std::to_string(CCheckGrid::kShowCommand));
    grid.OnRButtonDown(0, CPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    PeekAndPump();
    EXPECT_EQ(grid.MarkerPen(), 9);
    double h = 0, v = 0;
    Cad().gsGetCurrCoord(&h, &v);
    EXPECT_NEAR(h, 1025, 1e-9);
    EXPECT_NEAR(v, -2000, 1e-9);
}

// What the user does while a check runs reaches the dialog between its steps.
class ClashesWhileRunning : public CWnd {
public:
    static constexpr UINT kProbe = WM_USER + 7;
    CClashesDlg* dialog = nullptr;
    UINT pressed = 0;  // the button pressed from inside the check
    // Both start opposite to what the test expects, so a probe that never arrives fails the first
    // pass.
    bool sawRunning = false, sawCheckEnabled = true;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kProbe) {
            sawRunning = dialog->CheckRunning();
            sawCheckEnabled = dialog->GetDlgItem(CClashesDlg::kCheck)->IsWindowEnabled() != FALSE;
            // The press runs nested inside the check, which is still on the call stack below it.
            // The dialog therefore has to survive a close request until the check has unwound.
            if (pressed != 0)
                dialog->SendMessage(WM_COMMAND, MAKEWPARAM(pressed, BN_CLICKED), 0);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(ClashesDlgTest, CheckIsRefusedAndCloseWaitsWhileTheCheckRuns) {
    OpenSewer(kClashSewer);
    OpenStorm(kClashStorm);
    Open();
    ClashesWhileRunning user;
    ASSERT_TRUE(user.Create(nullptr, "user", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
    user.dialog = m_dialog.get();

    // A second Check is ignored and the first one ends with its row. Cancel and Close both abandon
    // the check, leaving an empty grid and a hidden dialog, but only Close stores the choice of
    // services.
    const struct {
        UINT pressed;
        std::size_t rows;
        bool shown;
        const char* kept;
    } cases[] = {{CClashesDlg::kCheck, 1, true, ""}, {IDCANCEL, 0, false, ""}, {IDOK, 0, false, "Storm"}};
    for (const auto& c : cases) {
        // The stored settings are cleared and the dialog is shown again, since an earlier pass may
        // have saved the one and hidden the other.
        coreDeleteJobSection("PipeClashes");
        m_dialog->ShowWindow(SW_SHOW);
        user.pressed = c.pressed;
        // Posted, not sent: the message waits in the queue until the check lets messages through.
        // Sent, it would be handled before the check began.
        user.PostMessage(ClashesWhileRunning::kProbe, 0, 0);
        Check("Sewer", "Storm", "0.5");
        EXPECT_TRUE(user.sawRunning) << c.pressed;
        EXPECT_FALSE(user.sawCheckEnabled) << c.pressed;
        EXPECT_FALSE(m_dialog->CheckRunning());
        EXPECT_TRUE(m_dialog->GetDlgItem(CClashesDlg::kCheck)->IsWindowEnabled());
        EXPECT_EQ(Rows().size(), c.rows) << c.pressed;
        EXPECT_EQ(m_dialog->IsWindowVisible() != FALSE, c.shown) << c.pressed;
        char kept[64] = "";
        coreGetJobDefault("PipeClashes", "Combo2", "", kept, sizeof kept);
        EXPECT_STREQ(kept, c.kept) << c.pressed;
    }
    user.DestroyWindow();
}

namespace {

// The water library's pipes as its hook gives them: one main across the
// fibre duct, 0.1 m below it.
bool ClashWaterPipes(void*, LinkRecord& record, bool first, char*, char*) {
    // The caller asks with first set for the opening record and then again for more; false ends
    // the list after one pipe.
    if (!first)
        return false;
    // Starts from a blank record, so nothing the caller left in it is taken for part of this pipe.
    record = LinkRecord();
    std::snprintf(record.node, sizeof record.node, "%s", "J1");
    std::snprintf(record.nextNode, sizeof record.nextNode, "%s", "J2");
    record.startY = 1010, record.startX = -2100, record.endY = 1010, record.endX = -1900;
    record.inletLevel = record.outletLevel = 10.45;
    // The wall is half of 150 less 140, so 5 mm, which puts the outside bottom at 10.445 for an
    // invert of 10.45.
    record.size2 = 140, record.outerSize = 150;
    return true;
}

}  // namespace

TEST_F(ClashesDlgTest, WaterPipesComeThroughTheWaterLibrarysHook) {
    const std::string fibre =
        Table("fibre", {ClashPipe("F1", 900, -2000.5, 1200, -2000.5, 10.7, 10.7, 100, 0)});
    ListPipeDatabases({{"Fibre", fibre}});
    Open();
    // Without a hook the water service has no pipes, so the same check yields no rows.
    Check("Water", "Fibre", "0.2");
    EXPECT_TRUE(Rows().empty());
    dbfFlowmereSetDataHook(&ClashWaterPipes);
    Check("Water", "Fibre", "0.2");
    // The hook is held by the library and would outlive the dialog, so it is removed before the
    // results are compared.
    dbfFlowmereSetDataHook(nullptr);
    // The main's outside runs from 10.445 to 10.595 under the duct at 10.7.
    EXPECT_EQ(Rows(), (std::vector<Cells>{{"1", "J1 to J2", "Pipe F1", "0.105", "-2000.500", "1010.000"}}));
}
