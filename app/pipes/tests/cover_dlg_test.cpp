// The minimum link cover dialog as the user runs it: offscreen, answers
// queued, on hand-made tables and terrains; its printed table read back from
// the PDF (the first page also a PNG, into $TV_SCREENSHOT_DIR when set).

#include "pipes/cover_dlg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "check_grid_fixture.h"
#include "core/defaults.h"
#include "cover_check_fixture.h"
#include "database/points/surfaces.h"
#include "pdf_page.h"
#include "pipes/check_grid.h"
#include "platform/ui/win_app.h"

namespace {

namespace fs = std::filesystem;

// The valley of the cover walk's tests: 0.9 m of cover at y = 50 over a
// 300 mm pipe falling 1 % from invert 98 at y = 0.
double DialogValley(double y, double /*x*/) {
    // The first terms with the 0.33 are the pipe's top: the invert less its 1 % fall, plus 330 mm.
    // The rest is the cover, so at y = 50 the ground is 98.73 over a top at 97.83, and at y = 0
    // the cover is 1.9. The fold lies on a row of grid points (every 10 m from -10), so the
    // triangles reproduce it exactly.
    return 98 - 0.01 * y + 0.33 + 0.9 + 0.02 * std::fabs(y - 50);
}

// Two problem links of 1.2 m to 0.8 m.
const std::vector<CoverNodeRow> kTwoProblems = {
    {"A", "B", 0, 0, 98, 1, 1.2},
    {"B", "", 100, 0, 97, 1, 0.8},
    {"C", "B", 0, 20, 98, 1, 1.2},
};

// The grid's rows as the dialog left them, read as it closes.
struct ShownRow {
    // cells[0] is grid column 1, the link; cells[3] is the lowest cover and cells[4] its distance,
    // followed by x and y of each end.
    std::vector<std::string> cells;  // columns 1 to 9
};

// Runs the real dialog and copies what it shows while its controls still exist, because the window
// is gone once DoModal returns. The tests then read the copies.
class CoverDlgProbe : public CCoverDlg {
public:
    using CCoverDlg::CCoverDlg;
    // Posted before the first check: they arrive while its walk lets messages run.
    std::vector<UINT> postedAtStart;
    std::vector<ShownRow> rows;
    std::string doneCaption;
    bool printEnabled = false;

