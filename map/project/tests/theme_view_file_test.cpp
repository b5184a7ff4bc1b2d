// The theme view file over a real project: the draw order and the legends'
// defaults restored from it, written as the project closes, read back field
// by field, and the shorter rows of earlier files.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/atomic_file.h"

#include "map/project/theme_view_file.h"
#include "platform/ui/modal_answers.h"
#include "registry_fixture.h"

namespace {

// Drives the view file in both directions: rows written by hand are read into the themes' legends,
// and restyled legends are saved and compared as text. Themes are matched to rows by name, the
// order of the rows becomes the draw order, and themes without a row follow in load order. A test
// that wants its rows read must put the file in place before the themes are loaded, since loading
// is what applies it. Saving happens on request or when a project whose themes were loaded closes.
// The header below names 23 columns, and the expected values in the tests count on their order.
constexpr const char* kHeader =
    "REDRAWORDER,THEMENAME,VISIBLE,LEGENDTABLE,BrushColor,BrushFillOn,PenColor,PenDrawOn,UpperZoomLimit,"
    "LowerZoomLimit,Width_Size,Linetype,SymChar,SymFontName,TextFontName,TextFontSize,TextFontColor,HatchName,"
    "HatchColor,HatchScale,HatchScreenOn,HatchPlotOn,CadLayer\n";

// Adds helpers to the registry fixture for writing a view file, restyling a legend and reading
// back a symbol font.
class ThemeViewFile : public RegistryTest {
protected:
    // Opens the project but loads no themes, which leaves room to put a view file in place first.
    // The load order is Areas, Parcels, Vazuv, Bores.
    void OpenFour() {
        OpenProject(Registered("Vazuv", 1) + Registered("Parcels", 2) + Registered("Bores", 0) +
                    Registered("Areas", 2));
    }
    void PutView(const std::string& rows) const { PutUserText(ViewFile(), kHeader + rows); }

