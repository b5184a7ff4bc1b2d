// "Ground Line Details" through its runner and made modeless: the four
// ground lines, the twenty user lines and the display options written to
// the project and the design file and read back; a point-code line, the
// grade limits without criteria, the tie-in points switched off, the grid's
// Plot and Pen cells, the crossing-pipes box and a refused field.

#include <sstream>
#include <string>
#include <vector>

#include "alignment_dialog_fixture.h"
#include "core/grid_window.h"
#include "core/key_grid.h"
#include "database/points/database_utilities.h"
#include "platform/grid/ug_cell.h"
#include "platform/ui/controls.h"
#include "platform/ui/shortcut_bar.h"
#include "runners/user_lines.h"
#include "shell/module_values.h"
#include "vertical/ver_ground_dlg.h"
#include "vertical/vertical_dialog_runners.h"
#include "vertical_hook_fixture.h"

namespace {

using VerGround = CVerGroundDlg;

// The dialog and its runner work on one global record, so it is reset on both sides of a test:
// before, so that a test starts from default values, and after, so that nothing leaks into the
// next one. The base fixture is set up first and torn down last.
class GroundLineDialog : public AlignmentDialogTest {
protected:
    void SetUp() override {
        AlignmentDialogTest::SetUp();
        roadModules().vertical = VerticalValues{};
    }
    void TearDown() override {
        roadModules().vertical = VerticalValues{};
        AlignmentDialogTest::TearDown();
    }
    static VerticalValues& V() { return roadModules().vertical; }
    void Design(const std::string& text) {
        WriteDesign(1, text);
        dbfResetDesFile();
    }
    // The design file's [UserLines] rows, and the section that follows it.
    std::vector<std::string> UserLineRows(std::string* after = nullptr) const {
        std::istringstream in(Contents(RoadFile(1, "des")));
        std::vector<std::string> rows;
        bool inside = false;
        for (std::string line; std::getline(in, line);) {
            // getline cuts at the line feed only, so a file with CRLF ends leaves a carriage
            // return on the line. If it stayed, the heading would not equal "[UserLines]" and no
            // row would be found.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty() && line[0] == '[') {
                // Only the first heading after the rows is kept. If [UserLines] is the last
                // section, the caller's string stays as it was, so an empty string passed in comes
                // back empty.
                if (inside && after != nullptr && after->empty())
                    *after = line;
                // Set anew at each heading, so the next section ends the gathering. A second
                // [UserLines] section would add its rows to the first one's, and a comparison with
                // twenty rows would then fail.
                inside = line == "[UserLines]";
                continue;
            }
            if (inside && !line.empty())
                rows.push_back(line);
        }
        return rows;
    }
    // The keys count from 1 and the record's array from 0: "Line1" belongs to groundLines[0].
    static std::vector<std::string> LineKeys() {
        std::vector<std::string> keys;
        for (int n = 1; n <= 4; ++n)
            keys.push_back(Job("VertCurve", ("Line" + std::to_string(n)).c_str()));
        return keys;
    }
    // The id must be that of a combo box, as the cast is not checked. With nothing selected the
    // index is negative and the result is an empty string.
    std::string LayerShown(int id) const {
        auto* box = static_cast<CComboBox*>(m_dialog->GetDlgItem(id));
        std::string text;
        if (box->GetCurSel() >= 0)
            box->GetLBText(box->GetCurSel(), text);
        return text;
    }
    // Usable only while a dialog made by Open<VerGround>() stands; the one the runner shows
    // modally is not reached this way.
    CGridWindow& Grid() const { return *static_cast<VerGround*>(m_dialog.get())->Grid(); }
    COLORREF PenCellColour(long row) const {
        CUGCell cell;
        // GetCell counts rows and columns from 0, while the tests and the grid's text calls count
        // from 1, so both are lowered by one: row 1 is read as cell row 0.
        Grid().GetCell(VerGround::kPenColumn - 1, row - 1, &cell);
        return cell.GetBackColor();
    }
    void Send(UINT message, long row, int col) const {
        // Row and column go out counted from 1, unlike in the colour helper above. SendMessage
        // returns only after the dialog has handled the message, so a test can check the cell on
        // its next line.
        m_dialog->SendMessage(message, static_cast<WPARAM>(row), static_cast<LPARAM>(col));
    }
    // Message boxes are left out. A dialog opened from within another is recorded before the outer
    // one, so the outer one stands last.
    static std::vector<std::string> DialogsShown() {
        std::vector<std::string> shown;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "Dialog")
                shown.push_back(r.caption);
        return shown;
    }
};

