// "Kerb Editor" made modeless over the main frame: a library made stand-alone
// (a six-point outline, regions picked in the preview, the one Stop box,
// kerbs added, renamed and deleted) and read back through the kerb group,
// with GEOS measuring the regions; a formula that does not evaluate; saving
// through the work copy, and a save that fails; the editor on the selector's
// list; the grid's row commands and refused comma; the preview's picture;
// the command word.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "alignment_dialog_fixture.h"
#include "asked_tool_tip.h"
#include "cad/window/cad_window.h"
#include "core/atomic_file.h"
#include "core/data_folders.h"
#include "core/ui_list.h"
#include "database/road/kerb_group.h"
#include "database/roadwindow/road_event.h"
#include "kerb_geos_reference.h"
#include "platform/grid/grid_input.h"
#include "platform/grid/ug_cell.h"
#include "platform/grid/ug_cell_types.h"
#include "platform/ui/controls.h"
#include "roads/road_kerbs.h"
#include "templates/kerb_editor_dlg.h"
#include "templates/kerb_editor_runner.h"
#include "templates/kerb_grid.h"
#include "templates/kerb_picture.h"
#include "templates/kerb_quantity.h"
#include "templates/template_wnd.h"

namespace {

using KerbDlg = CKerbEditorDlg;

// One increment of the outline, measured from the previous point and not from the origin, which is
// the form the Geometry sheet and the library file both use.
struct KerbEditorStep {
    double hor, ver;
};

// A barrier kerb's six increments: face, top, back and tail.
const std::vector<KerbEditorStep> kKerbEditorSteps = {{0.05, 0.1},  {0.02, 0.2}, {0.08, 0.05},
                                                      {0.1, 0.0},   {0.0, -0.25}, {-0.2, -0.1}};

// The outline's points P0 to P6 from the increments.
std::vector<PNT_2D_record> KerbEditorPoints() {
    // Running sums from the origin: P1 (0.05, 0.1), P2 (0.07, 0.3), P3 (0.15, 0.35), P4 (0.25,
    // 0.35), P5 (0.25, 0.1), P6 (0.05, 0). Six increments make seven points, and the last does not
    // return to P0, so the outline has a seventh, closing edge. The expected measures and extents
    // in the tests rest on these values.
    std::vector<PNT_2D_record> points{{0, 0}};
    for (const KerbEditorStep& s : kKerbEditorSteps)
        points.push_back({points.back().x + s.hor, points.back().y + s.ver});
    return points;
}

// Fixture for the editor tests. The tests drive the dialog as a user would, through clicks, typed
// text and queued answers to modal boxes, and then open a separate CKerbGroup on the file to see
// what reached the disk. Answers have to be queued before the click, because the boxes run inside
// it.
class KerbEditorTest : public AlignmentDialogTest {
protected:
    void SetUp() override {
        // The base goes first, since the kerb folder is made inside its m_folder.
        AlignmentDialogTest::SetUp();
        m_kerbs = m_folder / "Kerbs";
        std::filesystem::create_directories(m_kerbs);
    }
    void TearDown() override {
        // A test that stops at a failed ASSERT does not reach its own reset of the fault. The hook
        // is set through a free function and outlives the fixture, so without this line the next
        // test's saves would fail too.
        SetAtomicFileFault(nullptr);
        AlignmentDialogTest::TearDown();
    }
    // The cast is unchecked, so Editor and the helpers built on it need a test that has opened a
    // KerbDlg and has not yet reset m_dialog.
    KerbDlg& Editor() const { return *static_cast<KerbDlg*>(m_dialog.get()); }
    CKerbGrid& Grid() const { return *Editor().Grid(); }
    std::string Library(const char* name) const { return (m_kerbs / name).string(); }
    static std::string TempLibrary() {
        char folder[MAX_PATH] = {};
        coreGetDefaultPath(folder);
        // Folder and name are joined without a separator, so the default path has to end with its
        // own.
        return std::string(folder) + "Temp.krb";
    }
    // Reads the names from the combo box itself, in the order shown, so the tests compare what the
    // user sees and not what the group holds.
    std::vector<std::string> Listed() const {
        auto* box = static_cast<CComboBox*>(m_dialog->GetDlgItem(KerbDlg::kKerbList));
        std::vector<std::string> names;
        for (int i = 0; i < box->GetCount(); ++i) {
            std::string text;
            box->GetLBText(i, text);
            names.push_back(text);
        }
        return names;
    }
    void SelectKerb(const char* name) const {
        auto* box = static_cast<CComboBox*>(m_dialog->GetDlgItem(KerbDlg::kKerbList));
        // SetCurSel sends no notification, so the CBN_SELCHANGE that a user's choice would cause
        // is sent by hand on the next line. A name that is not in the list gives -1, which clears
        // the selection.
        box->SetCurSel(box->FindStringExact(-1, name));
        m_dialog->SendMessage(WM_COMMAND, MAKELONG(KerbDlg::kKerbList, CBN_SELCHANGE), 0);
    }
    void AddKerb(const char* name) const {
        // The second argument is a script that the name dialog plays before it is closed with
        // IDOK.
        uiQueueAnswer(IDOK, std::string("type 1901 ") + name);
        Click(KerbDlg::kAddKerb);
    }
    // The increments into the Geometry sheet as the user leaves them there.
    void EnterSteps(const std::vector<KerbEditorStep>& steps) const {
        CKerbGrid& grid = Grid();
        grid.ShowSheet(CKerbGrid::kGeometry);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // The RC methods of the grid count rows from 1, so step i of the vector goes to row i
            // + 1, which is also its point number in the library.
            const long row = static_cast<long>(i) + 1;
            grid.SetNumberRC(row, CKerbGrid::kHor, steps[i].hor);
            grid.SetNumberRC(row, CKerbGrid::kVer, steps[i].ver);
        }
        // Marks the kerb as changed, as starting an edit in a cell does. The editor uses this flag
        // to decide whether the sheets have to be stored when the kerb is left or saved.
        grid.SetModifiedFlag(true);
    }
    void Quantity(long row, const char* type, const char* formula, const char* description) const {
        CKerbGrid& grid = Grid();
        // The RC calls work on the sheet that is shown, so the sheet is chosen first. It stays
        // shown afterwards, and callers that need the Geometry sheet have to switch back.
        grid.ShowSheet(CKerbGrid::kQuantities);
        grid.SetTextRC(row, CKerbGrid::kType, type);
        grid.SetTextRC(row, CKerbGrid::kFormula, formula);
        grid.SetTextRC(row, CKerbGrid::kDescription, description);
        grid.SetModifiedFlag(true);
    }
    // A pick in the preview on the middle of outline edge k (from point
    // k - 1 to point k), where the kerb is drawn: shifted by the offset.
    void PickEdge(int k, double offset) const {
        const std::vector<PNT_2D_record> p = KerbEditorPoints();
        const PNT_2D_record& a = p[static_cast<std::size_t>(k - 1)];
        // The remainder lets k = 7 wrap round to P0, the closing edge; k must lie from 1 to 7.
        // Example: edge 5 runs from P4 (0.25, 0.35) to P5 (0.25, 0.1), so with an offset of 0.15
        // the pick lands on (0.40, 0.225).
        const PNT_2D_record& b = p[static_cast<std::size_t>(k) % p.size()];
        CTemplateWnd& preview = *Editor().Preview();
        const CPoint at = preview.WorldToPixel((a.x + b.x) / 2 + offset, (a.y + b.y) / 2);
        // The move comes before the press, as with a real mouse, so the preview knows the cursor
        // is over it when the button goes down.
        preview.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        preview.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    }
    void RightClick() const {
        // Ends the picking and keeps the edges indicated so far, unlike Escape, which drops them.
        Editor().Preview()->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    }
    // A library of two kerbs written with the kerb group's own writer.
    void WriteLibrary(const std::string& path, int base = 100) const {
        CKerbGroup group(path.c_str(), base);
        // The lookup counts kerbs from 1 while geometry and quantities are keyed by base plus a
        // position from 0. With base 100, lookup entry 1 is kerb 100 and entry 2 is kerb 101.
        group.AddKerbToLookup(1, "Barrier");
        group.AddKerbToLookup(2, "Mountable");
        // Point 0 is not part of the shape: its x holds the kerb's offset, which the editor shows
        // in the Offset box as 0.125.
        group.WriteKerbGeom(base, 0, {0.125, 0}, 0);
        const std::vector<PNT_2D_record> p = KerbEditorPoints();
        // Step i is written as point i + 1. The flag falls on i = 4, so point 5 carries the stop
        // and the editor shows its Stop box on row 5.
        for (std::size_t i = 0; i < kKerbEditorSteps.size(); ++i)
            group.WriteKerbGeom(base, static_cast<int>(i) + 1, {kKerbEditorSteps[i].hor, kKerbEditorSteps[i].ver},
                                i == 4 ? 1 : 0);
        // The fields are type, formula, description and factor, separated by commas. In the type
        // field 0 is a volume, 1 an area and 2 a linear item.
        group.WriteKerbQuantity(base, 1, "0,{3-4-5},Concrete,0.0325000000");
        group.WriteKerbGeom(base + 1, 0, {-0.05, 0}, 0);
        group.WriteKerbGeom(base + 1, 1, {0.1, 0.1}, 0);
        group.WriteKerbGeom(base + 1, 2, {0.2, 0.0}, 1);
        // A failed ASSERT returns from this helper only, and the calling test carries on, now
        // marked as failed.
        ASSERT_TRUE(group.Save());
    }
    static std::string ShownText(const CKerbGrid& grid, long row, int col) {
        return grid.GetTextRC(row, col);
    }
    // The editor on its own with the library loaded through its Load button.
    void OpenLoaded(const std::string& path) {
        // Zero and a null list open the editor stand-alone, where Load, New and Save As are
        // available.
        Open<KerbDlg>(0, nullptr);
        uiQueueAnswer(IDOK, path);
        Click(KerbDlg::kLoad);
    }
    // The offset of the kerb's start point as the library on disk has it.
    static void ExpectStartOffset(const std::string& path, int kerb, double offset) {
        // The group is read with base 100, so the kerb argument must be 100 or more, whatever base
        // the library was written with.
        CKerbGroup read(path.c_str(), 100);
        PNT_2D_record point{};
        int flag = 0;
        // The ASSERT leaves this helper but not the test. Callers that must not go on after a
        // failed read wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(read.GetKerbGeom(kerb, 0, point, flag));
        EXPECT_DOUBLE_EQ(point.x, offset);
    }

