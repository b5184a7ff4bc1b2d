// The field grid of the theme dialogs, driven through its own editors, its
// context menu and the dialog's buttons, in a "Create New Theme" dialog
// shown modeless over a real project.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/shell/create_theme_dlg.h"
#include "platform/grid/in_place_edit.h"
#include "platform/grid/in_place_list.h"
#include "platform/ui/controls.h"
#include "kept_picture.h"
#include "theme_commands_fixture.h"

namespace {

using G = CNewThemeFieldsGrid;

// Drives the field grid through its in-place editors, WM_COMMAND messages to the dialog and the
// grid's own right-click handler, then compares the grid's text or the field list the dialog hands
// out. SetUp opens a project holding the Roads theme before it creates the dialog, so each test
// starts from a new dialog over the same tables. Rows() turns the grid into strings that show in
// one comparison what an action did to every row, while Fields() is read only after OnOK. The row
// numbers given to Edit rely on a new row appearing once the last one is whole.
class FieldsGrid : public ThemeCommandsTest {
protected:
    void SetUp() override {
        // Roads gets both its tables and its row among the themes, while Vazuv gets an attribute
        // table only. The refusal test needs both kinds of taken name.
        ThemeCommandsTest::SetUp();
        Open(CoordTable("Roads_Crd") + "CREATE TABLE Roads_Atr (GG_ID LONG);" +
             ThemeRow("Roads", 1, "Roads_Crd", "Roads_Atr") + "CREATE TABLE Vazuv_Atr (GG_ID LONG);");
        ASSERT_TRUE(m_dialog.Create(&m_frame));
    }
    void TearDown() override {
        // The window goes first, as the base TearDown then destroys the theme list and marks the
        // project closed.
        m_dialog.DestroyWindow();
        ThemeCommandsTest::TearDown();
    }
    G& Grid() { return m_dialog.Grid(); }
    // A cell edited as the user does: its editor opened, the text entered, Enter.
    void Edit(int row, int col, const std::string& text) {
        // A failed ASSERT here returns from Edit only; the test calling it runs on with the
        // failure recorded.
        ASSERT_TRUE(Grid().EditCell(row, col));
        CWnd* editor = Grid().GetDlgItem(IDC_INPLACE_CONTROL);
        // Type cells open a list and the others a text box, so the editor's class decides how the
        // text is entered. A text the list lacks is found as -1, which clears the selection
        // instead of choosing an item.
        if (auto* list = dynamic_cast<CInPlaceList*>(editor)) {
            list->SetCurSel(list->FindStringExact(-1, text.c_str()));
            list->EndEdit(VK_RETURN);
        } else {
            ASSERT_NE(dynamic_cast<CInPlaceEdit*>(editor), nullptr);
            editor->SetWindowText(text);
            static_cast<CInPlaceEdit*>(editor)->EndEdit(VK_RETURN);
        }
    }
    // Every data row as "name type size", a locked size marked "*".
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        // Row 0 is the heading. The two separators are added even around empty cells, so an empty
        // row reads as two blanks and one with only a name as "Depth" and two blanks.
        for (int row = 1; row < Grid().GetRowCount(); ++row)
            rows.push_back(Grid().GetItemText(row, G::kName) + " " + Grid().GetItemText(row, G::kType) + " " +
                           Grid().GetItemText(row, G::kSize) + (Grid().IsItemReadOnly(row, G::kSize) ? "*" : ""));
        return rows;
    }
    // The control's ID travels in the low word and the notification in the high one. SendMessage
    // returns after the handler has run, so the rows can be compared at once.
    void Press(int id) { m_dialog.SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0); }
    void ChooseType(const char* type) {
        auto* types = static_cast<CComboBox*>(m_dialog.GetDlgItem(CCreateThemeDlg::kThemeType));
        types->SetCurSel(types->FindStringExact(-1, type));
        // Setting the selection from code sends no CBN_SELCHANGE, so the dialog has to be told of
        // the new type by hand.
        m_dialog.SendMessage(WM_COMMAND, MAKELONG(CCreateThemeDlg::kThemeType, CBN_SELCHANGE), 0);
    }
    bool Enabled(int id) const { return m_dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

    CCreateThemeDlg m_dialog{&m_frame};
};

using Rows_ = std::vector<std::string>;