    BOOL OnInitDialog() override {
        const BOOL result = CCoverDlg::OnInitDialog();
        // Posted rather than sent, so the commands wait in the queue until something pumps
        // messages; sent, they would run here, before a check had begun.
        for (UINT id : postedAtStart)
            PostMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        return result;
    }
    // The copy is taken before the base call, which may end the dialog. When Close arrives during
    // a walk, it holds what the grid shows at that moment.
    void OnOK() override {
        Capture();
        CCoverDlg::OnOK();
    }
    void OnCancel() override {
        Capture();
        CCoverDlg::OnCancel();
    }

private:
    void Capture() {
        // Closing can be asked for more than once, so an earlier copy is dropped instead of being
        // added to.
        rows.clear();
        // Grid rows and columns count from 1; an empty grid has GetMaxRow() 0 and leaves rows
        // empty.
        for (int row = 1; row <= Grid().GetMaxRow(); ++row) {
            ShownRow shown;
            for (int col = 1; col <= 9; ++col)
                shown.cells.push_back(Grid().GetTextRC(row, col));
            rows.push_back(shown);
        }
        // The caption tells how far the dialog got: Done once a check has ended, Cancel when none
        // could run or one is still walking.
        GetDlgItemText(IDOK, doneCaption);
        printEnabled = GetDlgItem(kPrint)->IsWindowEnabled() != FALSE;
    }
};

class CoverDialog : public CoverCheckTest {
protected:
    static std::string JobDefault(const char* key) {
        char value[256] = "";
        // The default "(none)" tells a key that was never saved from one that was.
        coreGetJobDefault("MinimumCover", key, "(none)", value, sizeof value);
        return value;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        // Other modal windows, such as Help, are recorded too, so just the message boxes are kept,
        // in the order they came.
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox")
                texts.push_back(r.text);
        return texts;
    }
};

const std::map<int, std::string> kTips{
    {CCoverDlg::kPrint, "Click on the Print button to output the table to a printer"},
    {CCoverDlg::kLayer, "Enter the cad layer name"},
    {CCoverDlg::kMarkerBox, "Select to draw the cover problem positions to a cad layer"},
    {CCoverDlg::kTolerance,
     "Enter a tolerance value that must be subtracted from the minimum cover values for checking the cover "
     "over "
     "the link length"},
    {CCoverDlg::kCheck, "Click on the Check button to start the analysis"},
    {CCoverDlg::kPen, "Open the Color Dialog where the color for the Show Link indicator can be changed"},
    {IDOK, ""},
};

TEST_F(CoverDialog, OpensWithTheKindsSettingsTipsAndHelpAndEndsSavingThem) {
    struct Case {
        int kind;
        const char* layer;
        int pen;
    } cases[] = {{0, "SEMINCOVER", 4}, {1, "SWMINCOVER", 5}};
    for (const Case& c : cases) {
        // Set in every pass, because the previous pass ends by saving 0.050 over it, and set
        // before the dialog is made so that it finds the value.
        coreSetJobDefault("MinimumCover", "Tolerance", "0.125");
        CCoverDlg dialog(&Frame(), c.kind);
        ASSERT_TRUE(dialog.Create(&Frame()));
        std::string text;
        dialog.GetDlgItemText(CCoverDlg::kTolerance, text);
        EXPECT_EQ(text, "0.125");
        dialog.GetDlgItemText(CCoverDlg::kLayer, text);
        EXPECT_EQ(text, c.layer);
        EXPECT_FALSE(dialog.GetDlgItem(CCoverDlg::kLayer)->IsWindowEnabled());
        // This message reports a click without changing the tick. The handler has to go by the
        // box's state, so the layer field stays disabled until the box is ticked and the click is
        // reported again.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CCoverDlg::kMarkerBox, BN_CLICKED), 0);
        EXPECT_FALSE(dialog.GetDlgItem(CCoverDlg::kLayer)->IsWindowEnabled()) << "clicked without a tick";
        dialog.CheckDlgButton(CCoverDlg::kMarkerBox, BST_CHECKED);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CCoverDlg::kMarkerBox, BN_CLICKED), 0);
        EXPECT_TRUE(dialog.GetDlgItem(CCoverDlg::kLayer)->IsWindowEnabled());
        EXPECT_EQ(dialog.Grid().GetMaxCol(), 9);
        EXPECT_EQ(dialog.Grid().GetMaxRow(), 0);
        // The message makes the dialog hand the grid its marker pen, which is then read back from
        // the grid: 4 for the sewer, 5 for the storm.
        dialog.SendMessage(CCheckGrid::kWantPenMessage, 0, 0);
        EXPECT_EQ(dialog.Grid().MarkerPen(), c.pen);
        for (const auto& [id, tip] : kTips)
            EXPECT_EQ(AskedToolTip(dialog, id), tip) << id;
        const fs::path pages = m_program / "Tevan6" / (c.kind == 1 ? "Storm" : "Sewer") / "Dialogs";
        fs::create_directories(pages);
        std::ofstream(pages / "Minimum_Link_Cover_Dialog.htm") << "<html></html>";
        // This empties the modal records as well as the answers, so the count of 1 below is the
        // help call alone.
        uiClearAnswers();
        dialog.OnHelpInfo(nullptr);
        ASSERT_EQ(uiModalRecords().size(), 1U);
        EXPECT_EQ(uiModalRecords()[0].kind, "Help");
        EXPECT_EQ(uiModalRecords()[0].text,
                  std::string(c.kind == 1 ? "Storm" : "Sewer") + "/Dialogs/Minimum_Link_Cover_Dialog.htm");
        // The tolerance is saved with three decimals, so 0.0504 becomes 0.050. The quotes in the
        // layer name must come back unchanged, and the name is kept although the box is no longer
        // ticked.
        dialog.SetDlgItemText(CCoverDlg::kTolerance, "0.0504");
        dialog.SetDlgItemText(CCoverDlg::kLayer, "COVER \"Q\"");
        dialog.CheckDlgButton(CCoverDlg::kMarkerBox, BST_UNCHECKED);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        EXPECT_EQ(JobDefault("Tolerance"), "0.050");
        EXPECT_EQ(JobDefault(c.kind == 1 ? "SWLayer" : "SELayer"), "COVER \"Q\"");
        // Layer and pen are saved under a key for each kind, while both kinds share the tolerance.
        EXPECT_EQ(JobDefault(c.kind == 1 ? "SWSymPen" : "SESymPen"), std::to_string(c.pen));
        dialog.DestroyWindow();
    }
}

