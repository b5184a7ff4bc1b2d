// What the form does with its records: editing the current one (the key's
// cell shut, the record written before the set moves, refused on a view's
// theme), a multimedia cell's file chosen on a right-click, the shown fields
// changed, the query listed and copied into a new theme, and the record's
// multimedia opened, each read back through sqlite3 or the launcher.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "qbe_fixture.h"
#include "report_window.h"

namespace {

class QBERecords : public QBETest {
protected:
    void Query(CQBEDlg& form, int row, const std::string& example) {
        Command(form, CQBEDlg::kClearForm);
        Type(form, row, example);
        Command(form, CQBEDlg::kQueryByExample);
    }
    // A right-click on the middle of a row's value cell, as the grid hears it.
    static void RightClick(CQBEDlg& form, int row) {
        RECT cell{};
        ASSERT_TRUE(form.Grid().GetCellRect(row, 1, &cell));
        const LPARAM at = MAKELPARAM(static_cast<WORD>((cell.left + cell.right) / 2),
                                     static_cast<WORD>((cell.top + cell.bottom) / 2));
        form.Grid().SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, at);
        form.Grid().SendMessage(WM_RBUTTONUP, 0, at);
    }
};

TEST_F(QBERecords, AnEditIsWrittenBeforeTheMoveAndTheKeyCannotBeTyped) {
    CQBEDlg& form = Form("Streets");
    Command(form, CQBEDlg::kRecordNext);
    Command(form, CQBEDlg::kEditRecord);
    EXPECT_TRUE(form.Editable());
    EXPECT_TRUE(form.Grid().IsEditable());
    EXPECT_TRUE(form.ToolBar().GetToolBarCtrl().IsButtonChecked(CQBEDlg::kEditRecord));
    EXPECT_NE(form.Grid().GetItemState(1, 1) & GVIS_READONLY, 0u) << "the key GG_ID";
    for (int row = 2; row <= 4; ++row)
        EXPECT_EQ(form.Grid().GetItemState(row, 1) & GVIS_READONLY, 0u) << row;
    EXPECT_FALSE(form.Grid().EditCell(1, 1));

    Type(form, 4, " & Daughters");
    Type(form, 2, " East");
    Command(form, CQBEDlg::kRecordNext);
    EXPECT_EQ(Sqlite("SELECT GG_ID, NAME, CLASS, OWNER FROM Streets_Atr WHERE GG_ID IN (2, 3);"),
              "2|Mill Lane East|1|Smith & Daughters\n3|Main Road|2|Jones\n");
    EXPECT_EQ(form.Grid().GetItemText(1, 1), "3");
    // A move without a change writes nothing; the switch off again lets nothing be typed.
    Command(form, CQBEDlg::kRecordPrev);
    Command(form, CQBEDlg::kEditRecord);
    EXPECT_FALSE(form.Grid().IsEditable());
    EXPECT_FALSE(form.ToolBar().GetToolBarCtrl().IsButtonChecked(CQBEDlg::kEditRecord));
    EXPECT_EQ(form.Grid().GetItemText(2, 1), "Mill Lane East");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

// SQLite keeps a text longer than its column declares (written by another
// program): editing another field of its record leaves it whole.
TEST_F(QBERecords, ATextLongerThanItsColumnIsKeptWholeWhenAnotherFieldIsEdited) {
    const std::string longName(300, 'n');
    Sqlite("UPDATE Streets_Atr SET NAME = '" + longName + "' WHERE GG_ID = 2;");
    CQBEDlg& form = Form("Streets");
    Command(form, CQBEDlg::kRecordNext);
    Command(form, CQBEDlg::kEditRecord);
    Type(form, 4, " & Sons");
    Command(form, CQBEDlg::kRecordNext);
    EXPECT_EQ(Sqlite("SELECT NAME, OWNER FROM Streets_Atr WHERE GG_ID = 2;"), longName + "|Smith & Sons\n");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

// A requery moves the set to another record: the edit is written to the
// record it was typed on first, whichever command requeries.
TEST_F(QBERecords, AnEditGoesToItsOwnRecordBeforeAQueryMovesTheSet) {
    CQBEDlg& form = Form("Streets");
    Command(form, CQBEDlg::kEditRecord);
    const struct {
        UINT command;
        const char* answer;
    } cases[] = {{CQBEDlg::kRevert, nullptr}, {CQBEDlg::kEditSQL, "type 3050 CLASS = 2"}};
    for (const auto& c : cases) {
        Command(form, CQBEDlg::kRevert);
        Command(form, CQBEDlg::kRecordLast);
        Command(form, CQBEDlg::kRecordPrev);
        Type(form, 4, " " + std::to_string(c.command));
        uiClearAnswers();
        if (c.answer != nullptr)
            uiQueueAnswer(IDOK, c.answer);
        Command(form, c.command);
        EXPECT_EQ(Sqlite("SELECT GG_ID FROM Streets_Atr WHERE OWNER LIKE '% " + std::to_string(c.command) + "';"),
                  "5\n")
            << c.command;
        EXPECT_EQ(form.Grid().GetItemText(1, 1), "1") << c.command;
    }
    EXPECT_EQ(Sqlite("SELECT OWNER FROM Streets_Atr WHERE GG_ID = 1;"), "O'Brien\n");
}

TEST_F(QBERecords, ExamplesTypedWhileEditingAreNoEdit) {
    CQBEDlg& form = Form("Streets");
    Command(form, CQBEDlg::kEditRecord);
    const std::string before = Sqlite("SELECT * FROM Streets_Atr;");
    // The key takes an example too.
    Command(form, CQBEDlg::kClearForm);
    EXPECT_EQ(form.Grid().GetItemState(1, 1) & GVIS_READONLY, 0u);
    Type(form, 1, "5");
    Command(form, CQBEDlg::kQueryByExample);
    EXPECT_EQ(SetIds(form), "5\n");
    Command(form, CQBEDlg::kRecordNext);
    EXPECT_EQ(Sqlite("SELECT * FROM Streets_Atr;"), before);
    EXPECT_NE(form.Grid().GetItemState(1, 1) & GVIS_READONLY, 0u) << "shut again once a record shows";
}

TEST_F(QBERecords, AViewsThemeIsNotEdited) {
    Sqlite("CREATE VIEW Street_Owners AS SELECT GG_ID, OWNER FROM Streets_Atr;");
    ASSERT_TRUE(mapGetDatabase()->FillTablesArray(0));
    Listed(new CPointTheme("Street Owners", "Streets_Crd", "Street_Owners"), 8);
    CQBEDlg& form = Form("Street Owners");
    EXPECT_EQ(form.SourceType(), "VIEW");
    uiClearAnswers();
    Command(form, CQBEDlg::kEditRecord);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Cannot edit non-table themes"}));
    EXPECT_FALSE(form.Editable());
    EXPECT_FALSE(form.Grid().IsEditable());
}

TEST_F(QBERecords, ARightClickOnAMultimediaCellChoosesItsFile) {
    Site(1, "North", "old.jpg");
    Site(2, "South", "");
    const std::string photo = ProjectFile("photos/north.jpg").string();
    CQBEDlg& form = Form("Sites");
    ASSERT_EQ(form.Grid().GetItemText(2, 0), "MM_MEDIA");
    // Not while editing is off, nor on a field of another kind.
    uiClearAnswers();
    RightClick(form, 2);
    Command(form, CQBEDlg::kEditRecord);
    RightClick(form, 3);
    EXPECT_TRUE(uiModalRecords().empty());

    uiQueueAnswer(IDOK, photo);
    RightClick(form, 2);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "FileDialog");
    EXPECT_EQ(form.Grid().GetItemText(2, 1), photo);
    EXPECT_TRUE(form.Grid().GetModified(2, 1));
    Command(form, CQBEDlg::kRecordNext);
    EXPECT_EQ(Sqlite("SELECT MM_MEDIA FROM Sites_Atr WHERE GG_ID = 1;"), photo + "\n");
}

TEST_F(QBERecords, NewShownFieldsBuildTheFormOverTheWholeTable) {
    CQBEDlg& form = Form("Streets");
    Query(form, 2, "Main");
    ASSERT_TRUE(form.SubsetCurrent());
    m_streets->Wanted = {1, 1, 1, 0};
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    Command(form, CQBEDlg::kSelectFields);
    EXPECT_EQ(Column(form, 0), (std::vector<std::string>{"Field", "GG_ID", "NAME", "CLASS"}));
    EXPECT_EQ(form.StatusText(), "Record 1 of 6: ");
    EXPECT_FALSE(form.SubsetCurrent()) << "the status and the flag agree";
}

TEST_F(QBERecords, TheListingIsTheQuerysRecordsInTheSetsOrder) {
    TestReportWindow report;
    CQBEDlg& form = Form("Streets");
    Query(form, 2, "Main");
    Command(form, CQBEDlg::kRecordNext);
    Command(form, CQBEDlg::kPrint);
    const std::vector<std::string> expected = {
        "  Table data for theme Streets",
        "  ============================",
        "",
        "  GG_ID       NAME                                     CLASS       OWNER                          ",
        "  ----------- ---------------------------------------- ----------- ------------------------------ ",
        "            1 Main Street                                        2 O'Brien                        ",
        "            3 Main Road                                          2 Jones                          ",
        "            5 Old Main                                           1 Brown                          ",
        "",
    };
    EXPECT_EQ(report.Lines(), expected);
    // No selection asked for, and the set stands where it stood.
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    Command(form, CQBEDlg::kRecordNext);
    EXPECT_EQ(form.Grid().GetItemText(1, 1), "5");
}

TEST_F(QBERecords, TheCopyTakesEveryRecordOfTheQueryWhateverIsSelected) {
    Select(*m_streets, 2);
    CQBEDlg& form = Form("Streets");
    Query(form, 4, "'");
    ASSERT_EQ(SetIds(form), "1\n4\n");
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 3123 Quoted Owners");
    Command(form, CQBEDlg::kCopyToNewTheme);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(Sqlite("SELECT * FROM [Quoted Owners_Atr] ORDER BY GG_ID;"),
              Sqlite("SELECT * FROM Streets_Atr WHERE instr(OWNER, '''') > 0 ORDER BY GG_ID;"));
    const std::string coords = "SELECT ID, SEQUENCE, ieee754(LONGITUDE), ieee754(LATITUDE) FROM ";
    EXPECT_EQ(Sqlite(coords + "[Quoted Owners_Crd] ORDER BY ID, SEQUENCE;"),
              Sqlite(coords + "Streets_Crd WHERE ID IN (1, 4) ORDER BY ID, SEQUENCE;"));
    EXPECT_NE(mapGetDatabase()->GetThemeByName("Quoted Owners"), nullptr);
    EXPECT_EQ(form.Grid().GetItemText(1, 1), "1");

    // An empty query has nothing to copy.
    Query(form, 2, "zzz");
    uiClearAnswers();
    Command(form, CQBEDlg::kCopyToNewTheme);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"No records selected"}));
}

