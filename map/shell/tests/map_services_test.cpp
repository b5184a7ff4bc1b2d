// The services the map commands share, in a real CAD window: the record
// windows closed and their placement kept, the selection highlight cleared,
// the find by latitude and longitude beside pyproj, the photo lists loading
// a real drawing, all answered as a user would answer them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/file/drawing_store.h"
#include "command_output.h"
#include "core/defaults.h"
#include "map/database/map_app.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map/project/map_redraw.h"
#include "map/shell/map_find_lat_long.h"
#include "map/shell/map_photo_list.h"
#include "map/shell/map_services.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "platform/proj/projection.h"
#include "platform/ui/modal_answers.h"
#include "theme_draw_fixture.h"
#include "theme_fixture.h"

namespace {

// Fixture for tests of process-wide state: the map library's theme list, the record windows and
// the CAD typed-ahead text outlive a single test, so TearDown empties each of them while the
// window and temporary folder of the base fixture still exist.
class MapServices : public ThemeDrawTest {
protected:
    // The base fixture comes first because it supplies the window and m_folder used below.
    // copy_file without options throws when the target exists, so the folder must be fresh for
    // each test.
    void SetUp() override {
        ThemeDrawTest::SetUp();
        initMapAPI(nullptr, &Window(), nullptr, nullptr);
        // The projection reads the project's datum from the user's datums file.
        std::filesystem::copy_file(TV_SOURCE_DIR "/data/Vellmora Software/Users/Guest/Datums.INI",
                                   m_folder / "Users" / "Guest" / "Datums.INI");
        // Has to follow the copy above, or the constants would be read without the datums file in
        // place.
        projInitGlobalConstants();
    }
    // The record windows go before the themes: closing the theme browser clears its theme's
    // highlight, and a RecordWindow may read that theme's legend in its destructor, so destroying
    // the list first would leave it a dangling pointer.
    void TearDown() override {
        mapCloseAllModalDialogs();
        mapGetDatabase()->m_ThemeList->Destroy();
        // Type sets TextActive to 1 even for an empty text, so the flag is reset after this call
        // and not before it.
        Type("");
        cadMacroState().TextActive = 0;
        ThemeDrawTest::TearDown();
    }
    // Puts text where a command's next prompt finds it, as if the user had typed it. An empty text
    // drops what an earlier command left unread. If the text is refused, the assertion returns
    // before TextActive is set.
    void Type(const char* text) {
        tMacroState& state = cadMacroState();
        ASSERT_TRUE(state.SetTypedAhead(text));
        state.TextActive = 1;
    }
    // The texts the message boxes and dialogs showed, in order.
    static std::vector<std::string> Shown() {
        // Prompts count as well as messages, so after a failed find index 0 is the input dialog
        // and index 1 the error.
        std::vector<std::string> texts;
        for (const auto& record : uiModalRecords())
            texts.push_back(record.text);
        return texts;
    }
    // The list takes the pointer over, and the returned reference stays good until TearDown
    // destroys the list. The reference is taken before release(), which leaves the unique_ptr
    // null.
    CTheme& AddTheme(const std::string& name) {
        std::unique_ptr<CTheme> theme = NewTheme(kPointTheme, name);
        CTheme& made = *theme;
        mapGetDatabase()->m_ThemeList->Add(theme.release());
        return made;
    }
};

// A record window that notes when it goes, and what the browsed theme's
// highlight was then.
class RecordWindow : public CWnd {
public:
    // Keeps references to the log and the browsed theme, so both must outlive the window. A test
    // therefore declares its log before it hands the window to a slot.
    RecordWindow(std::string& log, std::string name, const CTheme* browsed = nullptr)
        : m_log(log), m_name(std::move(name)), m_browsed(browsed) {
        // The rectangle is left 30, top 40, right 230, bottom 190. The stored placement ends in
        // 30,230,40,190, that is left, right, top, bottom.
        Create(nullptr, m_name.c_str(), WS_POPUP, RECT{30, 40, 230, 190}, nullptr, 0);
    }
    // Writes the name, then one "+selected" for each entry still highlighted, then a blank. A
    // browser closed while two objects of its theme were selected would log
    // "browser+selected+selected ", so a plain "browser " proves that the highlight was cleared
    // first.
    ~RecordWindow() override {
        m_log += m_name;
        if (m_browsed != nullptr)
            for (const auto& [id, entry] : m_browsed->Legend->ObjectEntries)
                m_log += entry.Selected != 0 ? "+selected" : "";
        m_log += " ";
    }

private:
    std::string& m_log;
    std::string m_name;
    const CTheme* m_browsed;
};

// The fallback is an empty text, so an empty result means that no placement has been stored under
// this name.
std::string StoredPlacement(const char* name) {
    char text[256] = {};
    coreGetDefault(name, "WindowPlacement", "", text, sizeof text);
    return text;
}

TEST_F(MapServices, EachRecordWindowIsClosedOnceItsPlacementKept) {
    struct Slot {
        const char* placement;
        // A pointer to member lets one loop fill the right slot of the shared MapRecordWindows for
        // each of the three windows.
        std::unique_ptr<CWnd> MapRecordWindows::*window;
        void (*close)();
        int (*isOpen)();
    };
    const Slot slots[] = {
        {"ObjectPropertyDlg", &MapRecordWindows::objectProperty, &mapCloseObjectPropertyDlg,
         &mapIsObjectPropertyDlgOpen},
        {"QBEDlg", &MapRecordWindows::queryByExample, &mapCloseQBEDlg, &mapIsQBEDlgOpen},
        {"ThemeGridDlg", &MapRecordWindows::themeGrid, &mapCloseThemeGridDlg, &mapIsThemeGridDlgOpen},
    };
    for (const Slot& s : slots) {
        SCOPED_TRACE(s.placement);
        std::string log;
        EXPECT_EQ(s.isOpen(), 0);
        s.close();  // none open: nothing to do
        EXPECT_EQ(StoredPlacement(s.placement), "");
        // The slot owns the window from here on, so emptying it is what runs the destructor and
        // writes the log.
        mapRecordWindows().*s.window = std::make_unique<RecordWindow>(log, s.placement);
        EXPECT_EQ(s.isOpen(), 1);
        s.close();
        EXPECT_EQ(log, std::string(s.placement) + " ");
        EXPECT_EQ(s.isOpen(), 0);
        // Shown normally, at the rectangle it was made with.
        EXPECT_EQ(StoredPlacement(s.placement), "1,0,-1,-1,-1,-1,30,230,40,190");
        // A second close finds the slot empty; the log must not grow.
        s.close();
        EXPECT_EQ(log, std::string(s.placement) + " ");
    }
}

// The log gives the closing order, and the legends afterwards show whose highlight was touched.
TEST_F(MapServices, AProjectClosingClosesTheThreeInOrderAndTheBrowsedThemeLosesItsHighlightFirst) {
    CTheme& wells = AddTheme("Wells");
    CTheme& roads = AddTheme("Roads");
    // The key is the object's id. The selector holds its class index first and the selected flag
    // second, so object 4 is in class 3 and highlighted.
    wells.Legend->ObjectEntries = {{1, ItemSelector{2, 1}}, {4, ItemSelector{3, 1}}};
    roads.Legend->ObjectEntries = {{1, ItemSelector{2, 1}}};
    std::string log;
    MapRecordWindows& windows = mapRecordWindows();
    windows.themeGrid = std::make_unique<RecordWindow>(log, "browser", &wells);
    // The browsed theme is known by its name only. Without this line the close would have no theme
    // whose highlight it could clear.
    windows.themeGridTheme = "Wells";
    windows.queryByExample = std::make_unique<RecordWindow>(log, "query");
    windows.objectProperty = std::make_unique<RecordWindow>(log, "properties");
    // Cleared here so that a set flag at the end can only come from the closing, which has to ask
    // for a repaint once the highlight is gone.
    Window().gsSetViewDirty(false);
    mapCloseAllModalDialogs();
    EXPECT_EQ(log, "properties query browser ");
    EXPECT_EQ(mapIsObjectPropertyDlgOpen() + mapIsQBEDlgOpen() + mapIsThemeGridDlgOpen(), 0);
    // The browsed theme's classes stay; another theme's selection is its own.
    EXPECT_EQ(wells.Legend->ObjectEntries.at(4).Index, 3);
    EXPECT_EQ(wells.Legend->ObjectEntries.at(4).Selected, 0);
    // Roads also holds an object 1, so clearing by object id across all themes would show here.
    EXPECT_EQ(roads.Legend->ObjectEntries.at(1).Selected, 1);
    EXPECT_TRUE(Window().gsGetViewDirty());
}

// Theme names match exactly: the three wrong names differ in case, are a mere prefix, or are
// empty.
TEST_F(MapServices, ClearingTheHighlightOfANameOfNoThemeDoesNothing) {
    CTheme& wells = AddTheme("Wells");
    wells.Legend->ObjectEntries = {{7, ItemSelector{1, 1}}};
    Window().gsSetViewDirty(false);
    for (const char* name : {"wells", "Well", ""}) {
        mapClearSelectionHighlight(name);
        EXPECT_EQ(wells.Legend->ObjectEntries.at(7).Selected, 1) << name;
    }
    // Checked before the matching name is tried, since that call sets the flag.
    EXPECT_FALSE(Window().gsGetViewDirty());
    mapClearSelectionHighlight("Wells");
    EXPECT_EQ(wells.Legend->ObjectEntries.at(7).Selected, 0);
    // Only the selected flag is reset; losing the index would take the object out of its class.
    EXPECT_EQ(wells.Legend->ObjectEntries.at(7).Index, 1);
    EXPECT_TRUE(Window().gsGetViewDirty());
}

// 246 commas part 247 words, and the total length fixes their letters at 1528, so a dropped,
// doubled or misspelt word is likely to upset one of the counts.
TEST(MapReservedWords, AreTheWordsJoinedByCommasWithoutBlanks) {
    const std::string& words = CVLTable::m_ReservedFieldNames;
    EXPECT_EQ(words.size(), 1774u);
    EXPECT_EQ(std::count(words.begin(), words.end(), ','), 246);
    EXPECT_EQ(words.find(' '), std::string::npos);
    // rfind from position 0 can match only at the very start, which makes it a prefix test.
    EXPECT_EQ(words.rfind("ABSOLUTE,ACTION,ADA,", 0), 0u);
    EXPECT_EQ(words.substr(words.size() - 20), "WORK,WRITE,YEAR,ZONE");
}

// The Lo coordinates pyproj gives for latitude and longitude on the project's
// meridian: y across, x along it, both negated in the southern hemisphere.
std::vector<double> PyprojLo(double latitude, double longitude) {
    std::ostringstream script;
    // Seventeen significant digits carry a double through text unchanged. The stream's default of
    // six could round a projection parameter and spoil a comparison made to 1e-6.
    script.precision(17);
    // The parameters come from the running project, so both sides use the same projection.
    // always_xy makes transform take longitude before latitude, and the zero towgs84 keeps any
    // datum shift out of the comparison.
    script << "from pyproj import Transformer\n"
           << "t = Transformer.from_crs('EPSG:4326', '+proj=tmerc +lat_0=" << projGetLatitudeOrigin()
           << " +lon_0=" << projGetLO() << " +k=" << projGetScaleFactor() << " +x_0=" << projGetFalseEasting()
           << " +y_0=" << projGetFalseNorthing() << " +ellps=WGS84 +towgs84=0,0,0', always_xy=True)\n"
           << "e, n = t.transform(" << longitude << ", " << latitude << ")\n"
           << "s = " << (projGetHemisphere() == 0 ? -1 : 1) << "\n"
           << "print(repr(s * e), repr(s * n))\n";
    const std::string path = testing::TempDir() + "find_lat_long.py";
    std::ofstream(path) << script.str();
    std::istringstream output(CommandOutput("/usr/bin/python3 " + path));
    // Empty output leaves both values NaN, so the caller can tell a missing pyproj from a wrong
    // coordinate by testing that they are finite.
    double y = NAN, x = NAN;
    output >> y >> x;
    return {y, x};
}

TEST_F(MapServices, FindByLatitudeAndLongitudePansWherePyprojPutsThePlace) {
    // The script above always builds a tmerc projection, so under any other one the comparison
    // would mean nothing.
    ASSERT_EQ(projGetProjectionNumber(), 0) << "a transverse Mercator project";
    const struct {
        const char* typed;
        double latitude, longitude;
    } places[] = {{"-33.925 18.4241", -33.925, 18.4241},
                  {"-25.7479   28.2293", -25.7479, 28.2293},
                  {"12.5 20.75 ignored", 12.5, 20.75}};
    // The typed texts cover a single blank, several blanks and a surplus word after the two
    // numbers. Each case starts from the view the last one left, so the width is checked over
    // repeated pans.
    for (const auto& p : places) {
        SCOPED_TRACE(p.typed);
        uiClearAnswers();
        Type("");
        uiQueueAnswer(IDOK, p.typed);
        mapFindByLatLong();
        // One record is the prompt alone; an error message would make a second.
        ASSERT_EQ(uiModalRecords().size(), 1u);
        EXPECT_NE(Shown()[0].find("Enter Latitude (E) and Longitude (N) as DD.DDD separated by a space"),
                  std::string::npos);
        const std::vector<double> expected = PyprojLo(p.latitude, p.longitude);
        ASSERT_TRUE(std::isfinite(expected[0]) && std::isfinite(expected[1])) << "pyproj did not answer";
        double x1, y1, x2, y2;
        // The place found must be the middle of the zoom rectangle, hence the averages of its two
        // corners.
        Window().gsGetZoomRect(&x1, &y1, &x2, &y2);
        EXPECT_NEAR((x1 + x2) / 2, expected[0], 1e-6);
        EXPECT_NEAR((y1 + y2) / 2, expected[1], 1e-6);
        EXPECT_NEAR(x2 - x1, 400, 1e-6);  // the view keeps its width
    }
}

TEST_F(MapServices, FindByLatitudeAndLongitudeLeavesTheViewForACancelOrTooFewNumbers) {
    const struct {
        int answer;
        const char* typed;
        const char* error;
    } cases[] = {
        {IDCANCEL, "-33 18", nullptr},
        {IDOK, "-33.9", "Two coordinate values were required but not found"},
        {IDOK, "south 18", "Two coordinate values were required but not found"},
        {IDOK, "", "Two coordinate values were required but not found"},
        {IDOK, "95 18", "The position cannot be converted into the project's coordinates"},
    };
    // Text without two leading numbers gives one message. "95 18" reads as two numbers, but a
    // latitude beyond 90 fails later, in the conversion, and gives another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        double before[4], after[4];
        Window().gsGetZoomRect(&before[0], &before[1], &before[2], &before[3]);
        uiClearAnswers();
        Type("");
        uiQueueAnswer(c.answer, c.typed);
        mapFindByLatLong();
        // A cancel leaves only the prompt on record, a refused entry the prompt and its error.
        ASSERT_EQ(uiModalRecords().size(), c.error != nullptr ? 2u : 1u);
        if (c.error != nullptr) {
            EXPECT_NE(Shown()[1].find(c.error), std::string::npos) << Shown()[1];
        }
        // Compared exactly, without a tolerance: a view that is panned and put back could differ
        // in the last bits, an untouched one cannot.
        Window().gsGetZoomRect(&after[0], &after[1], &after[2], &after[3]);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(after[i], before[i]);
    }
}

