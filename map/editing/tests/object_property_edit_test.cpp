// Editing in the object properties window: the switch and the key cell it
// keeps shut in both layouts, values stored as soon as their cells are left
// (read back with sqlite3), refusals showing the stored value again, a view
// theme refused, and a multimedia cell's file chosen with a right-click.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "object_property_fixture.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/user_input.h"

namespace {

class ObjectPropertyEdit : public ObjectPropertyTest {
protected:
    std::string Stored(const std::string& field, int id) const {
        return Sqlite("SELECT " + field + " FROM Plots_Atr WHERE GG_ID = " + std::to_string(id) + ";");
    }
    static std::vector<bool> ReadOnlyValueCells(CObjectPropertyDlg& window) {
        CGridCtrl& grid = window.Grid();
        std::vector<bool> shut;
        if (window.Vertical())
            for (int row = 1; row < grid.GetRowCount(); ++row)
                shut.push_back((grid.GetItemState(row, 1) & GVIS_READONLY) != 0);
        else
            for (int col = 0; col < grid.GetColumnCount(); ++col)
                shut.push_back((grid.GetItemState(1, col) & GVIS_READONLY) != 0);
        return shut;
    }
    // A right-click over the cell's middle, as the user clicks.
    static void RightClick(CObjectPropertyDlg& window, int row, int col) {
        RECT cell{};
        ASSERT_TRUE(window.Grid().GetCellRect(row, col, &cell)) << row << " " << col;
        const LPARAM at = MAKELPARAM(static_cast<WORD>((cell.left + cell.right) / 2),
                                     static_cast<WORD>((cell.top + cell.bottom) / 2));
        window.Grid().SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, at);
        window.Grid().SendMessage(WM_RBUTTONUP, 0, at);
    }
    static long FileDialogs() {
        long n = 0;
        for (const ModalRecord& record : uiModalRecords())
            n += record.kind == "FileDialog";
        return n;
    }
    const std::vector<bool> kKeyShut = {true, false, false, false, false, false};
};

