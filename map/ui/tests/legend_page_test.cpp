// The legend sheet and its "Legend" page over a real project: the page's
// controls as it opens, the field or fields a legend is built on, Create in
// both forms, Reset, Save and Load, what OK, Apply and Cancel store, the
// sheet sized by its frame, the name dialog, and the sheet opened from the
// legend list window.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "legend_classify_fixture.h"
#include "map/database/csv_file.h"
#include "map/database/map_legend_window.h"
#include "map/database/map_state.h"
#include "map/legends/theme_widgets.h"
#include "map/ui/colour_ramp_page.h"
#include "map/ui/legend_grid.h"
#include "map/ui/legend_list_wnd.h"
#include "map/ui/legend_name_dlg.h"
#include "map/ui/legend_page.h"
#include "map/ui/legend_sheet.h"
#include "platform/ui/controls.h"
#include "platform/ui/win_app.h"
#include "platform/ui/modal_answers.h"
#include "kept_picture.h"
#include "test_legend_page.h"
#include "theme_draw_fixture.h"

namespace {

using P = CLegendPage;

// Six zones: a name, an area, a head count and a field named by a reserved word.
const char* kZones =
    "CREATE TABLE Zones_Atr (GG_ID LONG, ZNAME TEXT(20), AREA DOUBLE, PEOPLE LONG, [Group] DOUBLE);"
    "INSERT INTO Zones_Atr VALUES (1, 'North', 12.5, 40, 1);"
    "INSERT INTO Zones_Atr VALUES (2, 'South', 3.25, 15, 2);"
    "INSERT INTO Zones_Atr VALUES (3, 'East', 48, 7, 1);"
    "INSERT INTO Zones_Atr VALUES (4, 'West', 20.75, 90, 3);"
    "INSERT INTO Zones_Atr VALUES (5, 'Middle', 7, 33, 2);"
    "INSERT INTO Zones_Atr VALUES (6, 'Edge', 31, 2, 1);";

// The control's place in the page's client coordinates. GetWindowRect gives screen coordinates,
// which would shift with the sheet's position and could not be compared with the page's client
// size.
RECT PlaceIn(CWnd& control, CWnd& page) {
    RECT r{};
    control.GetWindowRect(&r);
    page.ScreenToClient(&r);
    return r;
}

// Counts the dialogs of that caption since the records were last cleared. Message boxes are
// recorded under another kind and are left out, even with the same caption.
int DialogsShown(const std::string& caption) {
    int shown = 0;
    for (const ModalRecord& record : uiModalRecords())
        shown += record.kind == "Dialog" && record.caption == caption ? 1 : 0;
    return shown;
}

// Joins two fixtures: the base supplies the project and its theme, and a second one, held as a
// member, supplies the CAD window whose view the page marks dirty.
class LegendSheetTest : public LegendClassifyTest {
    // A test fixture cannot be instantiated until TestBody is defined, hence the empty one. The
    // using lines make the inherited members public so that the outer fixture can call them.
    struct tCad : ThemeDrawTest {
        void TestBody() override {}
        using ThemeDrawTest::SetUp;
        using ThemeDrawTest::TearDown;
        using ThemeDrawTest::Window;
    };

protected:
    void SetUp() override {
        LegendClassifyTest::SetUp();
        m_cad.SetUp();
        // Comes after m_cad.SetUp, because it hands on the address of the window made there.
        initMapAPI(&m_frame, &m_cad.Window(), &m_bar, nullptr);
    }
    void TearDown() override {
        // Tests that never call Show leave m_sheet null. Where there is a window it is destroyed
        // first, then the sheet object, and last the pages, since the sheet was given their plain
        // addresses.
        if (m_sheet != nullptr && m_sheet->m_hWnd != nullptr)
            m_sheet->DestroyWindow();
        m_sheet.reset();
        m_page.reset();
        m_ramp.reset();
        LegendClassifyTest::TearDown();
        // The CAD fixture goes last, so the window registered in SetUp still exists while the base
        // fixture takes the project down.
        m_cad.TearDown();
    }