// Adds a program folder for the .lst files and a photo folder with two stored drawings, told apart
// by the heights of their lines.
class PhotoList : public MapServices {
protected:
    void SetUp() override {
        MapServices::SetUp();
        m_program = m_folder / "Program";
        std::filesystem::create_directories(m_program);
        // Points the program folder into the test's own directory, so the commands read the lists
        // written here and not an installed one.
        cadFindAllPaths()->programFolder = m_program.string() + "/";
        m_photos = m_folder / "photos";
        std::filesystem::create_directories(m_photos);
        // Two real drawings, made in a window of their own: sheet1 a line at
        // y = 1, sheet2 that line and two at y = 2.
        CCadWindow sheets(nullptr);
        ASSERT_TRUE(sheets.CreateView(400, 300 + sheets.GetRulerHeight()));
        // Photo sheets lie in the survey's coordinates, as the drawing does:
        // a load places them where they belong, asking nothing.
        for (CCadWindow* w : {&sheets, &Window()})
            cadPut<std::int16_t>(w->Engine().GetDrawingState().GetDrawingDefaults(),
                                 DrawingDefaultsLayout::kOriginSwitch, 0);
        sheets.gsSetLine(0, 1, 10, 1);
        sheets.gsAddPrim();
        ASSERT_EQ(cadStoreDrawing(sheets.Engine(), (m_photos / "sheet1.drg").string(), 0, 0, 0), 0);
        // The window still holds the first line, so sheet2 is stored with heights 1, 2, 2 against
        // sheet1's single 1.
        sheets.gsSetLine(0, 2, 10, 2);
        sheets.gsAddPrim();
        sheets.gsSetLine(0, 2, 20, 2);
        sheets.gsAddPrim();
        ASSERT_EQ(cadStoreDrawing(sheets.Engine(), (m_photos / "sheet2.drg").string(), 0, 0, 0), 0);
        // The drawing's own line, at y = 0.
        Window().gsSetLine(0, 0, 10, 0);
        // Every test here starts from a drawing whose line heights are {0}.
        Window().gsAddPrim();
    }
    // Replaces any earlier list of that name. The temporary stream closes at the end of the
    // statement, so the text is on disk before a command opens the file.
    void WriteList(const char* name, const std::string& text) {
        std::ofstream(m_program / (std::string(name) + ".lst")) << text;
    }
    // The heights of the drawing's lines in drawing order, after the command
    // answered with a typed point.
    std::vector<double> Loaded(void (*command)(), const char* point) {
        // Earlier answers are dropped first, so Shown() afterwards tells only what this command
        // said.
        uiClearAnswers();
        Type(point);
        command();
        // The whole drawing is read, not just what was added, so the results of successive loads
        // accumulate.
        std::vector<double> heights;
        for (const tDrawnPrim& p : Drawn())
            if (p.type == kRecLine)
                heights.push_back(p.xy[1]);
        return heights;
    }

