// IMPORTEXP and its routes: the menu's letters and items, TXTFILE (texts
// inside a polygon to a text file, sorted and joined), FILETXT (a text file
// as texts down the page) and the application launcher.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "cad/base/all_paths.h"
#include "cad/engine/immediate_adds.h"
#include "cad/file/import_export.h"
#include "cad/file/text_files.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/pattern_header.h"
#include "edit_prompts.h"
#include "macro_fixture.h"
#include "platform/ui/property_sheet.h"

namespace {

namespace fs = std::filesystem;

// Runs the import and export verbs against a drawing in a temporary folder and checks three
// things: the files written, the texts and lines stored, and the boxes and prompts shown. Answers
// come either typed ahead with the verb or from the scripted prompts, and a question with neither
// counts as cancelled. The launcher tests add a program list and start real processes. The spacing
// below holds only for texts with the height and line feed that SetUp and Text put in.
constexpr double kSpacing = 2.0 * 1.0 * 11000;  // height 2, line feed 1

class ImportExportTest : public MacroTest {
public:
    // The base set-up comes first because the prompts, the folder and the engine used here come
    // from it. The text defaults are set to height 2 and line feed 1, so that texts loaded from a
    // file step down by kSpacing too.
    void SetUp() override {
        MacroTest::SetUp();
        Prompts().SetUserPrompts(&user);
        fs::create_directories(m_folder / "Users" / "Guest");
        cadSetAllPaths(AllPaths(m_folder.string() + "/", (m_folder / "Users").string()));
        std::uint8_t* defaults = Engine().GetDrawingState().GetTextDefault();
        cadPut(defaults, TextDefaultLayout::kHeight, 2.0f);
        cadPut(defaults, TextDefaultLayout::kSpacing, 1.0f);
    }
    // The prompts object is a member of this fixture, so the engine lets go of it before the base
    // tears down.
    void TearDown() override {
        Prompts().SetUserPrompts(nullptr);
        MacroTest::TearDown();
    }

    int Run(const char* verb, const std::string& answers) {
        return Commands().InvokeVerb(verb, answers.c_str(), false);
    }
    // A text of height 2 and line feed 1 in an object of its own on the layer.
    void Text(double x, double y, const std::string& text, int layer = 0) {
        // The new record's own height and line feed are overwritten, so the spacing does not hang
        // on the defaults in force.
        std::uint8_t* e = AddText(x, y, text);
        cadPut(e, TextLayout::kHeight, 2.0f);
        cadPut(e, TextLayout::kDefaults + TextDefaultLayout::kSpacing, 1.0f);
        // The layer goes into the header while the object is still current; addpat then closes it,
        // and the next text begins another object.
        tPatternHeader(Drawing().CurrentObject()).SetLayer(static_cast<std::int16_t>(layer));
        Drawing().addpat("_");
    }
    std::string Path(const char* name) const { return (m_folder / name).string(); }
    static std::string Read(const std::string& path) {
        // Binary mode shows line ends exactly as they were written.
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The texts of the drawing: position and text.
    struct Found {
        double x, y;
        std::string text;
    };
    std::vector<Found> Texts() {
        std::vector<Found> found;
        tPatternWalk walk;
        walk.data = &found;
        // The walk takes a plain function, so the lambda can capture nothing and reaches the
        // result vector through the walk's data pointer. The inner lambda returns true to go on to
        // the next element.
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    if (cadRecordType(e) == kRecText)
                        static_cast<std::vector<Found>*>(w->data)->push_back(
                            {cadGet<double>(e, TextLayout::kX), cadGet<double>(e, TextLayout::kY),
                             reinterpret_cast<const char*>(e + TextLayout::kText)});
                    return true;
                });
            },
            &walk);
        return found;
    }

    EditPrompts user;
};

