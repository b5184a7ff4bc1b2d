// The template editor on a project: a new template edited through its grid
// and fields, saved and loaded back as the writer writes that record; an
// old-layout file imported under its "_v6" name; the question before New,
// Load, Close and Escape, whose Cancel keeps everything; height ranges with
// a gap refused; "untitled" always asking for a name; a cancelled Load; a
// failed write keeping the edits; and the listing.

#include "templates/template_editor_dlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "output/output_wnd.h"
#include "platform/grid/grid_input.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/ui_defs.h"
#include "shell/module_resets.h"
#include "template_writer.h"
#include "templates/template_files.h"
#include "templates/template_listing.h"
#include "templates/template_wnd.h"
#include "vazuv_fixture.h"

namespace {

using P = CTemplateDataPage;
using G = CTemplateGrid;

// A dual template of the layout before version 6.
constexpr const char* kEditorOldDual =
    "[TemplateType]\r\n"
    "dual,7.5,6.25,1.5,-2.5,1.25,7.25,1.75,6.5,-3,0.75\r\n"
    "[MedianLower]\r\n"
    "0.5,-0.1,4\r\n"
    "[MedianUpper]\r\n"
    "0.125,0.05,6\r\n"
    "[LeftCompulsory]\r\n"
    "1.5,-0.04,1\r\n"
    "[RightCompulsory]\r\n"
    "2.5,-0.06,0\r\n"
    "[LeftCutAdditions]\r\n"
    "0.5,0.25,2,0,999,3.5,0\r\n";

// Opened in binary so that line ends reach the whole-file comparisons as they are on disk. A file
// that cannot be opened gives an empty string, not an error.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Zeroing the whole struct gives every list a count of 0 and every text an empty string, so a test
// sets just the fields it means to. The record is held on the heap through the returned pointer.
std::unique_ptr<TEMPLATE> NewEditorRecord() {
    auto t = std::make_unique<TEMPLATE>();
    std::memset(t.get(), 0, sizeof(TEMPLATE));
    return t;
}

// Runs a real editor window without a user. Tests queue the answers to coming dialogs, send
// commands straight to the handlers, and then look at the recorded dialogs, the controls, the live
// record and the files on disk.
class TemplateEditorTest : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        coreSetDefault("Report", "MaxLines", "100000");
        m_report = std::make_unique<COutputWnd>("Report", 0);
        // The road API is handed raw pointers while the fixture keeps ownership, so TearDown has
        // to take the report out again before freeing it.
        initRoadAPI(m_frame.get(), m_cad.get(), m_report.get());
        InitTemplateGlobals();
        uiClearAnswers();
        m_editor = std::make_unique<CTemplateEditorDlg>(nullptr, "");
        // A fatal failure here skips the test body but still runs TearDown, which therefore cannot
        // count on a window being there.
        ASSERT_TRUE(m_editor->Create(m_frame.get()));
        // Cleared a second time so that a test counting dialogs starts from none, whatever
        // creating the editor recorded.
        uiClearAnswers();
    }
    void TearDown() override {
        uiClearAnswers();
        // The handle is null when Create failed. Otherwise the window has to go before the object
        // that handles its messages.
        if (m_editor->m_hWnd != nullptr)
            m_editor->DestroyWindow();
        m_editor.reset();
        // Passes null for the report before the window is freed, so the road API is not left with
        // a dangling pointer. The frame and the CAD object stay as they were.
        initRoadAPI(m_frame.get(), m_cad.get(), nullptr);
        m_report.reset();
        VazuvTest::TearDown();
    }
    // The page lives inside the current editor. Fetching it anew on every call keeps the helpers
    // valid in a test that replaces m_editor; a reference stored across the replacement would
    // dangle.
    P& Page() { return m_editor->DataPage(); }
    G& Grid() { return *Page().Grid(); }
    // This is the editor's own record, not a copy, so it changes as the editor works. A test that
    // needs an earlier state must copy it first.
    TEMPLATE& Record() { return m_editor->State().tem; }
    // Calls the page's handler with the control id in the low word and the click code in the high
    // word, as a button's message carries them. The handler runs to its end before this returns,
    // so answers must be queued beforehand.
    void Press(int id) { Page().OnCommand(MAKELPARAM(id, BN_CLICKED), 0); }
    // Close belongs to the editor dialog and not to the data page, so its command goes to a
    // different handler than Press uses.
    void PressClose() { m_editor->OnCommand(MAKELPARAM(CTemplateEditorDlg::kClose, BN_CLICKED), 0); }
    // Replaces the field's whole text without key strokes. The text stays as given, so "2.25"
    // reads back as "2.25", while a field filled from a loaded record shows three decimals, such
    // as "1.250".
    void TypeField(int id, const char* text) { Page().GetDlgItem(id)->SetWindowText(text); }
    std::string FieldText(int id) {
        std::string text;
        Page().GetDlgItem(id)->GetWindowText(text);
        return text;
    }
    std::string Caption() {
        std::string text;
        m_editor->GetWindowText(text);
        return text;
    }
    // Types a row's cells from its first column on, each ended by Enter.
    void TypeRow(int sheet, long row, const std::vector<const char*>& cells) {
        // The sheet is switched first because the clicks below go to whichever sheet the grid is
        // showing. It stays the current sheet afterwards.
        Grid().ShowSheet(sheet);
        for (std::size_t col = 0; col < cells.size(); ++col) {
            // Columns past the end of the list are not touched. With {"9.5"} just the first column
            // changes, and a row that already has values keeps the rest.
            ugClick(Grid(), static_cast<int>(col), row);
            ugType(Grid(), cells[col]);
            ugPressKey(Grid(), VK_RETURN);
        }
    }
    std::string Job(const char* name) const { return (m_jobs / name).string(); }
    // Looks for the exact text among all dialogs recorded since the last clear. A true result says
    // nothing about their order or number, which tests check on the records themselves.
    bool Asked(const char* text) const {
        for (const ModalRecord& r : uiModalRecords())
            if (r.text == text)
                return true;
        return false;
    }
    // Tells a file dialog from a message box by the kind of its record, so it holds whether the
    // dialog was accepted or cancelled.
    bool FileDialogShown() const {
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "FileDialog")
                return true;
        return false;
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> lines;
        for (int i = 0; i < m_report->GetLineCount(); ++i)
            lines.push_back(m_report->GetLine(i));
        return lines;
    }

    // Declared before the editor so that, even without TearDown, the editor would be destroyed
    // first and the report after it.
    std::unique_ptr<COutputWnd> m_report;
    std::unique_ptr<CTemplateEditorDlg> m_editor;
};