TEST_F(FieldsGrid, StartsWithItsHeadingAndOneEmptyRowLaidOutByItsTexts) {
    G& grid = Grid();
    EXPECT_EQ(grid.GetColumnCount(), 3);
    EXPECT_EQ(grid.GetFixedRowCount(), 1);
    EXPECT_EQ(grid.GetFixedColumnCount(), 0);
    EXPECT_EQ(grid.GetItemText(0, 0) + grid.GetItemText(0, 1) + grid.GetItemText(0, 2), "NameTypeSize");
    EXPECT_EQ(Rows(), Rows_{"  "});
    EXPECT_EQ(grid.GetColumnWidth(G::kType), grid.GetTextExtent(" Integer ").cx);
    EXPECT_EQ(grid.GetColumnWidth(G::kSize), grid.GetTextExtent(" 254 ").cx);
    RECT client{};
    grid.GetClientRect(&client);
    // The name column takes the width the other two leave, less a vertical scroll bar even while
    // one row needs none: a client 300 wide with columns of 50 and 30 and a bar of 17 gives 203.
    EXPECT_EQ(grid.GetColumnWidth(G::kName), client.right - client.left - grid.GetColumnWidth(G::kType) -
                                                   grid.GetColumnWidth(G::kSize) - GetSystemMetrics(SM_CXVSCROLL));
    // Multiplied before it is divided, in whole numbers: a row of 17 expects a heading of 25.
    EXPECT_EQ(grid.GetRowHeight(0), grid.GetRowHeight(1) * 3 / 2);
    EXPECT_EQ(grid.GetItemFormat(0, 1), UINT(DT_CENTER | DT_WORDBREAK));
    // DT_RIGHT is in the mask but not in the expected value, so this also checks that names are
    // not right-aligned.
    EXPECT_EQ(grid.GetItemFormat(1, G::kName) & (DT_RIGHT | DT_SINGLELINE | DT_VCENTER), UINT(DT_SINGLELINE | DT_VCENTER));
    EXPECT_EQ(grid.GetItemFormat(1, G::kSize) & DT_RIGHT, UINT(DT_RIGHT));
    EXPECT_TRUE(grid.IsEditable());
    EXPECT_FALSE(grid.GetListMode());
    EXPECT_FALSE(grid.GetModified());
    EXPECT_FALSE(Enabled(CThemeFieldsDlg::kAddCalculated));  // a point theme has nothing to calculate
}

struct NameCase {
    const char* typed;
    const char* row;  // the row after the name was typed
};

TEST_F(FieldsGrid, AReservedNameGivesItsTypeAndSizeAndStaysAsTyped) {
    // Case and trailing blanks do not matter to the match, yet the name is kept as typed: "Perim"
    // with two blanks shows three before "Double", the last being the separator. AREAS shows that
    // a longer name is not taken for AREA, and mm_media that a reserved name's size can stay
    // unlocked.
    const NameCase cases[] = {
        {"area", "area Double 8*"},       {"Perim  ", "Perim   Double 8*"}, {"LENGTH", "LENGTH Double 8*"},
        {"tx_height", "tx_height Double 8*"}, {"TX_LINEF", "TX_LINEF Double 8*"}, {"tx_angle", "tx_angle Integer 4*"},
        {"TX_PEN", "TX_PEN Integer 4*"},   {"tx_lorg", "tx_lorg Integer 4*"},   {"mm_media", "mm_media Text 254"},
        {"Depth", "Depth  "},              {"AREAS", "AREAS  "},
    };
    for (const NameCase& c : cases) {
        Edit(1, G::kName, c.typed);
        EXPECT_EQ(Rows().front(), c.row) << c.typed;
        // Emptied so that the next case cannot pass on the type and size this one received.
        Grid().SetItemText(1, G::kType, "");
        Grid().SetItemText(1, G::kSize, "");
    }
}

TEST_F(FieldsGrid, TheTypeSetsTheSizeAndWhetherItCanBeChanged) {
    Edit(1, G::kName, "Depth");
    Edit(1, G::kType, "Text");
    // The inner parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(Rows(), (Rows_{"Depth Text 30", "  "}));  // whole: the row for the next field follows
    Edit(1, G::kSize, "12");
    Edit(1, G::kType, "Integer");
    EXPECT_EQ(Rows().front(), "Depth Integer 4*");
    // A locked size opens no editor at all, which is why the type must change before the size can.
    EXPECT_FALSE(Grid().EditCell(1, G::kSize));
    Edit(1, G::kType, "Double");
    EXPECT_EQ(Rows().front(), "Depth Double 8*");
    Edit(1, G::kType, "Text");  // a size is kept, and may be changed again
    // The size 8 is the one Double left. Text filled in 30 earlier only because the size was still
    // empty.
    EXPECT_EQ(Rows(), (Rows_{"Depth Text 8", "  "}));
    EXPECT_TRUE(Grid().GetModified());
}