TEST_F(GroundLineDialog, LinesAndOptionsRoundTripThroughTheProjectAndTheDesignFile) {
    // The fields are shown, pen, offset or point code, layer and height. A negative layer marks a
    // point code: "1,6,12.000,-4,0.000" is point code 12 on layer 4 with pen 6, while
    // "1,3,-2.250,2,1.500" is an offset of -2.25 on layer 2. The numbers already have three
    // decimals, as the dialog writes them, so the keys can be compared as text.
    const char* const stored[] = {"1,3,-2.250,2,1.500", "1,6,12.000,-4,0.000", "0,9,7.500,5,-0.750",
                                  "1,12,-101.000,-128,12.125"};
    for (int n = 0; n < 4; ++n)
        coreSetJobDefault("VertCurve", ("Line" + std::to_string(n + 1)).c_str(), stored[n]);
    coreSetJobDefault("LongSection", "VertAlignFlag", "1,7");
    // Both tie-in values start nonzero, so that the zeros expected after OK can only have been
    // written by it.
    coreSetJobDefault("Intersections", "VertShow", "1");
    coreSetJobDefault("Intersections", "VertPen", "4");
    // A row holds plot, from chainage, from elevation, to chainage, to elevation and pen. The
    // section is placed before another one on purpose, to show what rewriting it does to its
    // neighbour.
    Design("[Vazuv]\nRange=0,100\n[UserLines]\n1,10.5,100.25,20,101,7\n0,-30.125,99.5,1000000,-10000,255\n"
           "[LIntersectLines]\n1,5,60,6,61,1\n");
    // The heights as the alignment read them.
    const double heights[] = {1.5, 0.0, -0.75, 12.125};
    // These equal the fifth field of each stored line; other numbers would keep the keys from
    // coming back unchanged.
    for (int n = 0; n < 4; ++n)
        V().groundLines[static_cast<std::size_t>(n)].height = heights[n];

    // The answer has to be queued before the call, because the runner returns only when its dialog
    // has ended: 1 after OK, 0 after Cancel.
    uiQueueAnswer(IDOK);
    ASSERT_EQ(DisplayVerGroundDlg(), 1);

    EXPECT_EQ(LineKeys(), (std::vector<std::string>(std::begin(stored), std::end(stored))));
    EXPECT_EQ(Job("LongSection", "VertAlignFlag"), "1,7");
    EXPECT_EQ(Job("Intersections", "VertShow"), "0");
    EXPECT_EQ(Job("Intersections", "VertPen"), "0");
    std::string after;
    const std::vector<std::string> rows = UserLineRows(&after);
    std::vector<std::string> want{"1,10.500,100.250,20.000,101.000,7", "0,-30.125,99.500,1000000.000,-10000.000,255"};
    // The empty lines are written too, with their pen.
    want.resize(kUserLines, "0,0.000,0.000,0.000,0.000,1");
    // The two seeded rows come back with three decimals, 10.5 as 10.500, and the other eighteen
    // are filled up with the empty row, whose pen is 1 and not 0.
    EXPECT_EQ(rows, want);
    EXPECT_EQ(after, "") << "[UserLines] is rewritten at the file's end";
    EXPECT_NE(Contents(RoadFile(1, "des")).find("[LIntersectLines]\n1,5,60,6,61,1"), std::string::npos);

    // Read back as the runner loads them: every field as it was.
    const VerticalValues taken = V();
    // V() is a reference to the one global record, so the copy has to be taken before this wipe.
    // Fields that agree below, apart from the heights set by hand, must then have been loaded from
    // the project and the design file.
    V() = VerticalValues{};
    for (int n = 0; n < 4; ++n)
        V().groundLines[static_cast<std::size_t>(n)].height = heights[n];
    // Cancel is enough here: the runner fills the record before it shows the dialog, and
    // cancelling leaves what was loaded.
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(DisplayVerGroundDlg(), 0);
    for (std::size_t n = 0; n < 4; ++n) {
        const GroundLine& a = taken.groundLines[n];
        const GroundLine& b = V().groundLines[n];
        EXPECT_EQ(a.shown, b.shown) << n;
        EXPECT_EQ(a.pen, b.pen) << n;
        EXPECT_DOUBLE_EQ(a.offset, b.offset) << n;
        EXPECT_EQ(a.layer, b.layer) << n;
        EXPECT_DOUBLE_EQ(a.height, b.height) << n;
    }
    // Fixed numbers beside the comparison of the two records, which would also pass if both held
    // the same wrong value.
    EXPECT_EQ(V().groundLines[3].layer, -128);
    EXPECT_DOUBLE_EQ(V().groundLines[3].offset, -101.0);
    for (std::size_t r = 0; r < kUserLines; ++r) {
        const UserLine& a = taken.userLines[r];
        const UserLine& b = V().userLines[r];
        EXPECT_EQ(a.plot, b.plot) << r;
        EXPECT_DOUBLE_EQ(a.fromChainage, b.fromChainage) << r;
        EXPECT_DOUBLE_EQ(a.fromElevation, b.fromElevation) << r;
        EXPECT_DOUBLE_EQ(a.toChainage, b.toChainage) << r;
        EXPECT_DOUBLE_EQ(a.toElevation, b.toElevation) << r;
        EXPECT_EQ(a.pen, b.pen) << r;
    }
    EXPECT_DOUBLE_EQ(V().userLines[1].toChainage, 1000000.0);
    EXPECT_EQ(V().userLines[1].pen, 255);
    // The third field of the row "1,5,60,6,61,1": the runner loads the intersection lines along
    // with the user lines.
    EXPECT_DOUBLE_EQ(V().leftIntersections[0].fromLevel, 60.0);
}