// Makes one template through the controls and compares the saved bytes with the writer's text for
// a record built by hand. The file is then loaded and saved under a second name to cover the way
// back.
TEST_F(TemplateEditorTest, ANewTemplateEditedSavedAndLoadedBackIsTheWritersFile) {
    EXPECT_EQ(Caption(), "Template Editor - (New)");
    EXPECT_EQ(FieldText(P::kLeftWidth), "3.400");
    EXPECT_EQ(Grid().CurrentSheet(), G::kLComp);
    Press(P::kNew);
    EXPECT_TRUE(uiModalRecords().empty()) << "nothing to save before New";
    EXPECT_EQ(roadModules().templates.fileName, "untitled");
    TypeField(P::kLeftCrossfall, "-3.5");
    TypeField(P::kRightWidth, "4.1");
    TypeRow(G::kLComp, 0, {"1.5", "-0.03", "7"});
    TypeRow(G::kRCut, 0, {"0.5", "0.25", "2", "0", "999", "3.5"});
    EXPECT_TRUE(Page().Changed());

    const std::string saved = Job("Single.tem");
    // The answer carries both the button and the chosen path. It is queued before the press
    // because the file dialog opens and closes within that call.
    uiQueueAnswer(IDOK, saved);
    Press(P::kSaveAs);
    EXPECT_FALSE(Page().Changed());
    EXPECT_EQ(roadModules().templates.fileName, saved);
    EXPECT_EQ(Caption().rfind("Template Editor - ", 0), 0u);
    EXPECT_NE(Caption().find("Single.tem"), std::string::npos) << Caption();

    // The record the edits make, as the writer writes it.
    auto expected = NewEditorRecord();
    TEMPLATE& e = *expected;
    e.type = kTemplateSingle;
    // Pavement numbers count from 0, so the 0 of a cleared record would name the first pavement.
    // No link is -1.
    e.leftPaveNumber = e.rightPaveNumber = -1;
    e.leftCrossfall = -3.5;
    // This crossfall, the test offsets of 1 and the left width of 3.4 were not typed; they are the
    // values a new template starts with.
    e.rightCrossfall = -2;
    e.leftTestOffset = e.rightTestOffset = 1;
    e.leftCentreWidth = 3.4;
    e.rightCentreWidth = 4.1;
    // A range is the first row and the row count in a table shared by several lists. The
    // compulsory list lies in points and the cut list in additions, so both can start at 0.
    e.ranges[kLeftCompulsoryRange] = {0, 1};
    e.points[0] = {1.5, -0.03, 7};
    e.ranges[kRightCutRange] = {0, 1};
    // Six cells were typed, from horizontal distance to limit offset. The last two values, the
    // code and the limit kind, stay 0.
    e.additions[0] = {0.5, 0.25, 2, 0, 999, 3.5, 0, 0};
    EXPECT_EQ(FileText(saved), roadTemplateFileText(e));

    Press(P::kNew);
    EXPECT_EQ(Grid().GetCellText(G::kPointHor, 0), "");
    uiQueueAnswer(IDOK, saved);
    Press(P::kLoad);
    EXPECT_FALSE(Page().Changed());
    EXPECT_EQ(FieldText(P::kLeftCrossfall), "-3.500");
    EXPECT_EQ(FieldText(P::kRightWidth), "4.100");
    Grid().ShowSheet(G::kLComp);
    // Checks the text as displayed, where the typed -0.03 appears with three decimals.
    EXPECT_EQ(ugShownText(Grid(), G::kPointVer, 0), "-0.030");
    const std::string again = Job("Again.tem");
    uiQueueAnswer(IDOK, again);
    Press(P::kSaveAs);
    // The reader gives each list left empty its one neutral row, which the
    // writer then writes.
    auto read = NewEditorRecord();
    ASSERT_EQ(dbfRoadGrabTemplate(saved.c_str(), *read), 1);
    EXPECT_EQ(FileText(again), roadTemplateFileText(*read));
}