    std::filesystem::path m_kerbs;
};

// Follows an untitled library through its life: no work copy at first, one in the temp file from
// the first added kerb, and gone again after New. The three ways out of it (Load, New, Close) are
// tried in turn.
TEST_F(KerbEditorTest, StandAloneItStartsEmptyAddsInTheTempLibraryAndAsksBeforeLeavingIt) {
    Open<KerbDlg>(0, nullptr);
    std::string title;
    Editor().GetWindowText(title);
    EXPECT_EQ(title, "Kerb Editor");
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(Grid().IsWindowEnabled());
    EXPECT_FALSE(Enabled(KerbDlg::kDeleteKerb));
    EXPECT_FALSE(Enabled(KerbDlg::kRenameKerb));
    EXPECT_FALSE(Enabled(KerbDlg::kOffset));
    EXPECT_TRUE(Enabled(KerbDlg::kLoad));
    EXPECT_EQ(Editor().WorkCopy(), nullptr);

    AddKerb("Barrier");
    ASSERT_NE(Editor().WorkCopy(), nullptr);
    EXPECT_EQ(Editor().WorkCopy()->GetGroupFileName(), TempLibrary());
    EXPECT_EQ(Listed(), std::vector<std::string>{"Barrier"});
    EXPECT_EQ(Editor().CurrentKerb(), 100);
    EXPECT_TRUE(Grid().IsWindowEnabled());
    EXPECT_TRUE(Enabled(KerbDlg::kDeleteKerb));
    EXPECT_TRUE(Enabled(KerbDlg::kRenameKerb));

    // Load asks first; No keeps nothing and the open dialog follows.
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDCANCEL);
    Click(KerbDlg::kLoad);
    ASSERT_GE(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[0].text, "Do you want to save the Untitled kerb group?");
    EXPECT_EQ(uiModalRecords()[0].caption, "Save File");
    EXPECT_EQ(uiModalRecords()[1].kind, "FileDialog");

    // New asks the same and leaves a blank library.
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    // The question comes up again, which shows that the cancelled Load left the untitled library
    // in place.
    Click(KerbDlg::kNew);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords()[0].text, "Do you want to save the Untitled kerb group?");
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Editor().WorkCopy(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(TempLibrary()));

    // Close with an untitled library goes to Save As at once.
    AddKerb("Flush");
    uiClearAnswers();
    const std::string saved = Library("Untitled.krb");
    // One answer is enough, since no question precedes the file dialog here. The answer's text is
    // the path the dialog returns.
    uiQueueAnswer(IDOK, saved);
    Click(IDOK);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords()[0].kind, "FileDialog");
    CKerbGroup read(saved.c_str(), 100);
    EXPECT_EQ(read.GetKerbName(100), "Flush");
}