TEST_F(FieldsGrid, TheTypeListOffersTheThreeTypesAtTheCellsOwnOrText) {
    ASSERT_TRUE(Grid().EditCell(1, G::kType));
    auto* list = dynamic_cast<CInPlaceList*>(Grid().GetDlgItem(IDC_INPLACE_CONTROL));
    ASSERT_NE(list, nullptr);
    std::vector<std::string> items(list->GetCount());
    for (int i = 0; i < list->GetCount(); ++i)
        list->GetLBText(i, items[i]);
    EXPECT_EQ(items, (Rows_{"Text", "Integer", "Double"}));
    std::string shown;
    list->GetLBText(list->GetCurSel(), shown);
    EXPECT_EQ(shown, "Text");
    // The first editor is ended before the cell's text changes, and the list is looked up anew
    // after the second EditCell.
    list->EndEdit(0, true);
    Grid().SetItemText(1, G::kType, "Double");
    ASSERT_TRUE(Grid().EditCell(1, G::kType));
    list = dynamic_cast<CInPlaceList*>(Grid().GetDlgItem(IDC_INPLACE_CONTROL));
    list->GetLBText(list->GetCurSel(), shown);
    EXPECT_EQ(shown, "Double");
    list->EndEdit(0, true);
    // Tab passing through the row opens no list.
    EXPECT_FALSE(Grid().EditCell(1, G::kType, VK_TAB));
}

TEST_F(FieldsGrid, TheButtonsAddEachPredefinedFieldOnceAndNumberTheMedia) {
    Edit(1, G::kName, "Depth");
    Press(CThemeFieldsDlg::kAddText);
    Press(CThemeFieldsDlg::kAddText);
    Press(CThemeFieldsDlg::kAddMultimedia);
    Press(CThemeFieldsDlg::kAddMultimedia);
    Press(CThemeFieldsDlg::kAddMultimedia);
    // The second press of the text button added nothing, while each multimedia press found the
    // next free name: MM_MEDIA, then _1, then _2. The unfinished Depth row was neither filled nor
    // moved.
    EXPECT_EQ(Rows(), (Rows_{"Depth  ", "TX_ANGLE Integer 4*", "TX_PEN Integer 4*", "TX_LORG Integer 4*",
                             "TX_HEIGHT Double 8*", "TX_LINEF Double 8*", "MM_MEDIA Text 254", "MM_MEDIA_1 Text 254",
                             "MM_MEDIA_2 Text 254", "  "}));
}

TEST_F(FieldsGrid, TheCalculatedFieldsFollowTheThemesKind) {
    ChooseType("Line");
    EXPECT_TRUE(Enabled(CThemeFieldsDlg::kAddCalculated));
    Press(CThemeFieldsDlg::kAddCalculated);
    ChooseType("Region");
    Press(CThemeFieldsDlg::kAddCalculated);
    Press(CThemeFieldsDlg::kAddCalculated);
    // LENGTH outlives the change from Line to Region, since changing the kind removes no rows.
    // Region adds AREA and PERIM once, whatever the number of presses.
    EXPECT_EQ(Rows(), (Rows_{"LENGTH Double 8*", "AREA Double 8*", "PERIM Double 8*", "  "}));
    ChooseType("Point");
    EXPECT_FALSE(Enabled(CThemeFieldsDlg::kAddCalculated));
    // A field typed with another case is the same field.
    EXPECT_EQ(m_dialog.AddFieldRow("perim", "Double", "8"), 0);
}