// The import reads one file and saves another: the old path gives the record, and "_v6" goes in
// before the extension to name the file a later save writes.
TEST_F(TemplateEditorTest, AnOldLayoutImportsUnderItsNewVersionNameAndMustBeSaved) {
    const std::string old = Job("Old.tem");
    std::ofstream(old, std::ios::binary) << kEditorOldDual;
    ASSERT_EQ(Page().LoadTemplate(old.c_str()), 1);
    EXPECT_TRUE(Asked("Old version template has been loaded and MUST be saved\nin order to create a new version file"));
    EXPECT_EQ(roadModules().templates.fileName, Job("Old_v6.tem"));
    // The edits are marked as soon as the import ends, since nothing has been written under the
    // new name yet. This is what makes Close ask below.
    EXPECT_TRUE(Page().Changed());
    // A dual template opens on its lower median, where the single template of a new editor opened
    // on the left compulsory list.
    EXPECT_EQ(Grid().CurrentSheet(), G::kLoMed);
    EXPECT_EQ(FieldText(P::kLeftToPivot), "7.500");
    EXPECT_FALSE(Page().GetDlgItem(P::kLeftWidth)->IsWindowVisible());

    uiClearAnswers();
    // One answer is enough. The imported template already has a name, so Yes writes straight to it
    // without a file dialog.
    uiQueueAnswer(IDYES);
    PressClose();
    EXPECT_TRUE(Asked("Save changes to template"));
    EXPECT_FALSE(FileDialogShown());
    EXPECT_FALSE(m_editor->IsWindowVisible()) << "Close ends the editor once saved";
    auto imported = NewEditorRecord();
    // The expected text comes from the importer and the writer called directly, so a value lost on
    // its way through the editor's fields or grid would show as a difference.
    ASSERT_EQ(roadReadOldTemplate(old.c_str(), *imported), 1);
    EXPECT_EQ(FileText(Job("Old_v6.tem")), roadTemplateFileText(*imported));
    EXPECT_EQ(FileText(old), kEditorOldDual) << "the old file stays";
}