TEST_F(QBERecords, TheMultimediaOfTheQuerysRecordOpens) {
    Site(1, "North", "north.jpg");
    Site(2, "South", "", "south.pdf");
    Site(3, "West", "");
    ProjectFile("south.pdf");
    CQBEDlg& form = Form("Sites");
    EXPECT_EQ(form.MultimediaValue(), "north.jpg");
    Command(form, CQBEDlg::kClearForm);
    Type(form, 3, "ou");
    Command(form, CQBEDlg::kQueryByExample);
    ASSERT_EQ(SetIds(form), "2\n");
    EXPECT_EQ(form.MultimediaValue(), "south.pdf");
    EXPECT_FALSE(Off(form, CQBEDlg::kMultimedia));
    // The theme has three multimedia fields: the entries of all of them go
    // to the chooser, whose first row is chosen.
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    Command(form, CQBEDlg::kMultimedia);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "143") << "the chooser";
    EXPECT_EQ(Launched(1), (std::vector<std::string>{"xdg-open|" + (m_project / "south.pdf").string()}));
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());

    // A record without an entry has its button off and opens nothing.
    Command(form, CQBEDlg::kRevert);
    Command(form, CQBEDlg::kRecordLast);
    EXPECT_EQ(form.MultimediaValue(), "");
    EXPECT_TRUE(Off(form, CQBEDlg::kMultimedia));
    Command(form, CQBEDlg::kMultimedia);
    EXPECT_TRUE(Launched(0).empty());
}