TEST_F(GroundLineDialog, APointCodeLineIsStoredOnTheNegativeLayerAndReopensAsOne) {
    coreSetJobDefault("VertCurve", "Line1", "1,5,2.500,1,0.000");
    Design("[Vazuv]\nRange=0,100\n");
    // The point code 12 takes the third field in place of the offset 2.500, layer 3 is stored as
    // -3 and the height goes to the fifth field; the pen 5 is not touched. That gives
    // "1,5,12.000,-3,-1.250".
    uiQueueAnswer(IDOK, "check 1378;select 1341 Layer 3;type 1342 12;type 1355 -1.25");
    ASSERT_EQ(DisplayVerGroundDlg(), 1);
    EXPECT_EQ(Job("VertCurve", "Line1"), "1,5,12.000,-3,-1.250");
    EXPECT_EQ(V().groundLines[0].layer, -3);

    Open<VerGround>();
    EXPECT_TRUE(Checked(VerGround::kLines[0].plc));
    EXPECT_EQ(LayerShown(VerGround::kLines[0].layer), "Layer 3");
    EXPECT_EQ(Text(VerGround::kLines[0].plcValue), "12");
    EXPECT_TRUE(Enabled(VerGround::kLines[0].plcValue));
    // The third field now belongs to the point code, so the offset shows zero and is locked
    // instead of repeating 12 as a distance.
    EXPECT_EQ(Text(VerGround::kLines[0].offset), "0.000");
    EXPECT_FALSE(Enabled(VerGround::kLines[0].offset));
    EXPECT_EQ(Text(VerGround::kLines[0].height), "-1.250");
    // An offset line the other way about.
    EXPECT_FALSE(Checked(VerGround::kLines[1].plc));
    EXPECT_FALSE(Enabled(VerGround::kLines[1].plcValue));
    EXPECT_TRUE(Enabled(VerGround::kLines[1].offset));
    // Clearing the PLC box turns the line back into an offset.
    m_dialog->CheckDlgButton(VerGround::kLines[0].plc, BST_UNCHECKED);
    // CheckDlgButton changes the mark without notifying the dialog. The click has to follow, or
    // the handler would not run and the two fields would keep their old enabled state.
    Click(VerGround::kLines[0].plc);
    EXPECT_FALSE(Enabled(VerGround::kLines[0].plcValue));
    EXPECT_TRUE(Enabled(VerGround::kLines[0].offset));
    SetText(VerGround::kLines[0].offset, "-4.5");
    Click(IDOK);
    // Only the sign of the layer and the third field change: -3 goes back to 3 and the point code
    // 12 gives way to -4.500, while pen and height stay.
    EXPECT_EQ(Job("VertCurve", "Line1"), "1,5,-4.500,3,-1.250");
}