    // The sheet made modeless on the Zones theme, the legend page shown.
    void Show(const std::string& sql = kZones) {
        OpenZones(sql);
        ShowOn(*m_theme);
    }
    void ShowOn(CTheme& theme) {
        m_page = std::make_unique<CLegendPage>();
        m_ramp = std::make_unique<CColourRampPage>();
        // The theme must be set before the sheet is created: a page that opens without one ends
        // the sheet.
        m_page->SetTheme(&theme);
        m_ramp->SetLegendPage(m_page.get());
        m_sheet = std::make_unique<CLegendSheet>(("Legend for " + theme.Name).c_str());
        m_sheet->AddPage(m_page.get());
        m_sheet->AddPage(m_ramp.get());
        // Modeless, so the test keeps control and can work the page step by step. A failed
        // assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(m_sheet->CDialog::Create());
        m_sheet->ShowWindow(SW_SHOW);
        // Opening may have touched the view, so the flag is cleared and a later ViewDirty speaks
        // for the test's own actions.
        m_cad.Window().gsSetViewDirty(false);
    }
    CLegendPage& Page() { return *m_page; }
    // The cast is unchecked, so the id must be that of a combo box; the fields list has its own
    // accessor.
    CComboBox& Combo(int id) { return *static_cast<CComboBox*>(Page().GetDlgItem(id)); }
    CListBox& FieldsList() { return *static_cast<CListBox*>(Page().GetDlgItem(P::kFieldsList)); }
    bool Enabled(int id) { return Page().GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    bool Shown(int id) { return Page().GetDlgItem(id)->IsWindowVisible() != FALSE; }
    std::string Text(int id) {
        std::string text;
        Page().GetDlgItemText(id, text);
        return text;
    }
    std::string Title() {
        std::string text;
        Page().GetWindowText(text);
        return text;
    }
    std::vector<std::string> Items(int id) {
        std::vector<std::string> items;
        std::string item;
        // The fields list is a list box and is read with other calls than the combos, so it gets
        // its own loop.
        if (id == P::kFieldsList) {
            for (int i = 0; i < FieldsList().GetCount(); ++i) {
                FieldsList().GetText(i, item);
                items.push_back(item);
            }
            return items;
        }
        for (int i = 0; i < Combo(id).GetCount(); ++i) {
            Combo(id).GetLBText(i, item);
            items.push_back(item);
        }
        return items;
    }
    // What the user's choice in a combo sends.
    void Choose(int id, const char* text) {
        CComboBox& combo = Combo(id);
        const int at = combo.FindStringExact(-1, text);
        ASSERT_GE(at, 0) << text;
        // Setting the selection from code sends no notification, so the message below is sent by
        // hand. Without it the page would not learn of the choice.
        combo.SetCurSel(at);
        Page().SendMessage(WM_COMMAND, MAKELONG(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo.m_hWnd));
    }
    void PickFields(std::initializer_list<const char*> names) {
        CListBox& list = FieldsList();
        // An index of -1 clears the whole multiple selection, so only the names given are
        // selected. One notification follows after the last of them, and the page sees the
        // complete choice at once.
        list.SetSel(-1, FALSE);
        for (const char* name : names)
            list.SetSel(list.FindStringExact(-1, name), TRUE);
        Page().SendMessage(WM_COMMAND, MAKELONG(P::kFieldsList, LBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(list.m_hWnd));
    }
    void Press(int id) {
        // The message goes straight to the page and would arrive even if the button were disabled,
        // so a press the user could not make is stopped here.
        ASSERT_TRUE(Enabled(id)) << id;
        Page().SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(Page().GetDlgItem(id)->m_hWnd));
    }
    bool ApplyEnabled() { return m_sheet->GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled() != FALSE; }
    bool ViewDirty() { return m_cad.Window().gsGetViewDirty(); }
    // The project's per-user file of that name, as the library reads it.
    static bool RangeTableStored(const std::string& name) {
        // A table counts as stored when it can be opened under the project's DSN; a result of 0 is
        // taken as absent.
        CCSVFile file;
        return file.OpenForRead(mapGetDatabase()->GetDSN(), name.c_str()) != 0;
    }


    // A thematic legend by AREA in three classes, named in the name dialog.
    void CreateByArea() {
        // The field comes first, since Create stays disabled until one is chosen. Three intervals
        // give four entries, because the default entry keeps index 0.
        Choose(P::kField, "AREA");
        Page().SetDlgItemText(P::kIntervals, "3");
        // The name dialog opens while Create is being handled, so its answer has to be waiting
        // before the press.
        uiQueueAnswer(IDOK, "type 3148 Zone Areas");
        Press(P::kCreate);
    }

    // Declared before the page, ramp and sheet, so it is destroyed after them.
    tCad m_cad;
    std::unique_ptr<CLegendPage> m_page;
    std::unique_ptr<CColourRampPage> m_ramp;
    std::unique_ptr<CLegendSheet> m_sheet;
};

}  // namespace

TEST_F(LegendSheetTest, ThePageOpensThematicOnTheTablesFieldsWithItsTips) {
    Show();
    EXPECT_EQ(Page().GetTemplate().id, 135);
    EXPECT_STREQ(Page().GetTemplate().caption, "Legend");
    std::string caption;
    m_sheet->GetWindowText(caption);
    EXPECT_EQ(caption, "Legend for Zones");
    const struct {
        int id;
        const char* tip;
    } tips[] = {
        {P::kField, "Select the field on which to base the legend"},
        {P::kIntervals, "Enter the number of intervals for the legend data"},
        {P::kRound, "Enter the percentage rounding for the intervals"},
        {P::kHistogram,
         "Check this option to have the intervals represent a histogram (equal-sized record ranges)"},
        {P::kCreate, "Click this button to create the legend"},
        {P::kReset, "Click this button to reset the current legend to default"},
        {P::kSave, "Click this button to save the current legend definition"},
        {P::kLoad, "Click this button to load a previously saved legend definition"},
        {P::kTableType, "Select the type of legend to display"},
        {P::kFieldsList, "Select the field or fields to be represented in the pie chart or graph"},
    };
    // The loop prints the control's id on failure, since the tips are all compared on the same
    // line.
    for (const auto& t : tips)
        EXPECT_EQ(PageTip(Page(), t.id), t.tip) << t.id;

    EXPECT_EQ(Items(P::kTableType), (std::vector<std::string>{"Thematic", "Pie Chart", "Bar Chart"}));
    EXPECT_EQ(Combo(P::kTableType).GetCurSel(), P::kThematic);
    EXPECT_TRUE(Enabled(P::kTableType));
    // Every field as users see it; the charts' list holds the numbers but the key.
    EXPECT_EQ(Items(P::kField), (std::vector<std::string>{"GG_ID", "ZNAME", "AREA", "PEOPLE", "Group"}));
    // No field is chosen at the start, which is why Create is still disabled below. Reset and Save
    // wait for a classification, while Load needs nothing beforehand.
    EXPECT_EQ(Combo(P::kField).GetCurSel(), -1);
    EXPECT_EQ(Items(P::kFieldsList), (std::vector<std::string>{"AREA", "PEOPLE", "Group"}));
    EXPECT_EQ(Text(P::kIntervals), "10");
    EXPECT_EQ(Text(P::kRound), "10");
    EXPECT_EQ(static_cast<CButton*>(Page().GetDlgItem(P::kHistogram))->GetCheck(), BST_UNCHECKED);
    for (int id : {P::kCreate, P::kReset, P::kSave})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(P::kLoad));
    // The thematic controls and the chart controls take turns on the page; both lists are checked
    // so that neither set shows with the other.
    for (int id : {P::kField, P::kFieldLabel, P::kIntervals, P::kRound, P::kHistogram, P::kThematicGrid})
        EXPECT_TRUE(Shown(id)) << id;
    for (int id : {P::kFieldsList, P::kFieldsLabel, P::kPieBarGrid})
        EXPECT_FALSE(Shown(id)) << id;
    EXPECT_EQ(Title(), "Zones Legend Dialog");
    EXPECT_FALSE(ApplyEnabled());
}

