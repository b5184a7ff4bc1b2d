// A project as a user goes through it: opened by the library, a region theme
// classified, ramped and its legend saved, a theme hidden and another
// dragged to the top in the legend list window, closed and opened again;
// everything the user did must come back, and nothing of one project may
// stay with the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cad/edit/undo_redo.h"
#include "legend_classify_fixture.h"
#include "legend_list_fixture.h"
#include "map/database/map_app.h"
#include "map/ui/map_add_legend.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/user_input.h"
#include "registry_fixture.h"
#include "theme_draw_fixture.h"

namespace {

// Forty parcels with values 1.5 to 98.5, two without a value, and five
// crowded at 50 so the histogram has work to do.
std::string ParcelValues() {
    // The tables made here stand in one string of statements, which Start() appends to those that
    // every project needs.
    std::string sql = "CREATE TABLE [Parcels Attributes] (GG_ID LONG, WORTH DOUBLE);";
    for (int id = 1; id <= 40; ++id) {
        // Evenly spaced values about 2.49 apart: id 1 gives 1.5, id 2 gives 3.987179 and id 40
        // gives 98.5. Dividing 97.0 * (id - 1) keeps the sum in doubles; integer division would
        // lose the steps.
        std::string value = std::to_string(1.5 + 97.0 * (id - 1) / 39);
        if (id == 7 || id == 31)
            value = "NULL";
        // Ids 12 to 16 would otherwise run from about 28.86 to 38.81. With ids 7 and 31 NULL, 38
        // of the 40 rows carry a value.
        if (id >= 12 && id <= 16)
            value = "50";
        sql += "INSERT INTO [Parcels Attributes] VALUES (" + std::to_string(id) + ", " + value + ");";
    }
    return sql;
}

// Fixture that drives one project through mapInit: Start() builds and opens it, CloseAndOpen()
// makes a second session of it, and m_dsn names the project both work on. The helpers that report
// rows, pixels and classes return copies, so a test takes them before closing and compares them
// afterwards with themes and legends it has looked up again.
class ProjectSession : public RegistryTest {
protected:
    void TearDown() override {
        // The project is closed before the base takes its part down. A test may have closed it
        // already, as the one with two projects does, so mapInit(0, nullptr) has to bear being
        // called with nothing open.
        mapInit(0, nullptr);
        RegistryTest::TearDown();
    }
    std::string ProjectSql() {
        // Only Parcels gets rows to classify. The order of the theme rows gives the order of a
        // first opening: Parcels, Roads, Wells.
        return CoordTable("Parcels Coords") + ParcelValues() +
               ThemeRow("Parcels", kRegionTheme, "Parcels Coords", "Parcels Attributes") +
               Registered("Roads", kLineTheme) + Registered("Wells", kPointTheme);
    }
    // The project made and opened as the program opens one.
    void Start(const std::string& sql, const std::string& file = kProject) {
        // The common tables come before the test's own SQL, whose theme rows go into them. m_dsn
        // is replaced here, so a test that needs the former project's name copies it first.
        m_dsn = Project(file, GGDataTable() + ThemesTable() + sql);
        // The project parameters' row, as a new project is given it.
        ASSERT_EQ(Database().Open(m_dsn.c_str(), 1), 1);
        ASSERT_EQ(Database().WriteGGData(), 1);
        // Closed again so that mapInit below does the whole opening itself, as it would in a fresh
        // session.
        Database().Close();
        // Forgets the answers and messages of anything done before, so that Messages() tells of
        // this session alone.
        uiClearAnswers();
        // Shown, so that the bar lays the list window out.
        m_frame.ShowWindow(SW_SHOW);
        mapInit(1, m_dsn.c_str());
        ASSERT_EQ(mapIsOpen(), 1) << ::testing::PrintToString(Messages());
    }
    // Returns void because the ASSERT_ macros need that; a failed one leaves this helper, not the
    // test that called it. The check between the two calls proves that the second opens a closed
    // project rather than finding the first still open.
    void CloseAndOpen() {
        mapInit(0, nullptr);
        ASSERT_EQ(mapIsOpen(), 0);
        mapInit(1, m_dsn.c_str());
        ASSERT_EQ(mapIsOpen(), 1) << ::testing::PrintToString(Messages());
    }