TEST_F(CoverDialog, CheckListsTheProblemLinksAndMarksThemOnTheLayer) {
    MakeGround(DialogValley, -10, 110, -30, 30);
    OpenNetwork(1, kTwoProblems);
    CoverDlgProbe dialog(&Frame(), 1);
    // The box is ticked before the layer is typed, as that field is disabled without the tick.
    // Half way from A to B the required cover is 1.0, between 1.2 and 0.8; less the tolerance that
    // is 0.95, and the 0.9 found there is below it.
    uiQueueAnswer(IDOK, "type 1847 0.05; check 1776; type 1595 LOWCOVER; press 1848");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(dialog.rows.size(), 2U);
    EXPECT_EQ(dialog.rows[0].cells,
              (std::vector<std::string>{"Node A to Node B", "1.200", "0.800", "0.900", "50.000", "0.000",
                                        "0.000", "0.000", "100.000"}));
    EXPECT_EQ(dialog.rows[1].cells[0], "Node C to Node B");
    EXPECT_EQ(dialog.doneCaption, "Done");
    EXPECT_TRUE(dialog.printEnabled);
    EXPECT_TRUE(Messages().empty());
    // Four circles round each link's point C, on the layer named.
    const int layer = Cad().gsGetLayerIndexFromName("LOWCOVER");
    ASSERT_GE(layer, 0);
    const std::vector<DrawnCircle> circles = CirclesOf(Cad(), static_cast<short>(layer));
    ASSERT_EQ(circles.size(), 8U);
    // A circle's h holds y and its v holds x, so this is the point at y = 50, x = 0.
    EXPECT_NEAR(circles[0].h, 50, 1e-6);
    EXPECT_NEAR(circles[0].v, 0, 1e-6);
    EXPECT_EQ(circles[0].pen, 5);
    EXPECT_EQ(JobDefault("SWLayer"), "LOWCOVER");
}

// Checked in the open dialog as the user sees it (also a PNG).
TEST_F(CoverDialog, TheOpenDialogShowsItsFindings) {
    MakeGround(DialogValley, -10, 110, -30, 30);
    OpenNetwork(0, kTwoProblems);
    CCoverDlg dialog(&Frame(), 0);
    ASSERT_TRUE(dialog.Create(&Frame()));
    dialog.SetDlgItemText(CCoverDlg::kTolerance, "0.050");
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CCoverDlg::kCheck, BN_CLICKED), 0);
    EXPECT_EQ(dialog.Grid().GetMaxRow(), 2);
    EXPECT_EQ(dialog.Grid().GetTextRC(2, 1), "Node C to Node B");
    EXPECT_FALSE(dialog.Grid().IsBusy());
    EXPECT_EQ(dialog.Grid().NetworkKind(), 0);
    EXPECT_TRUE(dialog.GetDlgItem(CCoverDlg::kCheck)->IsWindowEnabled());
    // Lets pending messages, painting among them, run before the window is saved as a picture.
    PeekAndPump();
    const fs::path png = m_folder / "cover_dialog.png";
    ASSERT_TRUE(dialog.SaveAsPng(png.c_str()));
    if (const char* folder = std::getenv("TV_SCREENSHOT_DIR"))
        fs::copy_file(png, fs::path(folder) / png.filename(), fs::copy_options::overwrite_existing);
    dialog.DestroyWindow();
}