// The four ways run one after another on the same editor. Each Cancel must leave it open and
// changed, or the next round would have nothing to ask about.
TEST_F(TemplateEditorTest, UnsavedChangesAskFirstAndCancelKeepsTheEditor) {
    const std::string other = Job("Other.tem");
    auto record = NewEditorRecord();
    // The file holds a left test offset of 1.25, unlike the 2.25 typed below, so the field tells
    // which of the two the editor is showing.
    FillSampleTemplate(*record, kTemplateSingle);
    ASSERT_EQ(roadWriteTemplateFile(other.c_str(), *record), 1);
    enum Way { kNewButton, kLoadButton, kCloseButton, kEscape };
    for (Way way : {kNewButton, kLoadButton, kCloseButton, kEscape}) {
        uiClearAnswers();
        TypeField(P::kLeftOffset, "2.25");
        TypeRow(G::kLComp, 0, {"9.5"});
        uiQueueAnswer(IDCANCEL);
        switch (way) {
            case kNewButton: Press(P::kNew); break;
            case kLoadButton: Press(P::kLoad); break;
            case kCloseButton: PressClose(); break;
            case kEscape: m_editor->OnCancel(); break;
        }
        ASSERT_FALSE(uiModalRecords().empty()) << way;
        EXPECT_EQ(uiModalRecords()[0].text, "Save changes to template") << way;
        EXPECT_EQ(uiModalRecords()[0].caption, "Save Template") << way;
        EXPECT_EQ(uiModalRecords()[0].type, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION)) << way;
        // A single record also proves that Cancel stopped the command itself: on the Load button a
        // file dialog would have been the second.
        EXPECT_EQ(uiModalRecords().size(), 1u) << way;
        EXPECT_TRUE(m_editor->IsWindowVisible()) << way;
        EXPECT_TRUE(Page().Changed()) << way;
        // The text is still the one typed. Filling the field again from the record would have
        // shown "2.250".
        EXPECT_EQ(FieldText(P::kLeftOffset), "2.25") << way;
        Grid().ShowSheet(G::kLComp);
        EXPECT_EQ(ugShownText(Grid(), G::kPointHor, 0), "9.500") << way;
    }
    // No drops the edits and goes on: Load takes the file chosen.
    uiClearAnswers();
    // Answers are used in the order queued: No for the question about saving, then OK with a path
    // for the file dialog that follows.
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDOK, other);
    Press(P::kLoad);
    EXPECT_EQ(roadModules().templates.fileName, other);
    EXPECT_EQ(FieldText(P::kLeftOffset), "1.250");
    // Escape with nothing changed closes without a question.
    uiClearAnswers();
    m_editor->OnCancel();
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_FALSE(m_editor->IsWindowVisible());
}

// The height ranges of a list must run from 0 to 999 m without a break. A refused save writes no
// file and keeps the edits marked, and Close relies on that result to stay open.
TEST_F(TemplateEditorTest, HeightRangesWithAGapRefuseTheSave) {
    struct Case {
        std::vector<std::vector<const char*>> rows;
        int sheet;
        const char* message;
    };
    // The last two cells of a row are its lowest and highest height. In the first case the rows
    // cover 0 to 3 and 5 to 999, so 3.0 to 5.0 is reported.
    const Case cases[] = {
        {{{"1", "1", "1", "0", "3"}, {"1", "1", "1", "5", "999"}}, G::kLCut, "Missing 3.0 to 5.0 m condition in Left Cut"},
        {{{"1", "1", "1", "0", "50"}}, G::kLFill, "Missing 50.0 to 999.0 m condition in Left Fill"},
        // A row of no heights goes on the condition before it.
        {{{"1", "1", "1", "0", "0"}}, G::kRCut, "Missing 0.0 to 999.0 m condition in Right Cut"},
        {{{"1", "1", "1", "0", "10"}, {"2", "0", "0", "0", "0"}, {"1", "1", "1", "10.5", "999"}},
         G::kRFill,
         "Missing 10.0 to 10.5 m condition in Right Fill"},
    };
    const std::string path = Job("Gap.tem");
    for (const Case& c : cases) {
        // Empties every list for the next case. No answer is needed, as the round before ended
        // with its changes dropped.
        Press(P::kNew);
        for (std::size_t row = 0; row < c.rows.size(); ++row)
            TypeRow(c.sheet, static_cast<long>(row), c.rows[row]);
        uiClearAnswers();
        // Set after New, which names the template "untitled". With a real path the save goes
        // straight to the range check and the file, without asking for a name.
        roadModules().templates.fileName = path;
        EXPECT_EQ(Page().SaveTemplate(false), 0) << c.message;
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords()[0].text, c.message);
        EXPECT_FALSE(std::filesystem::exists(path)) << c.message;
        EXPECT_TRUE(Page().Changed());
        // Yes on the question of Close saves nothing and keeps the editor.
        uiClearAnswers();
        // Yes makes Close try the save, which fails on the same gap, so the editor must not close
        // over the edits.
        uiQueueAnswer(IDYES);
        PressClose();
        EXPECT_TRUE(m_editor->IsWindowVisible()) << c.message;
        uiClearAnswers();
        uiQueueAnswer(IDNO);
        Press(P::kNew);
    }
    // Complete ranges pass.
    TypeRow(G::kLCut, 0, {"1", "1", "1", "0", "3"});
    // Starts at the 3 where the row above ends, so there is no gap. The other lists were left
    // empty, and an empty list passes.
    TypeRow(G::kLCut, 1, {"1", "1", "1", "3", "999"});
    uiClearAnswers();
    roadModules().templates.fileName = path;
    EXPECT_EQ(Page().SaveTemplate(false), 1);
    EXPECT_TRUE(std::filesystem::exists(path));
}