TEST_F(ImportExportTest, TheMenusLettersAndItemsChooseTheRoute) {
    // A case either types a letter ahead or leaves typed null and lets the scripted menu answer
    // with item. With a letter, item is not looked at except for the value 6.
    struct Case {
        const char* typed;  // typed ahead; null: the user picks the item
        int item;
        bool emptyDrawing;
        int result;
        const char* shown;  // the message box, or the file dialog's title
    } cases[] = {
        {"t", 0, false, -1, "Save drawing text as..."},
        {"a", 0, false, -1, "Text file to be loaded into drawing"},
        {nullptr, 3, false, -1, "Text file to be loaded into drawing"},
        // The fifth item is the letter E: the DXF export, as X is.
        {nullptr, 5, true, -1, "Drawing empty .. nothing to export!"},
        {"e", 0, false, -1, "Enter name of DXF file to be produced"},
        {"X", 0, false, -1, "Enter name of DXF file to be produced"},
        {"d", 0, false, -1, "You are only allowed to import DXF and HPGL into an empty drawing!"},
        {nullptr, 2, true, -1, "DXF file to be imported"},
        {"h", 0, true, -1, "HPGL file to be imported"},
        {nullptr, 6, false, 0, "Save Drawing as Macro ..."},
        {"q", 0, false, 0, nullptr},
        {nullptr, -1, false, 0, nullptr},  // dismissed
    };
    for (const Case& c : cases) {
        // Each case starts from an empty drawing, which the import routes insist on. The prompts
        // belonged to the dropped engine, so they are set again below.
        m_engine.reset();
        uiClearAnswers();
        user.asked.clear();
        Prompts().SetUserPrompts(&user);
        if (!c.emptyDrawing)
            Text(0, 0, "x");
        user.menuAnswer = c.item;
        // No file name is supplied, so a route that asks for one ends at its dialog, and the
        // caption tells which route was taken. The macro dump returns 0 even then, where the
        // others return -1.
        EXPECT_EQ(Run("IMPORTEXP", c.typed ? c.typed : ""), c.result) << (c.typed ? c.typed : "item");
        std::vector<std::string> shown;
        for (const ModalRecord& r : uiModalRecords())
            shown.push_back(r.kind == "FileDialog" ? r.caption : r.text);
        EXPECT_EQ(shown, c.shown ? std::vector<std::string>{c.shown} : std::vector<std::string>{})
            << (c.typed ? c.typed : "item");
        std::vector<std::string> asked{kImportExportItems};
        if (c.item == 6)  // the macro dump's own questions before its file
            asked.insert(asked.end(), {"Write all layers ? (else just visible layers)",
                                       "Names of objects to write to macro file ('* *' for all objects)"});
        // Only cases that pick from the menu have their questions compared; there the menu itself
        // must come first.
        if (!c.typed) {
            EXPECT_EQ(user.asked, asked);
        }
    }
}

// The DXF route reads the file into the empty drawing; a file that cannot
// be read leaves it empty.
TEST_F(ImportExportTest, TheDxfRouteImportsTheFileIntoTheEmptyDrawing) {
    const std::string path = Path("plan.dxf");
    {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the import opens it.
        std::ofstream(path)
            << "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nWALLS\n70\n0\n62\n3\n6\n"
               "CONTINUOUS\n0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nWALLS\n10\n0\n20\n"
               "0\n11\n10\n21\n5\n0\nLINE\n8\nWALLS\n10\n10\n20\n5\n11\n20\n21\n0\n0\nENDSEC\n0\nEOF\n";
    }
    uiQueueAnswer(ID_WIZFINISH, "press 12324");  // Next, then Finish in the import wizard
    EXPECT_EQ(Run("IMPORTEXP", "d \"" + path + "\""), 0);
    EXPECT_GE(Engine().GetLayerTable().Find("WALLS"), 0);
    int lines = 0;
    tPatternWalk walk;
    walk.data = &lines;
    // Lines are counted through the data pointer; each comparison adds 1 for a line record and 0
    // for another type.
    Engine().ForEachPattern(
        [](tPatternWalk* w) {
            cadForEachElement(w->object, [&](std::uint8_t* e) {
                *static_cast<int*>(w->data) += cadRecordType(e) == kRecLine;
                return true;
            });
        },
        &walk);
    EXPECT_EQ(lines, 2);

    // Starts over with an empty drawing, so that the last check shows the failed import added
    // nothing.
    m_engine.reset();
    Prompts().SetUserPrompts(&user);
    uiQueueAnswer(IDNO);  // no recovery of a file that is not there
    EXPECT_EQ(Run("IMPORTEXP", "d \"" + Path("missing.dxf") + "\""), -1);
    EXPECT_TRUE(Engine().GetVirtualDrawing().DrawingIsEmpty());
}

