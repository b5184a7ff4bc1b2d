// The browser's "Replace field values" from its tool bar: a typed text, an
// empty one after the question, and the nearest text of a CAD layer go into
// the chosen field of the selected records only, as sqlite3 reads them; the
// dialog's checks and the command's refusals.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/store/record_types.h"
#include "map/database/recordset_generic.h"
#include "progress_frame.h"
#include "recompute_fixture.h"
#include "replace_field_dlg.h"

namespace {

using R = CReplaceFieldDlg;

// Plot 5 matters as much as the drawn ones: a typed text reaches it like any selected record,
// while a layer search has no reference point to start from and leaves its value NULL.
const std::vector<tRecomputeShape> kPlots = {
    {1, {-100, -50, -40, -50, -40, 10}},
    {2, {0, 0, 30, 0, 30, 30}},
    {3, {60, -80, 100, -80, 100, -40}},
    {4, {-120, 40, -90, 40, -90, 70}},
    {5, {}},  // a record without coordinates
};

// Starts each test with plots 1, 3 and 5 selected, so 2 and 4 act as the control: a command that
// wrote to the whole table would show up in their values.
class ReplaceFields : public RecomputeTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, since an overriding SetUp does not run it by
        // itself and the table is built on top of it.
        RecomputeTest::SetUp();
        m_plots = &Plots(kPlots);
        for (int id : {1, 3, 5})
            Select(*m_plots, id);
    }
    // The OWNER of every plot, NULL for none.
    std::map<int, std::string> Owners() const {
        std::map<int, std::string> owners;
        // Keeps a cleared field apart from one never filled: a stored empty text comes back as "",
        // a field without a value as "NULL".
        for (const auto& [id, row] : Rows("SELECT GG_ID, OWNER FROM Plots_Atr;"))
            owners[id] = row.empty() ? "" : row[0];
        return owners;
    }
    CTheme* m_plots = nullptr;
};

TEST_F(ReplaceFields, AnEnteredTextGoesIntoTheChosenFieldOfTheSelectedRecordsOnly) {
    CThemeGridDlg& browser = Browse("Plots");
    ProgressFrame frame;
    // The library's frame pointer is swapped for a local object, so the old one has to go back
    // before this test returns, or the library would keep a dangling pointer.
    CWnd* host = std::exchange(cadLibrary().frame, &frame);
    uiClearAnswers();
    // Quotes and a bracket stay text.
    uiQueueAnswer(IDOK, "select 3114 OWNER; type 3126 O'Brien \"N\" ]1=1");
    Command(browser, CThemeGridDlg::kReplaceFields);
    cadLibrary().frame = host;
    EXPECT_TRUE(Messages().empty());
    const std::string value = "O'Brien \"N\" ]1=1";
    EXPECT_EQ(Owners(), (std::map<int, std::string>{{1, value}, {2, "NULL"}, {3, value}, {4, "NULL"}, {5, value}}));
    // The count is of selected records, plot 5 included although it has no shape.
    EXPECT_EQ(frame.titles, (std::vector<std::string>{"Updating 3 records in table Plots_Atr", "(off)"}));
    // The browser shows every record again, the new values among them.
    EXPECT_EQ(RowIDs(browser).front(), 1);
    // Grid row 0 holds the headings, so the first record, plot 1, is in row 1.
    EXPECT_EQ(browser.Grid().GetItemText(0, 6), "OWNER");
    EXPECT_EQ(browser.Grid().GetItemText(1, 6), value);
}

TEST_F(ReplaceFields, AnEmptyTextIsStoredAfterYesAndNoKeepsTheDialogOpen) {
    // Every record starts with a value of its own, such as 'owner 2' and 20 for plot 2, so both a
    // cleared field and an untouched one can be recognised.
    Sqlite("UPDATE Plots_Atr SET OWNER = 'owner ' || GG_ID, AREA = 10 * GG_ID;");
    CThemeGridDlg& browser = Browse("Plots");
    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 3114 OWNER");
    // Answers are used up in order: this No goes to the question, after which the dialog is still
    // open and takes the next OK, whose question then gets the Yes. Hence the same question is
    // expected twice.
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDOK, "select 3114 OWNER");
    uiQueueAnswer(IDYES);
    Command(browser, CThemeGridDlg::kReplaceFields);
    const std::string question = "Are you sure you want to clear the selected field";
    EXPECT_EQ(Messages(), (std::vector<std::string>{question, question}));
    const ModalRecord& asked = uiModalRecords().front();
    EXPECT_EQ(asked.caption, "Empty Replacement");
    // The second button, No, is the default, so pressing Enter by habit does not clear the field.
    EXPECT_EQ(asked.type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
    EXPECT_EQ(Owners(), (std::map<int, std::string>{{1, ""}, {2, "owner 2"}, {3, ""}, {4, "owner 4"}, {5, ""}}));
    // A number field cleared holds no value, not a blank text.
    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 3114 AREA");
    uiQueueAnswer(IDYES);
    Command(browser, CThemeGridDlg::kReplaceFields);
    // typeof tells the cases apart where the value alone might not: a blank text would report
    // "text" instead of "null".
    EXPECT_EQ(Sqlite("SELECT GG_ID, typeof(AREA) FROM Plots_Atr;"),
              "1|null\n2|real\n3|null\n4|real\n5|null\n");
}