// The record is read again by its key as a bound text: a key holding a
// quote finds its row.
TEST_F(QBERecords, TheMultimediaOfARecordWithATextKeyHoldingAQuote) {
    Sqlite("CREATE TABLE Wharves_Crd ([ID] LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, STARTMASK SHORT, "
           "ENDMASK SHORT);"
           "CREATE TABLE Wharves_Atr (CODE TEXT(20), MM_MEDIA TEXT(254), MM_MEDIA_1 TEXT(254));"
           "INSERT INTO Wharves_Atr VALUES ('Dock A', 'a.pdf', '');"
           "INSERT INTO Wharves_Atr VALUES ('Dock ''B''', '', 'b.pdf;Berth');");
    ASSERT_TRUE(mapGetDatabase()->FillTablesArray(0));
    CTheme* wharves = Listed(new CPointTheme("Wharves", "Wharves_Crd", "Wharves_Atr"), 9);
    wharves->KeyName = "CODE";
    ProjectFile("b.pdf");
    CQBEDlg& form = Form("Wharves");
    Command(form, CQBEDlg::kClearForm);
    Type(form, 1, "'B'");
    Command(form, CQBEDlg::kQueryByExample);
    ASSERT_EQ(SetIds(form), "Dock 'B'\n");
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // the chooser of the row's entries
    Command(form, CQBEDlg::kMultimedia);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(Launched(1), (std::vector<std::string>{"xdg-open|" + (m_project / "b.pdf").string()}));
}

}  // namespace