    // Null when there is no legend window or it is of another class; Rows() and ListPixels() then
    // return nothing.
    static CLegendListWnd* List() { return dynamic_cast<CLegendListWnd*>(mapLegendWindow()); }
    // The rows from top to bottom, or an empty vector without a window. Tests check the size
    // before they index it. The pointers are the window's own, so the rows are fetched anew after
    // anything that may rebuild the list.
    static std::vector<CThemeWidgets*> Rows() {
        std::vector<CThemeWidgets*> rows;
        if (CLegendListWnd* list = List(); list != nullptr && list->GetRows() != nullptr)
            for (UI_ELEMENT* e = list->GetRows()->First(); e != nullptr; e = e->Next())
                rows.push_back(static_cast<CThemeWidgets*>(e));
        return rows;
    }
    // Each row as the user sees it: name, tick, the sample rectangles.
    static std::vector<std::string> RowsShown() {
        // A row reads like "Wells [ ] 4,40,20,52", with one group of left, top, right and bottom
        // for each sample rectangle. Equal strings therefore mean an equal layout as well as equal
        // names and ticks.
        std::vector<std::string> shown;
        for (CThemeWidgets* row : Rows()) {
            std::string text = row->Theme->Name + (row->CheckBox.GetCheck() == BST_CHECKED ? " [x]" : " [ ]");
            for (const CRect& r : row->Rects)
                text += " " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
                        std::to_string(r.right) + "," + std::to_string(r.bottom);
            shown.push_back(text);
        }
        return shown;
    }
    // The list window's pixels.
    static std::vector<COLORREF> ListPixels() {
        CLegendListWnd* list = List();
        std::vector<COLORREF> pixels;
        if (list == nullptr)
            return pixels;
        // Invalidate with UpdateWindow paints at once, without waiting for the message loop, so
        // the pixels read below show the list's present state.
        list->Invalidate();
        list->UpdateWindow();
        CRect client;
        list->GetClientRect(&client);
        CClientDC dc(list);
        // Row by row, so pixel (x, y) lies at y * width + x. A client area with another number of
        // pixels gives a vector of another length, which already compares unequal.
        for (int y = 0; y < client.Height(); ++y)
            for (int x = 0; x < client.Width(); ++x)
                pixels.push_back(dc.GetPixel(x, y));
        return pixels;
    }
    // Every class entry's stored members and every object's class.
    static std::string Classes(const CLegend& legend) {
        // The first line holds what the legend says of its range table, then one line follows for
        // each class. Which object belongs to which class is compared separately, through
        // ObjectClasses().
        std::string text = legend.RangeTableName + "|" + legend.RangeDescription + "|" + legend.FieldName +
                           "|" + std::to_string(legend.AttributeActive) + "\n";
        // Starts at 1 because entry 0 is not a class: a legend without classes still has an array
        // of size 1.
        for (std::size_t i = 1; i < legend.Entries.size(); ++i) {
            const CLegendSettings& e = *legend.Entries[i];
            text += e.FieldValue + "|" + std::to_string(e.BrushColor) + "|" + std::to_string(e.PenColor) +
                    "|" + std::to_string(e.BrushFillOn) + "|" + std::to_string(e.Width_Size) + "|" +
                    e.PrettyClass + "\n";
        }
        return text;
    }
    // Empty when no object is classified.
    static std::string ObjectClasses(const CLegend& legend) { return ClassifiedObjectsOf(legend); }
    // The sqlite3 program's class of every valued parcel by the legend's bounds.
    std::string SqliteClasses(const CLegend& legend) {
        // A second opinion on the classification: the bounds are taken from the legend itself and
        // the sqlite3 program sorts the parcels into them. This checks which class each parcel
        // falls in, not how the bounds were chosen. Parcels 7 and 31 have no value and are left
        // out, as they have no class to compare.
        std::vector<std::string> bounds;
        for (std::size_t i = 1; i < legend.Entries.size(); ++i)
            bounds.push_back(legend.Entries[i]->FieldValue);
        return ProjectSqlite("SELECT GG_ID, " + RangeClassRule("WORTH", bounds) +
                             " FROM [Parcels Attributes] WHERE WORTH IS NOT NULL ORDER BY GG_ID;");
    }
    static CRect PlaceOf(CWnd& control) {
        // GetWindowRect answers in screen coordinates, while a click is sent in those of the
        // window that receives it, hence the conversion to the parent's client area.
        CRect r;
        control.GetWindowRect(&r);
        control.GetParent()->ScreenToClient(&r);
        return r;
    }