    std::filesystem::path m_program;
    std::filesystem::path m_photos;
};

TEST_F(PhotoList, TheFirstRectangleHoldingThePickStrictlyNamesTheDrawingLoadedBehind) {
    // The first line of a list that is no comment is put directly before each drawing name, so it
    // has to end in a slash.
    const std::string prefix = m_photos.string() + "/";
    WriteList("PHOTO_BW", "# black and white sheets\n   " + prefix +
                              "  \n# a comment between records\n1000,0,0,1000,sheet1.drg\n"
                              "  2000 , -500 , 500 , 1500 ,  sheet2.drg  \n3000,2000\n");
    // The same rectangle names sheet2 here and sheet1 in the other list, so a command reading the
    // wrong list is caught.
    WriteList("PHOTO_COL", prefix + "\n1000,0,0,1000,sheet2.drg\n");
    // The loop recognises this case by the object's address, so a case without a match must refer
    // to this very vector; another empty one would not do.
    const std::vector<double> none;
    const std::vector<double> sheet1{1};
    const std::vector<double> sheet2{1, 2, 2};
    const struct {
        void (*command)();
        const char* point;
        const std::vector<double>& lines;  // the sheet's; none: no record holds the point
    } cases[] = {
        {&mapLoadBWForRB, "[500,500]", sheet1},
        {&mapLoadBWForRB, "[700,800]", sheet1},                // both hold it: the first wins
        {&mapLoadBWForRB, "[1000,500]", sheet2},               // on the first's edge: not inside it
        {&mapLoadBWForRB, "[999.9999999999999,500]", sheet2},  // on it but for rounding
        {&mapLoadBWForRB, "[2500,1000]", none},                // the short record is 0 wide
        {&mapLoadBWForRB, "[-1,500]", none},
        {&mapLoadColForRB, "[500,500]", sheet2},
    };
    // The sheet's lines go behind those drawn before.
    std::vector<double> drawing{0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        // Inserting at the front follows the loads behind: the heights go from {0} to {1, 0}, then
        // {1, 1, 0}, then {1, 2, 2, 1, 1, 0}. A case without a match inserts nothing.
        drawing.insert(drawing.begin(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(Loaded(c.command, c.point), drawing);
        if (&c.lines == &none) {
            EXPECT_EQ(Shown(), std::vector<std::string>{"No drawing relevant to this location was found"});
        } else {
            // The text after the check is evaluated only on failure, when there is a first message
            // to show.
            EXPECT_TRUE(Shown().empty()) << Shown()[0];
        }
    }
}

TEST_F(PhotoList, AListMissingOrUnreadableIsNamedAndACancelledPickEndsQuietly) {
    const std::string list = (m_program / "PHOTO_COL.lst").string();
    uiClearAnswers();
    // Called directly, with no point typed: the missing list is expected to be the only thing
    // reported.
    mapLoadColForRB();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].find(list + "\nUnable to locate this drawing list"), std::string::npos)
        << Shown()[0];
    // A directory under the list's name exists but yields no text, which separates "unable to
    // load" from "unable to locate".
    std::filesystem::create_directories(list);
    EXPECT_EQ(Loaded(&mapLoadColForRB, "[5,5]"), std::vector<double>{0});
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].find(list + "\nUnable to load this drawing list"), std::string::npos) << Shown()[0];
    // The directory has to go before WriteList can create a file of the same name.
    std::filesystem::remove(list);

    WriteList("PHOTO_COL", m_photos.string() + "/\n10,0,0,10,sheet1.drg\n");
    // The list is readable and its record valid, so silence here comes from the cancelled pick; a
    // pick outside every rectangle would have given a message.
    EXPECT_EQ(Loaded(&mapLoadColForRB, "[#]"), std::vector<double>{0});
    EXPECT_TRUE(Shown().empty());
}