TEST_F(ReplaceFields, TheNearestTextOfTheChosenLayerFirstOfEquallyNearOnes) {
    // Reference points as the command reads them back.
    const auto at = [this](int id) {
        int count = 0;
        // Called for its side effect of filling RefPoint, which the next call overwrites; the
        // lambda returns a copy, so both points stay valid.
        m_plots->GetPolygonByID(id, count);
        return m_plots->RefPoint;
    };
    const _CadPt one = at(1), three = at(3);
    CCadWindow& cad = Window();
    const int other = cad.gsAddLayer("Other");
    const int labels = cad.gsAddLayer("Labels");
    const auto text = [&cad](int layer, double x, double y, const char* words) {
        cad.gsSetPrimHeader(kRecText, 0, 0, static_cast<short>(layer), 1, 1, 0, 0, 0);
        cad.gsSetText(x, y, words);
        cad.gsAddPrim();
    };
    // Lies exactly on plot 1's reference point, at distance 0, so it would win if the layer were
    // ignored.
    text(other, one.x, one.y, "on another layer");
    text(labels, one.x + 30, one.y, "far");
    // About 2.24 units away (2 across, 1 down) against 30 for "far", which was added earlier; so
    // distance decides here, not order.
    text(labels, one.x + 2, one.y - 1, "near one");
    text(labels, three.x - 5, three.y + 5, "first");
    // Same spot as "first", about 7.07 units from plot 3, so only the order of adding can decide
    // between them.
    text(labels, three.x - 5, three.y + 5, "second");
    CThemeGridDlg& browser = Browse("Plots");
    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 3114 OWNER; press 3125; select 3002 LABELS");
    Command(browser, CThemeGridDlg::kReplaceFields);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Owners(),
              (std::map<int, std::string>{{1, "near one"}, {2, "NULL"}, {3, "first"}, {4, "NULL"}, {5, "NULL"}}));
    std::string found;
    // The layer's single text sits at plot 1 but is asked for from plot 3, and is still found.
    EXPECT_EQ(browser.FindNearestLayerText(static_cast<short>(other), three.x, three.y, found), 1);
    EXPECT_EQ(found, "on another layer");
    const int empty = cad.gsAddLayer("Empty");
    // found still holds the text of the previous search, so the empty result shows that a search
    // without a hit clears it.
    EXPECT_EQ(browser.FindNearestLayerText(static_cast<short>(empty), three.x, three.y, found), 0);
    EXPECT_EQ(found, "");
}

TEST_F(ReplaceFields, ANumberFieldRefusesATextAndKeepsItsValue) {
    Sqlite("UPDATE Plots_Atr SET AREA = 2.5;");
    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 3114 AREA; type 3126 abc");
    Command(Browse("Plots"), CThemeGridDlg::kReplaceFields);
    // One message for each of the three selected records.
    EXPECT_EQ(Messages(), std::vector<std::string>(3, "This field takes a number only"));
    // DISTINCT folds equal values, so a single line proves that no record changed, selected or
    // not.
    EXPECT_EQ(Sqlite("SELECT DISTINCT AREA FROM Plots_Atr;"), "2.5\n");
}