    // Parcels classified into five ranges with the histogram, ramped from
    // straw to brick and saved as "Parcel Values".
    void ClassifyAndSaveParcels() {
        // The order matters: the analysis makes the class entries, the ramp colours those entries,
        // and the names must be set before SaveLegend writes the table under RangeTableName, here
        // as ParcelValues.csv. RangeDescription is the title shown to the user.
        CLegend& legend = *Theme("Parcels").Legend;
        ASSERT_EQ(legend.AnalyseRangeStuff("WORTH", 5, 1, 10), 1);
        legend.GenerateColourRamp(RGB(255, 240, 170), RGB(170, 40, 30), 1, 0, RGB(90, 70, 40), "WORTH", 5, 1,
                                  10);
        legend.FieldName = "WORTH";
        legend.AttributeActive = 1;
        legend.RangeDescription = "Parcel Values";
        legend.RangeTableName = "ParcelValues";
        ASSERT_EQ(legend.SaveLegend(nullptr), 1) << ::testing::PrintToString(Messages());
        // The default entry counts too, so a size above 2 means at least two classes.
        ASSERT_GT(legend.GetColourArraySize(), 2);
    }
};

// Changes made in four ways (a saved classification, members set directly, a click and a drag)
// must all survive one closing and opening. The state is written down as text and pixels before
// closing, then read again from the newly opened project.
TEST_F(ProjectSession, WhatTheUserDidComesBackWhenTheProjectOpensAgain) {
    Start(ProjectSql());
    ASSERT_EQ(Names(), (std::vector<std::string>{"Parcels", "Roads", "Wells"}));
    ClassifyAndSaveParcels();
    CLegend& parcels = *Theme("Parcels").Legend;
    // Checked against sqlite3 before closing, so that the later comparison with the first session
    // starts from a right classification.
    EXPECT_EQ(ObjectClasses(parcels), SqliteClasses(parcels));

    // The roads' own look, the wells hidden by their box, the wells then
    // dragged above every other row.
    CLegendSettings& road = Entry("Roads");
    road.PenColor = RGB(60, 60, 70);
    road.Width_Size = 3;
    road.BrushColor = RGB(10, 20, 30);
    road.HatchName = "ANSI31";
    // The members were set behind the window's back; this brings the list up to date before its
    // rows are measured and clicked.
    mapGetDatabase()->UpdateLegendDisplay();
    ASSERT_EQ(Rows().size(), 3u);
    uiClick(List(), PlaceOf(Rows()[2]->CheckBox).CenterPoint());
    ASSERT_EQ(Theme("Wells").Legend->Visible, 0);
    // A copy, since the drag reorders the rows. The drop point keeps the x of the row's middle and
    // goes to y = 2, just inside the top of the list.
    const CRect wells = Rows()[2]->Area;
    SendDrag(*List(), wells.CenterPoint(), {wells.CenterPoint().x, 2});
    ASSERT_EQ(Names(), (std::vector<std::string>{"Wells", "Parcels", "Roads"}));

    const std::vector<std::string> rows = RowsShown();
    const std::vector<COLORREF> pixels = ListPixels();
    const std::string classes = Classes(parcels);
    const std::string objects = ObjectClasses(parcels);

    CloseAndOpen();
    EXPECT_TRUE(std::filesystem::exists(UserFile(ViewFile())));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Wells", "Parcels", "Roads"}));
    // The orders are numbered anew by place: Wells, third at first, now has 0.
    EXPECT_EQ(DrawOrders(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Theme("Wells").Legend->Visible, 0);
    EXPECT_EQ(Theme("Parcels").Legend->Visible, 1);
    EXPECT_EQ(Entry("Roads").PenColor, RGB(60, 60, 70));
    EXPECT_EQ(Entry("Roads").Width_Size, 3);
    EXPECT_EQ(Entry("Roads").BrushColor, RGB(10, 20, 30));
    EXPECT_EQ(Entry("Roads").HatchName, "ANSI31");
    CLegend& again = *Theme("Parcels").Legend;
    EXPECT_EQ(Classes(again), classes);
    EXPECT_EQ(ObjectClasses(again), objects);
    EXPECT_EQ(ObjectClasses(again), SqliteClasses(again));
    EXPECT_EQ(RowsShown(), rows);
    // Guards the next comparison: two blank pictures would be equal too, so the first class's
    // colour must really appear in the one taken before closing.
    EXPECT_NE(std::find(pixels.begin(), pixels.end(), again.Entries[1]->BrushColor), pixels.end());
    // Compared inside EXPECT_TRUE so that a failure does not print every pixel.
    EXPECT_TRUE(ListPixels() == pixels);
    // Nothing has cleared the messages since Start(), so this covers both sessions.
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// Switching the classes off with unsaved colours must save them to the table first, and the next
// session must respect both: no classes in use, but the table whole and ready to load.
TEST_F(ProjectSession, ClassesSwitchedOffAndSavedOpenAgainUnclassifiedWithTheSavedTable) {
    Start(ProjectSql());
    ClassifyAndSaveParcels();
    CLegend& legend = *Theme("Parcels").Legend;
    // Ramped again from other ends by the page's "Generate Ramp".
    legend.GenerateColourRamp(RGB(0, 90, 200), RGB(200, 220, 255), 0, 1, 0);
    // Kept to recognise the new ramp in the file and after loading, as the legend drops its
    // classes in between.
    const COLORREF changed = legend.Entries[1]->BrushColor;
    // The table on disk still has the colours of the first ramp; the unsaved change is what the
    // first question below is about.
    ASSERT_EQ(legend.Modified, 1);

    // The legend page switches the classes off, then asks; Yes to both questions.
    legend.AttributeActive = 0;
    // Answers are queued before the call that asks, because the boxes take them as they come up.
    // The second question arises since ParcelValues was already saved once.
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDYES);
    legend.TurnRangeOff(nullptr);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Save the Range Table?", "Replace Range Table Parcel Values?"}));
    EXPECT_EQ(legend.GetColourArraySize(), 1);
    // All forty ids are tried, those without a value included; each must get the very default
    // entry, not one that merely looks like it.
    for (int id = 1; id <= 40; ++id)
        EXPECT_EQ(legend.GetColourForThemeDraw(id), legend.GetDefaultColour()) << id;
    const std::string table = UserText("ParcelValues.csv");
    // The newline ties the match to the start of a line, so "11," cannot pass for field value 1,
    // and the comma after the colour keeps a longer number from matching.
    EXPECT_NE(table.find("\n1," + std::to_string(changed) + ","), std::string::npos) << table;

    uiClearAnswers();
    CloseAndOpen();
    CLegend& again = *Theme("Parcels").Legend;
    EXPECT_EQ(again.AttributeActive, 0);
    EXPECT_EQ(again.GetColourArraySize(), 1);
    EXPECT_EQ(ObjectClasses(again), "");
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Rows()[0]->Rects.size(), 1u);
    // Opening and closing with the classes off must not write over the table.
    EXPECT_EQ(UserText("ParcelValues.csv"), table);
    EXPECT_EQ(Messages(), std::vector<std::string>{});

    // Loaded again, the saved classes classify as before.
    ASSERT_EQ(again.LoadLegend("ParcelValues"), 1);
    EXPECT_EQ(again.Entries[1]->BrushColor, changed);
    // The table holds bounds and looks; agreement with sqlite3 shows that loading sorted the
    // objects into them again.
    EXPECT_EQ(ObjectClasses(again), SqliteClasses(again));
}

// Removing a theme takes it from the list and the view but leaves its row in the database. Opening
// therefore finds it again and puts it behind the themes the view knows, although its row was the
// first one inserted.
TEST_F(ProjectSession, ARemovedThemeComesBackLastWithItsRowButWithoutItsView) {
    Start(ProjectSql());
    ClassifyAndSaveParcels();
    Theme("Roads").Legend->Visible = 0;
    Database().RemoveThemeByName("Parcels");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Roads", "Wells"}));
    // Roads and Wells had 1 and 2; the gap left by Parcels is closed.
    EXPECT_EQ(DrawOrders(), (std::vector<int>{0, 1}));
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows()[0]->Theme->Name, "Roads");