// The dialog losing the focus while the walk runs stops it after its link.
TEST_F(CoverDialog, LosingTheFocusStopsTheCheck) {
    MakeGround(DialogValley, -10, 110, -30, 30);
    OpenNetwork(0, kTwoProblems);
    CCoverDlg dialog(&Frame(), 0);
    ASSERT_TRUE(dialog.Create(&Frame()));
    // The message stays queued until the walk pumps messages, by which time the first link is
    // being dealt with; one row is therefore listed, not two.
    dialog.PostMessage(WM_KILLFOCUS, 0, 0);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CCoverDlg::kCheck, BN_CLICKED), 0);
    EXPECT_EQ(dialog.Grid().GetMaxRow(), 1);
    // A check started afresh walks every link.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CCoverDlg::kCheck, BN_CLICKED), 0);
    // Two rows show that the earlier stop does not carry over, and that the grid is filled afresh:
    // adding to the old row would give three.
    EXPECT_EQ(dialog.Grid().GetMaxRow(), 2);
    dialog.DestroyWindow();
}

// The cursor a message met while the walk runs, and the one after it.
class CoverCursorProbe : public CCoverDlg {
public:
    static constexpr UINT kLook = WM_APP + 7;
    using CCoverDlg::CCoverDlg;
    // Stays null unless kLook is handled, so a walk that pumped no messages fails the comparison
    // with the wait cursor.
    HCURSOR during = nullptr;

    static HCURSOR Current() {
        // SetCursor returns the cursor it replaces, so the current one is read by swapping the
        // arrow in and is then put straight back.
        const HCURSOR now = SetCursor(LoadStandardCursor(IDC_ARROW));
        SetCursor(now);
        return now;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kLook) {
            during = Current();
            return 0;
        }
        return CCoverDlg::WindowProc(message, wParam, lParam);
    }
};

TEST_F(CoverDialog, TheCheckShowsTheWaitCursorWhileItRuns) {
    MakeGround(DialogValley, -10, 110, -30, 30);
    OpenNetwork(0, kTwoProblems);
    CoverCursorProbe dialog(&Frame(), 0);
    ASSERT_TRUE(dialog.Create(&Frame()));
    // Starts from a known arrow, which must be back after the check, and keeps the former cursor
    // to restore at the end.
    const HCURSOR before = SetCursor(LoadStandardCursor(IDC_ARROW));
    dialog.PostMessage(CoverCursorProbe::kLook, 0, 0);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CCoverDlg::kCheck, BN_CLICKED), 0);
    EXPECT_EQ(dialog.during, LoadStandardCursor(IDC_WAIT));
    EXPECT_EQ(CoverCursorProbe::Current(), LoadStandardCursor(IDC_ARROW));
    SetCursor(before);
    dialog.DestroyWindow();
}