// A trigger refuses plot 3: aborting its statement, or ending the
// transaction the records are stored in.
TEST_F(ReplaceFields, ARefusedRecordKeepsItsValueAndTheOthersAreStored) {
    // With all five selected there are records on both sides of plot 3. RAISE(ROLLBACK) undoes the
    // whole open transaction, so values already written for other plots are at stake, not just the
    // refused one.
    for (int id : {2, 4})
        Select(*m_plots, id);
    CThemeGridDlg& browser = Browse("Plots");
    for (const char* refusal : {"ABORT", "ROLLBACK"}) {
        SCOPED_TRACE(refusal);
        // The old trigger has to go before OWNER is reset, or on the second pass it would refuse
        // the reset of plot 3 itself.
        Sqlite(std::string("DROP TRIGGER IF EXISTS locked; UPDATE Plots_Atr SET OWNER = NULL; "
                           "CREATE TRIGGER locked BEFORE UPDATE ON Plots_Atr WHEN NEW.GG_ID = 3 BEGIN SELECT RAISE(") +
               refusal + ", 'plot 3 is locked'); END;");
        uiClearAnswers();
        uiQueueAnswer(IDOK, "select 3114 OWNER; type 3126 Smith");
        Command(browser, CThemeGridDlg::kReplaceFields);
        const std::vector<std::string> messages = Messages();
        // An assertion that stops the test, because messages[0] is read next.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("plot 3 is locked"), std::string::npos) << messages[0];
        EXPECT_EQ(Owners(),
                  (std::map<int, std::string>{{1, "Smith"}, {2, "Smith"}, {3, "NULL"}, {4, "Smith"}, {5, "Smith"}}));
    }
}

TEST_F(ReplaceFields, TheDialogAsksForAFieldOtherThanTheKeyAndALayer) {
    CThemeGridDlg& browser = Browse("Plots");
    // Looks at the dialog as OK is pressed.
    class Probe : public R {
    public:
        using R::R;
        // The window is gone once DoModal returns, so its state is copied here, before the base
        // handler may close it.
        void OnOK() override {
            GetWindowText(caption);
            valueEnabled = GetDlgItem(kValue)->IsWindowEnabled() != FALSE;
            layersEnabled = GetDlgItem(kLayerList)->IsWindowEnabled() != FALSE;
            R::OnOK();
        }
        std::string caption;
        bool valueEnabled = false, layersEnabled = false;
    };
    const int labels = Window().gsAddLayer("Labels");
    Probe dialog(&browser);
    dialog.SetTheme("Plots", browser.RecordSet());
    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 3114 GG_ID");  // the key is not offered
    // Answers the message box, not the dialog: the first OK leaves no field chosen and brings up
    // the one expected message, and the third answer goes to the dialog still open.
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, "select 3114 TX_ANGLE; press 3125; select 3002 LABELS");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Messages(), std::vector<std::string>{"You must select a field for replacement"});
    EXPECT_EQ(dialog.caption, "Replace Fields in Plots");
    EXPECT_EQ(dialog.FieldColumn(), 4);
    EXPECT_EQ(dialog.Mode(), R::kLayerMode);
    EXPECT_EQ(dialog.LayerNumber(), labels);
    EXPECT_FALSE(dialog.valueEnabled);
    EXPECT_TRUE(dialog.layersEnabled);
    EXPECT_STREQ(dialog.HelpPage(), "Replace_Fields_Dialog.htm");
    // Back to a typed value: the edit takes 254 characters at most.
    uiClearAnswers();
    // Switches to the layer mode and back before typing, so the edit has to be enabled again and
    // the layer list disabled.
    uiQueueAnswer(IDOK, "select 3114 OWNER; press 3125; press 3124; type 3126 " + std::string(300, 'x'));
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.Mode(), R::kEnteredMode);
    EXPECT_TRUE(dialog.valueEnabled);
    EXPECT_FALSE(dialog.layersEnabled);
    EXPECT_EQ(dialog.Replacement(), std::string(254, 'x'));
}

TEST_F(ReplaceFields, RefusalsBeforeTheDialogChangeNothing) {
    // The whole table is kept as text and compared once at the end, which covers both refusals.
    const std::string before = Sqlite("SELECT * FROM Plots_Atr;");
    // Undoes the selection made in SetUp.
    for (int id : {1, 3, 5})
        Select(*m_plots, id, false);
    uiClearAnswers();
    Command(Browse("Plots"), CThemeGridDlg::kReplaceFields);
    EXPECT_EQ(Messages(), std::vector<std::string>{"No records selected"});
    mapCloseThemeGridDlg();
    // With a record selected, an empty selection cannot be what causes the next refusal.
    Select(*m_owners, 1);
    uiClearAnswers();
    Command(Browse(kView), CThemeGridDlg::kReplaceFields);
    EXPECT_EQ(Messages(), std::vector<std::string>{"This table cannot be modified"});
    EXPECT_EQ(Sqlite("SELECT * FROM Plots_Atr;"), before);
}

}  // namespace
