// The transform parameters dialog: its grid loaded from and stored to CAD.INI
// [Transform], and what OK and Cancel leave there.
#include "cad/window/transform_dlg.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/macro/verb_dispatcher.h"
#include "command_click_test.h"
#include "core/grid_window.h"
#include "platform/ui/modal_answers.h"
#include "platform/win/profile.h"

namespace {

// Each test starts with the [Transform] section deleted, so whatever Keys() lists was written by
// that test or by the dialog it ran.
class TransformDlgTest : public CommandClickTest {
public:
    void SetUp() override {
        CommandClickTest::SetUp();
        uiClearAnswers();
        // A null key name deletes the whole section, so keys left by an earlier test cannot turn
        // up in Keys().
        WritePrivateProfileString("Transform", nullptr, nullptr, Ini());
    }
    void TearDown() override {
        // Tests that run the dialog modally leave m_dialog null, and a dialog whose window is
        // already gone has a null m_hWnd. The window goes before its object, and both go before
        // the base class tears down the frame they were given.
        if (m_dialog && m_dialog->m_hWnd != nullptr)
            m_dialog->DestroyWindow();
        m_dialog.reset();
        CommandClickTest::TearDown();
    }
    static const char* Ini() { return GetAllPaths()->cadIniPath.c_str(); }
    static void Put(const char* key, const char* value) {
        WritePrivateProfileString("Transform", key, value, Ini());
    }
    // A missing key reads as "(none)", which keeps it apart from a key stored with an empty value.
    static std::string Get(const char* key) {
        char value[256] = {};
        GetPrivateProfileString("Transform", key, "(none)", value, sizeof value, Ini());
        return value;
    }
    // The section's key names, blank-separated.
    static std::string Keys() {
        char list[4096] = {};
        // With a null key name the call returns the key names instead of a value, each ended by a
        // null and the list by one more. "Coord1\0Coord3\0\0" therefore becomes "Coord1 Coord3",
        // in the order of the file.
        GetPrivateProfileString("Transform", nullptr, "", list, sizeof list, Ini());
        std::string keys;
        for (const char* k = list; *k != '\0'; k += std::strlen(k) + 1)
            keys += std::string(keys.empty() ? "" : " ") + k;
        return keys;
    }
    static std::string FileText() {
        // Binary mode keeps the line ends as stored, so a rewrite that changed nothing else would
        // still show.
        std::ifstream in(GetAllPaths()->cadIniPath, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A dialog shown modeless, for typing into its grid.
    CTransformDlg& Open() {
        // The assignment deletes the dialog of an earlier call, so a test may call Open() in a
        // loop but must not keep the old reference.
        m_dialog = std::make_unique<CTransformDlg>(&frame);
        EXPECT_TRUE(m_dialog->Create(&frame));
        return *m_dialog;
    }

    std::unique_ptr<CTransformDlg> m_dialog;
};

TEST_F(TransformDlgTest, TheGridShowsTheStoredPairsUnderTheirRowNumbers) {
    Put("Coord1", "1.000,2.000,3.000,4.000");
    Put("Coord4", "-9999999.999,0.5,7,8");
    CGridWindow* grid = Open().Grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetMaxCol(), 4);
    EXPECT_EQ(grid->GetMaxRow(), 100);
    char heading[8] = {};
    // GetRowText counts rows from 0, so 99 is the row headed 100, while GetNumberRC and GetTextRC
    // count rows from 1.
    grid->GetRowText(99, heading, sizeof heading);
    EXPECT_STREQ(heading, "100");
    EXPECT_EQ(grid->GetNumberRC(1, 4), 4);
    EXPECT_EQ(grid->GetNumberRC(4, 1), -9999999.999);
    EXPECT_EQ(grid->GetNumberRC(4, 2), 0.5);
    EXPECT_EQ(grid->GetTextRC(2, 1), "");
}

TEST_F(TransformDlgTest, OkKeepsRowsUnderTheirNumbersAndTheSectionsOtherKeys) {
    Put("UseLO", "21");
    Put("Coord1", "1.000,2.000,3.000,4.000");
    // Row 2 is left out on purpose: a dialog that closed the gap on OK would write Coord2 instead
    // of Coord3.
    Put("Coord3", "5.000,6.000,7.000,8.000");
    // The answer is queued first because the modal call returns once the dialog has closed.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(cadShowTransformDialog(&frame), 1);
    EXPECT_EQ(Keys(), "UseLO Coord1 Coord3");
    EXPECT_EQ(Get("UseLO"), "21");
    EXPECT_EQ(Get("Coord3"), "5.000,6.000,7.000,8.000");
}

TEST_F(TransformDlgTest, CancelLeavesTheFileAsItWas) {
    Put("Coord2", "1,2,3,4");
    // Comparing the whole text also catches a mere reformatting, such as 1,2,3,4 rewritten with
    // three decimals.
    const std::string before = FileText();
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(cadShowTransformDialog(&frame), 0);
    EXPECT_EQ(FileText(), before);
}

TEST_F(TransformDlgTest, ATypedRowIsStoredAloneAndClearedRowsLeaveNoKey) {
    Put("Coord1", "1,2,3,4");
    Put("Coord2", "5,6,7,8");
    CTransformDlg& dialog = Open();
    CGridWindow& grid = *dialog.Grid();
    // ClearRow counts from 0, so these two calls empty Coord1 and Coord2, while the 10 in
    // SetTextRC is row 10 itself.
    grid.ClearRow(0);
    grid.ClearRow(1);
    grid.SetTextRC(10, 1, "10");
    // SendMessage returns after the dialog has handled OK, so the file can be read on the next
    // line.
    dialog.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    EXPECT_EQ(Keys(), "Coord10");
    EXPECT_EQ(Get("Coord10"), "10,,,");
}

TEST_F(TransformDlgTest, AValueTypedIntoTheGridByQueuedKeysIsStoredUnderItsRow) {
    Put("Coord1", "1,2,3,4");
    // Enter moves down a row: row 3, first column; then 10 typed.
    uiQueueAnswer(IDOK, "key 1000 Enter; key 1000 Enter; key 1000 1; key 1000 0; key 1000 Enter");
    EXPECT_EQ(cadShowTransformDialog(&frame), 1);
    EXPECT_EQ(Keys(), "Coord1 Coord3");
    EXPECT_EQ(Get("Coord3"), "10.000,,,");  // the cell shows its three decimals
}

TEST_F(TransformDlgTest, RowsWithEmptyValuesKeepEveryValueInItsColumnThroughOk) {
    struct Case {
        const char* stored;
        const char* cells[4];
        const char* storedAfterOk;
    };
    const Case cases[] = {
        {"100,,300,400", {"100.000", "", "300.000", "400.000"}, "100.000,,300.000,400.000"},
        {",200,300,400", {"", "200.000", "300.000", "400.000"}, ",200.000,300.000,400.000"},
        {"1,2,,", {"1.000", "2.000", "", ""}, "1.000,2.000,,"},
        {",,,4", {"", "", "", "4.000"}, ",,,4.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Without this the Coord7 stored by the case before would still be there, and a failed
        // write could go unnoticed.
        WritePrivateProfileString("Transform", nullptr, nullptr, Ini());
        Put("Coord7", c.stored);
        CTransformDlg& dialog = Open();
        for (int col = 1; col <= 4; ++col)
            EXPECT_EQ(dialog.Grid()->GetTextRC(7, col), c.cells[col - 1]) << "column " << col;
        dialog.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        EXPECT_EQ(Keys(), "Coord7");
        // Empty cells keep their commas: ",,,4" comes back as ",,,4.000", with the 4 still in
        // column 4.
        EXPECT_EQ(Get("Coord7"), c.storedAfterOk);
    }
}

}  // namespace