// The result tells a caller whether it may go on. Cancelling a dialog that was needed for a name
// returns 0 because the edits are still unsaved; cancelling Save As returns 1.
TEST_F(TemplateEditorTest, UntitledInAnyCaseAsksForTheFile) {
    for (const char* name : {"untitled", "UNTITLED", "Untitled"}) {
        roadModules().templates.fileName = name;
        TypeField(P::kLeftOffset, "3");
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(Page().SaveTemplate(false), 0) << name;
        EXPECT_TRUE(FileDialogShown()) << name;
        EXPECT_TRUE(Page().Changed()) << name;
        EXPECT_FALSE(std::filesystem::exists(Job(name))) << name;
        // From Save As a cancelled choice is no failure.
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(Page().SaveTemplate(true), 1) << name;
    }
    // A named template is written in place.
    roadModules().templates.fileName = Job("Named.tem");
    uiClearAnswers();
    EXPECT_EQ(Page().SaveTemplate(false), 1);
    EXPECT_FALSE(FileDialogShown());
    EXPECT_TRUE(std::filesystem::exists(Job("Named.tem")));
    EXPECT_FALSE(Page().Changed());
}

// Runs a cancelled dialog and then an unreadable file against one changed template, and compares
// everything a half-finished load could have altered.
TEST_F(TemplateEditorTest, ACancelledOrFailedLoadKeepsEverything) {
    const std::string path = Job("Kept.tem");
    auto record = NewEditorRecord();
    FillSampleTemplate(*record, kTemplateDual);
    ASSERT_EQ(roadWriteTemplateFile(path.c_str(), *record), 1);
    ASSERT_EQ(Page().LoadTemplate(path.c_str()), 1);
    TypeRow(G::kRComp, 0, {"4.25"});
    // Set by hand so that a load clearing the flag before it knows the outcome would be seen.
    roadModules().templates.present = true;
    auto before = NewEditorRecord();
    // A byte copy takes the padding along with the fields, which the memcmp below needs to compare
    // whole records.
    std::memcpy(before.get(), &Record(), sizeof(TEMPLATE));
    const std::string caption = Caption();
    // The file exists but has no [TemplateType] section, so it fails as either layout.
    const std::string bad = Job("Bad.tem");
    std::ofstream(bad, std::ios::binary) << "[Nothing]\nhere=1\n";

    for (int attempt = 0; attempt < 2; ++attempt) {
        uiClearAnswers();
        if (attempt == 0)
            uiQueueAnswer(IDCANCEL);
        const int loaded = attempt == 0 ? Page().LoadTemplate("") : Page().LoadTemplate(bad.c_str());
        EXPECT_EQ(loaded, 0) << attempt;
        EXPECT_EQ(std::memcmp(before.get(), &Record(), sizeof(TEMPLATE)), 0) << attempt;
        EXPECT_EQ(Caption(), caption) << attempt;
        EXPECT_EQ(roadModules().templates.fileName, path) << attempt;
        EXPECT_TRUE(roadModules().templates.present) << attempt;
        EXPECT_TRUE(Page().Changed()) << attempt;
        Grid().ShowSheet(G::kRComp);
        EXPECT_EQ(ugShownText(Grid(), G::kPointHor, 0), "4.250") << attempt;
        EXPECT_EQ(Grid().CurrentSheet(), G::kRComp);
    }
    // The file dialog starts at the sample of the shared examples.
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    Page().LoadTemplate("");
    ASSERT_FALSE(uiModalRecords().empty());
    // The template still has unsaved changes, yet the first dialog is the file choice. The
    // question about saving belongs to the Load button, not to LoadTemplate.
    EXPECT_EQ(uiModalRecords()[0].caption, "Select Template to load");
}