// The ends that give nothing to list, each with its message or none.
TEST_F(CoverDialog, NoTerrainNoSurfaceAndANodeOfNoRecord) {
    MakeGround(DialogValley, -10, 110, -30, 30);
    struct Case {
        const char* name;
        std::vector<CoverNodeRow> nodes;
        const char* settings;
        bool terrain;
        std::vector<std::string> messages;
        const char* caption;
        size_t rows;
    } cases[] = {
        {"no terrain", kTwoProblems, kCoverSettings, false, {}, "Cancel", 0},
        {"soft 0",
         kTwoProblems,
         "[Quorvale]\nSoft=0\n",
         true,
         {"Please select a DTM Surface for the Soft Material in the DTM Surface settings"},
         "Done",
         0},
        {"a node of no record",
         {{"A", "B", 0, 0, 98, 1, 1.2}, {"B", "", 100, 0, 97, 1, 0.8}, {"C", "NOWHERE", 0, 20, 98, 1, 5}},
         kCoverSettings,
         true,
         {"These links were not checked, as their downstream node has no record of its own:\n\n"
          "Node C to Node NOWHERE"},
         "Done",
         1},
    };
    for (const Case& c : cases) {
        OpenNetwork(0, c.nodes, c.settings);
        if (!c.terrain) {
            // Closing the terrain asks whether to keep its changes, so the No has to be queued
            // first.
            uiQueueAnswer(IDNO);
            dbfTerrainInit(0);
        }
        // Records left from closing the terrain or from the previous case would be counted by
        // Messages(). This must come before the case's own answers are queued, as it would drop
        // them too.
        uiClearAnswers();
        CoverDlgProbe dialog(&Frame(), 0);
        uiQueueAnswer(IDOK, "press 1848");
        uiQueueAnswer(IDOK);  // a message
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.name;
        EXPECT_EQ(Messages(), c.messages) << c.name;
        EXPECT_EQ(dialog.doneCaption, c.caption) << c.name;
        EXPECT_EQ(dialog.rows.size(), c.rows) << c.name;
        // In these cases Print follows the terrain and not the rows: with soft 0 it is enabled
        // though nothing is listed.
        EXPECT_EQ(dialog.printEnabled, c.terrain) << c.name;
        if (!c.terrain) {
            // The terrain was closed without keeping its ground, so it is opened and built again
            // for the cases that follow.
            dbfTerrainInit(1);
            MakeGround(DialogValley, -10, 110, -30, 30);
        }
    }
}

// A soft material surface the terrain cannot give is said once, as the
// check begins, and no link is listed: the ground of every link would be
// missing, not low.
TEST_F(CoverDialog, ASurfaceThatIsNotThereIsSaidOnceAndListsNothing) {
    MakeGround(DialogValley, -10, 110, -30, 30);
    // Surface 2 is made inactive, so asking for it brings the question, while 200 and 65537 are
    // refused outright. Cut to 16 bits 65537 would be 1, the surface that has the ground, so the
    // number must be tested before it is narrowed.
    dbfSetSurfaceStatus(2, 0, 0);
    struct Case {
        const char* soft;
        std::string message;
    } cases[] = {
        {"2", std::string(dbfSurfaceName(2)) + " is not currently active.\nDo you want to activate it ?"},
        {"200", "Invalid layer specified"},
        {"65537", "Invalid layer specified"},
    };
    for (const Case& c : cases) {
        const std::string settings =
            "[Link Type 1]\nName=Concrete\nSet1=300,290,360\n[Quorvale]\nSoftSeek=50\nSoft=" +
            std::string(c.soft);
        OpenNetwork(0, kTwoProblems, settings.c_str());
        CoverDlgProbe dialog(&Frame(), 0);
        uiQueueAnswer(IDOK, "press 1848");
        uiQueueAnswer(IDNO);  // not activated
        // If the message came again for the second link, this answer would let the dialog go on,
        // and the comparison with a single message would then fail.
        uiQueueAnswer(IDNO);
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.soft;
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.soft;
        EXPECT_TRUE(dialog.rows.empty()) << c.soft;
        EXPECT_EQ(dialog.doneCaption, "Done") << c.soft;
        uiClearAnswers();
    }
}