TEST_F(ObjectPropertyEdit, TheSwitchOpensEveryValueButTheKeysInBothLayoutsAndForTheNextObject) {
    CObjectPropertyDlg& window = Show("Plots", 1);
    Command(window, CObjectPropertyDlg::kEditRecord);
    ASSERT_TRUE(window.Editable());
    EXPECT_TRUE(window.Grid().IsEditable());
    EXPECT_TRUE(window.ToolBar().GetToolBarCtrl().IsButtonChecked(CObjectPropertyDlg::kEditRecord));
    EXPECT_EQ(ReadOnlyValueCells(window), kKeyShut);
    EXPECT_FALSE(window.Grid().EditCell(1, 1));
    EXPECT_TRUE(window.Grid().EditCell(2, 1));
    window.Grid().EndEditing();
    Show("Plots", 2);
    EXPECT_EQ(ReadOnlyValueCells(window), kKeyShut);
    Command(window, CObjectPropertyDlg::kSwapLayout);
    EXPECT_EQ(ReadOnlyValueCells(window), kKeyShut);
    EXPECT_TRUE(window.Grid().IsEditable());
    Command(window, CObjectPropertyDlg::kEditRecord);
    EXPECT_FALSE(window.Editable());
    EXPECT_FALSE(window.Grid().IsEditable());
    EXPECT_FALSE(window.ToolBar().GetToolBarCtrl().IsButtonChecked(CObjectPropertyDlg::kEditRecord));
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(ObjectPropertyEdit, AValueLeftInItsCellIsInTheRecordOfTheShownObjectInEitherLayout) {
    CObjectPropertyDlg& window = Show("Plots", 2);
    Command(window, CObjectPropertyDlg::kEditRecord);
    Type(window, 2, 1, "Renamed");  // NAME
    EXPECT_EQ(Stored("NAME", 2), "Renamed\n");
    EXPECT_EQ(Stored("NAME", 1), "North lot  \n");
    Command(window, CObjectPropertyDlg::kSwapLayout);
    Type(window, 1, 3, "14");  // ROOMS
    EXPECT_EQ(Stored("ROOMS", 2), "14\n");
    EXPECT_EQ(Stored("typeof(ROOMS)", 2), "integer\n");
    EXPECT_EQ(Stored("ROOMS", 3), "0\n");
    // A quote is kept as typed: the value is bound, never pasted into the statement.
    Show("Plots", 3);
    Type(window, 1, 1, "Quote's");
    EXPECT_EQ(Stored("NAME", 3), "Quote's\n");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

// The write's set reads one record: it must be the object's, far down the table too.
TEST_F(ObjectPropertyEdit, AnEditAmongManyRecordsGoesToItsObjectAlone) {
    Sqlite("WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
           "INSERT INTO Plots_Atr SELECT 3004 - i, 'name', i * 1.5, 1, '', 'note' FROM n;");
    CObjectPropertyDlg& window = Show("Plots", 1777);
    ASSERT_EQ(window.Grid().GetItemText(1, 1), "1777");
    Command(window, CObjectPropertyDlg::kEditRecord);
    Type(window, 2, 1, "Edited");
    EXPECT_EQ(Sqlite("SELECT GG_ID FROM Plots_Atr WHERE NAME = 'Edited';"), "1777\n");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

// The next object, the other layout or other fields come while a cell is
// being typed in: the text goes to the object and field it was typed for.
TEST_F(ObjectPropertyEdit, AnEditOpenWhenTheObjectOrTheLayoutChangesGoesToWhereItWasTyped) {
    const struct {
        const char* change;
        std::function<void(CObjectPropertyDlg&)> make;
    } cases[] = {
        {"next object", [](CObjectPropertyDlg&) { Show("Plots", 1); }},
        {"other theme", [](CObjectPropertyDlg&) { Show("Parcels", 1); }},
        {"layout", [](CObjectPropertyDlg& window) { Command(window, CObjectPropertyDlg::kSwapLayout); }},
        {"fields",
         [](CObjectPropertyDlg& window) {
             uiQueueAnswer(IDOK, "uncheck 3116 AREA");
             Command(window, CObjectPropertyDlg::kSelectFields);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Sqlite("UPDATE Plots_Atr SET NAME = 'North lot  ' WHERE GG_ID = 1;"
               "UPDATE Plots_Atr SET NAME = 'South' WHERE GG_ID = 2;");
        m_plots->Wanted.clear();
        mapCloseObjectPropertyDlg();
        CObjectPropertyDlg& window = Show("Plots", 2);
        Command(window, CObjectPropertyDlg::kEditRecord);
        ASSERT_TRUE(window.Grid().EditCell(2, 1));
        uiTypeText(&window.Grid(), " Gate");
        c.make(window);
        EXPECT_FALSE(window.Grid().IsEditing());
        EXPECT_EQ(Sqlite("SELECT GG_ID, NAME FROM Plots_Atr;"), "1|North lot  \n2|South Gate\n3|O'Hara\n");
        EXPECT_EQ(Sqlite("SELECT OWNER FROM Parcels_Atr WHERE GG_ID = 1;"), "owner 1\n");
        EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    }
}

// A NULL shows as no value, and a cell opened and left as it was keeps it
// NULL; zeros in its place would be stored as the record's values.
TEST_F(ObjectPropertyEdit, ANullShowsEmptyAndStaysNullWhenItsCellIsOpenedAndLeft) {
    Sqlite("CREATE TABLE Blank_Atr (GG_ID LONG, ROOMS SHORT, AREA DOUBLE, BUILT DATE, NAME TEXT(10));"
           "INSERT INTO Blank_Atr VALUES (1, NULL, NULL, NULL, NULL);"
           "INSERT INTO Blank_Atr VALUES (2, 5, 2.5, '2020-01-01', 'x');");
    ASSERT_TRUE(mapGetDatabase()->FillTablesArray(0));
    Listed(new CPointTheme("Blank", "Plots_Crd", "Blank_Atr"), 6);
    Show("Blank", 2);  // a row of values read first: its buffers are reused
    CObjectPropertyDlg& window = Show("Blank", 1);
    const std::vector<std::vector<std::string>> shown = {{"Field", "Value"}, {"GG_ID", "1"}, {"ROOMS", ""},
                                                         {"AREA", ""},       {"BUILT", ""},   {"NAME", ""}};
    EXPECT_EQ(Cells(window), shown);
    Command(window, CObjectPropertyDlg::kEditRecord);
    for (int row = 2; row <= 5; ++row) {
        ASSERT_TRUE(window.Grid().EditCell(row, 1)) << row;
        window.Grid().EndEditing();
    }
    EXPECT_EQ(Sqlite("SELECT * FROM Blank_Atr;"), "1|NULL|NULL|NULL|NULL\n2|5|2.5|2020-01-01|x\n");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

// The grid shows a value as the library writes it (six decimals, dates
// with slashes): a cell opened and left unchanged stores nothing, a cell
// changed stores what was typed.
TEST_F(ObjectPropertyEdit, ACellOpenedAndLeftAsItWasKeepsTheStoredValue) {
    Sqlite("CREATE TABLE Fine_Atr (GG_ID LONG, AREA DOUBLE, TINY DOUBLE, BUILT DATE, SURVEYED DATETIME);"
           "INSERT INTO Fine_Atr VALUES (1, 1.23456789, 1e-7, '2020-01-01', '2021-03-04 05:06:07');");
    ASSERT_TRUE(mapGetDatabase()->FillTablesArray(0));
    Listed(new CPointTheme("Fine", "Plots_Crd", "Fine_Atr"), 6);
    CObjectPropertyDlg& window = Show("Fine", 1);
    ASSERT_EQ(window.Grid().GetItemText(2, 1), "1.234568");
    Command(window, CObjectPropertyDlg::kEditRecord);
    for (int row = 2; row <= 5; ++row) {
        ASSERT_TRUE(window.Grid().EditCell(row, 1)) << row;
        window.Grid().EndEditing();
    }
    const std::string stored = "1|1.23456789|1.0e-07|2020-01-01|2021-03-04 05:06:07\n";
    EXPECT_EQ(Sqlite("SELECT * FROM Fine_Atr;"), stored);
    Type(window, 2, 1, "1.234568");  // the text as shown, left unchanged
    EXPECT_EQ(Sqlite("SELECT * FROM Fine_Atr;"), stored);
    Type(window, 3, 1, "2.5e-7");
    EXPECT_EQ(Sqlite("SELECT TINY FROM Fine_Atr;"), "2.5e-07\n");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

// Any first column may be the key, text too; the SQL text quotes a name
// holding a quote or a question mark in double quotes, which is still the
// field the user sees.
TEST_F(ObjectPropertyEdit, ATextKeyAndNamesHoldingAQuoteOrAQuestionMarkAreEditedAsAnyOther) {
    Sqlite("CREATE TABLE [Lots' Atr] (CODE TEXT(8), [Owner's] TEXT(20), [Rent?] LONG);"
           "INSERT INTO [Lots' Atr] VALUES ('1', 'one', 10);"
           "INSERT INTO [Lots' Atr] VALUES ('2', 'two', 20);"
           "INSERT INTO [Lots' Atr] VALUES ('3', 'three', 30);");
    ASSERT_TRUE(mapGetDatabase()->FillTablesArray(0));
    Listed(new CPointTheme("Lots", "Plots_Crd", "Lots' Atr"), 6)->KeyName = "CODE";
    CObjectPropertyDlg& window = Show("Lots", 2);
    const std::vector<std::vector<std::string>> shown = {
        {"Field", "Value"}, {"CODE", "2"}, {"Owner's", "two"}, {"Rent?", "20"}};
    EXPECT_EQ(Cells(window), shown);
    Command(window, CObjectPropertyDlg::kEditRecord);
    EXPECT_EQ(ReadOnlyValueCells(window), (std::vector<bool>{true, false, false}));
    Type(window, 2, 1, "O'Neil \"Jr\"");
    Type(window, 3, 1, "25");
    EXPECT_EQ(Sqlite("SELECT CODE, [Owner's], [Rent?], typeof([Rent?]) FROM [Lots' Atr];"),
              "1|one|10|integer\n2|O'Neil \"Jr\"|25|integer\n3|three|30|integer\n");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(ObjectPropertyEdit, ARefusedValueIsToldAndTheCellShowsTheStoredValueAgain) {
    Sqlite(
        "CREATE TRIGGER name_needed BEFORE UPDATE OF NAME ON Plots_Atr WHEN NEW.NAME = '' "
        "BEGIN SELECT RAISE(ABORT, 'a name is needed'); END;");
    CObjectPropertyDlg& window = Show("Plots", 2);
    Command(window, CObjectPropertyDlg::kEditRecord);
    const struct {
        int row;
        const char* text;
        const char* told;
        const char* field;
        const char* stored;
    } cases[] = {
        {2, "", "a name is needed", "NAME", "South"},
        {3, "lots", "This field takes a number only", "AREA", "99.25"},
    };
    for (const auto& c : cases) {
        uiClearAnswers();
        Type(window, c.row, 1, c.text);
        ASSERT_EQ(Messages().size(), 1u) << c.field;
        EXPECT_NE(Messages()[0].find(c.told), std::string::npos) << Messages()[0];
        EXPECT_EQ(Stored(c.field, 2), std::string(c.stored) + "\n");
        EXPECT_EQ(window.Grid().GetItemText(c.row, 1), c.stored);
    }
}

TEST_F(ObjectPropertyEdit, AViewThemeAndAVanishedTableAreRefused) {
    CObjectPropertyDlg& window = Show(kView, 1);
    Command(window, CObjectPropertyDlg::kEditRecord);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot edit non-table themes"});
    EXPECT_FALSE(window.Editable());

    uiClearAnswers();
    Show("Plots", 1);
    Command(window, CObjectPropertyDlg::kEditRecord);
    ASSERT_TRUE(window.Editable());
    Sqlite("ALTER TABLE Plots_Atr RENAME TO Plots_Gone;");
    Type(window, 2, 1, "Typed");
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "Unable to open table Plots_Atr for theme Plots");
    EXPECT_EQ(window.Grid().GetItemText(2, 1), "Typed");
    EXPECT_EQ(Sqlite("SELECT NAME FROM Plots_Gone WHERE GG_ID = 1;"), "North lot  \n");
}

// Editing stays on from a table's object to a view's; there it is switched
// off again, a refused write notwithstanding, and on again for a table.
TEST_F(ObjectPropertyEdit, EditingSwitchesOffOverAViewsObjectAndOnAgainForATables) {
    CObjectPropertyDlg& window = Show("Plots", 1);
    Command(window, CObjectPropertyDlg::kEditRecord);
    Show(kView, 1);
    ASSERT_TRUE(window.Editable());
    Type(window, 2, 1, "new owner");
    EXPECT_EQ(Messages(), std::vector<std::string>{"The record set cannot be changed"});
    EXPECT_EQ(window.Grid().GetItemText(2, 1), "owner 1");
    uiClearAnswers();
    Command(window, CObjectPropertyDlg::kEditRecord);
    EXPECT_FALSE(window.Editable());
    Show("Plots", 1);
    Command(window, CObjectPropertyDlg::kEditRecord);
    EXPECT_TRUE(window.Editable());
    Type(window, 2, 1, "Renamed");
    EXPECT_EQ(Stored("NAME", 1), "Renamed\n");
    EXPECT_EQ(Sqlite("SELECT OWNER FROM Parcels_Atr WHERE GG_ID = 1;"), "owner 1\n");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(ObjectPropertyEdit, ARightClickOnAMultimediaValueWhileEditingChoosesItsFile) {
    const std::string photo = (m_folder / "plot two.jpg").string();
    std::ofstream(photo) << "jpeg";
    CObjectPropertyDlg& window = Show("Plots", 2);
    ASSERT_EQ(window.Grid().GetItemText(5, 0), "MM_MEDIA_2");
    uiQueueAnswer(IDOK, photo);
    RightClick(window, 5, 1);
    EXPECT_EQ(FileDialogs(), 0) << "not while editing is off";

    Command(window, CObjectPropertyDlg::kEditRecord);
    RightClick(window, 2, 1);  // NAME
    RightClick(window, 5, 0);  // the multimedia field's name
    EXPECT_EQ(FileDialogs(), 0);
    RightClick(window, 5, 1);
    EXPECT_EQ(FileDialogs(), 1);
    EXPECT_EQ(window.Grid().GetItemText(5, 1), photo);
    EXPECT_EQ(Stored("MM_MEDIA_2", 2), photo + "\n");
    // The multimedia command opens what the record now names.
    EXPECT_EQ(window.MultimediaValue(), photo);
    EXPECT_TRUE(window.ToolBar().GetToolBarCtrl().IsButtonEnabled(CObjectPropertyDlg::kMultimedia));

    // Horizontal: the value row only.
    Command(window, CObjectPropertyDlg::kSwapLayout);
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    RightClick(window, 0, 4);
    EXPECT_EQ(FileDialogs(), 0);
    RightClick(window, 1, 4);
    EXPECT_EQ(FileDialogs(), 1);
    EXPECT_EQ(Stored("MM_MEDIA_2", 2), photo + "\n");
}

}  // namespace