TEST_F(TemplateEditorTest, AFailedWriteKeepsTheEditsMarked) {
    TypeField(P::kLeftOffset, "2");
    // The folder does not exist and saving does not make it, so the write fails for certain after
    // the question is answered Yes.
    roadModules().templates.fileName = (m_jobs / "Missing" / "Road.tem").string();
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    PressClose();
    EXPECT_TRUE(Asked("Unable to write template file"));
    EXPECT_TRUE(Page().Changed());
    EXPECT_TRUE(m_editor->IsWindowVisible());
}

TEST_F(TemplateEditorTest, SaveAsReplacesTheFileTheDialogFoundInAnotherCase) {
    // The name on disk differs from the chosen one in case alone. On a file system that tells case
    // apart, writing to the chosen spelling would make a second file.
    const std::string existing = Job("Road.TEM");
    std::ofstream(existing) << "old\n";
    TypeField(P::kLeftOffset, "3");
    uiQueueAnswer(IDOK, Job("road.tem"));
    uiQueueAnswer(IDYES);  // "road.tem already exists."
    EXPECT_EQ(Page().SaveTemplate(true), 1);
    // Reading through the old spelling shows that the new text went into the file already there.
    EXPECT_EQ(FileText(existing), roadTemplateFileText(Record()));
    EXPECT_EQ(EntriesSpelled(m_jobs, "road.tem"), 0) << "a second file beside the one replaced";
}

TEST_F(TemplateEditorTest, TheShippedSampleLoadsAndSavesBackAsItIs) {
    const std::filesystem::path shipped =
        std::filesystem::path(TV_SOURCE_DIR) / "data/Vellmora Software/Examples/RoadTemplates/Single6.tem";
    ASSERT_TRUE(std::filesystem::exists(shipped));
    ASSERT_EQ(Page().LoadTemplate(shipped.string().c_str()), 1);
    // The text after << is evaluated just when the check fails, so the first record is not touched
    // while the list is empty.
    EXPECT_TRUE(uiModalRecords().empty()) << uiModalRecords()[0].text;
    EXPECT_EQ(Record().type, kTemplateSingle);
    EXPECT_EQ(FieldText(P::kLeftWidth), "3.000");
    // Its cut and fill conditions pass the check; the copy is the same file.
    const std::string copy = Job("Copy.tem");
    uiQueueAnswer(IDOK, copy);
    EXPECT_EQ(Page().SaveTemplate(true), 1);
    EXPECT_EQ(FileText(copy), FileText(shipped));
    // An edit through the grid and back leaves the same file too.
    TypeRow(G::kLComp, 0, {"2"});
    // Puts back the value the sample holds. The template still counts as changed, since the mark
    // follows the act of editing and not a comparison of values.
    TypeRow(G::kLComp, 0, {"1.5"});
    EXPECT_TRUE(Page().Changed());
    // Needs no file dialog: Save As made the copy the current file, so the shipped sample is not
    // written to.
    EXPECT_EQ(Page().SaveTemplate(false), 1);
    EXPECT_EQ(FileText(copy), FileText(shipped));
}

