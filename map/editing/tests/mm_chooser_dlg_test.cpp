/*
 * Checks the dialog that turns a semicolon-separated list of files and descriptions into grid rows
 * and gives one file back. The tests of rows, keys and help show it modeless through Shown, so its
 * state can be read between steps; the test of its result runs DoModal with the answer queued
 * beforehand. Either way the list goes into m_selectionList before the window is made, and
 * m_chosenFile is read afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cad/base/all_paths.h"
#include "mm_chooser_dlg.h"
#include "multimedia_fixture.h"

namespace {

class MMChooserDlgTest : public MultimediaTest {
protected:
    // The window goes before the base takes down the project and frames it was shown over. The
    // handle is checked because the DoModal test never creates this member.
    void TearDown() override {
        if (m_chooser.GetSafeHwnd() != nullptr)
            m_chooser.DestroyWindow();
        MultimediaTest::TearDown();
    }
    // The chooser shown modeless on the list, as DoModal starts it.
    CMMChooserDlg& Shown(const std::string& list) {
        m_chooser.m_selectionList = list;
        EXPECT_TRUE(m_chooser.Create(mapState().frame));
        return m_chooser;
    }
    // Which rows are painted as chosen, "1 " for row 1 alone.
    std::string YellowRows() {
        std::string rows;
        // Column 0 adds "1." and column 1 adds "1 ", so a fully painted row 1 reads "1.1 " and a
        // half-painted one shows. Starting at row 0 also catches a coloured header.
        for (int row = 0; row < m_chooser.m_grid.GetRowCount(); ++row)
            for (int column = 0; column < 2; ++column)
                if (m_chooser.m_grid.GetItemBkColour(row, column) == CMMChooserDlg::kChosenColour)
                    rows += std::to_string(row) + (column == 0 ? "." : " ");
        return rows;
    }

    CMMChooserDlg m_chooser{nullptr};
};

TEST_F(MMChooserDlgTest, EveryEntryIsARowOfFileAndDescriptionTheFirstChosen) {
    // "c.drg" has no description part after it and makes no row: the header and two whole entries
    // give 3 rows.
    CMMChooserDlg& chooser = Shown("a.jpg;;b.pdf;Report;c.drg");
    CMMGrid& grid = chooser.m_grid;
    std::string caption;
    chooser.GetWindowText(caption);
    EXPECT_EQ(caption, "Multimedia File Selection");
    ASSERT_EQ(grid.GetRowCount(), 3);
    ASSERT_EQ(grid.GetColumnCount(), 2);
    EXPECT_EQ(grid.GetFixedRowCount(), 1);
    const char* texts[3][2] = {{"File", "Description"}, {"a.jpg", ""}, {"b.pdf", "Report"}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column) {
            EXPECT_EQ(grid.GetItemText(row, column), texts[row][column]);
            if (row > 0) {
                EXPECT_TRUE(grid.IsItemReadOnly(row, column));
            }
        }
    EXPECT_FALSE(grid.IsSelectable());
    EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 0));
    EXPECT_EQ(YellowRows(), "1.1 ");
    EXPECT_EQ(chooser.m_chosenFile, "a.jpg");
}

TEST_F(MMChooserDlgTest, TheFocusCarriesTheChoiceAndTheColour) {
    CMMChooserDlg& chooser = Shown("a.jpg;;b.pdf;Report;");
    chooser.m_grid.OnKeyDown(VK_DOWN, 1, 0);
    EXPECT_EQ(chooser.m_chosenFile, "b.pdf");
    EXPECT_EQ(YellowRows(), "2.2 ");
    chooser.m_grid.OnKeyDown(VK_RIGHT, 1, 0);  // within the row
    EXPECT_EQ(chooser.m_chosenFile, "b.pdf");
    EXPECT_EQ(YellowRows(), "2.2 ");
    chooser.m_grid.OnKeyDown(VK_UP, 1, 0);
    EXPECT_EQ(chooser.m_chosenFile, "a.jpg");
    EXPECT_EQ(YellowRows(), "1.1 ");
}

TEST_F(MMChooserDlgTest, OkGivesTheChosenFileCancelAndAnEmptyListNone) {
    // Measured on a separate chooser of two entries, the same number as in the lists clicked
    // below.
    const std::string second = ClickOnChooserRow(2);
    const struct {
        const char* list;
        int answer;
        std::string script;
        INT_PTR result;
        const char* chosen;
    } cases[] = {
        {"a.jpg;;b.pdf;Report;", IDOK, second, IDOK, "b.pdf"},
        {"a.jpg;;b.pdf;Report;", IDOK, "", IDOK, "a.jpg"},
        {"a.jpg;;b.pdf;Report;", IDCANCEL, second, IDCANCEL, "b.pdf"},
        {"", IDOK, "", IDCANCEL, ""},
    };
    for (const auto& c : cases) {
        uiClearAnswers();
        uiQueueAnswer(c.answer, c.script);
        CMMChooserDlg chooser(mapState().frame);
        chooser.m_selectionList = c.list;
        // After a cancel m_chosenFile still holds the clicked "b.pdf", so only the result tells
        // whether a file was taken. The empty list ends in IDCANCEL even with IDOK queued.
        EXPECT_EQ(chooser.DoModal(), c.result) << c.list << c.script;
        EXPECT_EQ(chooser.m_chosenFile, c.chosen) << c.list << c.script;
        const bool told = !Messages().empty() && Messages().front() == "No files in selection list";
        EXPECT_EQ(told, *c.list == '\0');
    }
}

TEST_F(MMChooserDlgTest, HelpOpensTheChoosersTopicOrSaysTheFileIsMissing) {
    CMMChooserDlg& chooser = Shown("a.jpg;;");
    const std::string programFolder = GetAllPaths()->programFolder;
    // The test's folder has no help file yet, so the first request must fail. The path is shared
    // by the whole process and is put back at the end.
    GetAllPaths()->programFolder = m_folder.string() + "/";
    uiClearAnswers();
    chooser.SendMessage(WM_HELP);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("Unable to open help file", 0), 0u);
    uiClearAnswers();
    std::filesystem::create_directories(m_folder / "Tevan6" / "MAP" / "Dialogs");
    std::ofstream(m_folder / "Tevan6" / "MAP" / "Dialogs" / "Choose_File_Dialog.htm") << "<html></html>";
    std::ofstream(m_folder / "Tevan6.chm") << "";
    chooser.SendMessage(WM_HELP);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "MAP/Dialogs/Choose_File_Dialog.htm");
    GetAllPaths()->programFolder = programFolder;
}

}  // namespace