    // Every value the file keeps, set to something no default is.
    static void Restyle(CTheme& theme, int n) {
        CLegend& legend = *theme.Legend;
        CLegendSettings& entry = *legend.GetDefaultColour();
        // Switches that follow n % 2 differ between neighbouring themes, so a value read from the
        // wrong row shows up.
        legend.Visible = n % 2;
        legend.UpperZoomLimit = 1500.25 * n;
        legend.LowerZoomLimit = 12.5 + n;
        entry.BrushColor = 0x123456 + n;
        entry.BrushFillOn = 0;
        entry.PenColor = 0x222222 * n;
        entry.PenDrawOn = 1;
        // Sizes and scales are chosen to be exact in binary, such as 2.5 + 1 = 3.5 and 0.75 * 2 =
        // 1.5, so they can be compared with plain equality after a trip through text.
        entry.Width_Size = 2.5f + n;
        entry.Linetype = 3 + n;
        entry.SymChar = 170 + n;
        entry.SymFontShared = 0;
        delete entry.pSymFont;
        entry.pSymFont = new CFont;
        // CreatePointFont takes tenths of a point, so 120 is a 12 point font.
        entry.pSymFont->CreatePointFont(120, n % 2 ? "Courier" : "Symbol");
        legend.TextFontName = "Arial Narrow";
        legend.TextFontSize = 11.5 + n;
        legend.TextFontColor = 255 * n;
        entry.HatchName = "ANSI3" + std::to_string(n);
        entry.HatchColor = 4 + n;
        entry.HatchScale = 0.75f * n;
        entry.HatchScreenOn = 1;
        entry.HatchPlotOn = n % 2;
        entry.CadLayer = "Layer " + std::to_string(n);
    }
    static std::string SymFont(const CLegendSettings& entry) {
        // Starts with a name that no test expects, so a call that leaves the face untouched is
        // noticed. The charset is needed for the call and then dropped.
        std::string face = "none";
        BYTE charset = 0;
        entry.GetSymFontNameAndCharset(face, charset);
        return face;
    }
};

// Vazuv and Areas take 0 and 1 although Ghost's row lies between them. Parcels and Bores have no
// row and follow in load order with 2 and 3.
TEST_F(ThemeViewFile, ThemesTheFileListsComeFirstInItsOrderAndTheOthersFollowInLoadOrder) {
    OpenFour();
    PutView("7,Vazuv,Y,,0,Y,0,Y,0,0,0,1,167,,,,,,,,,,\n"
            "3,Ghost,Y,,0,Y,0,Y,0,0,0,1,167,,,,,,,,,,\n"
            "1,Areas,Y,,0,Y,0,Y,0,0,0,1,167,,,,,,,,,,\n");
    Database().LoadThemes();
    // The file's REDRAWORDER is not read: its row order is the draw order,
    // and a theme it names that is not loaded takes no place.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Vazuv", "Areas", "Parcels", "Bores"}));
    EXPECT_EQ(DrawOrders(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

// Bores is given 0 by the first row and 2 by the third, and the later one stands. Nothing moves
// into the place it left, so the orders run from 1. The last row is spelled vazuv and does not
// match Vazuv, which comes after Parcels as an unlisted theme.
TEST_F(ThemeViewFile, AThemeListedTwiceTakesItsLaterRowAndItsOrder) {
    OpenFour();
    PutView("0,Bores,Y,,0,Y,0,Y,0,0,0,1,167\n"
            "0,Areas,Y,,0,Y,0,Y,0,0,0,1,167\n"
            "0,Bores,N,,0,Y,0,Y,0,0,0,1,167\n"
            "0,vazuv,Y,,0,Y,0,Y,0,0,0,1,167\n");
    Database().LoadThemes();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Areas", "Bores", "Parcels", "Vazuv"}));
    EXPECT_EQ(DrawOrders(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Theme("Bores").Legend->Visible, 0);
}

TEST_F(ThemeViewFile, ADamagedLineIsReportedAndEndsTheReading) {
    OpenProject(Registered("Vazuv", 1) + Registered("Parcels", 2) + Registered("Bores", 0));
    // The length is given because a string built from the bare literal would end at the NUL inside
    // the name.
    const std::string nul("0,Par\0cels,N,,0,Y,0,Y,0,0,0,1,167\n", 35);
    PutView("0," + std::string(200000, 'x') + ",N,,0,Y,0,Y,0,0,0,1,167\n" + nul + "\n,\n" +
            "0,Bores,N,,0,Y,0,Y,0,0,0,1,167,a,b,c,d,e,f,g,h,i,j,k,l,m,n\n" + "0,Vazuv,N,,0,Y,0,Y,0,0,0,1,167\n");
    Database().LoadThemes();
    // This is the plain load order: the damaged row gives Bores no place and does not hide it.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Parcels", "Vazuv", "Bores"}));
    EXPECT_EQ(DrawOrders(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Theme("Bores").Legend->Visible, 1);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("line 6 holds 27 values where the header names 23"), std::string::npos)
        << Messages()[0];
}

TEST_F(ThemeViewFile, SavedThemesReadBackFieldByFieldAndSaveToTheSameFile) {
    OpenFour();
    Database().LoadThemes();
    // The numbers follow the list, which is still in load order: Areas 1, Parcels 2, Vazuv 3,
    // Bores 4. The check after reopening has to go through the names in that same order.
    int n = 1;
    for (CTheme* theme : Themes())
        Restyle(*theme, n++);
    // Bores drawn first from now on.
    int order = 0;
    for (const char* name : {"Bores", "Areas", "Parcels", "Vazuv"})
        Theme(name).DrawOrder = order++;
    // The list does not follow a changed DrawOrder by itself, so it is sorted before saving.
    Database().m_ThemeList->Sort();
    Database().SaveThemesToPersistant();
    const std::string saved = UserText(ViewFile());
    ASSERT_EQ(saved.substr(0, std::string(kHeader).size()), kHeader);
    // The value forms are the file's: "%lf" zoom limits, "%lg" sizes, Y or N.
    EXPECT_NE(saved.find("\n1,Areas,Y,,1193047,N,2236962,Y,1500.250000,13.500000,3.5,4,171,Courier,Arial Narrow,"
                         "12.5,255,ANSI31,5,0.75,Y,Y,Layer 1\n"),
              std::string::npos)
        << saved;

    // Everything below is read from the file by newly loaded themes, not from the objects restyled
    // above.
    Reopen();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Bores", "Areas", "Parcels", "Vazuv"}));
    EXPECT_EQ(DrawOrders(), (std::vector<int>{0, 1, 2, 3}));
    // Counts again from 1 over the names in the order they were restyled, which is no longer the
    // draw order.
    n = 1;
    for (const char* name : {"Areas", "Parcels", "Vazuv", "Bores"}) {
        SCOPED_TRACE(name);
        CLegend& legend = *Theme(name).Legend;
        const CLegendSettings& entry = Entry(name);
        EXPECT_EQ(legend.Visible, n % 2);
        EXPECT_EQ(legend.UpperZoomLimit, 1500.25 * n);
        EXPECT_EQ(legend.LowerZoomLimit, 12.5 + n);
        EXPECT_EQ(entry.BrushColor, static_cast<COLORREF>(0x123456 + n));
        EXPECT_EQ(entry.BrushFillOn, 0);
        EXPECT_EQ(entry.PenColor, static_cast<COLORREF>(0x222222 * n));
        EXPECT_EQ(entry.PenDrawOn, 1);
        EXPECT_EQ(entry.PenStyle, PS_SOLID);
        // The file holds just colours, so the brush and the pen must have been made from them
        // while loading. Asking the GDI objects for their colour catches ones left over from the
        // defaults.
        ASSERT_NE(entry.pBrush, nullptr);
        ASSERT_NE(entry.pPen, nullptr);
        LOGBRUSH brush{};
        entry.pBrush->GetLogBrush(&brush);
        EXPECT_EQ(brush.lbColor, entry.BrushColor);
        LOGPEN pen{};
        entry.pPen->GetLogPen(&pen);
        EXPECT_EQ(pen.lopnColor, entry.PenColor);
        EXPECT_EQ(entry.Width_Size, 2.5f + n);
        EXPECT_EQ(entry.Linetype, 3 + n);
        EXPECT_EQ(entry.SymChar, 170 + n);
        EXPECT_EQ(SymFont(entry), n % 2 ? "Courier" : "Symbol");
        EXPECT_EQ(legend.TextFontName, "Arial Narrow");
        EXPECT_EQ(legend.TextFontSize, 11.5 + n);
        EXPECT_EQ(legend.TextFontColor, 255 * n);
        EXPECT_EQ(entry.HatchName, "ANSI3" + std::to_string(n));
        EXPECT_EQ(entry.HatchColor, 4 + n);
        EXPECT_EQ(entry.HatchScale, 0.75f * n);
        EXPECT_EQ(entry.HatchScreenOn, 1);
        EXPECT_EQ(entry.HatchPlotOn, n % 2);
        EXPECT_EQ(entry.Initialised, 1);
        EXPECT_EQ(entry.CadLayer, "Layer " + std::to_string(n));
        ++n;
    }
    // Saving what was just read must give the same bytes; otherwise a project would change its
    // view file merely by being opened and closed.
    Database().SaveThemesToPersistant();
    EXPECT_EQ(UserText(ViewFile()), saved);
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

// What a row of an earlier file, ending after a column, leaves as it was.
struct tShortRowCase {
    // How many values the row keeps, counted from REDRAWORDER as 1.
    int columns;
    // True where the row still reaches that column. The single flag for the hatch covers columns
    // 19 to 22, from HatchColor to HatchPlotOn, which are tested together.
    bool symbolFont, textFont, textSize, textColour, hatchName, hatch, cadLayer;
};

// A row may end after any of the lengths listed, the shortest being 13 values up to SymChar.
// Columns beyond the end must leave the legend's defaults alone instead of setting them to empty
// or zero.
TEST_F(ThemeViewFile, RowsOfEarlierFilesSetWhatTheyHoldAndLeaveTheRest) {
    const std::string full =
        "0,Bores,N,,65280,N,255,N,900.5,2.25,45,2,181,Courier,Arial Narrow,14,16711680,A very long hatch name "
        "beyond its 32 characters,6,2.5,Y,Y,Bore Holes";
    const tShortRowCase cases[] = {
        {13, false, false, false, false, false, false, false},
        {14, true, false, false, false, false, false, false},
        {15, true, true, false, false, false, false, false},
        {16, true, true, true, false, false, false, false},
        {17, true, true, true, true, false, false, false},
        {18, true, true, true, true, true, false, false},
        {22, true, true, true, true, true, true, false},
        {23, true, true, true, true, true, true, true},
    };
    OpenProject(Registered("Bores", 0));
    for (const tShortRowCase& c : cases) {
        SCOPED_TRACE(c.columns);
        std::string row = full;
        std::size_t end = 0;
        // Finds the comma that ends the last kept column. With 13 columns that is the one after
        // 181. With 23 there are just 22 commas, the search ends in npos and the row stays whole.
        for (int i = 0; i < c.columns; ++i)
            end = row.find(',', end + (i ? 1 : 0));
        if (end != std::string::npos)
            row.erase(end);
        PutView(row + "\n");
        // Empties the list so that LoadThemes builds the theme from its defaults again. Otherwise
        // the values of the pass before could pass for defaults.
        Database().m_ThemeList->Destroy();
        Database().LoadThemes();
        CLegend& legend = *Theme("Bores").Legend;
        const CLegendSettings& entry = Entry("Bores");
        EXPECT_EQ(legend.Visible, 0);
        EXPECT_EQ(legend.UpperZoomLimit, 900.5);
        EXPECT_EQ(legend.LowerZoomLimit, 2.25);
        EXPECT_EQ(entry.BrushColor, 65280u);
        EXPECT_EQ(entry.PenColor, 255u);
        EXPECT_EQ(entry.BrushFillOn, 0);
        EXPECT_EQ(entry.PenDrawOn, 0);
        EXPECT_EQ(entry.Width_Size, 45);
        EXPECT_EQ(entry.Linetype, 2);
        EXPECT_EQ(entry.SymChar, 181);
        EXPECT_EQ(SymFont(entry), c.symbolFont ? "Courier" : "WingDings");
        EXPECT_EQ(legend.TextFontName, c.textFont ? "Arial Narrow" : "");
        EXPECT_EQ(legend.TextFontSize, c.textSize ? 14 : 10);
        EXPECT_EQ(legend.TextFontColor, c.textColour ? 16711680 : 0);
        // The text is cut to 32 characters, which ends it in the middle of "its".
        EXPECT_EQ(entry.HatchName, c.hatchName ? "A very long hatch name beyond it" : "No Hatch");
        EXPECT_EQ(entry.HatchColor, c.hatch ? 6 : 1);
        EXPECT_EQ(entry.HatchScale, c.hatch ? 2.5f : 1.0f);
        EXPECT_EQ(entry.HatchScreenOn, c.hatch ? 1 : 0);
        EXPECT_EQ(entry.HatchPlotOn, c.hatch ? 1 : 0);
        EXPECT_EQ(entry.Initialised, 1);
        EXPECT_EQ(entry.CadLayer, c.cadLayer ? "Bore Holes" : "Theme_Bores");
    }
}

// The range table is reached in steps: the Themes row names Roads_AtrTORT, that file lists
// MyClasses with the field CLASS, and the view's LEGENDTABLE column says that MyClasses is the one
// in force. MyClasses.csv then supplies three classes starting at 0, 10 and 20.
TEST_F(ThemeViewFile, TheRangeTableInForceIsNamedAndLoadedAgain) {
    OpenProject(CoordTable("Roads Coords") + "CREATE TABLE [Roads Attributes] (GG_ID LONG, CLASS LONG);" +
                "INSERT INTO [Roads Attributes] VALUES (1, 5), (2, 15), (3, 25);" +
                "INSERT INTO Themes VALUES ('Roads', 1, 'Roads Coords', 'Roads Attributes', 'Roads_AtrTORT', 0, "
                "'GG_ID', 0, 0, 0, 0, 3, 0);");
    PutUserText("Roads_AtrTORT.csv", "RangeTableName,FieldName,Type,RangeDescription\n"
                                     "MyClasses,CLASS,NumericRainbow,My Classes\n");
    PutUserText("MyClasses.csv", "FieldValue,BrushColor,BrushFillOn,PenColor,PenDrawOn,Width_Size,Linetype,SymChar,"
                                 "SymFontName,HatchName,HatchColor,HatchScale,HatchScreenOn,HatchPlotOn,PrettyClass\n"
                                 "0,255,Y,0,Y,1,1,167,,No Hatch,1,1,N,N,0 and up\n"
                                 "10,65280,Y,0,Y,2,1,167,,No Hatch,1,1,N,N,10 and up\n"
                                 "20,16711680,Y,0,Y,3,1,167,,No Hatch,1,1,N,N,20 and up\n");
    PutView("0,Roads,Y,MyClasses,0,Y,0,Y,0,0,0,1,167\n");
    Database().LoadThemes();
    CLegend& legend = *Theme("Roads").Legend;
    EXPECT_EQ(legend.AttributeIsActive(), 1) << ::testing::PrintToString(Messages());
    EXPECT_EQ(legend.RangeTableName, "MyClasses");
    // Three classes and one further entry.
    EXPECT_EQ(legend.GetColourArraySize(), 4);
    // Object 2 has CLASS 15, which is past 10 but short of 20, so it falls in the second class and
    // gets index 2.
    EXPECT_EQ(legend.ObjectEntries.at(2).Index, 2);
    Database().SaveThemesToPersistant();
    EXPECT_NE(UserText(ViewFile()).find("\n0,Roads,Y,MyClasses,"), std::string::npos) << UserText(ViewFile());
    // Without classification in force no range table is named.
    legend.AttributeActive = 0;
    Database().SaveThemesToPersistant();
    EXPECT_NE(UserText(ViewFile()).find("\n0,Roads,Y,,"), std::string::npos);
}

// A number too large for its member becomes 0 and is neither clipped nor wrapped. The limit is the
// member's own: -1e300 fits the double zoom limit and is kept, while 1e39 is beyond a float and
// makes the width 0. Text after leading digits is ignored, so 12abc reads as 12.
TEST_F(ThemeViewFile, NumbersNoMemberHoldsReadAsZero) {
    OpenProject(Registered("Vazuv", 1));
    PutView("0,Vazuv,Y,,-3000000000,Y,99999999999,Y,1e400,-1e300,1e39,99999999999,12abc,,,,,,,-1e39\n");
    Database().LoadThemes();
    const CLegendSettings& entry = Entry("Vazuv");
    EXPECT_EQ(entry.BrushColor, 0u);
    EXPECT_EQ(entry.PenColor, 0u);
    EXPECT_EQ(Theme("Vazuv").Legend->UpperZoomLimit, 0);
    EXPECT_EQ(Theme("Vazuv").Legend->LowerZoomLimit, -1e300);
    EXPECT_EQ(entry.Width_Size, 0);
    EXPECT_EQ(entry.Linetype, 0);
    EXPECT_EQ(entry.SymChar, 12);
    EXPECT_EQ(entry.HatchScale, 0);
}

// Just a capital Y switches a value on. The other spellings, y, Yes, YES and 1, all count as off,
// as do N and no, and none of them is reported.
TEST_F(ThemeViewFile, OnlyTheExactTextYIsOn) {
    OpenProject(Registered("Areas", 2) + Registered("Parcels", 2) + Registered("Zones", 2));
    PutView("0,Areas,y,,0,Yes,0,Y ,0,0,0,1,167\n"
            "1,Parcels,Y,,0,N,0,no,0,0,0,1,167\n"
            "2,Zones,YES,,0,Y,0,1,0,0,0,1,167\n");
    Database().LoadThemes();
    EXPECT_EQ(Theme("Areas").Legend->Visible, 0);
    EXPECT_EQ(Entry("Areas").BrushFillOn, 0);
    EXPECT_EQ(Entry("Areas").PenDrawOn, 1);  // values are trimmed
    EXPECT_EQ(Theme("Parcels").Legend->Visible, 1);
    EXPECT_EQ(Entry("Parcels").PenDrawOn, 0);
    EXPECT_EQ(Theme("Zones").Legend->Visible, 0);
    EXPECT_EQ(Entry("Zones").BrushFillOn, 1);
    EXPECT_EQ(Entry("Zones").PenDrawOn, 0);
}

// A comma would split a value in two, so the file gets a blank instead. "Roads, North" is written
// with two blanks, one for the comma and one of its own, and the reader must still match that text
// to the theme's real name.
TEST_F(ThemeViewFile, CommasInTheTextsAreWrittenAsBlanksAndTheThemeFindsItsRowAgain) {
    OpenProject(Registered("Roads, North", 1) + Registered("Roads", 1));
    Database().LoadThemes();
    Entry("Roads, North").CadLayer = "Roads,North";
    Entry("Roads").HatchName = "Cross,Hatch";
    Theme("Roads").DrawOrder = -1;
    Database().m_ThemeList->Sort();
    Database().SaveThemesToPersistant();
    const std::string saved = UserText(ViewFile());
    EXPECT_NE(saved.find("\n1,Roads  North,"), std::string::npos) << saved;
    EXPECT_NE(saved.find(",Roads North\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find(",Cross Hatch,"), std::string::npos) << saved;
    // What the theme holds keeps its commas.
    EXPECT_EQ(Entry("Roads, North").CadLayer, "Roads,North");
    Reopen();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Roads", "Roads, North"}));
    // The layer comes from the file and not from the default, which proves that the row was found.
    // The comma is lost for good here, as the file no longer holds it.
    EXPECT_EQ(Entry("Roads, North").CadLayer, "Roads North");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(ThemeViewFile, TheProjectWritesItsViewAsItClosesAndOnlyAViewItRead) {
    OpenProject(Registered("Areas", 2));
    Database().LoadThemes();
    Theme("Areas").Legend->Visible = 0;
    Database().Close();
    const std::string written = UserText(ViewFile());
    // The ten characters after the header are the start of the first row, with the changed
    // visibility.
    EXPECT_EQ(written.substr(std::string(kHeader).size(), 10), "0,Areas,N,");
    // Neither a secondary connection nor a project closed before its themes
    // were loaded empties the user's view.
    ASSERT_EQ(Database().Open(m_dsn.c_str(), 0), 1);
    Database().LoadThemes();
    Database().Close();
    // Here the main connection closes with an empty theme list. Saving that would leave a file
    // with just the header, so the view is written only after the themes were loaded.
    ASSERT_EQ(Database().Open(m_dsn.c_str(), 1), 1);
    Database().Close();
    EXPECT_EQ(UserText(ViewFile()), written);
}

TEST_F(ThemeViewFile, AViewThatCannotBeWrittenIsReportedAndTheOldFileStays) {
    OpenProject(Registered("Areas", 2));
    Database().LoadThemes();
    // A file where the data source's folder belongs.
    std::filesystem::remove_all(m_folder.Path() + "/" + m_dsn);
    // The temporary stream closes at the end of the statement, leaving a plain file under the
    // folder's name, so the directory cannot be created.
    std::ofstream(m_folder.Path() + "/" + m_dsn) << "in the way";
    Database().SaveThemesToPersistant();
    // One failure gives two messages, first the cause from the file layer and then the outcome
    // from the save.
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0].rfind("CCSVFile::Create. Unable to create directory ", 0), 0u);
    EXPECT_EQ(Messages()[1], "Unable to save theme settings to persistant storage");
    // Clears the way again, so the next save can create the folder and reach the writing of rows.
    std::filesystem::remove(m_folder.Path() + "/" + m_dsn);
    // A row that cannot be written is reported and the others are kept.
    uiClearAnswers();
    // A line end inside a name would break the row in two, so the row is refused.
    Theme("Areas").Name = "Areas\nSouth";
    Database().SaveThemesToPersistant();
    EXPECT_EQ(Messages().back(), "Unable to write data row while saving theme Areas\nSouth");
    // The only theme was refused, so what remains is a file holding the header alone: a bad row
    // does not stop the save.
    EXPECT_EQ(UserText(ViewFile()), kHeader);
}

// Stands outside the test because the fault handler below captures nothing and needs somewhere to
// read the chosen step from.
AtomicFileStep s_failingStep;

TEST_F(ThemeViewFile, AViewThatCannotBePutInPlaceLeavesTheOldFileWhole) {
    OpenProject(Registered("Areas", 2));
    PutView("0,Areas,N,,0,Y,0,Y,0,0,0,1,167\n");
    const std::string before = UserText(ViewFile());
    Database().LoadThemes();
    // Makes the new view differ from the file on disk, so a save that went through would change
    // the text compared below.
    Theme("Areas").Legend->Visible = 1;
    for (AtomicFileStep failing : {AtomicFileStep::Sync, AtomicFileStep::Replace}) {
        s_failingStep = failing;
        // The handler returns an error number to make a step fail and 0 to let it pass. ENOSPC
        // acts as a full disk at the chosen step.
        SetAtomicFileFault([](AtomicFileStep step) { return step == s_failingStep ? ENOSPC : 0; });
        uiClearAnswers();
        Database().SaveThemesToPersistant();
        // Taken off before the assertions, since a failing ASSERT leaves the test at once and the
        // fault would stay on for later saves.
        SetAtomicFileFault(nullptr);
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages().back(), "Unable to save theme settings to persistant storage");
        EXPECT_EQ(UserText(ViewFile()), before);
        // One entry in the folder means that the view file is there by itself and the failed save
        // left no temporary file beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path() + "/" + m_dsn),
                                std::filesystem::directory_iterator()),
                  1);
    }
}

}  // namespace

namespace {

// Goes through mapInit instead of the database calls: 1 with a data source name opens the project
// and loads its themes, 0 closes it, writes the view and empties the list.
TEST_F(ThemeViewFile, OpeningTheProjectLoadsItsThemesInTheViewsOrderAndClosingItWritesTheView) {
    OpenFour();
    ASSERT_EQ(Database().WriteGGData(), 1);
    Database().Close();
    // Lists just Bores, which therefore comes first, ahead of the three unlisted themes in load
    // order.
    PutView("0,Bores,N,,0,Y,0,Y,0,0,0,1,167\n");
    // Drops the messages so far, so that a failed opening prints just its own.
    uiClearAnswers();
    mapInit(1, m_dsn.c_str());
    ASSERT_EQ(mapIsOpen(), 1) << ::testing::PrintToString(Messages());
    EXPECT_EQ(Names(), (std::vector<std::string>{"Bores", "Areas", "Parcels", "Vazuv"}));
    EXPECT_EQ(Theme("Bores").Legend->Visible, 0);
    Theme("Vazuv").Legend->Visible = 0;
    mapInit(0, nullptr);
    EXPECT_TRUE(Names().empty());
    const std::string saved = UserText(ViewFile());
    EXPECT_NE(saved.find("\n0,Bores,N,"), std::string::npos) << saved;
    // Vazuv was hidden during the session and is saved with N at order 3, while Bores keeps the N
    // it was read with.
    EXPECT_NE(saved.find("\n3,Vazuv,N,"), std::string::npos) << saved;
}

}  // namespace