// The longest path through the editor: geometry entered, stop moved, regions picked, kerbs added,
// renamed and deleted, then saved and read back. GEOS works out the expected measures, so they do
// not depend on the editor's own arithmetic.
TEST_F(KerbEditorTest, ALibraryMadeInTheEditorReadsBackWithItsPickedRegionsAndFactors) {
    Open<KerbDlg>(0, nullptr);
    AddKerb("Barrier");
    EnterSteps(kKerbEditorSteps);
    SetText(KerbDlg::kOffset, "0.150");

    // The Stop box on row 3, then on row 5: only row 5 keeps it.
    CKerbGrid& grid = Grid();
    grid.ShowSheet(CKerbGrid::kGeometry);
    // ugClick takes column and row from 0, while StopRow and the RC methods count from 1: row
    // argument 2 is the sheet's row 3.
    ugClick(grid, CKerbGrid::kStop - 1, 2);
    EXPECT_EQ(grid.StopRow(), 3);
    ugClick(grid, CKerbGrid::kStop - 1, 4);
    EXPECT_EQ(grid.StopRow(), 5);
    // The box that loses the mark holds an explicit \"0\" and is not blank.
    EXPECT_EQ(ShownText(grid, 3, CKerbGrid::kStop), "0");
    EXPECT_EQ(ShownText(grid, 5, CKerbGrid::kStop), "1");

    // The preview shows the kerb's home view, which fits the outline.
    SetText(KerbDlg::kOffset, "0.150");
    // The kill-focus notification is what a user causes by leaving the Offset box. It is sent by
    // hand here so that the preview is drawn with the new offset before its view is read.
    m_dialog->SendMessage(WM_COMMAND, MAKELONG(KerbDlg::kOffset, EN_KILLFOCUS), 0);
    ASSERT_NE(Editor().Preview(), nullptr);
    ASSERT_TRUE(Editor().Preview()->IsViewSet());
    const tPreviewRect home = Editor().Preview()->GetHomeView();
    // The outline is drawn 0.0001 beyond the offset, so its x runs from 0.1501 to 0.25 + 0.1501 =
    // 0.4001. Half a unit is added on each side, which gives a view from -0.3499 to 0.9001.
    EXPECT_NEAR(home.left, 0.1501 - 0.5, 1e-9);
    EXPECT_NEAR(home.right, 0.4001 + 0.5, 1e-9);
    Editor().Preview()->ResetView();

    // Edges 5, 4 and 3 picked in the preview for the first line's volume.
    Quantity(1, "Volume", "", "Concrete");
    // Menu commands take column and row from 0, so row 0 here is the quantity line that the RC
    // calls name row 1.
    grid.OnMenuCommand(CKerbGrid::kFormula - 1, 0, UG_GRID, CKerbGrid::kMenuDefineRegion);
    EXPECT_TRUE(Editor().Defining());
    EXPECT_EQ(Text(KerbDlg::kPrompt), "Indicate first edge on Volume region (Right click to stop)");
    PickEdge(5, 0.15);
    EXPECT_EQ(Text(KerbDlg::kPrompt), "Indicate next edge on Volume region (Right click to stop)");
    PickEdge(4, 0.15);
    PickEdge(3, 0.15);
    RightClick();
    EXPECT_FALSE(Editor().Defining());
    grid.ShowSheet(CKerbGrid::kQuantities);
    // The edges stand in the order they were picked, not sorted. The measure is the same as for
    // {3-4-5}.
    EXPECT_EQ(grid.GetTextRC(1, CKerbGrid::kFormula), "{5-4-3}");
    const std::vector<PNT_2D_record> p = KerbEditorPoints();
    double volume = 0, unused = 0;
    // Edges 3, 4 and 5 join P2, P3, P4 and P5. Closed from P5 back to P2 they enclose 0.025, so
    // the prompt should end in 0.025000.
    kerbGeosMeasures({p[2], p[3], p[4], p[5]}, volume, unused);
    char expected[64];
    std::snprintf(expected, sizeof expected, "Volume = Length x %.6f", volume);
    EXPECT_EQ(Text(KerbDlg::kPrompt), expected);

    // The second line's area along edges 2 and 3, halved by hand.
    Quantity(2, "Area", "", "Paint");
    grid.OnMenuCommand(CKerbGrid::kFormula - 1, 1, UG_GRID, CKerbGrid::kMenuDefineRegion);
    EXPECT_EQ(Text(KerbDlg::kPrompt), "Indicate first edge on Area region (Right click to stop)");
    PickEdge(2, 0.15);
    PickEdge(3, 0.15);
    RightClick();
    EXPECT_EQ(grid.GetTextRC(2, CKerbGrid::kFormula), "{2-3}");
    grid.SetTextRC(2, CKerbGrid::kFormula, "{2-3}*0.5");
    double chain = 0;
    // Edges 2 and 3 join P1, P2 and P3. An area item uses the length along them: 0.200998 +
    // 0.094340 = 0.295338, and the typed factor of 0.5 brings it to 0.147669.
    kerbGeosMeasures({p[1], p[2], p[3]}, unused, chain);
    grid.OnMenuCommand(CKerbGrid::kFormula - 1, 1, UG_GRID, CKerbGrid::kMenuTestFormula);
    std::snprintf(expected, sizeof expected, "Area = Length x %.6f", chain * 0.5);
    EXPECT_EQ(Text(KerbDlg::kPrompt), expected);

    // Another kerb added (the first stored), renamed, then deleted.
    AddKerb("Spare");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Barrier", "Spare"}));
    EXPECT_EQ(Editor().CurrentKerb(), 101);
    uiQueueAnswer(IDOK, "type 1901 Flush");
    // A rename changes the name in the lookup and keeps the kerb's place in the list and its
    // number, 101.
    Click(KerbDlg::kRenameKerb);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Barrier", "Flush"}));
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    Click(KerbDlg::kDeleteKerb);
    EXPECT_EQ(uiModalRecords()[0].text, "Are you sure you want to delete Flush?");
    EXPECT_EQ(uiModalRecords()[0].caption, "Delete Kerb");
    EXPECT_EQ(Listed(), std::vector<std::string>{"Barrier"});
    // The first kerb, back from the work copy.
    EXPECT_EQ(Editor().CurrentKerb(), 100);
    EXPECT_EQ(Text(KerbDlg::kOffset), "0.150");
    EXPECT_EQ(grid.StopRow(), 5);

    const std::string path = Library("Barriers.krb");
    uiClearAnswers();
    uiQueueAnswer(IDOK, path);
    // A library still in the temp file has no name of its own, so its first Save asks for a path
    // as Save As does.
    Click(KerbDlg::kSave);
    EXPECT_FALSE(Told("Could not evaluate Formula 1"));
    std::string title;
    Editor().GetWindowText(title);
    EXPECT_NE(title.find("Barriers.krb"), std::string::npos);
    // The work copy lies beside its library under the same name with a \"b\" added. Once the
    // library has a real path, the copy moves there and the temp file is gone.
    EXPECT_TRUE(std::filesystem::exists(path + "b"));
    EXPECT_FALSE(std::filesystem::exists(TempLibrary()));

    CKerbGroup read(path.c_str(), 100);
    EXPECT_EQ(read.GetCount(), 1);
    EXPECT_EQ(read.GetKerbName(100), "Barrier");
    PNT_2D_record point{};
    int flag = -1;
    ASSERT_TRUE(read.GetKerbGeom(100, 0, point, flag));
    EXPECT_DOUBLE_EQ(point.x, 0.15);
    for (std::size_t i = 0; i < kKerbEditorSteps.size(); ++i) {
        ASSERT_TRUE(read.GetKerbGeom(100, static_cast<int>(i) + 1, point, flag)) << i;
        EXPECT_NEAR(point.x, kKerbEditorSteps[i].hor, 1e-9) << i;
        EXPECT_NEAR(point.y, kKerbEditorSteps[i].ver, 1e-9) << i;
        EXPECT_EQ(flag, i == 4 ? 1 : 0) << i;
    }
    // Six steps and the start make points 0 to 6. Empty grid rows are not written, so a reader can
    // stop at the first point that is missing.
    EXPECT_FALSE(read.GetKerbGeom(100, 7, point, flag));
    std::string line;
    ASSERT_TRUE(read.GetKerbQuantity(100, 1, line));
    // The first 19 characters are everything before the factor. The number after them is compared
    // with a tolerance, since it is rounded to ten decimals in the file.
    EXPECT_EQ(line.substr(0, 19), "0,{5-4-3},Concrete,");
    EXPECT_NEAR(std::stod(line.substr(19)), volume, 1e-9);
    ASSERT_TRUE(read.GetKerbQuantity(100, 2, line));
    EXPECT_EQ(line.substr(0, 18), "1,{2-3}*0.5,Paint,");
    EXPECT_NEAR(std::stod(line.substr(18)), chain * 0.5, 1e-9);
    EXPECT_FALSE(read.GetKerbQuantity(100, 3, line));
}

// Formulas that cannot be evaluated do not stop the save. Each is reported by its line number and
// written as typed with a factor of zero, so the user's text is kept and the item adds nothing to
// the quantities.
TEST_F(KerbEditorTest, AFormulaThatDoesNotEvaluateIsNamedAndWrittenWithNothingToCount) {
    Open<KerbDlg>(0, nullptr);
    AddKerb("Barrier");
    EnterSteps(kKerbEditorSteps);
    // Linear with no region, an edge beyond the outline, then a sound line.
    Quantity(1, "Linear", "*2", "Dowels");
    Quantity(2, "Volume", "{3-9}", "Concrete");
    // The third line shows that a failure in one line does not affect the lines after it.
    Quantity(3, "Volume", "{3-4-5}", "Concrete");
    const std::string path = Library("Broken.krb");
    uiClearAnswers();
    uiQueueAnswer(IDOK, path);
    Click(KerbDlg::kSaveAs);
    EXPECT_TRUE(Told("Could not evaluate Formula 1"));
    EXPECT_TRUE(Told("Could not evaluate Formula 2"));
    EXPECT_FALSE(Told("Could not evaluate Formula 3"));
    CKerbGroup read(path.c_str(), 100);
    std::string line;
    ASSERT_TRUE(read.GetKerbQuantity(100, 1, line));
    EXPECT_EQ(line, "2,*2,Dowels,0.0000000000");
    ASSERT_TRUE(read.GetKerbQuantity(100, 2, line));
    EXPECT_EQ(line, "0,{3-9},Concrete,0.0000000000");
    ASSERT_TRUE(read.GetKerbQuantity(100, 3, line));
    EXPECT_NE(line, "0,{3-4-5},Concrete,0.0000000000");
}