TEST_F(PhotoList, ALineLongerThanARecordIsCutNotReadAsASecondRecord) {
    const std::string prefix = m_photos.string() + "/";
    // The record's own 256 characters hold no name; what follows would be a
    // record of its own holding the point if the line were read in pieces.
    std::string longRecord = "10,0,0,10," + std::string(246, ' ');
    // The text before this is 10 characters and 246 blanks, so this piece starts exactly at
    // character 257.
    longRecord += "20,0,0,20,sheet2.drg";
    WriteList("PHOTO_BW", prefix + "\n" + longRecord + "\n15,0,0,15,sheet1.drg\n");
    // x = 12 lies outside the long record's 0 to 10 but inside the 0 to 15 of the next, so sheet1
    // is loaded. Read in pieces, the tail's 0 to 20 would match first and give {1, 2, 2, 0}.
    EXPECT_EQ(Loaded(&mapLoadBWForRB, "[12,5]"), (std::vector<double>{1, 0}));
}

TEST_F(PhotoList, ADrawingNameHoldingAQuoteIsLoadedAsNamed) {
    // Read whole, the quote would end the name and leave the rest as the
    // command's own answers.
    std::filesystem::copy_file(m_photos / "sheet2.drg", m_photos / "it\"s 2.drg");
    // The backslash belongs to the C++ literal only; the list holds a bare quote.
    WriteList("PHOTO_BW", m_photos.string() + "/\n1000,0,0,1000,it\"s 2.drg\n");
    EXPECT_EQ(Loaded(&mapLoadBWForRB, "[500,500]"), (std::vector<double>{1, 2, 2, 0}));
    EXPECT_TRUE(Shown().empty()) << Shown()[0];
}