    CloseAndOpen();
    EXPECT_EQ(UserText(ViewFile()).find("Parcels"), std::string::npos);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Roads", "Wells", "Parcels"}));
    EXPECT_EQ(DrawOrders(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Theme("Roads").Legend->Visible, 0);
    // Its range table was saved, but the use of it was recorded with the view, so the theme
    // returns unclassified.
    EXPECT_EQ(Theme("Parcels").Legend->AttributeActive, 0);
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Rows()[2]->Theme->Name, "Parcels");
}

TEST_F(ProjectSession, TheSecondProjectOpenedShowsNothingOfTheFirst) {
    Start(ProjectSql());
    const std::string first = m_dsn;
    ClassifyAndSaveParcels();
    Theme("Wells").Legend->Visible = 0;
    mapInit(0, nullptr);
    // ViewFile() goes by the project that m_dsn names, so this is read before Start() replaces it.
    // The N after the name is the hidden state.
    const std::string firstView = UserText(ViewFile());
    ASSERT_NE(firstView.find("Wells,N"), std::string::npos) << firstView;

    Start(Registered("Lakes", kRegionTheme), "LakesProject");
    ASSERT_NE(m_dsn, first);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Lakes"}));
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0]->Theme->Name, "Lakes");
    EXPECT_EQ(Rows()[0]->Rects.size(), 1u);
    // One group, not two: the first project's group left the bar when it closed.
    EXPECT_EQ(m_bar.GetGroupCount(), 1);
    EXPECT_EQ(Theme("Lakes").Legend->AttributeActive, 0);
    mapInit(0, nullptr);
    EXPECT_EQ(m_bar.GetGroupCount(), 0);
    // The view's line for a visible theme without a range table: draw order, name, Y, then empty
    // fields.
    EXPECT_NE(UserText(ViewFile()).find("0,Lakes,Y,,"), std::string::npos) << UserText(ViewFile());
    const std::string secondView = UserText(ViewFile());

    // The first project's view is its own still.
    std::swap(m_dsn, const_cast<std::string&>(first));
    EXPECT_EQ(UserText(ViewFile()), firstView);
    EXPECT_EQ(secondView.find("Wells"), std::string::npos);
}