// Covers the save cycle on a named library: edits go to the work copy, Save puts that copy in the
// library's place, and a fresh copy is made for further edits. A failed save must leave both the
// library and the unsaved edit intact.
TEST_F(KerbEditorTest, SavingRenamesTheFinishedWorkCopyOverTheLibraryAndMakesANewOne) {
    const std::string path = Library("BarrierKerbs.krb");
    WriteLibrary(path);
    OpenLoaded(path);
    ASSERT_NE(Editor().Library(), nullptr);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Barrier", "Mountable"}));
    EXPECT_EQ(Text(KerbDlg::kOffset), "0.125");
    EXPECT_EQ(Grid().StopRow(), 5);
    const std::string work = path + "b";
    ASSERT_TRUE(std::filesystem::exists(work));
    // A new work copy is byte for byte the library, so any later difference comes from an edit.
    EXPECT_EQ(Contents(work), Contents(path));

    SetText(KerbDlg::kOffset, "0.200");
    uiClearAnswers();
    Click(KerbDlg::kSave);
    // "Save" itself asks nothing.
    EXPECT_TRUE(uiModalRecords().empty());
    // The save used up the old work copy, so a file under this name is the new one, and it has to
    // match the library just written.
    ASSERT_TRUE(std::filesystem::exists(work));
    EXPECT_EQ(Contents(work), Contents(path));
    ASSERT_NO_FATAL_FAILURE(ExpectStartOffset(path, 100, 0.2));
    EXPECT_EQ(CKerbGroup(path.c_str(), 100).GetKerbName(101), "Mountable");

    // A work file that cannot be finished leaves the library as it was and
    // keeps the edit.
    const std::string before = Contents(path);
    SetText(KerbDlg::kOffset, "0.300");
    // The hook is asked at each step of an atomic write: a nonzero error number makes that step
    // fail and zero lets it pass. Here the data cannot be brought to the disk, so the write fails
    // before the library is replaced.
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Sync ? 28 : 0; });
    uiClearAnswers();
    Click(KerbDlg::kSave);
    EXPECT_TRUE(Told("Unable to write to kerb file " + path));
    EXPECT_EQ(Contents(path), before);
    ASSERT_NE(Editor().WorkCopy(), nullptr);
    SetAtomicFileFault(nullptr);
    uiClearAnswers();
    // The offset is not typed again. That 0.3 reaches the disk now shows that the failed save had
    // kept the edit.
    Click(KerbDlg::kSave);
    EXPECT_FALSE(Told("Unable to write to kerb file " + path));
    ASSERT_NO_FATAL_FAILURE(ExpectStartOffset(path, 100, 0.3));

    // Closing with nothing changed asks nothing; the work file goes.
    uiClearAnswers();
    Click(IDOK);
    EXPECT_TRUE(uiModalRecords().empty());
    // The work file is looked for only after the dialog object is destroyed, since Close by itself
    // is not claimed to remove it.
    m_dialog.reset();
    EXPECT_FALSE(std::filesystem::exists(work));
}

TEST_F(KerbEditorTest, ChangesAreOfferedForSavingBeforeAnotherLibraryIsLoaded) {
    const std::string path = Library("BarrierKerbs.krb");
    WriteLibrary(path);
    OpenLoaded(path);
    // Leaves the first kerb unchanged, so the one pending change below belongs to kerb 101.
    SelectKerb("Mountable");
    EXPECT_EQ(Editor().CurrentKerb(), 101);
    EXPECT_EQ(Text(KerbDlg::kOffset), "-0.050");
    SetText(KerbDlg::kOffset, "-0.075");
    const std::string before = Contents(path);
    uiClearAnswers();
    // No, then Cancel: the library stays as it was, and because no other library was chosen the
    // edit remains open. The second Load therefore has something to save.
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDCANCEL);
    Click(KerbDlg::kLoad);
    EXPECT_EQ(uiModalRecords()[0].text, "Do you want to save " + path);
    EXPECT_EQ(Contents(path), before);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDCANCEL);
    Click(KerbDlg::kLoad);
    // Kerb 101 is the second of the group, so the changed offset was stored under the kerb that
    // was selected and not under the first.
    ExpectStartOffset(path, 101, -0.075);
}

// The last mouse move decides who gets a key. PreTranslateMessage returns true when the preview
// has taken it and false when the dialog is to handle it as usual.
TEST_F(KerbEditorTest, KeysGoToThePreviewWhileTheMouseIsOverItAndEscapeThereDropsARegion) {
    Open<KerbDlg>(0, nullptr);
    AddKerb("Barrier");
    EnterSteps(kKerbEditorSteps);
    Quantity(1, "Area", "{1}", "Paint");
    CTemplateWnd& preview = *Editor().Preview();
    preview.ResetView();
    MSG key{};
    key.hwnd = m_dialog->m_hWnd;
    key.message = WM_KEYDOWN;
    key.wParam = 'M';
    // Over the dialog the key is the dialog's.
    m_dialog->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_FALSE(Editor().PreTranslateMessage(&key));
    EXPECT_EQ(preview.ZoomLevel(), '5');
    preview.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(40, 30));
    // rfind with position 0 tests for a prefix. The figures after it depend on the window's size
    // and are not compared.
    EXPECT_EQ(Text(KerbDlg::kCursorX).rfind("X: ", 0), 0u);
    EXPECT_EQ(Text(KerbDlg::kCursorY).rfind("Y: ", 0), 0u);
    EXPECT_TRUE(Editor().PreTranslateMessage(&key));
    EXPECT_NE(preview.ZoomLevel(), '5');

    // Escape over the preview ends the picking and leaves the cell alone.
    Grid().OnMenuCommand(CKerbGrid::kFormula - 1, 0, UG_GRID, CKerbGrid::kMenuDefineRegion);
    ASSERT_TRUE(Editor().Defining());
    // No offset was entered for this kerb, so the edge is picked where the bare outline has it, at
    // (0.06, 0.2).
    PickEdge(2, 0);
    key.wParam = VK_ESCAPE;
    EXPECT_TRUE(Editor().PreTranslateMessage(&key));
    EXPECT_FALSE(Editor().Defining());
    // Escape elsewhere closes the editor, so here it must have been used up by the preview. The
    // cell still holds {1} and not the picked {2}, since a dropped region is not written.
    EXPECT_TRUE(m_dialog->IsWindowVisible());
    EXPECT_EQ(Grid().GetTextRC(1, CKerbGrid::kFormula), "{1}");
}

