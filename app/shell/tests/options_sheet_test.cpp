// "INI File Settings" driven headless through queued answers: the tree of
// its pages, OK writing every key normalised, each page's ranges and rules,
// and Cancel leaving the file as it was.

#include <fstream>
#include <sstream>

#include "core/defaults.h"
#include "database/points/names_table.h"
#include "kept_picture.h"
#include "platform/gdi/dc.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/window_pixels.h"
#include "platform/win/profile.h"
#include "shell/options_sheet.h"
#include "shell_fixture.h"

namespace {

// Keeps what the open sheet showed: the tree and the page shown first.
class WatchedSheet : public COptionsSheet {
public:
    using COptionsSheet::COptionsSheet;
    // The base call runs first because it builds the tree that is read afterwards. The walk covers
    // root items and their direct children, so a page hung a level deeper would not appear in the
    // recorded strings.
    BOOL OnInitDialog() override {
        const BOOL result = COptionsSheet::OnInitDialog();
        shownFirst = GetActiveIndex();
        for (HTREEITEM item = Tree().GetRootItem(); item != nullptr; item = Tree().GetNextSiblingItem(item)) {
            std::string line = Tree().GetItemText(item);
            for (HTREEITEM child = Tree().GetChildItem(item); child != nullptr;
                 child = Tree().GetNextSiblingItem(child))
                line += " > " + Tree().GetItemText(child);
            tree.push_back(line);
        }
        return result;
    }
    // Stays -1 until the dialog has initialised, so a sheet that never opened cannot pass for one
    // that showed page 0.
    int shownFirst = -1;
    std::vector<std::string> tree;
};

class OptionsSheetTest : public ShellTest {
public:
    // The answers are cleared last, after the base set-up and the first use of the frame, so that
    // a test counting modal records starts from its own.
    void SetUp() override {
        ShellTest::SetUp();
        Frame();
        uiClearAnswers();
    }
    std::string File() const { return (m_user / "Tevan6.INI").string(); }
    // The "<missing>" default tells an absent key from one written with an empty value. The
    // TacheSuffix case below expects "", which an empty default could not tell from a key that was
    // never written.
    std::string Key(const char* section, const char* key) const {
        char value[256] = "";
        GetPrivateProfileString(section, key, "<missing>", value, sizeof value, File().c_str());
        return value;
    }
    // Read in binary mode, so line endings are not translated and two results can be compared byte
    // for byte.
    std::string Bytes() const {
        std::ifstream file(File(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Runs the sheet on the script; its result.
    INT_PTR Run(const std::string& script, int firstPage = 0) {
        // The answer must be queued before DoModal, which does not return until the sheet closes.
        // The result comes from the script, not from the queued IDOK: "press 1" ends with IDOK (1)
        // and "press 2" with IDCANCEL (2).
        uiQueueAnswer(IDOK, script);
        COptionsSheet sheet(firstPage, &Frame());
        return sheet.DoModal();
    }
    // Finds a fragment in any message box recorded since the last uiClearAnswers. Records of other
    // kinds, such as the sheet itself, are passed over.
    bool Told(const char* words) const {
        for (const ModalRecord& record : uiModalRecords()) {
            if (record.kind == "MessageBox" && record.text.find(words) != std::string::npos)
                return true;
        }
        return false;
    }
};

}  // namespace

TEST(TreePropertySheet, LeadingDigitsGiveTheLevel) {
    // The number in front of a title is the level counted from one, and the result counts from
    // zero: "2Southern Hemisphere" gives 2 - 1 = 1 and "12" gives 11 with no text left. A title
    // without a number, the empty one included, is level 0.
    struct Case {
        const char* title;
        int level;
        const char* shown;
    } cases[] = {{"General", 0, "General"},
                 {"2Southern Hemisphere", 1, "Southern Hemisphere"},
                 {"1Top", 0, "Top"},
                 {"3Deep", 2, "Deep"},
                 {"", 0, ""},
                 {"12", 11, ""}};
    for (const Case& c : cases) {
        std::string shown;
        EXPECT_EQ(CTreePropertySheet::TitleLevel(c.title, shown), c.level) << c.title;
        EXPECT_EQ(shown, c.shown) << c.title;
    }
}

TEST_F(OptionsSheetTest, PagesHangInTheirTree) {
    uiQueueAnswer(IDCANCEL, "press 2");
    WatchedSheet sheet(-1, &Frame());
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // Read from left to right and top to bottom, the entries are the pages in index order: General
    // is 0, Survey 3, Terrain 4, Vazuv 8, Plot 11 and Output Window 12. Other tests here use these
    // indices, so a page inserted in the middle shifts them.
    const std::vector<std::string> tree = {"General > Southern Hemisphere > Northern Hemisphere",
                                           "Survey",
                                           "Terrain > Spreadsheets > Pens > View 3D",
                                           "Vazuv > Spreadsheets > Pens",
                                           "Plot",
                                           "Output Window"};
    EXPECT_EQ(sheet.tree, tree);
    // There are 13 pages, so -1 becomes 13 - 1 = 12, the last one.
    EXPECT_EQ(sheet.shownFirst, 12);  // -1 counts from the end
    // Collapsed at every opening, but the shown page's item is made visible.
    EXPECT_EQ(sheet.ExpandState(), "0000000000000");
    // The path names a page by its parent and its own title, which keeps Vazuv's "Pens" apart from
    // Terrain's.
    uiQueueAnswer(IDCANCEL, "select 12320 Vazuv/Pens; press 2");
    WatchedSheet again(0, &Frame());
    again.DoModal();
    EXPECT_EQ(again.shownFirst, 0);
    // The string has one character for each page. The 1 stands at position 8, which is Vazuv: its
    // item had to open to make the selected Pens page visible.
    EXPECT_EQ(again.ExpandState(), "0000000010000");
}

TEST_F(OptionsSheetTest, OkOnAFirstRunWritesEveryKeyWithItsDefault) {
    // No field is touched before OK, so what the file holds afterwards comes from the defaults.
    ASSERT_EQ(Run("press 1"), IDOK);
    struct Expected {
        const char* section;
        const char* key;
        const char* value;
    } expected[] = {
        {"Global", "SHAxisLabel", "Y,X,Z"}, {"Global", "NHAxis", "X Coord"},
        {"Global", "DTMRam", "25"},         {"Terrain", "AutoPens", "4,5,6,7"},
        {"Terrain", "ErrorPens", "3,4,5"},  {"Terrain", "TacheSuffix", "a"},
        {"Terrain", "PolySnap", "10.000"},  {"3DView", "FOV", "30.000"},
        {"Vazuv", "PIText", "10,1"},        {"Vazuv", "TempPens", "5,6"},
        {"Vazuv", "MaxRoads", "100"},       {"Survey", "Radius", "1.000"},
        {"SurveyImport", "MossCols", "3"},  {"Plot", "LongLines", "20"},
        {"Map Output", "MaxLines", "1000"}, {"Output", "RMargin", "77"},
    };
    for (const Expected& e : expected)
        EXPECT_EQ(Key(e.section, e.key), e.value) << e.section << " " << e.key;
    // A space separator reads back as itself.
    OptionSettings read;
    LoadOptionSettings(read);
    EXPECT_EQ(read.terrain.DMSSeparator, ' ');
    // The road pens page was never shown, so its own two keys stay unwritten.
    EXPECT_EQ(Key("Vazuv", "KerbPen"), "<missing>");
    EXPECT_TRUE(uiModalRecords().size() == 1u);  // the sheet itself, no message
}

TEST_F(OptionsSheetTest, ReadingClampsAndOkNormalises) {
    // The values lie outside what their keys accept, and OK is pressed without visiting a page, so
    // the corrections checked below cannot come from a page's own validation.
    WriteUserFile(
        "Tevan6.INI",
        "[Vazuv]\nMaxPipe=50\nMaxHorCurve=20000\nWizardPrompt=7\nTempPens=9\n[Plot]\nLongLines=500\n"
        "[SurveyImport]\nMossCols=4\n[3DView]\nDepthBuffer=8\nColourDepth=8\n[Terrain]\nTacheSuffix= b ,x\n");
    ASSERT_EQ(Run("press 1"), IDOK);
    // Numbers beyond a range move to its nearer end: 50 rises to 100 here, and 20000 falls to
    // 16384 on the next line.
    EXPECT_EQ(Key("Vazuv", "MaxPipe"), "100");
    EXPECT_EQ(Key("Vazuv", "MaxHorCurve"), "16384");
    EXPECT_EQ(Key("Vazuv", "WizardPrompt"), "1");
    // The 2 filled in for the second pen is not the 6 of the "5,6" that a first run writes, so a
    // partly present value and an absent one take different defaults.
    EXPECT_EQ(Key("Vazuv", "TempPens"), "9,2");  // a missing field of a present value
    EXPECT_EQ(Key("Plot", "LongLines"), "100");
    // An unsupported 4 becomes 6, not the 3 a first run writes, so this correction is not a return
    // to the default.
    EXPECT_EQ(Key("SurveyImport", "MossCols"), "6");
    // An unsupported 8 becomes 32, although 16 is also accepted, as the View 3D case of the next
    // test shows. This is a choice from a list, not a clamp to the nearest value.
    EXPECT_EQ(Key("3DView", "DepthBuffer"), "32");
    EXPECT_EQ(Key("3DView", "ColourDepth"), "24");
    // The text is cut at the comma and the blanks around it are dropped, so " b ,x" leaves "b".
    EXPECT_EQ(Key("Terrain", "TacheSuffix"), "b");
    EXPECT_FALSE(Told("Value out of range"));  // clamps on reading say nothing
}

// Unlike the clamps on reading, a limit applied by a page tells the user. Typing 90 in control
// 1601 stores 75 and reports the maximum. Typing -4 in 1707 and clearing 1708 stores "0,0": the
// number is raised to 0 and the flag is off. The MaxTacheObs case types nothing, yet the 50 from
// its file is reported and raised to 100 once its page has been shown.
TEST_F(OptionsSheetTest, EachPageKeepsItsRangesAndRules) {
    struct Case {
        const char* preset;
        const char* script;
        const char* section;
        const char* key;
        const char* value;
        const char* message;  // a message the page shows, "" for none
    } cases[] = {
        {"", "type 1601 90; press 1", "Global", "DTMRam", "75", "Setting to maximum allowable"},
        {"", "select 12320 General/Northern Hemisphere; type 1611 E; press 1", "Global", "NHAxisLabel",
         "E,Y,Z", ""},
        {"", "select 12320 General/Southern Hemisphere; type 1615 Northing; press 1", "Global", "SVAxis",
         "Northing", ""},
        {"", "select 12320 Survey; type 1621 2.5; check 1624; press 1", "Survey", "Radius", "2.500", ""},
        {"", "select 12320 Terrain; type 1652 ,; press 1", "Terrain", "TacheSuffix", "", ""},
        {"", "select 12320 Terrain; type 1654 0; press 1", "Terrain", "BookerOrient", "1",
         "Setting to minimum allowable"},
        {"[Terrain]\nMaxTacheObs=50\n", "select 12320 Terrain/Spreadsheets; press 1", "Terrain",
         "MaxTacheObs", "100", "Setting to minimum allowable"},
        {"", "select 12320 Terrain/View 3D; type 1693 60; press 1", "3DView", "FOV", "45.000",
         "Setting to maximum allowable"},
        {"", "select 12320 Terrain/View 3D; select 1691 16; press 1", "3DView", "DepthBuffer", "16", ""},
        {"", "select 12320 Vazuv; type 1701 300; press 1", "Vazuv", "MaxRoads", "250",
         "Setting to maximum allowable"},
        {"", "select 12320 Vazuv; type 1707 -4; uncheck 1708; press 1", "Vazuv", "PIText", "0,0",
         "Setting to minimum allowable"},
        {"[Vazuv]\nMaxVerCurve=50\n", "select 12320 Vazuv/Spreadsheets; check 1716; press 1", "Vazuv",
         "VertSpreadFocus", "1", ""},
        {"", "select 12320 Plot; type 1631 5; press 1", "Plot", "LongLines", "10",
         "Setting to minimum allowable"},
        {"", "select 12320 Output Window; type 1643 50; press 1", "Storm Output", "MaxLines", "100",
         "Setting to minimum allowable"},
    };
    for (const Case& c : cases) {
        // Starts every case without the keys that the previous OK wrote, so a value found
        // afterwards comes from this preset and script.
        std::filesystem::remove(File());
        WriteUserFile("Tevan6.INI", c.preset);
        // Told searches all the records kept, so a message from the previous case would otherwise
        // satisfy this one.
        uiClearAnswers();
        EXPECT_EQ(Run(c.script), IDOK) << c.script;
        EXPECT_EQ(Key(c.section, c.key), c.value) << c.script;
        // Cases with a message look for the sentence naming the limit, while silent cases rule out
        // the range warning.
        if (*c.message != 0)
            EXPECT_TRUE(Told(c.message)) << c.script;
        else
            EXPECT_FALSE(Told("Value out of range")) << c.script;
    }
}

TEST_F(OptionsSheetTest, ASurveyPageWithABadCountDoesNotLetGo) {
    // 150 is a valid count that differs from both typed ones, so the checks can tell whether a
    // typed count was stored.
    WriteUserFile("Tevan6.INI", "[Survey]\nNamesListMax=150\n");
    // Plot cannot be reached, so the script's last step presses Cancel on the survey page.
    EXPECT_EQ(Run("select 12320 Survey; type 1623 40000; select 12320 Plot; type 1631 11; press 1; press 2"),
              IDCANCEL);
    EXPECT_TRUE(Told("Please enter an integer between 0 and 32000."));
    // 40000 exceeds 32000, so neither the change to Plot nor OK went through, and the 150 of the
    // file stands.
    EXPECT_EQ(Key("Survey", "NamesListMax"), "150");
    // Leaving it with a good count marks the names list out of date.
    dbfSetNamesOld(0);
    // The flag is shared by the whole process, so it is set to 0 before the run. The 1 found
    // afterwards is then the work of leaving the page with 500.
    EXPECT_EQ(Run("select 12320 Survey; type 1623 500; select 12320 Plot; press 1"), IDOK);
    EXPECT_EQ(Key("Survey", "NamesListMax"), "500");
    EXPECT_EQ(dbfIsNamesOld(), 1);
}

TEST_F(OptionsSheetTest, CancelChangesNothingOnDisk) {
    // A first run: visiting every page and cancelling leaves no file at all.
    std::filesystem::remove(File());
    dbfSetNamesOld(0);
    EXPECT_EQ(Run("select 12320 Vazuv/Pens; select 12320 Survey; select 12320 Terrain/Spreadsheets; press 2"),
              IDCANCEL);
    // Opening the sheet and moving between its pages must not write, not even the defaults that OK
    // would write on a first run.
    EXPECT_FALSE(std::filesystem::exists(File()));
    // A file of the user's: changed fields, visited pages, Cancel: byte for byte the same.
    WriteUserFile("Tevan6.INI", "[Terrain]\nMaxTacheObs=50\n[Vazuv]\nLayerPen=3\n");
    // MaxTacheObs=50 is below the 100 that OK stores once its page has been shown, so a stray
    // write of normalised settings would change these bytes even without the typed 60 and 300.
    const std::string before = Bytes();
    EXPECT_EQ(Run("type 1601 60; select 12320 Terrain/Spreadsheets; type 1661 300; select 12320 Vazuv/Pens; "
                  "select 12320 Plot; press 2"),
              IDCANCEL);
    EXPECT_EQ(Bytes(), before);
    // OK after the road pens page was shown writes its keys, with the road library's defaults.
    EXPECT_EQ(Run("select 12320 Vazuv/Pens; press 1"), IDOK);
    // A key present in the file keeps its value, while the absent KerbPen gets its default. An
    // earlier test expects KerbPen to stay unwritten when this page was not shown.
    EXPECT_EQ(Key("Vazuv", "LayerPen"), "3");
    EXPECT_EQ(Key("Vazuv", "KerbPen"), "8");
}

TEST_F(OptionsSheetTest, TheTreeStandsLeftOfThePagesAboveASunkenLine) {
    COptionsSheet sheet(0, &Frame());
    ASSERT_TRUE(sheet.Create(&Frame()));
    sheet.ShowWindow(SW_SHOW);
    PeekAndPump();
    // GetWindowRect answers in screen coordinates. Converting every rectangle to the sheet's
    // client area gives them one origin, so the distances hold wherever the sheet opens.
    auto placed = [&sheet](CWnd& control) {
        RECT r{};
        control.GetWindowRect(&r);
        sheet.ScreenToClient(&r);
        return r;
    };
    RECT client{};
    sheet.GetClientRect(&client);
    const RECT tree = placed(sheet.Tree());
    const RECT line = placed(sheet.Separator());
    const RECT page = placed(*sheet.GetActivePage());
    EXPECT_EQ(sheet.Separator().GetDlgCtrlID(), 0xFFFF);
    EXPECT_EQ(tree.left, 4);
    EXPECT_EQ(tree.top, 4);
    EXPECT_EQ(tree.right - tree.left, 156);
    // The tree runs from 4 to 4 + 156 = 160, so the page starts at 166.
    EXPECT_EQ(page.left, tree.right + 6);
    EXPECT_EQ(page.top, 4);
    EXPECT_EQ(line.left, 4);
    EXPECT_EQ(line.right, client.right - 4);
    // Measured from the tree's bottom, not from the page, so the line follows the tree when its
    // height changes.
    EXPECT_EQ(line.top, tree.bottom + 6);
    EXPECT_EQ(line.bottom, tree.bottom + 8);
    // A sunken black frame two pixels high: black above, light below.
    CBitmap pixels;
    ASSERT_TRUE(uiCopyWindowPixels(sheet, pixels));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // GetPixel reads the bitmap selected into the DC, so the selection must come before the
    // colours are read.
    dc.SelectObject(&pixels);
    const int middle = (line.left + line.right) / 2;
    EXPECT_EQ(dc.GetPixel(middle, line.top), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(middle, line.top + 1), RGB(255, 255, 255));
    // The sheet was opened with Create and has no modal loop to end it, so the test closes it
    // itself.
    sheet.DestroyWindow();
}

TEST_F(OptionsSheetTest, APictureOfTheSheet) {
    COptionsSheet sheet(0, &Frame());
    ASSERT_TRUE(sheet.Create(&Frame()));
    sheet.SetActivePage(6);  // "Terrain/Pens": its parent opens in the tree
    sheet.ShowWindow(SW_SHOW);
    PeekAndPump();
    // Page 6 is a child of Terrain, page 4, so the fifth character is the 1. The rest of the
    // string is not checked here.
    EXPECT_EQ(sheet.GetExpandState().substr(0, 5), "00001");
    tKeepPicture(sheet, "options_sheet.png", 4000u);
    sheet.DestroyWindow();
}

TEST_F(OptionsSheetTest, HelpAskedOfTheSheetOpensTheActivePagesTopic) {
    // The help file lies beside the program; F1 is pressed in the sheet's own tree.
    GetAllPaths()->programFolder = m_folder.string() + "/";
    const std::filesystem::path pages = m_folder / "Tevan6" / "Dialogs";
    std::filesystem::create_directories(pages);
    // The stream is a temporary, so the file is closed and complete at the end of the statement,
    // before help is asked for. The same holds for the empty help file below it.
    std::ofstream(pages / "Option_Settings_Dialog.htm") << "<html></html>";
    std::ofstream(m_folder / "Tevan6.chm") << "";
    struct Case {
        int firstPage;
        const char* topic;
    };
    // Index 11 is Plot and -1 counts back to 12, Output Window. The part after the # must follow
    // the active page.
    for (const Case& c : {Case{11, "Dialogs/Option_Settings_Dialog.htm#Plot"},
                          Case{-1, "Dialogs/Option_Settings_Dialog.htm#Output_Window"}}) {
        uiClearAnswers();
        Run("key " + std::to_string(CTreePropertySheet::kTreeId) + " F1", c.firstPage);
        int opened = 0;
        // Counts the matching records instead of stopping at the first, so a topic opened twice
        // for one key press fails as well.
        for (const ModalRecord& record : uiModalRecords())
            opened += record.kind == "Help" && record.text == c.topic ? 1 : 0;
        EXPECT_EQ(opened, 1) << c.topic;
        EXPECT_FALSE(Told("Unable to open help file")) << c.topic;
    }
}