// A classification that finds no rows is a success without classes. It can still be saved and
// named, and the next session must accept such a table instead of treating it as lost.
TEST_F(ProjectSession, AThemeWithoutAttributeRowsClassifiesToNothingAndOpensAgain) {
    Start(CoordTable("Empty Coords") + "CREATE TABLE [Empty Attributes] (GG_ID LONG, WORTH DOUBLE);" +
          ThemeRow("Empty", kRegionTheme, "Empty Coords", "Empty Attributes"));
    CLegend& legend = *Theme("Empty").Legend;
    // Returns 1 with nothing to classify; the message checked below is the only sign of it.
    EXPECT_EQ(legend.AnalyseRangeStuff("WORTH", 5, 1, 10), 1);
    EXPECT_EQ(legend.GetColourArraySize(), 1);
    EXPECT_TRUE(legend.ObjectEntries.empty());
    ASSERT_EQ(Rows().size(), 1u);
    const std::string kNoClasses = "The legend has no classes: every object keeps the default look.";
    EXPECT_EQ(Messages(), std::vector<std::string>{kNoClasses});

    // Switched on and saved as the legend page does with any result.
    legend.FieldName = "WORTH";
    legend.AttributeActive = 1;
    legend.RangeDescription = "Nothing";
    legend.RangeTableName = "Nothing";
    EXPECT_EQ(legend.SaveLegend(nullptr), 1);
    const std::string table = UserText("Nothing.csv");
    EXPECT_EQ(table.find("FieldValue,BrushColor,"), 0u);
    // One newline means one line, so no class was written under the column names.
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 1) << "the header alone";

    uiClearAnswers();
    CloseAndOpen();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Empty"}));
    EXPECT_EQ(Theme("Empty").Legend->GetColourArraySize(), 1);
    // The name stays although the table has no classes, unlike that of a table whose file is gone.
    EXPECT_EQ(Theme("Empty").Legend->RangeTableName, "Nothing");
    ASSERT_EQ(Rows().size(), 1u);
    // Said again because opening applies the saved classification once more.
    EXPECT_EQ(Messages(), std::vector<std::string>{kNoClasses});
}