TEST_F(KerbEditorTest, TheShippedSampleLibraryOpensAndEachKerbStoresBackItsOwnFactors) {
    const std::filesystem::path shipped =
        std::filesystem::path(TV_SOURCE_DIR) / "data/Vellmora Software/Examples/Tarnwick Kerbs/BarrierKerbs.krb";
    ASSERT_TRUE(std::filesystem::exists(shipped));
    const std::string path = Library("BarrierKerbs.krb");
    // The test works on a copy, so the shipped file stays untouched and serves as the reference
    // for the comparison below.
    std::filesystem::copy_file(shipped, path);
    OpenLoaded(path);
    const std::vector<std::string> names{"Barrier", "Mountable", "Semi Mountable"};
    ASSERT_EQ(Listed(), names);
    // Every kerb stored again from the grid, its factors worked out anew.
    for (const std::string& name : names) {
        // Selecting a kerb stores the one being left if its sheets are marked changed. Each pass
        // marks the kerb it has just selected, and the next selection stores it.
        SelectKerb(name.c_str());
        Grid().SetModifiedFlag(true);
    }
    // Stores the last kerb of the loop, Semi Mountable, which no further pass would do.
    SelectKerb("Barrier");
    uiClearAnswers();
    Click(KerbDlg::kSave);
    EXPECT_FALSE(Told("Could not evaluate Formula 1"));
    CKerbGroup before(shipped.string().c_str(), 100);
    CKerbGroup after(path.c_str(), 100);
    for (int kerb = 100; kerb < 103; ++kerb) {
        std::string was, is;
        for (int line = 1; before.GetKerbQuantity(kerb, line, was); ++line) {
            ASSERT_TRUE(after.GetKerbQuantity(kerb, line, is)) << kerb << " " << line;
            // The whole line is compared as text, so the factor worked out again must agree with
            // the shipped one in every written digit.
            EXPECT_EQ(is, was) << kerb << " " << line;
        }
        PNT_2D_record a{}, b{};
        int fa = 0, fb = 0;
        for (int n = 0; before.GetKerbGeom(kerb, n, a, fa); ++n) {
            ASSERT_TRUE(after.GetKerbGeom(kerb, n, b, fb)) << kerb << " " << n;
            EXPECT_DOUBLE_EQ(a.x, b.x);
            EXPECT_DOUBLE_EQ(a.y, b.y);
            EXPECT_EQ(fa, fb);
        }
    }
    // The picture for the documentation: the barrier kerb with its volume.
    Grid().ShowSheet(CKerbGrid::kQuantities);
    // The active cell decides which region the preview draws, so the first formula is chosen
    // before the redraw and the picture.
    Grid().SetActiveCell(1, CKerbGrid::kFormula);
    Editor().KerbGridRedraw();
    SavePicture("kerb_editor.png");
}

TEST_F(KerbEditorTest, EscapeClosesWithoutSavingAndTheWorkCopyGoes) {
    const std::string path = Library("BarrierKerbs.krb");
    WriteLibrary(path);
    const std::string before = Contents(path);
    // A value set before the editor opens. Reading it back with a default of 0 tells a kept 5
    // apart from a setting that was lost.
    coreSetDefaultInt("Vazuv", "KerbFormulaPen", 5);
    OpenLoaded(path);
    SetText(KerbDlg::kOffset, "0.500");
    uiClearAnswers();
    // Escape reaches a dialog as the IDCANCEL command. Unlike Close through IDOK, it asks nothing
    // even though the offset has been changed.
    m_dialog->SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
    EXPECT_TRUE(uiModalRecords().empty());
    m_dialog.reset();
    EXPECT_EQ(Contents(path), before);
    EXPECT_FALSE(std::filesystem::exists(path + "b"));
    EXPECT_EQ(coreGetDefaultInt("Vazuv", "KerbFormulaPen", 0), 5);
}

TEST_F(KerbEditorTest, ALibraryOfTheListThatCannotBeCopiedIsToldAndLeavesTheListEmpty) {
    UI_LIST libraries;
    // No file of this name exists, so the group has a path but nothing a work copy could be made
    // from. The editor still opens, in the same empty state as a stand-alone one.
    libraries.Add(new CKerbGroup(Library("Missing.krb").c_str(), 100));
    // Cleared before the dialog opens, because the message is raised while it opens.
    uiClearAnswers();
    Open<KerbDlg>(100, &libraries);
    EXPECT_TRUE(Told("Could not create kerb work file"));
    EXPECT_EQ(Editor().WorkCopy(), nullptr);
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(Grid().IsWindowEnabled());
}

TEST_F(KerbEditorTest, TheEditorGivesItsTipsAndOpensItsHelpPage) {
    // The tool tip switch is shared by the whole program, so it is put back to 0 at the end of the
    // test.
    roadState().toolTips = 1;
    Open<KerbDlg>(0, nullptr);
    EXPECT_EQ(AskedToolTip(*m_dialog, KerbDlg::kKerbList), "Select a kerb for edit");
    EXPECT_EQ(AskedToolTip(*m_dialog, KerbDlg::kFormulaPen), "Colour to draw the formula ranges with");
    EXPECT_EQ(AskedToolTip(*m_dialog, KerbDlg::kNew), "Start a blank kerb group file");
    EXPECT_EQ(AskedToolTip(*m_dialog, KerbDlg::kRenameKerb), "");
    const std::filesystem::path pages = m_program / "Tevan6" / "Vazuv" / "Dialogs";
    // The page is made in the test's own program folder so that the help call finds it. The
    // recorded text is the path below that product folder, with forward slashes.
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "KerbEditorDlg.htm") << "<html></html>";
    uiClearAnswers();
    Editor().OnHelpInfo(nullptr);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().kind, "Help");
    EXPECT_EQ(uiModalRecords().back().text, "Vazuv/Dialogs/KerbEditorDlg.htm");
    roadState().toolTips = 0;
}

// With no kerb left, the buttons and the grid go back to the state of an editor that has just been
// opened.
TEST_F(KerbEditorTest, DeletingTheOnlyKerbLeavesAnEmptyListAndADisabledGrid) {
    Open<KerbDlg>(0, nullptr);
    AddKerb("Barrier");
    uiQueueAnswer(IDYES);
    Click(KerbDlg::kDeleteKerb);
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(Grid().IsWindowEnabled());
    EXPECT_FALSE(Enabled(KerbDlg::kDeleteKerb));
    EXPECT_FALSE(Enabled(KerbDlg::kRenameKerb));
}

TEST_F(KerbEditorTest, OpenedFromTheSelectorsListItEditsThatLibraryWhichStaysTheCallers) {
    const std::string first = Library("First.krb");
    const std::string second = Library("Second.krb");
    // The two libraries get bases 100 and 200, so a kerb number alone names both library and kerb:
    // 201 is the second kerb of the second library.
    WriteLibrary(first, 100);
    WriteLibrary(second, 200);
    UI_LIST libraries;
    libraries.Add(new CKerbGroup(first.c_str(), 100));
    auto* group = new CKerbGroup(second.c_str(), 200);
    libraries.Add(group);

    Open<KerbDlg>(201, &libraries);
    EXPECT_EQ(Editor().Library(), group);
    // Load, Save As and New would swap the library for another one. This library belongs to the
    // caller's list, so Save is the one file command left.
    EXPECT_FALSE(Enabled(KerbDlg::kLoad));
    EXPECT_FALSE(Enabled(KerbDlg::kSaveAs));
    EXPECT_FALSE(Enabled(KerbDlg::kNew));
    EXPECT_TRUE(Enabled(KerbDlg::kSave));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Barrier", "Mountable"}));
    EXPECT_EQ(Editor().CurrentKerb(), 201);
    EXPECT_EQ(Text(KerbDlg::kOffset), "-0.050");
    EXPECT_TRUE(std::filesystem::exists(second + "b"));

    SetText(KerbDlg::kOffset, "-0.080");
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    Click(IDOK);
    EXPECT_EQ(uiModalRecords()[0].text, "Do you want to save " + second);
    m_dialog.reset();
    // The caller's element is still there, and reads the saved library.
    PNT_2D_record point{};
    int flag = 0;
    // The pointer taken before the editor opened is used after the dialog is gone, so the editor
    // must neither delete nor replace the caller's group. It must also bring the group up to date,
    // since -0.08 was saved through the work copy.
    ASSERT_TRUE(group->GetKerbGeom(201, 0, point, flag));
    EXPECT_DOUBLE_EQ(point.x, -0.08);
    EXPECT_FALSE(std::filesystem::exists(second + "b"));
}