// Reads from a string stream, so the parsing is tested without a window or a file.
TEST(PhotoListReading, RecordsAtTheEdgesOfWhatAListFileMayHold) {
    // A record is right, bottom, left, top, name. In "-10,-20,-30,-5" x must lie between -30 and
    // -10 and y between -20 and -5, so (-20, -10) is inside, while x = -31 or -9 and y = -4 or -21
    // each miss by one side.
    const struct {
        const char* text;
        double x, y;
        const char* found;  // null: none
    } cases[] = {
        {"P/\r\n# note\r\n1000,0,0,1000,a.drg\r\n", 500, 500, "P/a.drg"},
        {"P/\n1000,0,0,1000,a.drg", 500, 500, "P/a.drg"},  // no last newline
        {"P/\n-10,-20,-30,-5,a.drg\n", -20, -10, "P/a.drg"},  // all negative
        {"P/\n-10,-20,-30,-5,a.drg\n", -31, -10, nullptr},
        {"P/\n-10,-20,-30,-5,a.drg\n", -20, -4, nullptr},
        {"P/\n-10,-20,-30,-5,a.drg\n", -20, -21, nullptr},
        {"P/\n-10,-20,-30,-5,a.drg\n", -9, -10, nullptr},
        {"P/\n0,0,1000,1000,a.drg\n", 500, 500, nullptr},  // a rectangle given the wrong way round
        {"P/\nnan,0,0,1000,a.drg\n2000,0,0,1000,b.drg\n", 500, 500, "P/b.drg"},
        {"P/\n1000,0,0,1000\n", 500, 500, "P/"},  // no name
        {"P/\n", 0, 0, nullptr},
        {"# only a comment\n", 0, 0, nullptr},
        {"", 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::istringstream in(c.text);
        // An empty optional means that no record holds the point. A matching record without a name
        // still gives a value, the bare prefix "P/".
        const std::optional<std::string> found = mapPhotoDrawingAt(in, c.x, c.y);
        if (c.found == nullptr) {
            EXPECT_FALSE(found.has_value()) << *found;
        } else {
            // value_or lets a missing result fail as a readable comparison where reading an empty
            // optional would be undefined.
            EXPECT_EQ(found.value_or("(none)"), c.found);
        }
    }
}

}  // namespace