TEST_F(LegendSheetTest, ThePageIsMadeByItsClassTheSheetIsOnlyKnownByIt) {
    EXPECT_STREQ(CLegendPage::kRuntimeClass.m_lpszClassName, "CLegendPage");
    // CreateObject hands over a new object, which the pointer here then owns. The page made this
    // way has no theme until SetTheme is called; the sheet's class makes no object at all.
    std::unique_ptr<CWnd> made(CLegendPage::kRuntimeClass.CreateObject());
    auto* page = dynamic_cast<CLegendPage*>(made.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetTheme(), nullptr);
    EXPECT_STREQ(CLegendSheet::kRuntimeClass.m_lpszClassName, "CLegendSheet");
    EXPECT_EQ(CLegendSheet::kRuntimeClass.CreateObject(), nullptr);
}

TEST_F(LegendSheetTest, WithFewerThanTwoNumericFieldsBesideTheKeyTheTableStaysThematic) {
    Show("CREATE TABLE Zones_Atr (GG_ID LONG, ZNAME TEXT(20), AREA DOUBLE);"
         "INSERT INTO Zones_Atr VALUES (1, 'North', 12.5);");
    // AREA is the only number once the key is left out. A bar chart needs two fields, and with
    // just one the type cannot be changed at all.
    EXPECT_EQ(Items(P::kFieldsList), (std::vector<std::string>{"AREA"}));
    EXPECT_FALSE(Enabled(P::kTableType));
    EXPECT_EQ(Combo(P::kTableType).GetCurSel(), P::kThematic);
}