// The sheets have a fixed number of rows: an insert pushes the last row out and a delete adds a
// blank one at the end. Each row that comes in must get its cell types, and an insert that would
// lose data is refused.
TEST_F(KerbEditorTest, RowCommandsKeepTheSheetsSizeAndAFullSheetRefusesAnInsert) {
    Open<KerbDlg>(0, nullptr);
    AddKerb("Barrier");
    EnterSteps(kKerbEditorSteps);
    CKerbGrid& grid = Grid();
    grid.ShowSheet(CKerbGrid::kGeometry);
    grid.SetTextRC(4, CKerbGrid::kStop, "1");

    grid.OnMenuCommand(0, 1, UG_GRID, CGridWindow::kMenuInsert);
    EXPECT_EQ(grid.GetMaxRow(), CKerbGrid::kGeometryRows);
    EXPECT_EQ(grid.GetTextRC(2, CKerbGrid::kHor), "");
    // The insert at row 2 moved the old row 2, with 0.02, to row 3, and the stop from row 4 to row
    // 5. The mark travels with its step.
    EXPECT_EQ(grid.GetNumberRC(3, CKerbGrid::kHor), 0.02);
    EXPECT_EQ(grid.StopRow(), 5);
    CUGCell cell;
    grid.GetCell(CKerbGrid::kStop - 1, 1, &cell);
    // The blank row has a check box in its Stop column, without which a stop could not be set
    // there by a click.
    EXPECT_EQ(cell.GetCellType(), UGCT_CHECKBOX);
    char heading[16] = {};
    // Row 97 counted from 0 is headed 98, so headings follow the rows' places after an insert.
    grid.GetRowText(97, heading, sizeof heading);
    EXPECT_STREQ(heading, "98");
    grid.OnMenuCommand(0, 1, UG_GRID, CGridWindow::kMenuDelete);
    EXPECT_EQ(grid.GetMaxRow(), CKerbGrid::kGeometryRows);
    EXPECT_EQ(grid.GetNumberRC(2, CKerbGrid::kHor), 0.02);

    // The last row in use: nothing may fall off.
    grid.SetNumberRC(CKerbGrid::kGeometryRows, CKerbGrid::kHor, 1.5);
    uiClearAnswers();
    grid.OnMenuCommand(0, 0, UG_GRID, CGridWindow::kMenuInsert);
    EXPECT_TRUE(Told("The sheet is full: delete its last row before inserting one"));
    // Both ends are looked at: the last row still holds its value and the first has not moved
    // down, so the refused insert changed nothing.
    EXPECT_EQ(grid.GetNumberRC(CKerbGrid::kGeometryRows, CKerbGrid::kHor), 1.5);
    EXPECT_EQ(grid.GetNumberRC(1, CKerbGrid::kHor), 0.05);

    // The quantity sheet: a new row gets its Type list.
    grid.ShowSheet(CKerbGrid::kQuantities);
    grid.SetTextRC(1, CKerbGrid::kType, "Area");
    grid.OnMenuCommand(0, 0, UG_GRID, CGridWindow::kMenuInsert);
    EXPECT_EQ(grid.GetTextRC(2, CKerbGrid::kType), "Area");
    grid.GetCell(CKerbGrid::kType - 1, 0, &cell);
    EXPECT_EQ(cell.GetCellType(), UGCT_DROPLIST);
    EXPECT_EQ(grid.GetMaxRow(), CKerbGrid::kQuantityRows);
    // Define Region is offered on a volume's or an area's formula only.
    grid.SetTextRC(1, CKerbGrid::kType, "Linear");
    grid.OnMenuStart(CKerbGrid::kFormula - 1, 0, UG_GRID);
    EXPECT_FALSE(Editor().Defining());

    // F2 starts an edit, which marks the kerb changed.
    grid.SetModifiedFlag(false);
    // The flag was cleared just before, so the mark found below comes from starting the edit and
    // not from the row commands.
    grid.SetActiveCell(4, CKerbGrid::kDescription);
    ugPressKey(grid, VK_F2);
    EXPECT_TRUE(ugIsEditing(grid));
    EXPECT_TRUE(grid.GetModifiedFlag());
    ugPressKey(grid, VK_ESCAPE);
    // A region of many edges outgrows the column's width but is kept whole.
    const std::string longFormula = "{1-2-3-4-5-6-7-8-9-10-11-12}*0.5";
    grid.SetTextRC(5, CKerbGrid::kFormula, longFormula.c_str());
    // Making the cell active and then leaving it is where a text limit of the column would cut the
    // formula, so it is read back after that.
    grid.SetActiveCell(5, CKerbGrid::kFormula);
    grid.SetActiveCell(6, CKerbGrid::kFormula);
    EXPECT_EQ(grid.GetTextRC(5, CKerbGrid::kFormula), longFormula);

    // The comma separates the file's fields: typing it starts nothing.
    grid.SetActiveCell(3, CKerbGrid::kDescription);
    ugType(grid, ",");
    EXPECT_FALSE(ugIsEditing(grid));
    ugType(grid, "a");
    EXPECT_TRUE(ugIsEditing(grid));
}

TEST_F(KerbEditorTest, ThePictureShowsTheShiftedOutlineItsMarksAndAViewOfTheWindowsShape) {
    KerbPictureInput input;
    for (const PNT_2D_record& p : KerbEditorPoints())
        input.outline.push_back(p);
    // The closing point is given by the caller: seven points and P0 again make eight, hence seven
    // outline edges.
    input.outline.push_back(input.outline.front());
    input.offset = 0.2;
    input.stopPoint = 5;
    input.kerbPen = 8;
    input.facePen = 255;
    input.regionPen = 3;
    // The region is given in the outline's own coordinates, without the offset.
    input.region = {input.outline[2], input.outline[3], input.outline[4], input.outline[5]};
    input.regionType = 0;
    input.viewTop = 1;
    input.viewBottom = -1;
    input.aspect = 2;
    const KerbPicture picture = kerbPicture(input);

    const double shift = 0.2001;
    EXPECT_DOUBLE_EQ(picture.minX, shift);
    EXPECT_DOUBLE_EQ(picture.maxX, 0.25 + shift);
    EXPECT_DOUBLE_EQ(picture.minY, 0);
    EXPECT_DOUBLE_EQ(picture.maxY, 0.35);
    // 1.25 wide and 0.57 high, widened to 2 : 1 about its middle height.
    EXPECT_NEAR(picture.home.left, shift - 0.5, 1e-12);
    // The outline is 0.25 wide, and 0.5 on each side makes 1.25. At an aspect of 2 the height
    // becomes 0.625, placed about the middle height of 0.35 / 2 = 0.175, so the view runs from
    // -0.1375 to 0.4875.
    EXPECT_NEAR(picture.home.right, 0.25 + shift + 0.5, 1e-12);
    EXPECT_NEAR(picture.home.top - picture.home.bottom, 1.25 / 2, 1e-12);
    EXPECT_NEAR((picture.home.top + picture.home.bottom) / 2, 0.175, 1e-12);

    // Outline and region have different pens, 8 and 3, which is how their lines are told apart in
    // one list of items.
    int outlineLines = 0, regionLines = 0;
    bool carriageway = false, sidewalk = false, face = false;
    for (const KerbPictureItem& item : picture.items) {
        if (item.kind == KerbPictureItem::Kind::Line && item.pen == 8 && item.width == 2)
            ++outlineLines;
        if (item.kind == KerbPictureItem::Kind::Line && item.pen == 3)
            ++regionLines;
        if (item.text == "CARRIAGEWAY") {
            carriageway = true;
            EXPECT_NEAR(item.x1, shift - 0.5, 1e-12);
            EXPECT_NEAR(item.y1, 0.01, 1e-12);
            EXPECT_EQ(item.align, 1);
        }
        if (item.text == "SIDEWALK") {
            sidewalk = true;
            EXPECT_NEAR(item.x1, 0.25 + shift + 0.5, 1e-12);
            // The stop point P5 lies at height 0.1, and the text stands 0.01 above it. The
            // carriageway text stands likewise 0.01 above the start point, at the other end of the
            // view.
            EXPECT_NEAR(item.y1, 0.11, 1e-12);
            EXPECT_EQ(item.align, 7);
        }
        if (item.text == "FACE") {
            face = true;
            EXPECT_EQ(item.pen, 255);
            EXPECT_DOUBLE_EQ(item.angle, 90);
            EXPECT_DOUBLE_EQ(item.y1, -1);
        }
    }
    // Seven edges with the closing one; the volume's four points closed.
    EXPECT_EQ(outlineLines, 7);
    // A volume's region is drawn closed: four points give three edges and one more from the last
    // point back to the first.
    EXPECT_EQ(regionLines, 4);
    EXPECT_TRUE(carriageway && sidewalk && face);

    // A linear line shows only its mark at the origin; an area stays open.
    input.regionType = 2;
    std::vector<KerbPictureItem> items;
    kerbRegionItems(input, items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, KerbPictureItem::Kind::Circle);
    EXPECT_DOUBLE_EQ(items[0].radius, 0.01);
    // Emptied so that the count below covers the second call alone. The same four points as an
    // area give three lines, because no closing edge is drawn.
    items.clear();
    input.regionType = 1;
    kerbRegionItems(input, items);
    EXPECT_EQ(items.size(), 3u);
}