TEST_F(TemplateEditorTest, TheViewPageShowsTheValuesTheDataPageHeldWhenLeft) {
    ASSERT_EQ(m_editor->Sheet().GetPageCount(), 2);
    Press(P::kNew);
    TypeField(P::kLeftWidth, "4.2");
    TypeField(P::kRightCrossfall, "-3");
    // Leaving the data page moves the typed values into the record, from which the design section
    // is then made.
    ASSERT_TRUE(m_editor->Sheet().SetActivePage(1));
    EXPECT_EQ(Record().leftCentreWidth, 4.2);
    const XSECTION& design = m_editor->State().Design();
    // Guards the first and last points read below.
    ASSERT_GT(design.count, 2);
    EXPECT_DOUBLE_EQ(design.points[0].offset, -4.2);
    // The right width was left at 3.4, so a crossfall of -3 per cent lowers the edge by 3.4 * 0.03
    // = 0.102 from the centre's 100, to 99.898.
    EXPECT_DOUBLE_EQ(design.points[design.count - 1].elevation, 100 - 3.4 * 0.03);
    // A key typed on the editor's own button goes to the preview only while
    // the view page is shown.
    CTemplateWnd* preview = m_editor->ViewPage().Preview();
    ASSERT_NE(preview, nullptr);
    MSG key{};
    // Addressed to the Close button on purpose: the preview does not own this key, so it can react
    // just because the editor passes it on.
    key.hwnd = m_editor->GetDlgItem(CTemplateEditorDlg::kClose)->m_hWnd;
    key.message = WM_KEYDOWN;
    key.wParam = 'M';
    const tPreviewRect home = preview->GetView();
    EXPECT_TRUE(m_editor->PreTranslateMessage(&key));
    const tPreviewRect zoomed = preview->GetView();
    // A narrower view means the key zoomed in. The width is kept to compare with the same key sent
    // again from the data page.
    EXPECT_LT(zoomed.right - zoomed.left, home.right - home.left);
    ASSERT_TRUE(m_editor->Sheet().SetActivePage(0));
    m_editor->PreTranslateMessage(&key);
    EXPECT_EQ(preview->GetView().right - preview->GetView().left, zoomed.right - zoomed.left);
}

TEST_F(TemplateEditorTest, AFileHandedInIsLoadedAsTheEditorOpens) {
    const std::string path = Job("Handed.tem");
    auto record = NewEditorRecord();
    FillSampleTemplate(*record, kTemplateDual);
    ASSERT_EQ(roadWriteTemplateFile(path.c_str(), *record), 1);
    // The fixture's window is closed before the assignment frees its object. The new object exists
    // before the old one is freed, so both are alive for a moment.
    m_editor->DestroyWindow();
    m_editor = std::make_unique<CTemplateEditorDlg>(nullptr, path.c_str());
    // The path given to the constructor is read during Create, so the caption, the fields and the
    // record are ready when it returns.
    ASSERT_TRUE(m_editor->Create(m_frame.get()));
    EXPECT_EQ(Caption(), "Template Editor - " + path);
    EXPECT_EQ(Record().type, kTemplateDual);
    EXPECT_TRUE(Page().GetDlgItem(P::kLeftPivotMedian)->IsWindowVisible());
    EXPECT_FALSE(Page().Changed());
    char name[MAX_PATH] = {};
    m_editor->GetTemplateFileName(name);
    EXPECT_EQ(std::string(name), path);
    // The kerb settings accepted count as a change.
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    Press(P::kKerbSettings);
    EXPECT_EQ(uiModalRecords().back().caption, "Kerb Settings");
    EXPECT_TRUE(Page().Changed());
}

// Field by field as the editor lists it; the grid's rows are the ones listed.
constexpr const char* kEditorListing = R"(  %s

  Dual Carriageway
  ================

  Carriageway Details :-
     Left Carriageway
          CL to Pivot Point   :  3.700
          Pivot to Shoulder   :  7.300
          Pivot to Median     :  1.100
          Crossfall [%]       : -2.500
          Test Offset         :  1.250
     Right Carriageway
          CL to Pivot Point   :  3.450
          Pivot to Shoulder   :  7.400
          Pivot to Median     :  1.200
          Crossfall [%]       :  2.000
          Test Offset         :  0.750

  Median Details :-
     Upper Median
           H.Dist    V.Dist   Comment
            2.500    -0.375   2
     Lower Median
           H.Dist    V.Dist   Comment
            0.500    -0.125   
            1.500    -0.250   1

  Compulsory Details :-
     Left Side
           H.Dist    V.Dist   Comment
            3.500    -0.500   
            4.500    -0.625   1
            5.500    -0.750   2
            9.000     1.000   
     Right Side
           H.Dist    V.Dist   Comment
            6.500    -0.875   
            7.500    -1.000   1

  Cut Details :-
     Left Side
           H.Dist    V.Dist  Slope      Hgt Range    Min/Max.Off    Offset Type    From SBP   Comment
            0.250    -0.500  1.500     0.0 -   2.5      6.000           Min           No      10
            1.250    -1.500  2.500     0.1 -   3.5     -5.000           Max           Yes      11
     Right Side
           Not Present

  Fill Details :-
     Left Side
           H.Dist    V.Dist  Slope      Hgt Range    Min/Max.Off    Offset Type    From SBP   Comment
            2.250    -2.500  3.500     0.2 -   4.5      8.000           Min           No      12
     Right Side
           H.Dist    V.Dist  Slope      Hgt Range    Min/Max.Off    Offset Type    From SBP   Comment
            4.250    -4.500  5.500     0.5 -   6.5     10.000           Min           No      14
            1.000     2.000                                                                   15
            6.250    -6.500  7.500     0.8 -   8.5     12.000           Min           No      16

  Layer Details :-
     Left Side
          L.Shift  L.Plc  R.Plc  R.Shift  Depth  Description
           0.500   -100    100    0.000   0.040  Asphalt surfacing
           0.300   -103   -101    0.250   0.150  Base
     Right Side
          L.Shift  L.Plc  R.Plc  R.Shift  Depth  Description
           0.000    101    104    0.600   0.200  Subbase


)";