TEST_F(GroundLineDialog, TheGradeLimitsBoxFollowsTheCriteria) {
    const struct {
        int criteria, shown;
        const char* script;
        bool enabled, checked;
        int after;
    } cases[] = {
        {0, 1, "", false, false, 0},
        {1, 1, "", true, true, 1},
        {1, 0, "check 1721", true, false, 1},
        {1, 1, "uncheck 1721", true, true, 0},
    };
    Design("[Vazuv]\nRange=0,100\n");
    // Each case is run twice, first modeless to look at the box as it opens and then through the
    // runner to see what OK stores. In the first case the record says shown, but without criteria
    // the box is disabled and clear, so OK turns the 1 into 0.
    for (const auto& c : cases) {
        V().designCriteria = c.criteria;
        V().showEnvelopes = c.shown;
        Open<VerGround>();
        EXPECT_EQ(Enabled(VerGround::kGradeLimits), c.enabled) << c.criteria << c.script;
        EXPECT_EQ(Checked(VerGround::kGradeLimits), c.checked) << c.criteria << c.script;
        // The first dialog is destroyed without OK, so the record still holds the case's values
        // when the runner starts.
        m_dialog->DestroyWindow();
        uiQueueAnswer(IDOK, c.script);
        ASSERT_EQ(DisplayVerGroundDlg(), 1);
        EXPECT_EQ(V().showEnvelopes, c.after) << c.criteria << c.script;
    }
}

TEST_F(GroundLineDialog, TheTieInPointsAreHiddenAndOkSwitchesThemOff) {
    coreSetJobDefault("Intersections", "VertShow", "1");
    coreSetJobDefault("Intersections", "VertPen", "9");
    Design("[Vazuv]\nRange=0,100\n");
    Open<VerGround>();
    // The hidden box still takes the stored 1. The zeros after OK are therefore not the result of
    // a box that was loaded empty.
    EXPECT_TRUE(Checked(VerGround::kTieIns));
    EXPECT_FALSE(Visible(VerGround::kTieIns));
    EXPECT_FALSE(Visible(VerGround::kTieInPen));
    Click(IDOK);
    EXPECT_EQ(Job("Intersections", "VertShow"), "0");
    EXPECT_EQ(Job("Intersections", "VertPen"), "0");
}