TEST_F(KerbEditorTest, TheAddDialogRefusesAnEmptyOrATakenNameAndRenamesInPlace) {
    const std::string path = Library("BarrierKerbs.krb");
    WriteLibrary(path);
    CKerbGroup group(path.c_str(), 100);
    // Position -1 adds a kerb, and any other value in the table renames the kerb at that place,
    // counted from 0. A refused name keeps the dialog open, so those scripts press 1 (IDOK) and
    // then 2 (IDCANCEL) to get out. The fourth case gives a kerb its own name again, which does
    // not count as taken.
    const struct {
        int position;
        const char* script;
        const char* told;
        int result;
    } cases[] = {
        {-1, "type 1901    ;press 1;press 2", "Please specify name for the new kerb", IDCANCEL},
        {-1, "type 1901 Mountable;press 1;press 2",
         "The kerb name you entered already exist, please enter another name", IDCANCEL},
        {-1, "type 1901 [Lookup];press 1;press 2", "A kerb name may not hold '=', '[' or ']', nor be Lookup",
         IDCANCEL},
        {1, "type 1901 Mountable", nullptr, IDOK},
        {1, "type 1901 Semi Mountable", nullptr, IDOK},
    };
    for (const auto& c : cases) {
        uiClearAnswers();
        // For the refused names the answer itself carries no result, since the script's own button
        // presses end the dialog.
        uiQueueAnswer(c.result == IDOK ? IDOK : 0, c.script);
        CAddKerbDlg dialog(&Frame(), &group, c.position);
        EXPECT_EQ(dialog.DoModal(), c.result) << c.script;
        if (c.told != nullptr) {
            EXPECT_TRUE(Told(c.told)) << c.script;
        }
    }
    EXPECT_EQ(group.GetKerbName(101), "Semi Mountable");
    // Three refusals and two renames leave two kerbs, so the next one added gets number 100 + 2 =
    // 102.
    EXPECT_EQ(group.GetCount(), 2);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1901 Flush");
    CAddKerbDlg add(&Frame(), &group, -1);
    ASSERT_EQ(add.DoModal(), IDOK);
    EXPECT_EQ(add.KerbIndex(), 102);
    EXPECT_EQ(group.GetKerbName(102), "Flush");
}

TEST_F(KerbEditorTest, TheCommandEndsTheCadFunctionAndShowsTheEditorOnItsOwn) {
    // Raised beforehand so that finding it lowered shows the command did it.
    m_cad->SetAbortFlag(true);
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    roadKerbEditor();
    EXPECT_FALSE(m_cad->GetAbortFlag());
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords()[0].kind, "Dialog");
    EXPECT_EQ(uiModalRecords()[0].caption, "Kerb Editor");
}


TEST_F(KerbEditorTest, AKerbWithoutAStartPointCountsAsUnchangedAfterAShiftedOne) {
    const std::string path = Library("BarrierKerbs.krb");
    WriteLibrary(path);
    {
        // A kerb written by hand: its shape, but no start step.
        CKerbGroup group(path.c_str(), 100);
        // The third kerb of the group, number 102. It has points 1 and 2 but no point 0, so the
        // file holds no offset for it.
        group.AddKerbToLookup(3, "Bare");
        group.WriteKerbGeom(102, 1, {0.1, 0.1}, 0);
        group.WriteKerbGeom(102, 2, {0.2, 0.0}, 1);
        ASSERT_TRUE(group.Save());
    }
    const std::string before = Contents(path);
    OpenLoaded(path);
    EXPECT_EQ(Text(KerbDlg::kOffset), "0.125");
    SelectKerb("Bare");
    // The box must show zero and not the 0.125 of the kerb shown before. A carried-over offset
    // would look like an edit, and Close would then ask to save and write it to this kerb.
    EXPECT_EQ(Text(KerbDlg::kOffset), "0.000");
    SelectKerb("Barrier");
    uiClearAnswers();
    Click(IDOK);
    EXPECT_TRUE(uiModalRecords().empty());
    m_dialog.reset();
    EXPECT_EQ(Contents(path), before);
}

TEST_F(KerbEditorTest, AddingToAGroupOfNinetyNineKerbsIsRefused) {
    const std::string path = Library("Full.krb");
    {
        CKerbGroup group(path.c_str(), 100);
        // Fills the numbers 100 to 198, the last kerb being lookup entry 99.
        for (int i = 0; i < 99; ++i) {
            group.AddKerbToLookup(i + 1, ("Kerb " + std::to_string(i + 1)).c_str());
            group.WriteKerbGeom(100 + i, 0, {0, 0}, 0);
        }
        ASSERT_TRUE(group.Save());
    }
    OpenLoaded(path);
    ASSERT_EQ(Listed().size(), 99u);
    uiClearAnswers();
    AddKerb("Extra");
    EXPECT_TRUE(Told("A kerb group holds at most 99 kerbs"));
    // No name dialog came up at all: the limit is checked before the user is asked for a name. The
    // answer queued by AddKerb stays unused.
    for (const ModalRecord& record : uiModalRecords())
        EXPECT_NE(record.kind, "Dialog");
    EXPECT_EQ(Editor().WorkCopy()->GetCount(), 99);
    EXPECT_EQ(Editor().CurrentKerb(), 100);
    EXPECT_EQ(Listed().size(), 99u);
}

// The written line is held to 255 characters. With a formula of 187 and a description of 69 the
// full line would take 2 + 187 + 1 + 69 + 1 + 12 = 272, so the description is shortened, while the
// formula and the factor at the end stay whole.
TEST_F(KerbEditorTest, ALongQuantityLineKeepsItsWholeFactorForTheReaders) {
    const std::string path = Library("BarrierKerbs.krb");
    WriteLibrary(path);
    OpenLoaded(path);
    // Text before the region is ignored; the formula fills its column.
    const std::string formula = std::string(180, 'x') + "{3-4-5}";
    const std::string description = "Concrete " + std::string(60, 'd');
    Quantity(1, "Volume", formula.c_str(), description.c_str());
    uiClearAnswers();
    Click(KerbDlg::kSave);
    const std::vector<PNT_2D_record> p = KerbEditorPoints();
    double volume = 0, unused = 0;
    kerbGeosMeasures({p[2], p[3], p[4], p[5]}, volume, unused);
    CKerbGroup read(path.c_str(), 100);
    std::string line;
    ASSERT_TRUE(read.GetKerbQuantity(100, 1, line));
    EXPECT_LE(line.size(), 255u);
    // Parsed with the class that reads quantities, so the test shows what a reader gets from the
    // shortened line.
    const CKerbQuantity quantity(100, line);
    EXPECT_NEAR(quantity.m_factor, volume, 1e-9);
    EXPECT_EQ(quantity.m_type, 0);
    EXPECT_EQ(quantity.m_description.substr(0, 9), "Concrete ");
    // The first 190 characters are the type, the complete formula and the commas after each.
    EXPECT_EQ(line.substr(0, 2 + formula.size() + 1), "0," + formula + ",");
}