// Compares the whole printed report as text, after changing the loaded sample in three ways that
// the record on disk does not have.
TEST_F(TemplateEditorTest, TheListingMatchesTheGolden) {
    const std::string path = Job("Listed.tem");
    auto record = NewEditorRecord();
    FillSampleTemplate(*record, kTemplateDual);
    ASSERT_EQ(roadWriteTemplateFile(path.c_str(), *record), 1);
    ASSERT_EQ(Page().LoadTemplate(path.c_str()), 1);
    // Rows typed after the load are listed; the right cut list emptied is "Not Present".
    TypeRow(G::kLComp, 3, {"9", "1"});
    Grid().ClearSheet(G::kRCut);
    // Replaces the first five cells of the row and leaves its comment, 15. With slope and heights
    // at 0, the listing shows just the two distances and that comment.
    TypeRow(G::kRFill, 1, {"1", "2", "0", "0", "0"});
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // the report's destinations
    Press(P::kPrint);
    std::vector<std::string> lines = Listed();
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    char head[600];
    std::snprintf(head, sizeof head, "  %s", path.c_str());
    std::string expected = kEditorListing;
    // The first four characters are the two spaces and the %s. The listing is not used as a format
    // itself, since its "[%]" would be read as a conversion.
    expected.replace(0, 4, head);
    EXPECT_EQ(text, expected);
}

TEST(TemplateListing, EscapeStopsTheListingAfterAnEmptyLine) {
    auto t = NewEditorRecord();
    FillSampleTemplate(*t, kTemplateSingle);
    std::vector<std::string> whole;
    EXPECT_TRUE(roadListTemplateLines(*t, "/t/A.tem", [&](const std::string& l) { whole.push_back(l); },
                                      [] { return false; }));
    EXPECT_EQ(whole.back(), "");
    EXPECT_EQ(whole[2], "  Single Carriageway");
    // The stop check answers true from the given poll on. The listing must then return false, end
    // with one empty line and not poll again, so the count of polls equals stopAt.
    for (int stopAt : {1, 3, 6}) {
        std::vector<std::string> lines;
        int polls = 0;
        EXPECT_FALSE(roadListTemplateLines(*t, "/t/A.tem", [&](const std::string& l) { lines.push_back(l); },
                                           [&] { return ++polls >= stopAt; }));
        EXPECT_LT(lines.size(), whole.size()) << stopAt;
        EXPECT_EQ(lines.back(), "") << stopAt;
        EXPECT_EQ(polls, stopAt) << "no poll after Escape";
    }
}

TEST(TemplateListing, HeightRangesPassWhenCompleteOrEmpty) {
    auto t = NewEditorRecord();
    // Starts with a text so that a pass is seen to clear it.
    std::string message = "stale";
    EXPECT_EQ(roadTemplateRangesComplete(*t, message), 1) << "empty lists pass";
    EXPECT_EQ(message, "");
    t->ranges[kRightFillRange] = {0, 2};
    t->additions[0] = {0, 0, 1, 0, 4.2, 0, 0, 0};
    t->additions[1] = {0, 0, 1, 4.2, 999, 0, 0, 0};
    EXPECT_EQ(roadTemplateRangesComplete(*t, message), 1);
    // The list now ends 0.1 m below 999, which is already reported as a gap.
    t->additions[1].maxHeight = 998.9;
    EXPECT_EQ(roadTemplateRangesComplete(*t, message), 0);
    EXPECT_EQ(message, "Missing 998.9 to 999.0 m condition in Right Fill");
}

}  // namespace