TEST_F(GroundLineDialog, ARightClickTogglesPlotAndChoosesAPenColouringItsCell) {
    Design("[Vazuv]\nRange=0,100\n[UserLines]\n1,0,0,10,10,3\n");
    // Open makes the dialog without the runner, which would otherwise load the rows, so they have
    // to be in the record before the grid is filled from it.
    LoadUserLines();
    Open<VerGround>();
    CGridWindow& grid = Grid();
    EXPECT_EQ(grid.GetTextRC(1, VerGround::kPlot), "Yes");
    EXPECT_EQ(grid.GetTextRC(2, VerGround::kPlot), "No");
    EXPECT_EQ(PenCellColour(1), Cad().gsGetPenColor(3));
    EXPECT_EQ(PenCellColour(2), Cad().gsGetPenColor(1));
    // Filling the grid at the start must not count as an edit by the user.
    EXPECT_FALSE(grid.GetModifiedFlag());
    const struct {
        const char* text;
        const char* toggled;
    } plots[] = {{"yes", "No"}, {"Yes", "No"}, {"Y", "No"}, {"No", "Yes"}, {"maybe", "Yes"}, {"", "Yes"}};
    // "yes", "Yes" and "Y" count as on and turn to "No"; other text, "maybe" and an empty cell
    // among it, counts as off and turns to "Yes". The last turn leaves row 5 on "Yes", which the
    // check after the loop and the saved rows at the end rely on.
    for (const auto& p : plots) {
        grid.SetTextRC(5, VerGround::kPlot, p.text);
        Send(WM_GRIDRBUTTONUP, 5, VerGround::kPlot);
        EXPECT_EQ(grid.GetTextRC(5, VerGround::kPlot), p.toggled) << p.text;
    }
    // A right click elsewhere changes nothing.
    Send(WM_GRIDRBUTTONUP, 5, VerGround::kFromChainage);
    EXPECT_EQ(grid.GetTextRC(5, VerGround::kPlot), "Yes");

    // A typed pen colours its cell once the cell is left.
    grid.SetIntRC(4, VerGround::kPenColumn, 12);
    // Setting the number from code leaves the colour alone; it is this message that makes the
    // dialog colour the cell.
    Send(WM_GRIDCELLCHANGED, 4, VerGround::kPenColumn);
    EXPECT_EQ(PenCellColour(4), Cad().gsGetPenColor(12));
    // The pen dialog starts at the cell's pen; its choice goes back with its colour.
    uiQueueAnswer(IDOK, "type 1009 33");
    Send(WM_GRIDRBUTTONUP, 2, VerGround::kPenColumn);
    EXPECT_EQ(grid.GetIntRC(2, VerGround::kPenColumn), 33);
    EXPECT_EQ(PenCellColour(2), Cad().gsGetPenColor(33));
    // The 40 typed into the pen dialog is dropped with Cancel, so row 4 keeps its 12, and that is
    // also what OK saves below.
    uiQueueAnswer(IDCANCEL, "type 1009 40");
    Send(WM_GRIDRBUTTONUP, 4, VerGround::kPenColumn);
    EXPECT_EQ(grid.GetIntRC(4, VerGround::kPenColumn), 12);

    grid.SetTextRC(3, VerGround::kFromChainage, "55.5");
    Click(IDOK);
    const std::vector<std::string> rows = UserLineRows();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kUserLines));
    // The saved rows count from 0 and the grid's from 1, so rows[1] is grid row 2 with the pen 33
    // chosen above. Row 3 keeps its chainage 55.5 although its plot is off: a line that is not
    // plotted is still stored with its numbers.
    EXPECT_EQ(rows[1], "0,0.000,0.000,0.000,0.000,33");
    EXPECT_EQ(rows[2], "0,55.500,0.000,0.000,0.000,1");
    EXPECT_EQ(rows[3], "0,0.000,0.000,0.000,0.000,12");
    EXPECT_EQ(rows[4], "1,0.000,0.000,0.000,0.000,1");
}