TEST_F(ImportExportTest, ThreeLinesOfATextGiveThreeScratchRecordsOneSpacingApart) {
    // Both the capital and the small letter after the backslash break the line.
    Text(1000, 5000, "first\\Nsecond\\nthird");
    Text(90000, 5000, "outside");
    const int hidden = Engine().GetLayerTable().Add("HIDDEN");
    Engine().GetLayerTable().layers[static_cast<std::size_t>(hidden)].SetVisibility(0);
    // This text lies inside the polygon, so only its invisible layer keeps it out of the count.
    Text(2000, 5000, "hidden", hidden);
    tTextLinesWalk lines;
    lines.polygon = {{0, 0}, {50000, 0}, {50000, 50000}, {0, 50000}};
    lines.scratch = std::tmpfile();
    tPatternWalk walk;
    walk.data = &lines;
    Engine().ForEachPattern(cadCollectTextLines, &walk);
    ASSERT_EQ(lines.count, 3);
    // A stream that was written must be repositioned before it is read.
    std::rewind(lines.scratch);
    // A record is 205 bytes: 25 for y, 25 for x, 3 for the length, 150 for the padded text and 2
    // for the line end. The extra byte stays zero.
    char record[206] = {};
    const char* expected[] = {"first", "second", "third"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(std::fread(record, 1, 205, lines.scratch), 205u);
        const std::string r(record, 205);
        // The lines come at y 5000, -17000 and -39000. The last two are below the polygon, yet
        // they are collected: the text is taken or left as a whole, not line by line.
        EXPECT_DOUBLE_EQ(std::stod(r.substr(0, 25)), 5000 - i * kSpacing) << i;
        EXPECT_DOUBLE_EQ(std::stod(r.substr(25, 25)), 1000) << i;
        EXPECT_EQ(std::stoi(r.substr(50, 3)), static_cast<int>(std::strlen(expected[i])));
        EXPECT_EQ(r.substr(53, std::strlen(expected[i])), expected[i]);
        EXPECT_EQ(r.substr(203), "\r\n");
    }
    std::fclose(lines.scratch);
}

TEST_F(ImportExportTest, TextsGoToTheFileTopToBottomAndNearlyLevelTextsShareALine) {
    Text(5000, 100000, "Title");
    Text(1000, 50050, "left");  // 50 higher than its neighbour: one line, left first
    Text(8000, 50000, "right");
    // Its second line falls at 20000 - 22000 = -2000, outside the polygon, and is still written
    // with the first.
    Text(1000, 20000, "one\\Ntwo");
    const std::string path = Path("texts.txt");
    // The polygon must be queued before the verb runs, since the path is the only answer typed
    // ahead.
    user.polygons.push_back({{0, 0}, {100000, 0}, {100000, 200000}, {0, 200000}});
    // The result counts lines in the file, not texts: one for the title, one for the joined pair
    // and two for the broken text.
    EXPECT_EQ(Run("TXTFILE", path), 4);
    EXPECT_EQ(Read(path), "Title\nleft right\none\ntwo\n");
    EXPECT_EQ(user.asked, std::vector<std::string>{"Enclose text that should go to file"});
    std::vector<std::string> boxes;
    for (const ModalRecord& r : uiModalRecords())
        boxes.push_back(r.text);
    EXPECT_EQ(boxes, std::vector<std::string>{"Text written to file"});
    // No scratch file is left in the swap folder.
    for (const auto& entry : fs::directory_iterator(m_folder))
        EXPECT_NE(entry.path().filename().string().rfind("$$", 0), 0u) << entry.path();
}

// All three texts share one y, so x alone decides their order. Joining stops at the first text
// that would make the line too long, and that text begins the next line.
TEST_F(ImportExportTest, AJoinedLineStaysBelow150Characters) {
    const std::string a(80, 'a'), b(68, 'b'), c(69, 'c');
    Text(1000, 1000, a);
    Text(2000, 1000, b);  // 80 + 1 + 68 = 149: joined
    Text(3000, 1000, c);  // would reach 219: a line of its own
    const std::string path = Path("wide.txt");
    user.polygons.push_back({{0, 0}, {100000, 0}, {100000, 100000}, {0, 100000}});
    EXPECT_EQ(Run("TXTFILE", path), 2);
    EXPECT_EQ(Read(path), a + " " + b + "\n" + c + "\n");
}