// Close and a second Check pressed while the walk runs: the walk stops after
// its link, no second walk starts, and the dialog then ends as Close ends it.
TEST_F(CoverDialog, CloseDuringTheCheckEndsTheDialogAfterTheWalk) {
    MakeGround(DialogValley, -10, 110, -30, 30);
    OpenNetwork(0, kTwoProblems);
    CoverDlgProbe dialog(&Frame(), 0);
    // The order matters: Close arrives first and asks the walk to stop, then Check arrives while
    // that walk is still running.
    dialog.postedAtStart = {IDOK, CCoverDlg::kCheck};
    // With 0 as the queued answer, the IDOK that DoModal returns has to come from the dialog's own
    // closing.
    uiQueueAnswer(0, "type 1847 0.05; check 1776; type 1595 CLOSED; press 1848");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(JobDefault("Tolerance"), "0.050");
    const int layer = Cad().gsGetLayerIndexFromName("CLOSED");
    ASSERT_GE(layer, 0);
    // The first link's point C alone: its walk done, the second link not walked.
    const std::vector<DrawnCircle> circles = CirclesOf(Cad(), static_cast<short>(layer));
    ASSERT_EQ(circles.size(), 4U);
    EXPECT_NEAR(circles[0].h, 50, 1e-6);
    EXPECT_NEAR(circles[0].v, 0, 1e-6);
    EXPECT_EQ(HelpLine(), "");
}

// Escape meanwhile: the walk stops (the last link, to a node of no record,
// is never reached to be named) and the dialog ends, keeping nothing.
TEST_F(CoverDialog, EscapeDuringTheCheckEndsTheDialogAfterTheWalkKeepingNothing) {
    MakeGround(DialogValley, -10, 110, -30, 30);
    std::vector<CoverNodeRow> nodes = kTwoProblems;
    nodes.push_back({"D", "NOWHERE", 0, -20, 98, 1, 1.2});
    OpenNetwork(0, nodes);
    CoverDlgProbe dialog(&Frame(), 0);
    dialog.postedAtStart = {IDCANCEL};
    uiQueueAnswer(0, "type 1847 0.05; check 1776; type 1595 ESCAPED; press 1848");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(JobDefault("Tolerance"), "(none)");
    // A negative index means there is no such layer, so no markers were drawn for the link already
    // walked.
    EXPECT_LT(Cad().gsGetLayerIndexFromName("ESCAPED"), 0);
    EXPECT_EQ(dialog.doneCaption, "Cancel") << "taken as Escape came, the walk still running";
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(HelpLine(), "");
}

TEST_F(CoverDialog, PrintsTheGridsLinksCoversAndDistances) {
    MakeGround(DialogValley, -10, 110, -30, 30);
    OpenNetwork(0, kTwoProblems);
    const std::string pdf = (m_folder / "cover_report.pdf").string();
    CoverDlgProbe dialog(&Frame(), 0);
    // The presses run the check, print and close, in that order; the answer after it gives the
    // print its file.
    uiQueueAnswer(0, "press 1848; press 442; press 1");
    uiQueueAnswer(IDOK, pdf);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The rows in order, the coordinates not printed.
    const std::string text = PdfToolOutput("pdftotext -layout '" + pdf + "' -");
    // [^]* also spans line breaks, so the rows must come in this order but may lie apart. The link
    // from C is 101.980 long, so it meets y = 50 at 50.990. The pipe has fallen 0.510 by then, its
    // top is at 97.820 under ground at 98.730, and the cover is 0.910.
    const std::regex rows(
        "Minimum Link Cover[^]*Link +Min Cover +Min Cover +Lowest +Distance from[^]*"
        "Node A to Node B +1\\.200 +0\\.800 +0\\.900 +50\\.000\n[^]*"
        "Node C to Node B +1\\.200 +0\\.800 +0\\.910 +50\\.990\n[^]*Page 1");
    EXPECT_TRUE(std::regex_search(text, rows)) << text;
    // 100.000 is B's y in the grid and no cover or distance here has that value, so finding it
    // would mean that coordinates were printed.
    EXPECT_EQ(text.find("100.000"), std::string::npos) << text;
    // The name has no extension because pdftoppm with -singlefile adds .png itself, hence the
    // suffix in the copy below.
    const fs::path png = m_folder / "cover_report";
    ASSERT_EQ(std::system(("pdftoppm -png -singlefile -r 80 '" + pdf + "' '" + png.string() + "'").c_str()),
              0);
    if (const char* folder = std::getenv("TV_SCREENSHOT_DIR"))
        fs::copy_file(png.string() + ".png", fs::path(folder) / "cover_report.png",
                      fs::copy_options::overwrite_existing);
}