TEST_F(GroundLineDialog, ACancelledCrossingPipesDialogClearsItsBox) {
    coreSetJobDefault("LongSection", "VertAlignFlag", "0,6");
    Design("[Vazuv]\nRange=0,100\n");
    const struct {
        const char* name;
        int answer;
        const char* script;
        const char* stored;
    } cases[] = {
        {"cancelled", IDCANCEL, "", "0,6"},
        {"no service chosen", IDOK, "", "0,6"},
        {"a service chosen", IDOK, "select 1818 Water; press 1786", "1,6"},
    };
    for (const auto& c : cases) {
        // Each turn needs an empty queue and no earlier records, because the check below counts
        // the dialogs recorded and expects exactly two.
        uiClearAnswers();
        coreSetJobDefault("LongSection", "VertAlignFlag", "0,6");
        // Ticking the box opens the second dialog while the first one's script is still running,
        // so the outer answer is taken first and the inner one after it.
        uiQueueAnswer(IDOK, "check 1722");
        uiQueueAnswer(c.answer, c.script);  // the crossing-pipes dialog
        ASSERT_EQ(DisplayVerGroundDlg(), 1) << c.name;
        const std::vector<std::string> shown = DialogsShown();
        // Stops the test if the second dialog did not open, since shown[1] would then lie past the
        // end. The outer dialog has index 1 because the inner one is recorded first.
        ASSERT_EQ(shown.size(), 2u) << c.name;
        EXPECT_EQ(shown[1], "Ground Line Details") << c.name;
        // OK without a service counts like Cancel: the box is cleared and the flag stays 0. Only
        // the last case stores "1,6". The second field, 6, is kept in all three.
        EXPECT_EQ(Job("LongSection", "VertAlignFlag"), c.stored) << c.name;
    }
    // Clearing the box asks for nothing.
    uiClearAnswers();
    // The last case above left "1,6" in the project, so the box opens ticked and this really
    // clears it.
    uiQueueAnswer(IDOK, "uncheck 1722");
    ASSERT_EQ(DisplayVerGroundDlg(), 1);
    EXPECT_EQ(DialogsShown().size(), 1u);
    EXPECT_EQ(Job("LongSection", "VertAlignFlag"), "0,6");
}

TEST_F(GroundLineDialog, AFieldOutOfRangeKeepsTheDialogOpenAndTheLinesUnchanged) {
    coreSetJobDefault("VertCurve", "Line2", "1,4,3.000,2,0.500");
    coreSetJobDefault("Intersections", "VertShow", "1");
    Design("[Vazuv]\nRange=0,100\n[UserLines]\n1,1,2,3,4,5\n");
    V().designCriteria = 1;
    V().showEnvelopes = 1;
    uiQueueAnswer(IDOK, "type 1347 2000;uncheck 1721;type 1356 5");
    uiQueueAnswer(IDOK);      // "Value out of range"
    uiQueueAnswer(IDCANCEL);  // the dialog, still open after OK
    EXPECT_EQ(DisplayVerGroundDlg(), 0);
    bool told = false;
    for (const ModalRecord& r : uiModalRecords())
        told = told || (r.kind == "MessageBox" && r.text.rfind("Value out of range", 0) == 0);
    EXPECT_TRUE(told);
    EXPECT_EQ(Job("VertCurve", "Line2"), "1,4,3.000,2,0.500");
    EXPECT_DOUBLE_EQ(V().groundLines[1].offset, 3.0);
    // The row is still the text that was seeded. Had the section been rewritten, it would have
    // three decimals and nineteen more rows.
    EXPECT_EQ(UserLineRows(), std::vector<std::string>{"1,1,2,3,4,5"});
    // What OK does before it checks the fields stays done.
    EXPECT_EQ(Job("Intersections", "VertShow"), "0");
    EXPECT_EQ(V().showEnvelopes, 0);
}

TEST_F(GroundLineDialog, StoredValuesNoFieldHoldsAreShownWithoutHarm) {
    // A point code beyond any int, and no number at all; a layer beyond 128.
    coreSetJobDefault("VertCurve", "Line1", "1,2,1e300,-7,0");
    coreSetJobDefault("VertCurve", "Line2", "1,2,nan,0,0");
    // This layer is the lowest int, which has no positive counterpart, so turning its sign to get
    // the layer number would overflow. The dialog is to stop at its last layer, 128.
    coreSetJobDefault("VertCurve", "Line3", "1,2,4,-2147483648,0");
    Design("[Vazuv]\nRange=0,100\n");
    uiQueueAnswer(IDCANCEL);
    // This run is there to load the three keys into the record; the modeless dialog opened next is
    // made from that record and can be read.
    DisplayVerGroundDlg();
    Open<VerGround>();
    EXPECT_EQ(Text(VerGround::kLines[0].plcValue), "2147483647");
    EXPECT_EQ(LayerShown(VerGround::kLines[0].layer), "Layer 7");
    EXPECT_EQ(Text(VerGround::kLines[1].plcValue), "0");
    EXPECT_EQ(LayerShown(VerGround::kLines[1].layer), "Layer 1");
    EXPECT_EQ(LayerShown(VerGround::kLines[2].layer), "Layer 128");
    m_dialog->DestroyWindow();

    // A hand-edited row wider than any field allows is written whole.
    Design("[Vazuv]\nRange=0,100\n[UserLines]\n1,1e300,-2.5,-1e300,4,2\n");
    uiQueueAnswer(IDOK);
    ASSERT_EQ(DisplayVerGroundDlg(), 1);
    // Reset first, so that the rows are read from the file just written and not from what was read
    // of it before.
    dbfResetDesFile();
    LoadUserLines();
    EXPECT_DOUBLE_EQ(V().userLines[0].fromChainage, 1e300);
    EXPECT_DOUBLE_EQ(V().userLines[0].toChainage, -1e300);
    EXPECT_EQ(V().userLines[0].pen, 2);
}

}  // namespace