TEST_F(FieldsGrid, TheContextMenuInsertsAndDeletesAtTheRowClicked) {
    m_dialog.AddFieldRow("A", "Text", "10");
    m_dialog.AddFieldRow("B", "Text", "20");
    RECT cell{};
    ASSERT_TRUE(Grid().GetCellRect(2, G::kName, &cell));
    // The point stays fixed while the rows move beneath it. After the insertion it lies on the new
    // empty row, so the deletion that follows removes that row and brings B back under it.
    const CPoint onB((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    // The answer is queued before the click because the menu asks for it inside OnRButtonUp; its
    // text is the number of the command picked.
    uiQueueAnswer(IDOK, std::to_string(G::kInsertRow));
    Grid().OnRButtonUp(0, onB);
    EXPECT_EQ(Rows(), (Rows_{"A Text 10", "  ", "B Text 20", "  "}));
    uiQueueAnswer(IDOK, std::to_string(G::kDeleteRow));
    Grid().OnRButtonUp(0, onB);
    EXPECT_EQ(Rows(), (Rows_{"A Text 10", "B Text 20", "  "}));
    // Deleting the row for the next field leaves one at the end.
    ASSERT_TRUE(Grid().GetCellRect(3, G::kName, &cell));
    uiQueueAnswer(IDOK, std::to_string(G::kDeleteRow));
    Grid().OnRButtonUp(0, CPoint(cell.left + 2, cell.top + 2));
    EXPECT_EQ(Rows(), (Rows_{"A Text 10", "B Text 20", "  "}));
    // A menu closed without a pick changes nothing.
    uiQueueAnswer(IDCANCEL);
    Grid().OnRButtonUp(0, onB);
    EXPECT_EQ(Rows(), (Rows_{"A Text 10", "B Text 20", "  "}));
}

struct RefusalCase {
    const char* name;
    // Whether a Depth row is added before OK is pressed.
    bool field;
    const char* message;
};

TEST_F(FieldsGrid, OkRefusesWhatCannotBeMadeAndStaysOpen) {
    // In this order: the fields of a case stay for the next.
    const RefusalCase cases[] = {
        {"Rivers", false, "You must define at least one field"},
        {"", true, "You must enter a theme name"},
        {"Roads", true, "A theme of this name already exists"},
        {"Vazuv", true, "A theme of this name already exists"},  // its attribute table exists
    };
    for (const RefusalCase& c : cases) {
        // Each case expects exactly one message, so nothing of the case before may remain.
        uiClearAnswers();
        m_dialog.SetDlgItemText(CCreateThemeDlg::kThemeName, c.name);
        if (c.field)
            m_dialog.AddFieldRow("Depth", "Double", "8");
        m_dialog.OnOK();
        EXPECT_EQ(Messages(), Rows_{c.message}) << c.name;
        EXPECT_TRUE(m_dialog.IsWindowVisible()) << c.name;
        // A refusal hands out no fields, although the grid holds Depth from the second case on.
        EXPECT_EQ(m_dialog.Fields().Count(), 0);
    }
}

TEST_F(FieldsGrid, OkHandsBackTheNameKindAndEveryRowButTheLast) {
    m_dialog.SetDlgItemText(CCreateThemeDlg::kThemeName, "Rivers");
    ChooseType("Region");
    Edit(1, G::kName, "Depth");
    Edit(1, G::kType, "Text");
    // Sizes are read by their leading digits: "12x" gives 12, and "wide", which has none, gives 0
    // without a refusal.
    Edit(1, G::kSize, "12x");
    Edit(2, G::kName, "Owner");
    Edit(2, G::kType, "Text");
    Edit(2, G::kSize, "wide");
    Edit(3, G::kName, "Half");  // the row for the next field, begun: not read
    m_dialog.OnOK();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_dialog.ThemeName(), "Rivers");
    EXPECT_EQ(m_dialog.ThemeType(), 2);
    std::vector<std::string> fields;
    for (UI_ELEMENT* e = m_dialog.Fields().First(); e != nullptr; e = e->Next()) {
        const auto* field = static_cast<const FieldElement*>(e);
        fields.push_back(field->name + " " + field->type + " " + std::to_string(field->size));
    }
    EXPECT_EQ(fields, (Rows_{"Depth Text 12", "Owner Text 0"}));
}

TEST_F(FieldsGrid, AnEmptyRowLeftBetweenFieldsIsNoField) {
    m_dialog.SetDlgItemText(CCreateThemeDlg::kThemeName, "Rivers");
    m_dialog.AddFieldRow("A", "Text", "10");
    m_dialog.AddFieldRow("B", "Text", "20");
    RECT cell{};
    ASSERT_TRUE(Grid().GetCellRect(2, G::kName, &cell));
    // B moves down to row 3, so the size typed into row 2 next lands in the empty row between the
    // fields. That row is not the last, so it must be left out for its missing name.
    uiQueueAnswer(IDOK, std::to_string(G::kInsertRow));
    Grid().OnRButtonUp(0, CPoint(cell.left + 2, cell.top + 2));
    Edit(2, G::kSize, "5");  // a size alone names nothing
    m_dialog.OnOK();
    EXPECT_TRUE(Messages().empty());
    std::vector<std::string> fields;
    for (UI_ELEMENT* e = m_dialog.Fields().First(); e != nullptr; e = e->Next())
        fields.push_back(static_cast<const FieldElement*>(e)->name);
    // The database would make a column of no name of it.
    EXPECT_EQ(fields, (Rows_{"A", "B"}));
}

// The dialog of a region theme with typed, calculated and text fields, for
// the documentation.
TEST_F(FieldsGrid, ThePictureOfTheDialogWithItsFields) {
    m_dialog.SetDlgItemText(CCreateThemeDlg::kThemeName, "Parcels");
    // Chosen before the calculated fields are added, as the kind decides which ones the button
    // gives.
    ChooseType("Region");
    Edit(1, G::kName, "Owner");
    Edit(1, G::kType, "Text");
    Press(CThemeFieldsDlg::kAddCalculated);
    Press(CThemeFieldsDlg::kAddText);
    Press(CThemeFieldsDlg::kAddMultimedia);
    // Owner, two calculated fields, five text fields, one multimedia field and the empty last row
    // make ten.
    EXPECT_EQ(Rows().size(), 10u);
    tKeepShownPicture(m_dialog, "map_create_theme.png");
}

}  // namespace