TEST_F(ImportExportTest, AnOldTextFileStaysWhenNothingIsWritten) {
    Text(1000, 1000, "far away");
    const std::string path = Path("old.txt");
    std::ofstream(path) << "kept\n";
    // Cancelled at the polygon.
    EXPECT_EQ(Run("TXTFILE", path), -1);
    EXPECT_EQ(Read(path), "kept\n");
    // A polygon with no text inside.
    uiClearAnswers();
    user.polygons.push_back({{50000, 50000}, {60000, 50000}, {60000, 60000}});
    // Finding no text gives 0 and a message, while a cancel or a file that cannot be opened gives
    // -1.
    EXPECT_EQ(Run("TXTFILE", path), 0);
    EXPECT_EQ(Read(path), "kept\n");
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "No text found in polygon");
    // A folder that cannot be written.
    uiClearAnswers();
    const std::string missing = Path("no/such/t.txt");
    EXPECT_EQ(Run("TXTFILE", missing), -1);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Can't open file " + missing);
}

TEST_F(ImportExportTest, AShortWriteIsReportedWithTheLinesWritten) {
    std::FILE* scratch = std::tmpfile();
    // The same 205-byte layout that the collector writes, with y first: one line "one" at y 10, x
    // 0.
    std::fprintf(scratch, "%25.3lf%25.3lf%3d%-150s\r\n", 10.0, 0.0, 3, "one");
    // Every write to this Linux device fails for lack of space. A few bytes can wait in the
    // stream's buffer, so the failure may show only when the buffer is flushed, and it must be
    // reported all the same.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    // Starting from -1 shows that the function itself sets the count to 0.
    std::int32_t written = -1;
    EXPECT_FALSE(cadWriteSortedTextLines(full, scratch, 1, written));
    EXPECT_EQ(written, 0);
    std::fclose(full);
    std::fclose(scratch);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Text file write failed after 0 lines, Is disk perhaps full?");
}

TEST_F(ImportExportTest, ALongTextFileBecomesTextsOf3850CharactersDownThePage) {
    const std::string path = Path("long.txt");
    {
        std::ofstream out(path, std::ios::binary);
        // Line ends alternate between the two kinds. The exact sizes checked below prove that no
        // carriage return ends up in a text.
        for (int i = 0; i < 300; ++i)
            out << std::string(20, static_cast<char>('a' + i % 26)) << (i % 2 ? "\r\n" : "\n");
    }
    const std::size_t before = Texts().size();
    EXPECT_EQ(Run("FILETXT", path + " [10,20]"), 300);
    double x = 10, y = 20;
    // Converts the typed point in place, so that it can be compared with the stored position.
    Engine().WorldToDrawing(x, y);
    const std::vector<Found> texts = Texts();
    ASSERT_EQ(texts.size(), before + 2);
    const Found& first = texts[before];
    const Found& second = texts[before + 1];
    // 175 lines of 20 characters and "\N" fill 3850 characters.
    EXPECT_EQ(first.text.size(), 3850u);
    EXPECT_EQ(first.text.substr(0, 24), std::string(20, 'a') + "\\N" + "bb");
    // The remaining 300 - 175 = 125 lines, each with its two-character break, the last one
    // included: 2750 characters.
    EXPECT_EQ(second.text.size(), 125u * 22);
    EXPECT_EQ(second.text.substr(0, 21), std::string(20, static_cast<char>('a' + 175 % 26)) + "\\");
    EXPECT_DOUBLE_EQ(first.x, x);
    EXPECT_DOUBLE_EQ(first.y, y);
    EXPECT_NEAR(second.x, x, 1e-6);
    EXPECT_NEAR(second.y, y - 175 * kSpacing, 1e-6);
    EXPECT_TRUE(Engine().IsDataDirty());
}

TEST_F(ImportExportTest, LoadedTextsFollowTheTextAngleAndAMissingFileIsReported) {
    // 900 acts as a quarter turn here: the step that led down the page now leads along positive x,
    // with y unchanged.
    cadPut<std::int16_t>(Engine().GetDrawingState().GetTextDefault(), TextDefaultLayout::kAngle, 900);
    const std::string path = Path("turned.txt");
    {
        std::ofstream out(path);
        // 200 lines are enough for two texts, 175 lines in the first and 25 in the second.
        for (int i = 0; i < 200; ++i)
            out << std::string(20, 'x') << "\n";
    }
    EXPECT_EQ(Run("FILETXT", path + " [0,0]"), 200);
    const std::vector<Found> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(texts[1].x - texts[0].x, 175 * kSpacing, 1e-6);
    EXPECT_NEAR(texts[1].y, texts[0].y, 1e-6);

    uiClearAnswers();
    const std::string missing = Path("missing.txt");
    EXPECT_EQ(Run("FILETXT", missing + " [0,0]"), -1);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Can't open file " + missing);
}