namespace {

// The dialog as the ground-lines command and the long section's code 4 run
// it, over a road window whose legend stands in a shortcut bar.
class GroundLineCommand : public VerticalHookTest {
protected:
    // The bar is a member of the fixture, so the caller gets a pointer it must not delete; it is
    // null when the window could not be created.
    COXShortcutBar* MakeLegendBar(CMDIFrameWnd& frame) override {
        return m_bar.Create(&frame, RECT{0, 0, 220, 700}, 0x1303) ? &m_bar : nullptr;
    }
    // The legend's rows with a layer, each "layer|offset|height|pen".
    std::vector<std::string> LegendLines() const {
        std::vector<std::string> rows;
        // The grid is looked for in the group that is expanded. With no child there, or one of
        // another type, the cast gives null and the list comes back empty.
        auto* grid = dynamic_cast<CKeyGrid*>(m_bar.GetGroupChild(m_bar.GetExpandedGroup()));
        if (grid == nullptr)
            return rows;
        for (long row = 1; row <= 4; ++row)
            if (!grid->GetTextRC(row, 1).empty())
                rows.push_back(grid->GetTextRC(row, 1) + "|" + grid->GetTextRC(row, 2) + "|" +
                               grid->GetTextRC(row, 3) + "|" + grid->GetTextRC(row, 4));
        return rows;
    }
    static std::string Line(int n) {
        char text[96] = {};
        coreGetJobDefault("VertCurve", ("Line" + std::to_string(n)).c_str(), "<none>", text, sizeof text);
        return text;
    }
    static int DialogCount() {
        int count = 0;
        for (const ModalRecord& r : uiModalRecords())
            count += r.kind == "Dialog" && r.caption == "Ground Line Details";
        return count;
    }

    // Lines 2 to 4 stored off: the legend takes a line without a key for one shown.
    static void LinesAfterTheFirstOff() {
        // Pen 1 and layer 1 are given here, and turn up again when a test switches one of these
        // lines on.
        for (int n = 2; n <= 4; ++n)
            coreSetJobDefault("VertCurve", ("Line" + std::to_string(n)).c_str(), "0,1,0.000,1,0.000");
    }