TEST_F(LegendSheetTest, APageWithoutAThemeEndsTheSheetCancelled) {
    OpenZones(kZones);
    CLegendSheet sheet("Legend for nothing");
    CLegendPage page;
    sheet.AddPage(&page);
    // The queued answer is OK, yet the sheet must return IDCANCEL: the page closes it before that
    // answer can count.
    uiQueueAnswer(IDOK, "");
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(LegendSheetTest, AThemeWhoseTableIsNotInTheProjectOpensWithEmptyListsNoTitleAndNoGrids) {
    OpenZones(kZones);
    // The table's name is changed between opening the project and showing the sheet, so the test
    // calls the two steps itself instead of Show.
    m_theme->AttribTable = "Nowhere";
    ShowOn(*m_theme);
    EXPECT_TRUE(Items(P::kField).empty());
    EXPECT_TRUE(Items(P::kFieldsList).empty());
    EXPECT_FALSE(Enabled(P::kTableType));
    EXPECT_EQ(Title().find("Legend Dialog"), std::string::npos);
    // With no columns made, neither grid was set up; the lists and the title were likewise left
    // alone.
    EXPECT_EQ(Page().ThematicGrid().GetColumnCount(), 0);
    EXPECT_EQ(Page().PieBarGrid().GetColumnCount(), 0);
}

TEST_F(LegendSheetTest, AChosenFieldNamesTheLegendAndCreateClassifiesAsSqliteDoes) {
    Show();
    // Choosing a field already names the legend, before anything is classified. The table's name
    // is the description without its spaces: Zones Group Legend becomes ZonesGroupLegend.
    Choose(P::kField, "Group");
    EXPECT_EQ(Legend().RangeDescription, "Zones Group Legend");
    EXPECT_EQ(Legend().RangeTableName, "ZonesGroupLegend");
    EXPECT_TRUE(Enabled(P::kCreate));
    CreateByArea();
    EXPECT_EQ(Legend().FieldName, "AREA");
    // The name typed in the dialog replaces the description only. The table keeps the name made
    // from the field, unlike a chart, whose table follows the typed name.
    EXPECT_EQ(Legend().RangeTableName, "ZonesAREALegend");
    // The name the user gave, asked once for the new field.
    EXPECT_EQ(Legend().RangeDescription, "Zone Areas");
    EXPECT_EQ(DialogsShown("Legend Name"), 1);
    EXPECT_EQ(Legend().AttributeActive, 1);
    EXPECT_EQ(Legend().GetColourArraySize(), 4);
    // The classes are compared object by object with those sqlite works out, so a wrong bound
    // shows up even when the number of classes is right.
    EXPECT_EQ(ClassifiedObjects(), SqliteRangeClasses("AREA"));
    EXPECT_TRUE(Enabled(P::kReset));
    EXPECT_TRUE(Enabled(P::kSave));
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_TRUE(ViewDirty());
    // Created again on the same field: no name asked.
    uiClearAnswers();
    // The records were cleared just before, so a count of 0 proves that this press opened no name
    // dialog.
    Press(P::kCreate);
    EXPECT_EQ(DialogsShown("Legend Name"), 0);
    EXPECT_EQ(Legend().RangeDescription, "Zone Areas");
}

TEST_F(LegendSheetTest, HistogramMakesTheTableCountTheFieldsValuesAgain) {
    Show();
    CreateByArea();
    // Classifying has left the field's value counts valid. That is established first, or the 0
    // expected after the tick would prove nothing.
    ASSERT_NE(Attributes()->UniqueDataIsOK("AREA"), 0);
    // Press only sends the click message to the page and does not turn the box over, so the tick
    // is set separately before it.
    static_cast<CButton*>(Page().GetDlgItem(P::kHistogram))->SetCheck(BST_CHECKED);
    Press(P::kHistogram);
    EXPECT_EQ(Attributes()->UniqueDataIsOK("AREA"), 0);
    EXPECT_EQ(Page().GetHistogram(), 1);
    Press(P::kCreate);
    EXPECT_EQ(ClassifiedObjects(), SqliteRangeClasses("AREA"));
}

TEST_F(LegendSheetTest, AFailedClassificationLeavesTheLegendInactive) {
    Show();
    // More names than classes: a text field is not classified.
    Choose(P::kField, "ZNAME");
    Page().SetDlgItemText(P::kIntervals, "2");
    uiQueueAnswer(IDOK);  // the classification's own message
    Press(P::kCreate);
    // Six different names do not fit into two classes. Create stops before it asks for a name, so
    // the legend stays off and there is nothing to reset.
    EXPECT_EQ(Legend().AttributeActive, 0);
    EXPECT_EQ(DialogsShown("Legend Name"), 0);
    EXPECT_FALSE(Enabled(P::kReset));
}

TEST_F(LegendSheetTest, IntervalsAndRoundingOutOfRangeAreTakenAtTheNearestLimitWithAMessage) {
    Show();
    const struct {
        int id;
        const char* typed;
        const char* taken;
    } cases[] = {{P::kIntervals, "300", "250"}, {P::kIntervals, "0", "1"}, {P::kRound, "25", "20"}};
    for (const auto& c : cases) {
        uiClearAnswers();
        Choose(P::kField, "AREA");
        Page().SetDlgItemText(c.id, c.typed);
        // The out-of-range value brings up a message while Create runs, so an answer is queued
        // ahead of the press.
        uiQueueAnswer(IDOK, "");
        Press(P::kCreate);
        EXPECT_EQ(Text(c.id), c.taken) << c.typed;
        int messages = 0;
        for (const ModalRecord& record : uiModalRecords())
            messages += record.kind == "MessageBox" ? 1 : 0;
        // At least one, because only the correction itself is being tested. The name dialog is
        // recorded as a dialog and does not add to this count.
        EXPECT_GE(messages, 1) << c.typed;
        // Both boxes go back to valid values, so the next case has a single value out of range.
        Page().SetDlgItemText(P::kIntervals, "3");
        Page().SetDlgItemText(P::kRound, "10");
    }
}

TEST_F(LegendSheetTest, ChangingTheTableTypeResetsTheClassificationAtOnceAndSwapsTheControls) {
    Show();
    CreateByArea();
    ASSERT_EQ(Legend().AttributeActive, 1);
    // The change of type asks about the existing classes at once, so the answer must already be
    // waiting. Afterwards only the default entry remains.
    uiQueueAnswer(IDNO);  // the classes made are not kept
    Choose(P::kTableType, "Bar Chart");
    EXPECT_EQ(Legend().AttributeActive, 0);
    EXPECT_EQ(Legend().GetColourArraySize(), 1);
    EXPECT_FALSE(Page().IsThematicTable());
    for (int id : {P::kFieldsList, P::kFieldsLabel, P::kPieBarGrid})
        EXPECT_TRUE(Shown(id)) << id;
    for (int id : {P::kField, P::kFieldLabel, P::kIntervals, P::kIntervalsLabel, P::kRound, P::kRoundLabel,
                   P::kHistogram, P::kThematicGrid})
        EXPECT_FALSE(Shown(id)) << id;
    CLegendPieBarGrid& grid = Page().PieBarGrid();
    // Checked before use, as -1 would mean the chart grid has no such column and the header could
    // not be read.
    ASSERT_GE(grid.m_scaleCol, 0);
    EXPECT_EQ(grid.GetItemText(0, grid.m_scaleCol), "Wd/Ht");
    // One grid serves both chart types; only the heading of its scale column changes with the
    // type.
    Choose(P::kTableType, "Pie Chart");
    EXPECT_EQ(grid.GetItemText(0, grid.m_scaleCol), "Scale");
    Choose(P::kTableType, "Thematic");
    EXPECT_TRUE(Shown(P::kThematicGrid));
    EXPECT_FALSE(Shown(P::kPieBarGrid));
}

TEST_F(LegendSheetTest, CreateNeedsOneFieldForAPieAndTwoForABar) {
    Show();
    const struct {
        const char* type;
        std::vector<const char*> fields;
        bool enabled;
    } cases[] = {
        {"Pie Chart", {}, false},         {"Pie Chart", {"PEOPLE"}, true},
        {"Bar Chart", {"PEOPLE"}, false}, {"Bar Chart", {"AREA", "Group"}, true},
    };
    for (const auto& c : cases) {
        // The type is chosen anew for each case and the list cleared after it, so a selection left
        // by the case before cannot count towards the number of fields needed.
        Choose(P::kTableType, c.type);
        CListBox& list = FieldsList();
        list.SetSel(-1, FALSE);
        for (const char* name : c.fields)
            list.SetSel(list.FindStringExact(-1, name), TRUE);
        Page().SendMessage(WM_COMMAND, MAKELONG(P::kFieldsList, LBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(list.m_hWnd));
        EXPECT_EQ(Enabled(P::kCreate), c.enabled) << c.type << " " << c.fields.size();
    }
}

TEST_F(LegendSheetTest, ABarChartTakesItsFieldsInListOrderWithHuesToTwoFortyAndWidthThenHeight) {
    Show();
    Choose(P::kTableType, "Bar Chart");
    // Picked in the opposite order to the list, to show that the entries follow the list: AREA
    // first, then Group.
    PickFields({"Group", "AREA"});
    uiQueueAnswer(IDOK, "type 3148 Zone Bars");
    Press(P::kCreate);
    CLegend& legend = Legend();
    EXPECT_EQ(legend.LegendType, "BarChart");
    EXPECT_EQ(legend.FieldName, "");
    EXPECT_EQ(legend.RangeDescription, "Zone Bars");
    EXPECT_EQ(legend.RangeTableName, "ZoneBars");
    EXPECT_EQ(legend.AttributeActive, 1);
    EXPECT_EQ(legend.Modified, 1);
    ASSERT_EQ(legend.GetColourArraySize(), 3);
    // A fresh legend supplies the expected colours. The hues are spread evenly up to 240, which
    // for two fields gives 120 and 240. Its default entry stays at index 0, so the new colours
    // stand at 1 and 2 as in the legend under test.
    CRegionTheme reference("Reference", "Reference_Crd", "Reference_Atr");
    CLegend& expected = *reference.Legend;
    expected.RemoveRainbowColours();
    expected.CreateColour(120, 0.8, 0.5);
    expected.CreateColour(240, 0.8, 0.5);
    const char* names[] = {"AREA", "Group"};
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(legend.Entries[s]->FieldValue, names[s - 1]);
        EXPECT_EQ(legend.Entries[s]->PrettyClass, names[s - 1]);
        EXPECT_EQ(legend.Entries[s]->BrushColor, expected.Entries[s]->BrushColor) << s;
    }
    // The first two entries carry the bar's measures in Width_Size, the width 3 and then the
    // height 9, whatever their fields are.
    EXPECT_EQ(legend.Entries[1]->Width_Size, 3);
    EXPECT_EQ(legend.Entries[2]->Width_Size, 9);
    EXPECT_TRUE(ViewDirty());
    // Created again with the same fields: named from the theme, not asked.
    uiClearAnswers();
    // A repeated chart loses the typed name and returns to the one made from the theme, whereas a
    // thematic legend created again keeps its own.
    Press(P::kCreate);
    EXPECT_EQ(DialogsShown("Legend Name"), 0);
    EXPECT_EQ(legend.RangeDescription, "Zones PieBarLegend");
    EXPECT_EQ(legend.RangeTableName, "ZonesPieBarLegend");
    EXPECT_EQ(legend.GetColourArraySize(), 3);
}

TEST_F(LegendSheetTest, APieChartOfThreeFieldsScalesByItsFirstEntry) {
    Show();
    Choose(P::kTableType, "Pie Chart");
    PickFields({"AREA", "PEOPLE", "Group"});
    uiQueueAnswer(IDCANCEL, "");
    Press(P::kCreate);
    CLegend& legend = Legend();
    EXPECT_EQ(legend.LegendType, "PieChart");
    // The name dialog cancelled keeps the name made from the theme.
    EXPECT_EQ(legend.RangeDescription, "Zones PieBarLegend");
    ASSERT_EQ(legend.GetColourArraySize(), 4);
    // A pie has one scale for the whole chart, held in the first entry and starting at 1.
    EXPECT_EQ(legend.Entries[1]->Width_Size, 1);
    CRegionTheme reference("Reference", "Reference_Crd", "Reference_Atr");
    CLegend& expected = *reference.Legend;
    expected.RemoveRainbowColours();
    // With three fields the step is 240 / 3 = 80, so the last hue is again 240.
    for (double hue : {80.0, 160.0, 240.0})
        expected.CreateColour(hue, 0.8, 0.5);
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(legend.Entries[s]->BrushColor, expected.Entries[s]->BrushColor) << s;
}

TEST_F(LegendSheetTest, LeavingThePageTakesTheRampEndsFromTheClassesComingBackShowsTheLegendsField) {
    Show();
    CreateByArea();
    // Both ends get a marker colour first, so the values checked next can only have been set by
    // leaving the page.
    Legend().RampStartColour = Legend().RampEndColour = RGB(1, 2, 3);
    ASSERT_TRUE(m_sheet->SetActivePage(1));
    // The ends come from the first and the last class, entries 1 and 3; the default entry at 0
    // takes no part.
    EXPECT_EQ(Legend().RampStartColour, Legend().Entries[1]->BrushColor);
    EXPECT_EQ(Legend().RampEndColour, Legend().Entries[3]->BrushColor);
    // Changed while the other page is showing, so the combo can agree with it only if the page
    // reads the legend again on return.
    Legend().FieldName = "PEOPLE";
    ASSERT_TRUE(m_sheet->SetActivePage(0));
    EXPECT_EQ(Combo(P::kField).GetCurSel(), Combo(P::kField).FindStringExact(-1, "PEOPLE"));
    EXPECT_EQ(Page().GetClassField(), "PEOPLE");
}

TEST_F(LegendSheetTest, ResetTurnsTheClassificationOffAndClearsModified) {
    Show();
    CreateByArea();
    // Create has already marked the view, so the flag is cleared for the check that Reset marks it
    // too.
    m_cad.Window().gsSetViewDirty(false);
    uiQueueAnswer(IDNO);  // the classes made are not kept
    Press(P::kReset);
    EXPECT_EQ(Legend().AttributeActive, 0);
    // The classes are gone and count as no unsaved change, which goes with Save being disabled
    // below.
    EXPECT_EQ(Legend().Modified, 0);
    EXPECT_EQ(Legend().GetColourArraySize(), 1);
    EXPECT_FALSE(Enabled(P::kReset));
    EXPECT_FALSE(Enabled(P::kSave));
    EXPECT_TRUE(ViewDirty());
}

TEST_F(LegendSheetTest, ASavedChartLoadsBackWithItsTableTypeAndTitle) {
    Show();
    Choose(P::kTableType, "Bar Chart");
    PickFields({"AREA", "PEOPLE"});
    uiQueueAnswer(IDOK, "type 3148 Zone Bars");
    Press(P::kCreate);
    Press(P::kSave);
    EXPECT_TRUE(RangeTableStored("ZoneBars"));
    EXPECT_EQ(Title(), "Zones Legend Dialog : Zone Bars");
    EXPECT_FALSE(Enabled(P::kSave));
    // Changing the type switches the chart off, so everything checked after the load has to come
    // from the saved table.
    Choose(P::kTableType, "Thematic");
    ASSERT_EQ(Legend().AttributeActive, 0);
    // The list in the load dialog goes by the table's name, ZoneBars, while the title shows the
    // description with its space.
    uiQueueAnswer(IDOK, "select 3138 ZoneBars");
    Press(P::kLoad);
    EXPECT_EQ(Legend().AttributeActive, 1);
    EXPECT_EQ(Legend().LegendType, "BarChart");
    // The user last chose Thematic; loading sets the combo and swaps the controls to suit the
    // legend read.
    EXPECT_EQ(Combo(P::kTableType).GetCurSel(), P::kBarChart);
    EXPECT_TRUE(Shown(P::kPieBarGrid));
    EXPECT_FALSE(Shown(P::kThematicGrid));
    ASSERT_EQ(Legend().GetColourArraySize(), 3);
    EXPECT_EQ(Legend().Entries[2]->FieldValue, "PEOPLE");
    EXPECT_EQ(Legend().Entries[2]->Width_Size, 9);
    EXPECT_EQ(Title(), "Zones Legend Dialog : Zone Bars");
    EXPECT_TRUE(ViewDirty());
}

TEST_F(LegendSheetTest, OkAndApplyStoreTheLegendCancelKeepsItInMemoryOnly) {
    OpenZones(kZones);
    // Each case classifies by a field of its own, so stores a range table of its own.
    const struct {
        const char* field;
        // The answer that ends the sheet, with lastScript run before it. The second case presses
        // Apply and then cancels, which must still store; the third cancels without applying.
        int last;
        const char* lastScript;
        bool stored;
    } cases[] = {
        {"AREA", IDOK, "", true},
        {"PEOPLE", IDCANCEL, "press 12321", true},
        {"Group", IDCANCEL, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // The table is named after the field, because the name typed for a thematic legend changes
        // only its description.
        const std::string table = std::string("Zones") + c.field + "Legend";
        uiClearAnswers();
        // Three answers are used up in order. The first works the sheet and leaves it open, with
        // Create as its last step; the second serves the name dialog this opens; the third closes
        // the sheet.
        uiQueueAnswer(0, std::string("select 3089 ") + c.field + "; type 3090 3; press 3093");
        uiQueueAnswer(IDOK, "type 3148 Areas");
        uiQueueAnswer(c.last, c.lastScript);
        CLegendSheet sheet("Legend for Zones");
        CLegendPage page;
        page.SetTheme(m_theme.get());
        sheet.AddPage(&page);
        sheet.DoModal();
        EXPECT_EQ(Legend().AttributeActive, 1);
        EXPECT_EQ(Legend().RangeDescription, "Areas");
        EXPECT_EQ(RangeTableStored(table), c.stored);
        // Even when cancelled the legend stays active in memory, and Modified remains 1 to show
        // that it differs from what is stored.
        EXPECT_EQ(Legend().Modified, c.stored ? 0 : 1);
        if (!c.stored)
            continue;
        // The stored definition reads back as it was made.
        CRegionTheme reader("Zones", "Zones_Crd", "Zones_Atr");
        reader.KeyName = "GG_ID";
        reader.RangeTables = m_theme->RangeTables;
        CLegend& loaded = *reader.Legend;
        ASSERT_EQ(loaded.LoadLegend(table.c_str()), 1);
        EXPECT_EQ(loaded.RangeDescription, "Areas");
        EXPECT_EQ(loaded.FieldName, c.field);
        // The sizes must agree before the entries are compared by index.
        ASSERT_EQ(loaded.GetColourArraySize(), Legend().GetColourArraySize());
        for (int i = 1; i < loaded.GetColourArraySize(); ++i) {
            EXPECT_EQ(loaded.Entries[i]->FieldValue, Legend().Entries[i]->FieldValue) << i;
            EXPECT_EQ(loaded.Entries[i]->BrushColor, Legend().Entries[i]->BrushColor) << i;
        }
        EXPECT_FALSE(m_theme->RangeTables.empty());
    }
}

TEST_F(LegendSheetTest, TheGridsFollowTheFrameAtTheirPercentagesAndTheSheetKeepsItsLeastSize) {
    Show();
    RECT opened{};
    m_sheet->GetClientRect(&opened);
    RECT outer{};
    m_sheet->GetWindowRect(&outer);
    // The steps are added to the size at opening and do not build on one another. The first, of
    // zero, checks the layout as it opened.
    for (const auto& [dx, dy] : {std::pair{0, 0}, {150, 100}, {37, 11}}) {
        m_sheet->MoveWindow(outer.left, outer.top, outer.right - outer.left + dx, outer.bottom - outer.top + dy);
        // The move's messages are handled first, so that the grids have been laid out again when
        // they are measured.
        PeekAndPump();
        RECT page{};
        Page().GetClientRect(&page);
        for (int id : {P::kThematicGrid, P::kPieBarGrid}) {
            const RECT grid = PlaceIn(*Page().GetDlgItem(id), Page());
            // A page 600 wide puts the grid's right edge at 588. One pixel either way is allowed
            // for rounding, and the grid that is hidden has to follow the page too.
            EXPECT_NEAR(grid.right, page.right * 0.98, 1.0) << dx << " " << id;
            EXPECT_NEAR(grid.bottom, page.bottom * 0.97, 1.0) << dy << " " << id;
        }
    }
    // As narrow as the buttons need, never lower than it opened.
    m_sheet->MoveWindow(outer.left, outer.top, 20, 20);
    PeekAndPump();
    RECT least{};
    m_sheet->GetClientRect(&least);
    EXPECT_EQ(least.right, m_sheet->GetMinButtonsWidth());
    EXPECT_LT(least.right, opened.right);
    EXPECT_EQ(least.bottom, opened.bottom);
}

TEST_F(LegendSheetTest, HelpOpensThePagesTopicOrSaysTheFileIsMissing) {
    Show();
    const std::filesystem::path folder = m_folder.Path();
    const std::string programFolder = GetAllPaths()->programFolder;
    // The program folder is a setting shared by the whole process. It is pointed at the empty test
    // folder so that no help file can be found at first.
    GetAllPaths()->programFolder = folder.string() + "/";
    uiClearAnswers();
    Page().SendMessage(WM_HELP);
    bool told = false;
    // Only the start of the message is compared, as the rest may differ from one machine to
    // another.
    for (const ModalRecord& record : uiModalRecords())
        told = told || record.text.rfind("Unable to open help file", 0) == 0;
    EXPECT_TRUE(told);
    std::filesystem::create_directories(folder / "Tevan6" / "MAP" / "Dialogs");
    std::ofstream(folder / "Tevan6" / "MAP" / "Dialogs" / "Legend_Page.htm") << "<html></html>";
    std::ofstream(folder / "Tevan6.chm") << "";
    // Forgets the message about the missing file, so the second search sees only what the second
    // request left.
    uiClearAnswers();
    Page().SendMessage(WM_HELP);
    bool opened = false;
    for (const ModalRecord& record : uiModalRecords())
        opened = opened || record.text == "MAP/Dialogs/Legend_Page.htm";
    EXPECT_TRUE(opened);
    // Put back for the tests that run after this one. No check above it returns early, so this
    // line is reached even when one of them fails.
    GetAllPaths()->programFolder = programFolder;
}

TEST_F(LegendSheetTest, TheNameDialogWritesItsTextBackOnOkOnly) {
    OpenZones(kZones);
    const struct {
        int result;
        const char* expected;
    } cases[] = {{IDOK, "New name"}, {IDCANCEL, "Old name"}};
    for (const auto& c : cases) {
        std::string name = "Old name";
        uiClearAnswers();
        uiQueueAnswer(c.result, "type 3148 New name");
        // The dialog is given the string's address and writes to it on OK, so the string must
        // outlive the dialog.
        CLegendNameDlg dialog(&name, nullptr);
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(name, c.expected);
    }
    std::string name = "Shown";
    CLegendNameDlg dialog(&name, nullptr);
    // Opened modeless this time, since a modal run would be over before its tip and its starting
    // text could be read.
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(PageTip(dialog, CLegendNameDlg::kNameEdit), "Enter a name to be used for this legend");
    std::string shown;
    dialog.GetDlgItemText(CLegendNameDlg::kNameEdit, shown);
    EXPECT_EQ(shown, "Shown");
    EXPECT_STREQ(dialog.GetTemplate().caption, "Legend Name");
    EXPECT_EQ(dialog.HelpPage(), std::string("Legend_Name_Dialog.htm"));
    dialog.DestroyWindow();
}

TEST_F(LegendSheetTest, TheListWindowsButtonRunsTheSheetAndShowsTheLegendItLeaves) {
    m_frame.ShowWindow(SW_SHOW);
    OpenZones(kZones);
    auto* list = dynamic_cast<CLegendListWnd*>(mapLegendWindow());
    ASSERT_NE(list, nullptr);
    // Ownership leaves m_theme here, as the theme goes into the project's list; the test carries
    // on through the plain pointer.
    CTheme* theme = m_theme.release();
    mapGetDatabase()->m_ThemeList->Add(theme);
    mapGetDatabase()->UpdateLegendDisplay();
    ASSERT_NE(list->GetRows(), nullptr);
    auto* row = static_cast<CThemeWidgets*>(list->GetRows()->First());
    // Noted before the sheet runs: a chart of two fields should give the row more samples than the
    // unclassified theme has.
    const std::size_t samplesBefore = row->Rects.size();
    // A bar chart made on the first page, the sheet's other pages visited.
    uiQueueAnswer(0, "select 12320 CAD Layer; select 12320 Legend; select 3140 Bar Chart; check 3141 AREA; "
                     "check 3141 PEOPLE; press 3093");
    uiQueueAnswer(IDOK, "type 3148 Bars");
    uiQueueAnswer(IDOK, "");
    // The sheet runs modally inside this call, so all its answers are used up and the list is
    // brought up to date by the time it returns.
    list->SendMessage(WM_COMMAND, MAKELONG(kLegendButtonId, BN_CLICKED), 0);
    EXPECT_EQ(DialogsShown("Legend for Zones"), 1);
    EXPECT_EQ(theme->Legend->LegendType, "BarChart");
    EXPECT_EQ(theme->Legend->RangeDescription, "Bars");
    EXPECT_TRUE(RangeTableStored("Bars"));
    // Fetched again, so the count comes from the row the list holds now and not from a pointer
    // taken before the sheet ran.
    row = static_cast<CThemeWidgets*>(list->GetRows()->First());
    EXPECT_GT(row->Rects.size(), samplesBefore);
}

// The theme's sheet of six pages on its Legend page, the region theme
// classified by area in five classes, for the documentation.
TEST_F(LegendSheetTest, ThePictureOfTheSheetWithAClassifiedThemesGrid) {
    OpenZones(kZones);
    CThemeLegendSheet full(*m_theme, nullptr);
    CLegendSheet& sheet = full.Sheet();
    ASSERT_TRUE(sheet.CDialog::Create());
    sheet.ShowWindow(SW_SHOW);
    CLegendPage& page = full.LegendPage();
    // This sheet has its own page, while the fixture's helpers act on m_page, so the choice and
    // the press are sent by hand here.
    auto& field = *static_cast<CComboBox*>(page.GetDlgItem(P::kField));
    field.SetCurSel(field.FindStringExact(-1, "AREA"));
    page.SendMessage(WM_COMMAND, MAKELONG(P::kField, CBN_SELCHANGE), reinterpret_cast<LPARAM>(field.m_hWnd));
    page.SetDlgItemText(P::kIntervals, "5");
    uiQueueAnswer(IDOK, "type 3148 Zone Areas");
    page.SendMessage(WM_COMMAND, MAKELONG(P::kCreate, BN_CLICKED), 0);
    // Five classes and the default entry. Without them the test stops, so no picture is kept of an
    // empty grid.
    ASSERT_EQ(Legend().GetColourArraySize(), 6);
    RECT outer{};
    sheet.GetWindowRect(&outer);
    sheet.MoveWindow(outer.left, outer.top, outer.right - outer.left + 120, outer.bottom - outer.top + 40);
    // Lets the new size take effect and the page draw itself before the picture is taken.
    PeekAndPump();
    tKeepPicture(sheet, "map_legend_sheet_grid.png");
    sheet.DestroyWindow();
}