// Adds the folder where the launcher looks for its program list and leaves the exchange drawing.
class LauncherTest : public ImportExportTest {
public:
    void SetUp() override {
        ImportExportTest::SetUp();
        fs::create_directories(Folder());
    }
    static fs::path Folder() { return cadApplicationFolder(); }
};

TEST_F(LauncherTest, AListedProgramRunsOnTheStoredDrawing) {
    const fs::path made = m_folder / "made by touch";
    // The list opens with a blank line and an indented entry, and its name is in small letters;
    // the launcher has to cope with all three.
    std::ofstream(Folder() / "applics.prg") << "\n  Toucher   touch  first\nLongApplicationName true\n";
    Text(0, 0, "x");
    // The side menu offers the names; the command line proposed is the
    // list's, and the answer is split into the program and its words.
    user.answers = {"1", "touch \"" + made.string() + "\""};
    EXPECT_EQ(Run("IMPORTEXP", "r"), 0);
    EXPECT_EQ(user.asked, (std::vector<std::string>{"Sidemenu:Select application to run",
                                                    "Enter program name and parameters to run"}));
    EXPECT_TRUE(fs::exists(Folder() / "ABACKUP9.DRG"));
    // The verb returns without waiting for the program, so the file is polled for, 100 times 20 ms
    // or about two seconds at most.
    for (int i = 0; i < 100 && !fs::exists(made); ++i)
        usleep(20000);
    EXPECT_TRUE(fs::exists(made));
    // The drawing keeps its name: the exchange drawing is no store of it.
    EXPECT_EQ(Engine().GetDrawingPath().find("ABACKUP9"), std::string::npos);
}

// Records what the launcher proposes.
class ProposalPrompts : public EditPrompts {
public:
    std::vector<std::string> proposed;
    int AskString(const char* prompt, std::string& answer, int n) override {
        // On entry the answer holds the proposed text; it is noted before the base class
        // overwrites it.
        proposed.push_back(answer);
        return EditPrompts::AskString(prompt, answer, n);
    }
};

TEST_F(LauncherTest, TheMenuOffersTheFirstWordsAndProposesTheRest) {
    std::ofstream(Folder() / "APPLICS.PRG") << "Toucher   touch  first\nLongApplicationName true\n";
    ProposalPrompts proposals;
    Prompts().SetUserPrompts(&proposals);
    // Picks the second entry, then answers the command line with nothing, so only the proposals
    // matter.
    proposals.answers = {"2", ""};
    Run("IMPORTEXP", "r");
    ASSERT_EQ(proposals.proposed.size(), 2u);
    // Names are cut to nine characters for the menu: LongApplicationName becomes LongAppli.
    EXPECT_EQ(proposals.proposed[0], "Toucher,LongAppli");
    EXPECT_EQ(proposals.proposed[1], "true");
    proposals.answers = {"1", ""};
    proposals.proposed.clear();
    Run("IMPORTEXP", "r");
    ASSERT_EQ(proposals.proposed.size(), 2u);
    // The blanks after the name are dropped, but the two inside the command line are kept.
    EXPECT_EQ(proposals.proposed[1], "touch  first");
    // The local prompts object dies at the end of this test, before TearDown, so the fixture's own
    // is put back.
    Prompts().SetUserPrompts(&user);
}

TEST_F(LauncherTest, AMissingOrEmptyListAndAProgramThatCannotStartAreReported) {
    EXPECT_EQ(cadRunApplication(Engine()), -1);
    // A list of blank lines opens without trouble but offers nothing, which has a message of its
    // own.
    std::ofstream(Folder() / "APPLICS.PRG") << "\n\n";
    EXPECT_EQ(cadRunApplication(Engine()), -1);
    // An empty word ends the list, so "never" is neither passed on nor shown in the message. The
    // result is the error code, the 2 that the message repeats.
    EXPECT_EQ(cadRunProgram("/no/such/program", {"a b", "c", "", "never"}), 2u);
    std::vector<std::string> boxes;
    for (const ModalRecord& r : uiModalRecords())
        boxes.push_back(r.caption + ": " + r.text);
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         "Error: Unable to open file " + (Folder() / "APPLICS.PRG").string() +
                             " containing applications to be run",
                         "Error: No application files found in APPLICS.PRG",
                         "Error: WinExec on '/no/such/program a b c' failed; error code = 2"}));
}

}  // namespace