TEST_F(KerbEditorTest, ASaveThatFailsOnCloseKeepsTheEditorAndItsEdits) {
    const std::string path = Library("BarrierKerbs.krb");
    WriteLibrary(path);
    const std::string before = Contents(path);
    OpenLoaded(path);
    // Shown explicitly because the test later tells a closed editor from an open one by its
    // visibility.
    m_dialog->ShowWindow(SW_SHOW);
    SetText(KerbDlg::kOffset, "0.300");
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Sync ? 28 : 0; });
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    Click(IDOK);
    EXPECT_TRUE(Told("Unable to write to kerb file " + path));
    EXPECT_TRUE(Editor().IsWindowVisible());
    EXPECT_EQ(Contents(path), before);
    // Load and New do not replace the work copy holding the edit either.
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    Click(KerbDlg::kNew);
    EXPECT_TRUE(Told("Unable to write to kerb file " + path));
    // Yes was answered and the save failed, so New must stop there. Going on would discard the
    // work copy, the one place that holds the edit.
    for (const ModalRecord& record : uiModalRecords())
        EXPECT_NE(record.kind, "FileDialog");
    ASSERT_NE(Editor().WorkCopy(), nullptr);
    EXPECT_EQ(Text(KerbDlg::kOffset), "0.300");
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    Click(KerbDlg::kLoad);
    for (const ModalRecord& record : uiModalRecords())
        EXPECT_NE(record.kind, "FileDialog");
    // Once the disk takes it, Close saves and closes.
    SetAtomicFileFault(nullptr);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    Click(IDOK);
    EXPECT_FALSE(Told("Unable to write to kerb file " + path));
    // Closing hides the window, while the dialog object stays until m_dialog is reset.
    EXPECT_FALSE(Editor().IsWindowVisible());
    m_dialog.reset();
    ExpectStartOffset(path, 100, 0.3);
}


TEST_F(KerbEditorTest, ALibraryInAFolderThatTakesNoFileStaysAsItWas) {
    const std::string path = Library("BarrierKerbs.krb");
    WriteLibrary(path);
    const std::string before = Contents(path);
    OpenLoaded(path);
    ASSERT_NE(Editor().WorkCopy(), nullptr);
    m_dialog->ShowWindow(SW_SHOW);
    // The folder refuses new names and renames, as one without write rights
    // does (whoever runs the test): the work copy's save cannot replace it.
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Replace ? EACCES : 0; });
    SetText(KerbDlg::kOffset, "0.300");
    uiClearAnswers();
    // Save asks nothing, so no answer is queued. The Close that follows has the change still
    // pending and does ask.
    Click(KerbDlg::kSave);
    EXPECT_TRUE(Told("Unable to write to kerb file " + path));
    EXPECT_EQ(Contents(path), before);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    Click(IDOK);
    EXPECT_TRUE(Told("Unable to write to kerb file " + path));
    EXPECT_TRUE(Editor().IsWindowVisible());
    EXPECT_EQ(Text(KerbDlg::kOffset), "0.300");
    SetAtomicFileFault(nullptr);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    Click(IDOK);
    EXPECT_FALSE(Told("Unable to write to kerb file " + path));
    m_dialog.reset();
    // With the fault gone, the offset typed before both failures is the one written.
    ExpectStartOffset(path, 100, 0.3);
}


TEST_F(KerbEditorTest, RowsPastedOrCutByTheMenuAreSaved) {
    const std::string path = Library("BarrierKerbs.krb");
    WriteLibrary(path);
    OpenLoaded(path);
    CKerbGrid& grid = Grid();
    grid.ShowSheet(CKerbGrid::kGeometry);
    // The first step copied onto the free row after the six.
    ugClick(grid, 0, 0);
    // The shift-click extends the selection from the first column to the second, so both the
    // horizontal and the vertical increment of row 1 are copied.
    ugClick(grid, 1, 0, UG_INPUT_SHIFT);
    grid.OnMenuCommand(0, 0, UG_GRID, CGridWindow::kMenuCopy);
    ugClick(grid, 0, 6);
    // The flag is cleared so that the paste alone can set it. A paste that left it clear would
    // show in the grid but not be stored by Save.
    grid.SetModifiedFlag(false);
    grid.OnMenuCommand(0, 6, UG_GRID, CGridWindow::kMenuPaste);
    EXPECT_EQ(grid.GetTextRC(7, CKerbGrid::kHor), "0.050");
    EXPECT_TRUE(grid.GetModifiedFlag());
    uiClearAnswers();
    Click(KerbDlg::kSave);
    {
        CKerbGroup read(path.c_str(), 100);
        PNT_2D_record point{};
        int flag = 0;
        // Grid row 7 becomes point 7 with the copied step (0.05, 0.1), after the six points
        // written at the start.
        ASSERT_TRUE(read.GetKerbGeom(100, 7, point, flag));
        EXPECT_DOUBLE_EQ(point.x, 0.05);
        EXPECT_DOUBLE_EQ(point.y, 0.1);
    }
    // The formula and description cut from the Quantities sheet (the type
    // list keeps its choice): the line keeps neither.
    grid.ShowSheet(CKerbGrid::kQuantities);
    ugClick(grid, 0, 0);
    ugClick(grid, 2, 0, UG_INPUT_SHIFT);
    grid.SetModifiedFlag(false);
    grid.OnMenuCommand(0, 0, UG_GRID, CGridWindow::kMenuCut);
    EXPECT_TRUE(grid.GetModifiedFlag());
    uiClearAnswers();
    Click(KerbDlg::kSave);
    CKerbGroup read(path.c_str(), 100);
    std::string line;
    ASSERT_TRUE(read.GetKerbQuantity(100, 1, line));
    // The type keeps its 0, both cut fields are empty, and an empty formula gives a factor of
    // zero.
    EXPECT_EQ(line, "0,,,0.0000000000");
}


TEST_F(KerbEditorTest, ANameDifferingOnlyInCaseIsTakenAndLeavesTheOtherKerbWhole) {
    const std::string path = Library("BarrierKerbs.krb");
    WriteLibrary(path);
    const std::string before = Contents(path);
    OpenLoaded(path);
    struct Case {
        int button;
        const char* name;
    };
    // Added, and Mountable renamed: both refused the same way.
    for (const Case& c : {Case{KerbDlg::kAddKerb, "barrier"}, Case{KerbDlg::kAddKerb, "BARRIER "},
                          Case{KerbDlg::kRenameKerb, "BARRIER"}}) {
        if (c.button == KerbDlg::kRenameKerb)
            SelectKerb("Mountable");
        uiClearAnswers();
        uiQueueAnswer(IDOK, std::string("type 1901 ") + c.name);
        // The refused IDOK does not end the attempt, so a cancel is queued behind it.
        uiQueueAnswer(IDCANCEL);
        Click(c.button);
        EXPECT_TRUE(Told("The kerb name you entered already exist, please enter another name")) << c.name;
        EXPECT_EQ(Listed(), (std::vector<std::string>{"Barrier", "Mountable"})) << c.name;
    }
    uiClearAnswers();
    Click(IDOK);
    EXPECT_TRUE(uiModalRecords().empty());
    m_dialog.reset();
    // Three refused attempts count as no change: Close asks nothing and the file is the same byte
    // for byte.
    EXPECT_EQ(Contents(path), before);
}


TEST_F(KerbEditorTest, ALongNameOfWideLettersIsCutBetweenTwoLetters) {
    Open<KerbDlg>(0, nullptr);
    // Eleven letters in 21 bytes; the library reads names up to 20.
    AddKerb("a\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84");
    // The limit of 20 bytes falls in the middle of the last two-byte letter, so that letter is
    // dropped whole. What remains is the \"a\" and nine wide letters, 1 + 9 x 2 = 19 bytes.
    const std::string kept = "a\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84";
    EXPECT_EQ(Listed(), std::vector<std::string>{kept});
    EXPECT_EQ(Editor().WorkCopy()->GetKerbName(100), kept);
}

}  // namespace