// A grid of more rows than a page holds, printed and marked: pdftotext gives
// every grid row's link, covers and distance in the grid's order over the
// pages, and each row's point C (half way along its slanting link, where
// the valley is lowest) has its circles.
TEST_F(CoverDialog, ThePrintedRowsAndTheMarkersFollowTheGridRowByRow) {
    MakeGround(DialogValley, -10, 110, -40, 40);
    constexpr int kLinks = 70;
    // The node rows keep bare pointers into these strings, so the vector is filled completely
    // before the first c_str() is taken and must outlive the nodes. Growing it later could move
    // the strings and leave those pointers dangling.
    std::vector<std::string> names;
    for (int i = 0; i < kLinks; ++i) {
        char a[8], b[8];
        std::snprintf(a, sizeof a, "L%02d", i);
        std::snprintf(b, sizeof b, "M%02d", i);
        names.push_back(a);
        names.push_back(b);
    }
    std::vector<CoverNodeRow> nodes;
    for (int i = 0; i < kLinks; ++i) {
        const double x = -30 + 0.7 * i;
        // Each link has covers of its own (1.200 and 0.800, then 1.210 and 0.795), so rows out of
        // order show. Half way the required cover is 1.0 + 0.0025 * i, at least 0.097 more than
        // the 0.902 found there.
        nodes.push_back({names[2 * i].c_str(), names[2 * i + 1].c_str(), 0, x, 98, 1, 1.2 + 0.01 * i});
        nodes.push_back({names[2 * i + 1].c_str(), "", 100, x + 10, 97, 1, 0.8 - 0.005 * i});
    }
    OpenNetwork(0, nodes);
    const std::string pdf = (m_folder / "cover_rows.pdf").string();
    CoverDlgProbe dialog(&Frame(), 0);
    uiQueueAnswer(IDOK, "check 1776; type 1595 ROWS; press 1848; press 442");
    uiQueueAnswer(IDOK, pdf);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(dialog.rows.size(), static_cast<std::size_t>(kLinks));

    std::vector<std::string> printed, shown;
    const std::string text = PdfToolOutput("pdftotext -layout '" + pdf + "' -");
    // A link name followed by four numbers of three decimals, which passes over the headings and
    // page numbers between the rows.
    const std::regex row("Node \\S+ to Node \\S+( +-?[0-9]+\\.[0-9]{3}){4}");
    // The -layout option pads the columns, so runs of spaces become one and each line can equal
    // the grid's cells joined by single spaces.
    for (std::sregex_iterator at(text.begin(), text.end(), row), end; at != end; ++at)
        printed.push_back(std::regex_replace(at->str(), std::regex(" +"), " "));
    for (const ShownRow& r : dialog.rows)
        shown.push_back(r.cells[0] + " " + r.cells[1] + " " + r.cells[2] + " " + r.cells[3] + " " +
                        r.cells[4]);
    EXPECT_EQ(printed, shown);
    EXPECT_NE(text.find("Page 2"), std::string::npos);

    const int layer = Cad().gsGetLayerIndexFromName("ROWS");
    ASSERT_GE(layer, 0);
    const std::vector<DrawnCircle> circles = CirclesOf(Cad(), static_cast<short>(layer));
    ASSERT_EQ(circles.size(), 4U * kLinks);
    // Circles come in fours in grid order, so 4 * i is the first of row i. A link runs from x to x
    // + 10 and is half way at x + 5: for i = 10 that is -23 + 5 = -18.
    for (int i = 0; i < kLinks; ++i) {
        EXPECT_NEAR(circles[4 * i].h, 50, 1e-3) << i;
        EXPECT_NEAR(circles[4 * i].v, -25 + 0.7 * i, 1e-3) << i;
    }
}

}  // namespace