    COXShortcutBar m_bar;
};

TEST_F(GroundLineCommand, TheCommandShowsTheHeightTheAlignmentReadAndTakesTheLinesOnOk) {
    coreSetJobDefault("VertCurve", "Line1", "1,5,0.000,1,1.500");
    LinesAfterTheFirstOff();
    Open(roadVerticalGraphicalEdit);
    dbfRoadWnd()->SetRatio("VerRatio", 1);
    // The legend's order differs from the key's: layer, offset, height and then the pen, with one
    // decimal. "1,5,0.000,1,1.500" thus reads "Layer 1|0.0|1.5|5".
    EXPECT_EQ(LegendLines(), std::vector<std::string>{"Layer 1|0.0|1.5|5"});
    // Line 2 on at offset 5 with a height; the height the alignment read stays.
    uiQueueAnswer(IDOK, "check 1345;type 1347 5;type 1356 -2");
    roadVerticalGroundLines();
    EXPECT_EQ(DialogCount(), 1);
    EXPECT_EQ(Line(1), "1,5,0.000,1,1.500");
    EXPECT_EQ(Line(2), "1,1,5.000,1,-2.000");
    EXPECT_EQ(Alignment()->GroundLines()[1].on, 1);
    EXPECT_DOUBLE_EQ(Alignment()->GroundLines()[1].shift, -2.0);
    EXPECT_EQ(LegendLines(), (std::vector<std::string>{"Layer 1|0.0|1.5|5", "Layer 1|5.0|-2.0|1"}));
}

TEST_F(GroundLineCommand, TheLegendIsDrawnAgainAfterACancelToo) {
    LinesAfterTheFirstOff();
    Open(roadVerticalGraphicalEdit);
    dbfRoadWnd()->SetRatio("VerRatio", 1);
    // Changed behind the legend's back: the dialog's end shows it.
    coreSetJobDefault("VertCurve", "Line3", "1,9,-4.000,2,0.500");
    uiQueueAnswer(IDCANCEL, "uncheck 1298");
    roadVerticalGroundLines();
    EXPECT_EQ(Line(1), "1,5,0.000,1,0.000");
    EXPECT_EQ(LegendLines(), (std::vector<std::string>{"Layer 1|0.0|0.0|5", "Layer 2|-4.0|0.5|9"}));
    EXPECT_EQ(Alignment()->GroundLines()[2].on, 0) << "a cancelled dialog reads no lines";
}

TEST_F(GroundLineCommand, CodeFourOfTheLongSectionOpensTheDialog) {
    Open(roadVerticalGraphicalEdit);
    uiQueueAnswer(IDOK, "uncheck 1298");
    Key(4);
    EXPECT_EQ(DialogCount(), 1);
    // The same box as in the cancelled run, this time with OK: only the first field turns to 0,
    // and pen and layer are kept.
    EXPECT_EQ(Line(1), "0,5,0.000,1,0.000");
    EXPECT_EQ(verticalState().groundLinesOn, 0);
}

}  // namespace

namespace {

TEST_F(GroundLineDialog, APictureOfTheDialogShowsItsLinesAndPens) {
    coreSetJobDefault("VertCurve", "Line1", "1,5,0.000,1,0.500");
    coreSetJobDefault("VertCurve", "Line2", "1,3,12.000,-2,0.000");
    coreSetJobDefault("VertCurve", "Line3", "0,9,-4.500,3,0.000");
    coreSetJobDefault("LongSection", "VertAlignFlag", "1,4");
    Design("[Vazuv]\nRange=0,100\n[UserLines]\n1,10,100.5,90,102.5,9\n0,20,101,60,101.75,10\n1,0,99,100,99,4\n");
    V().designCriteria = 1;
    V().showEnvelopes = 1;
    uiQueueAnswer(IDCANCEL);
    DisplayVerGroundDlg();
    V().groundLines[0].height = 0.5;
    Open<VerGround>();
    EXPECT_EQ(PenCellColour(1), Cad().gsGetPenColor(9));
    EXPECT_EQ(PenCellColour(3), Cad().gsGetPenColor(4));
    SavePicture("ground_line_details_dialog.png");
}

}  // namespace

namespace {

TEST_F(GroundLineDialog, HelpOpensItsOwnPage) {
    Design("[Vazuv]\nRange=0,100\n");
    const std::filesystem::path pages = m_program / "Tevan6" / "Vazuv" / "Dialogs";
    std::filesystem::create_directories(pages);
    // The page has to exist before the dialog opens, and an empty stub will do. The stream is a
    // temporary, so the file is closed by the end of this statement.
    std::ofstream(pages / "Ground_Line_Details_Dialog.htm") << "<html></html>";
    uiClearAnswers();
    // 9 is the standard id of a Help button, IDHELP.
    uiQueueAnswer(IDCANCEL, "press 9");
    DisplayVerGroundDlg();
    EXPECT_EQ(tHelpOpened(), "Vazuv/Dialogs/Ground_Line_Details_Dialog.htm");
}

}  // namespace