// A view that names a range table whose file has gone must cost one message and the
// classification, never the opening. The legend then forgets the table's name, description and
// field, so that the following session has nothing to look for.
TEST_F(ProjectSession, ARangeTableDeletedBetweenSessionsIsSaidAndTheProjectStillOpens) {
    Start(ProjectSql());
    ClassifyAndSaveParcels();
    // Closed before the file is removed, so that the view on disk names the table and only the
    // next opening meets the loss.
    mapInit(0, nullptr);
    ASSERT_TRUE(std::filesystem::remove(UserFile("ParcelValues.csv")));
    uiClearAnswers();

    mapInit(1, m_dsn.c_str());
    ASSERT_EQ(mapIsOpen(), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Range Table ParcelValues is empty!"});
    CLegend& legend = *Theme("Parcels").Legend;
    EXPECT_EQ(legend.RangeTableName, "");
    EXPECT_EQ(legend.RangeDescription, "");
    EXPECT_EQ(legend.FieldName, "");
    EXPECT_EQ(legend.AttributeActive, 0);
    EXPECT_EQ(legend.GetColourArraySize(), 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Parcels", "Roads", "Wells"}));
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_EQ(Rows()[0]->Rects.size(), 1u);

    // Said once: the view no longer names it.
    uiClearAnswers();
    CloseAndOpen();
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

TEST_F(ProjectSession, ATextClassificationComesBackWithItsObjects) {
    std::string sql = CoordTable("Trees Coords") +
                      "CREATE TABLE [Trees Attributes] (GG_ID LONG, KIND TEXT);" +
                      ThemeRow("Trees", kRegionTheme, "Trees Coords", "Trees Attributes");
    // "Oak" and "oak" differ only in case, and "Ash, white" has a comma that must not split its
    // field in the saved table. Each kind but these two spellings occurs twice.
    const char* kinds[] = {"Oak", "Ash, white", "Elm", "oak", "Ash, white", "Elm"};
    for (int id = 1; id <= 6; ++id)
        sql += "INSERT INTO [Trees Attributes] VALUES (" + std::to_string(id) + ", '" + kinds[id - 1] + "');";
    Start(sql);
    CLegend& legend = *Theme("Trees").Legend;
    ASSERT_EQ(legend.AnalyseRangeStuff("KIND", 5, 0, 10), 1);
    legend.FieldName = "KIND";
    legend.AttributeActive = 1;
    legend.RangeDescription = "Tree kinds";
    legend.RangeTableName = "TreeKinds";
    // Taken before saving, because neither saving nor opening again may move an object to another
    // class.
    const std::string objects = ObjectClasses(legend);
    ASSERT_EQ(legend.SaveLegend(nullptr), 1);
    EXPECT_EQ(ObjectClasses(legend), objects);

    CloseAndOpen();
    CLegend& again = *Theme("Trees").Legend;
    // No numeric ranges here: the text column made the classes one per value, and the type has to
    // return with them.
    EXPECT_EQ(again.LegendType, "NonNumericUnique");
    EXPECT_EQ(ObjectClasses(again), objects);
}

TEST_F(ProjectSession, AThemeRowNamedWithBlanksAroundKeepsItsSavedClasses) {
    Start(CoordTable("Parcels Coords") + ParcelValues() +
          ThemeRow(" Parcels  ", kRegionTheme, "Parcels Coords", "Parcels Attributes"));
    // Finds the theme as "Parcels", so the list holds the name without its blanks while the
    // database row still has them. Saving and opening both have to match the two.
    ClassifyAndSaveParcels();
    EXPECT_EQ(ProjectSqlite("SELECT TableOfRangeTables FROM Themes;"), "Parcels AttributesTORT\n");
    const std::string classes = Classes(*Theme("Parcels").Legend);

    CloseAndOpen();
    CLegend& again = *Theme("Parcels").Legend;
    EXPECT_EQ(Classes(again), classes);
    EXPECT_EQ(ObjectClasses(again), SqliteClasses(again));
}

// The default entry's and the legend's members the view file keeps.
std::string Look(const CLegend& legend) {
    // The values are put into one string so that a single comparison covers them all and a failure
    // shows both looks whole. With %g a number keeps six significant digits, just enough for the
    // limit 25000.5 used below.
    const CLegendSettings& e = *legend.GetDefaultColour();
    std::string font;
    BYTE charset = 0;
    e.GetSymFontNameAndCharset(font, charset);
    // snprintf cuts a longer text off at 511 characters and still ends it with a null.
    char text[512];
    std::snprintf(text, sizeof text, "%d %g %g %u %d %u %d %g %d %d %s %s %g %d %s %d %g %d %d %s",
                  legend.Visible, legend.LowerZoomLimit, legend.UpperZoomLimit, e.BrushColor, e.BrushFillOn,
                  e.PenColor, e.PenDrawOn, e.Width_Size, e.Linetype, e.SymChar, font.c_str(),
                  legend.TextFontName.c_str(), legend.TextFontSize, legend.TextFontColor, e.HatchName.c_str(),
                  e.HatchColor, e.HatchScale, e.HatchScreenOn, e.HatchPlotOn, e.CadLayer.c_str());
    return text;
}

TEST_F(ProjectSession, EveryKindsOwnLookComesBackAndShowsAlike) {
    Start(ProjectSql());
    CLegend& parcels = *Theme("Parcels").Legend;
    CLegendSettings& parcel = *parcels.GetDefaultColour();
    parcel.BrushColor = RGB(200, 180, 20);
    // The brush is made from the new colour so that the object drawn with and the stored number
    // agree; the pens below are renewed for the same reason.
    parcel.pBrush = std::make_unique<CBrush>(parcel.BrushColor);
    parcel.HatchName = "ANSI31";
    parcel.HatchColor = 5;
    // 0.5, like the 2.5, 10.25 and 25000.5 below, is exact in binary, so a difference after
    // opening cannot come from rounding in the float itself.
    parcel.HatchScale = 0.5f;
    parcel.HatchScreenOn = 1;
    parcels.UpperZoomLimit = 25000.5;
    parcels.LowerZoomLimit = 10.25;
    CLegendSettings& road = Entry("Roads");
    road.PenColor = RGB(200, 20, 40);
    road.pPen = std::make_unique<CPen>(PS_SOLID, 0, road.PenColor);
    road.Width_Size = 2.5f;
    road.Linetype = 3;
    road.PenDrawOn = 0;
    CLegend& wells = *Theme("Wells").Legend;
    CLegendSettings& well = *wells.GetDefaultColour();
    well.PenColor = RGB(20, 90, 200);
    well.pPen = std::make_unique<CPen>(PS_SOLID, 0, well.PenColor);
    well.SymChar = 'J';
    well.SetSymFontFace("WingDings");
    well.Width_Size = 12;
    wells.TextFontName = "Courier";
    wells.TextFontSize = 14;
    wells.TextFontColor = 3;
    well.CadLayer = "WELLS";
    mapGetDatabase()->UpdateLegendDisplay();
    // Strings, not references, as they must outlast the themes they describe.
    const std::string looks[] = {Look(parcels), Look(*Theme("Roads").Legend), Look(wells)};
    const std::vector<COLORREF> pixels = ListPixels();
    // The brush colour and the wells' pen colour must be seen in the list, or the equality of the
    // two pictures would prove little.
    EXPECT_NE(std::find(pixels.begin(), pixels.end(), RGB(200, 180, 20)), pixels.end());
    EXPECT_NE(std::find(pixels.begin(), pixels.end(), RGB(20, 90, 200)), pixels.end());

    CloseAndOpen();
    EXPECT_EQ(Look(*Theme("Parcels").Legend), looks[0]);
    EXPECT_EQ(Look(*Theme("Roads").Legend), looks[1]);
    EXPECT_EQ(Look(*Theme("Wells").Legend), looks[2]);
    EXPECT_TRUE(ListPixels() == pixels);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// The view file parts its fields by commas, so a comma in the name has to be kept from shifting
// the fields behind it, and the quote has to get through the SQL. The doubled quote in the row is
// SQL's way of writing one: the theme is O'Brien, north.
TEST_F(ProjectSession, AThemeNamedWithACommaAndAQuoteKeepsItsViewAndItsClasses) {
    Start(CoordTable("Parcels Coords") + ParcelValues() +
          ThemeRow("O''Brien, north", kRegionTheme, "Parcels Coords", "Parcels Attributes") +
          Registered("Roads", kLineTheme));
    CTheme* north = Database().GetThemeByName("O'Brien, north");
    ASSERT_NE(north, nullptr);
    CLegend& legend = *north->Legend;
    ASSERT_EQ(legend.AnalyseRangeStuff("WORTH", 4, 0, 10), 1);
    legend.FieldName = "WORTH";
    legend.AttributeActive = 1;
    legend.RangeDescription = "North values";
    legend.RangeTableName = "NorthValues";
    ASSERT_EQ(legend.SaveLegend(nullptr), 1);
    // Changed after SaveLegend, so this can only come back through what closing the project
    // writes.
    legend.Visible = 0;
    const std::string classes = Classes(legend);
    const std::string objects = ObjectClasses(legend);

    CloseAndOpen();
    north = Database().GetThemeByName("O'Brien, north");
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(north->Legend->Visible, 0);
    EXPECT_EQ(Classes(*north->Legend), classes);
    EXPECT_EQ(ObjectClasses(*north->Legend), objects);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// The same project with the real CAD window the legends are placed in.
class ProjectSessionDrawing : public ProjectSession {
    // The drawing fixture used as a plain member, which keeps ProjectSession from having a second
    // test base. TestBody is defined only because a test class cannot be instantiated without it,
    // and the using lines open the members the outer class calls.
    struct tCad : ThemeDrawTest {
        void TestBody() override {}
        using ThemeDrawTest::Drawn;
        using ThemeDrawTest::Layer;
        using ThemeDrawTest::SetUp;
        using ThemeDrawTest::TearDown;
        using ThemeDrawTest::Window;
    };

protected:
    void SetUp() override {
        // The base goes first, as its frame and bar are handed to initMapAPI together with the new
        // CAD window. The test framework does not know m_cad, so its SetUp and TearDown are called
        // by hand.
        ProjectSession::SetUp();
        m_cad.SetUp();
        initMapAPI(&m_frame, &m_cad.Window(), &m_bar, nullptr);
    }
    void TearDown() override {
        // The reverse order: the project closes while the CAD window it was given still exists.
        ProjectSession::TearDown();
        m_cad.TearDown();
    }
    // The legends placed at one corner: every prim's kind, layer, object,
    // text and points.
    std::string Placed() {
        // mapAddLegend moves the point down past what it drew, so a fresh one is made for each
        // call and every placing starts at the same corner.
        _CadPt at{-20.5, 40.25};
        mapAddLegend(&at, m_cad.Layer("LEGENDS"), &m_cad.Window());
        std::string text;
        // Lists the whole drawing, not just the new legends. A test that places twice must undo
        // the first placing, or the second text would hold both.
        for (const tDrawnPrim& p : m_cad.Drawn()) {
            text += std::to_string(p.type) + " " + std::to_string(p.layer) + " " + p.object + " " +
                    std::to_string(p.pen) + " " + std::to_string(p.fill) + " " + p.text;
            for (double v : p.xy)
                text += " " + std::to_string(v);
            text += "\n";
        }
        return text;
    }

    tCad m_cad;
};

// The texts of two placings, one in each session, must match to the last prim, which also ties
// down the layers, colours and positions.
TEST_F(ProjectSessionDrawing, TheLegendsPlacedAfterReopeningAreTheOnesPlacedBefore) {
    Start(ProjectSql());
    ClassifyAndSaveParcels();
    Entry("Roads").PenColor = RGB(60, 60, 70);
    Theme("Wells").Legend->Visible = 0;
    mapGetDatabase()->UpdateLegendDisplay();
    const std::string before = Placed();
    // Shows that the classified legend was really drawn, since two empty texts would be equal as
    // well. The hidden Wells must leave no text at all.
    ASSERT_NE(before.find("Parcel Values"), std::string::npos) << before;
    EXPECT_EQ(before.find("Wells"), std::string::npos) << before;
    // One undo takes the whole placing away and clears the drawing for the second.
    EXPECT_EQ(cadUndo(m_cad.Window().Engine()), 0);
    EXPECT_TRUE(m_cad.Drawn().empty());

    CloseAndOpen();
    EXPECT_EQ(Placed(), before);
    EXPECT_EQ(cadUndo(m_cad.Window().Engine()), 0);
    EXPECT_TRUE(m_cad.Drawn().empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// With no class to draw, the legend still shows its title after opening again. The title "Nothing
// yet" and the table's name "NothingYet" differ, so the search proves that it is the description
// that was drawn.
TEST_F(ProjectSessionDrawing, AClassificationOfNoRowsOpenedAgainPlacesItsNamesAlone) {
    Start(CoordTable("Empty Coords") + "CREATE TABLE [Empty Attributes] (GG_ID LONG, WORTH DOUBLE);" +
          ThemeRow("Empty", kRegionTheme, "Empty Coords", "Empty Attributes"));
    CLegend& legend = *Theme("Empty").Legend;
    legend.AnalyseRangeStuff("WORTH", 5, 1, 10);
    legend.FieldName = "WORTH";
    legend.AttributeActive = 1;
    legend.RangeDescription = "Nothing yet";
    legend.RangeTableName = "NothingYet";
    ASSERT_EQ(legend.SaveLegend(nullptr), 1);
    CloseAndOpen();
    const std::string placed = Placed();
    EXPECT_NE(placed.find("Nothing yet"), std::string::npos) << placed;
    EXPECT_EQ(cadUndo(m_cad.Window().Engine()), 0);
    EXPECT_TRUE(m_cad.Drawn().empty());
}

}  // namespace
