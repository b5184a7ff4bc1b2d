// The fileblock dialog driven by queued answers: seeds added, removed and
// renamed, their layers moved between the lists, and the checks of OK.
#include "cad/file/fileblock_dlg.h"

#include <algorithm>

#include "cad/input/data_items.h"
#include "cad/store/pattern_header.h"
#include "drg_fixture.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"

namespace {

// Drives the dialog by scripts: the fixture stores small drawings to serve as seed files, a test
// fills a tFileblockSeeds, queues its answers in the order the boxes will open, and runs DoModal.
// The dialog edits the caller's seeds in place, so the tests read the results there, even after
// Cancel. Boxes gives the messages shown since the last uiClearAnswers, which is why tests that
// run a second dialog clear first.
class FileblockDlgTest : public DrgTest {
public:
    void SetUp() override {
        DrgTest::SetUp();
        std::filesystem::create_directories(m_folder / "drawings");
        // A seed file written without a folder is looked for beside this drawing, so the folder
        // "drawings" is where KERB is found.
        Engine().SetDrawingPath(PathOf("drawings/host.drg"));
        uiClearAnswers();
    }
    void TearDown() override {
        uiClearAnswers();
        DrgTest::TearDown();
    }

    // A drawing of one line with the layers named; its layer names as the dialog reads them.
    std::string StoreLayers(const std::string& path, const std::vector<std::string>& layers) {
        // The seed drawing is built in an engine of its own, so the drawing under test gets
        // neither its line nor its layers.
        auto source = FreshEngine();
        for (const std::string& layer : layers)
            source->GetLayerTable().Add(layer.c_str());
        source->AddRecord(cadbuild::FromPrototype(*source, kRecLine).data());
        source->GetVirtualDrawing().addpat("L");
        EXPECT_EQ(cadStoreDrawing(*source, path, 0, 0, 0), 0);
        std::string names;
        // Read back from the stored file, so the names are those the dialog will find there.
        cadReadDrawingLayerNames(Engine(), path, names);
        return names;
    }

    // The message boxes shown, one per line.
    static std::string Boxes() {
        std::string out;
        // Other dialogs leave records too; only message boxes count. With none shown the result is
        // the empty string.
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox")
                out += r.text + "\n";
        return out;
    }

    // A seed drawing whose path has the length asked, in a folder of its own.
    std::string SeedFileOfLength(std::size_t length) {
        const std::string head = PathOf("drawings/"), tail = "/KERB.DRG";
        // The folder name is filled with d up to the length asked. The length must be at least
        // that of head and tail together, or the unsigned subtraction wraps round to a huge count.
        const std::string folder = head + std::string(length - head.size() - tail.size(), 'd');
        std::filesystem::create_directories(folder);
        StoreLayers(folder + tail, {"WALLS"});
        return folder + tail;
    }

    static tFileblockSeed Seed(const char* name, const std::string& file, const char* layers) {
        // The fields not set here, such as the position, keep the defaults of the type.
        tFileblockSeed seed;
        seed.name = name;
        seed.file = file;
        seed.layers = layers;
        return seed;
    }
};

TEST_F(FileblockDlgTest, CreateModeAddsSeedsAndCutsTheName) {
    // One file lies beside the drawing and one outside its folder, to be named by a bare name and
    // by a full path.
    StoreLayers(PathOf("drawings/KERB.DRG"), {"WALLS"});
    StoreLayers(PathOf("other.drg"), {"ROADS"});
    tFileblockSeeds seeds;
    // A null name makes a new fileblock, with no seeds to begin with.
    CFileblockDlg dialog(Engine(), nullptr, 1, 0, seeds);
    // The second seed's file is written without folder: found beside the drawing.
    uiQueueAnswer(IDOK,
                  "type 2652 a very long name here;type 2653 2.5;type 2654 30;press 2666;type 2655 one;"
                  "type 2656 " +
                      PathOf("other.drg") +
                      ";press 2666;type 2655 two;type 2656 KERB;"
                      "type 2659 1.5;type 2658 -2");
    ASSERT_EQ(IDOK, dialog.DoModal()) << Boxes();
    // Capitals, an underscore for each blank, and 15 characters at most: "a very long name here"
    // stops inside "name".
    EXPECT_EQ("A_VERY_LONG_NAM", dialog.GetName());  // corrected on leaving the box
    EXPECT_EQ(2.5, dialog.GetScale());
    EXPECT_EQ(30, dialog.GetRotation());
    ASSERT_EQ(2, seeds.count);
    EXPECT_EQ("ONE", seeds.seed[0].name);
    EXPECT_EQ(PathOf("other.drg"), seeds.seed[0].file);
    EXPECT_EQ("TWO", seeds.seed[1].name);
    // The file stays as it was typed, without folder or extension, although the dialog found it;
    // only the seed name is put in capitals.
    EXPECT_EQ("KERB", seeds.seed[1].file);
    // No layer was chosen for this seed, so it has the "@" that stands for all layers.
    EXPECT_EQ("@", seeds.seed[1].layers);
    // The position was typed after the second seed was added, so it belongs to that one.
    EXPECT_EQ(1.5, seeds.seed[1].x);
    EXPECT_EQ(-2, seeds.seed[1].y);
}

TEST_F(FileblockDlgTest, OkRefusesUntilEveryCheckPasses) {
    StoreLayers(PathOf("drawings/KERB.DRG"), {"WALLS"});
    const std::string kerb = PathOf("drawings/KERB.DRG");
    // A seed's text, name " : " file " " layers, holds 148 characters.
    const std::string fits = SeedFileOfLength(142), over = SeedFileOfLength(143);
    // The name and " : " take 4 characters, the blank before the layers 1, and the row of W with
    // its comma the rest, exactly 148. Adding "X," makes 150. In the same way a path of 142 with
    // "@" gives 4 + 142 + 1 + 1 = 148, and 143 is one too many.
    const std::string layers = std::string(148 - 4 - kerb.size() - 2, 'W') + ",";
    const char* tooLong =
        "File path and layers for seed 'A' are too long! With the seed name they must fit in 148 characters.";
    // The rows come in pairs about a limit: a scale of 0.000000000001 is refused and
    // 0.0000000000011 accepted, a text of 148 passes and 149 does not. A file may lack its
    // extension, and names that differ only in case are duplicates.
    struct Case {
        std::vector<tFileblockSeed> seeds;
        const char* script;
        const char* message;  // null: accepted
    } cases[] = {
        {{Seed("A", kerb, "@")}, "type 2652 ", "Please specify a name for this fileblock!"},
        {{Seed("A", kerb, "@")}, "type 2653 0.000000000001", "Please specify a valid scale factor!"},
        {{Seed("A", kerb, "@")}, "type 2653 0.0000000000011", nullptr},
        {{Seed("A", kerb, "@")}, "type 2653 abc", "Please specify a valid scale factor!"},
        {{Seed("A", kerb, "@"), Seed("", kerb, "@")}, "", "The name for seed number 2 is invalid!"},
        {{Seed("A", kerb, "@"), Seed("B", PathOf("none"), "@")}, "", "File path for seed 'B' is not valid!"},
        {{Seed("A", PathOf("drawings/KERB"), "@")}, "", nullptr},
        {{Seed("A", fits, "@")}, "", nullptr},
        {{Seed("A", over, "@")}, "", tooLong},
        {{Seed("A", kerb, layers.c_str())}, "", nullptr},
        {{Seed("A", kerb, (layers + "X,").c_str())}, "", tooLong},
        {{Seed("A", kerb, "@"), Seed("a", kerb, "@")},
         "",
         "Duplicate seed name 'A' found! Please edit/remove duplicate seed."},
    };
    for (const Case& c : cases) {
        tFileblockSeeds seeds;
        for (const tFileblockSeed& s : c.seeds)
            seeds.seed[seeds.count++] = s;
        CFileblockDlg dialog(Engine(), "FB", 1, 0, seeds);
        // Also forgets the boxes of the row before, so that Boxes holds this row's message alone.
        uiClearAnswers();
        uiQueueAnswer(IDOK, std::string("type 2654 0;") + c.script);
        // A refused OK shows a warning and leaves the dialog open, so two more answers are needed
        // to get out. An accepted row leaves both unused, and the next pass clears them.
        uiQueueAnswer(IDOK);      // the warning
        uiQueueAnswer(IDCANCEL);  // the dialog, left open
        const int result = dialog.DoModal();
        // A refused row ends by the Cancel queued last, hence IDCANCEL. The boxes must match
        // exactly, so an accepted row may show none.
        EXPECT_EQ(c.message ? IDCANCEL : IDOK, result) << c.script;
        EXPECT_EQ(c.message ? std::string(c.message) + "\n" : "", Boxes()) << c.script;
    }
}

TEST_F(FileblockDlgTest, ANewSeedsTextPadsItsNameAndItsFileBoxTakesWhatATextHolds) {
    // A new fileblock's seed text pads the name to 9 characters.
    for (auto [length, accepted] : {std::pair{134u, true}, {135u, false}}) {
        // With the name padded to 9 the text is 9 + 3 + 134 + 1 + 1 = 148, so 134 is the longest
        // path that fits, 8 less than for a seed that was there from the start.
        const std::string file = SeedFileOfLength(length);
        tFileblockSeeds seeds;
        CFileblockDlg dialog(Engine(), nullptr, 1, 0, seeds);
        uiClearAnswers();
        uiQueueAnswer(IDOK, "press 2666;type 2655 A;type 2656 " + file);
        uiQueueAnswer(IDOK);  // the warning
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(accepted ? IDOK : IDCANCEL, dialog.DoModal()) << length;
        EXPECT_EQ(accepted ? ""
                           : "File path and layers for seed 'A' are too long! With the seed name they must "
                             "fit in 148 characters.\n",
                  Boxes())
            << length;
        // Holds for the refused length as well: Cancel does not take back what was entered in the
        // seeds.
        EXPECT_EQ(file, seeds.seed[0].file);
    }
    // A typed file name stops where no seed text could hold more.
    tFileblockSeeds seeds;
    CFileblockDlg dialog(Engine(), nullptr, 1, 0, seeds);
    uiClearAnswers();
    // The pasted path is longer than the box takes. Of the 148 characters a one-letter name and "
    // : " use 4, so 144 remain, and the path cut there names no file.
    uiQueueAnswer(IDOK, "press 2666;type 2655 A;paste 2656 " + PathOf(std::string(259, 'f')));
    uiQueueAnswer(IDOK);  // not found
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(PathOf(std::string(259, 'f')).substr(0, 144), seeds.seed[0].file);
}

// A file box holds characters, a seed text bytes: a name with letters of
// two bytes that fills the box is refused as too long, whole, rather than
// cut inside a letter and refused as a file that is not there.
TEST_F(FileblockDlgTest, AFileNameOfTwoByteLettersIsMeasuredInBytes) {
    const std::string kerb = PathOf("drawings/KERB.DRG");
    StoreLayers(kerb, {"WALLS"});
    const std::string head = PathOf("drawings/"), tail = "/KERB.DRG";
    std::string folder = head;
    for (int i = 0; i < 6; ++i)
        folder += "\xC3\xA9";  // é
    // Counted in characters: six accented letters and enough d to make 140. As each accented
    // letter has two bytes, the path is 146 bytes long.
    folder += std::string(140 - 6 - head.size() - tail.size(), 'd');
    std::filesystem::create_directories(folder);
    const std::string file = folder + tail;
    StoreLayers(file, {"WALLS"});
    // With "A : " before it the text is at 150 bytes before any layer, over the 148. Counted in
    // characters it would be only 144, so this tells the two measures apart.
    ASSERT_EQ(146u, file.size());
    tFileblockSeeds seeds;
    seeds.seed[seeds.count++] = Seed("A", kerb, "WALLS,");
    CFileblockDlg dialog(Engine(), "FB", 1, 0, seeds);
    uiQueueAnswer(IDOK, "type 2656 " + file);
    uiQueueAnswer(IDOK);  // the warning
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(
        "File path and layers for seed 'A' are too long! With the seed name they must fit in 148 "
        "characters.\n",
        Boxes());
}

// A file chosen with "..." that no seed text could hold is refused there; the
// box keeps the file it had rather than show the chosen one cut short.
TEST_F(FileblockDlgTest, ABrowsedFileTooLongForASeedTextIsRefused) {
    const std::string kerb = PathOf("drawings/KERB.DRG");
    StoreLayers(kerb, {"WALLS"});
    // A path of 150 characters is over the limit by itself, whatever the name and layers.
    const std::string longer = SeedFileOfLength(150);
    tFileblockSeeds seeds;
    seeds.seed[seeds.count++] = Seed("A", kerb, "WALLS,");
    CFileblockDlg dialog(Engine(), "FB", 1, 0, seeds);
    // The dialog opens first and takes the first answer; its script then opens the file dialog and
    // the warning, which take the next two in turn.
    uiQueueAnswer(IDOK, "press 2657");
    uiQueueAnswer(IDOK, longer);  // the file chosen
    uiQueueAnswer(IDOK);          // the warning
    // OK passes although a file was refused, because the seed still has its old, valid file.
    ASSERT_EQ(IDOK, dialog.DoModal()) << Boxes();
    EXPECT_EQ(
        "File path and layers for seed 'A' are too long! With the seed name they must fit in 148 "
        "characters.\n",
        Boxes());
    EXPECT_EQ(kerb, seeds.seed[0].file);
    // The layers must stay with the old file: a refused choice may not clear them.
    EXPECT_EQ("WALLS,", seeds.seed[0].layers);
}

TEST_F(FileblockDlgTest, ASeedWithoutLayersAsksAndAnExistingFileblockNameIsRefused) {
    const std::string kerb = PathOf("drawings/KERB.DRG");
    StoreLayers(kerb, {"WALLS"});
    tFileblockSeeds seeds;
    seeds.seed[seeds.count++] = Seed("A", kerb, "");
    CFileblockDlg dialog(Engine(), "FB", 1, 0, seeds);
    uiQueueAnswer(IDOK, "type 2654 0");
    // The message about missing layers is a question. Cancel keeps the dialog open, so a second
    // Cancel is needed to close it.
    uiQueueAnswer(IDCANCEL);  // no loaded layers: stay
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ("Seed name 'A' has no loaded layers!\n", Boxes());

    // Accepted as it stands, but a fileblock of the drawing has the name.
    tVirtualDrawing& vd = Engine().GetVirtualDrawing();
    // Puts a fileblock named FB into the drawing itself, with a line as its element and one seed
    // text in the form name, " : ", file, blank, layers.
    AddLine(0, 0, 1, 1);
    vd.addpat("_");
    tPatternHeader header(vd.CurrentObject());
    header.SetName("FB");
    header.SetObjectType(kObjFileblock);
    cadAddDataItem(Engine(), 0, 0, kSeedUnloaded, 0, 0, "A : KERB @");
    vd.addpat("_");
    // Drops the box of the first dialog, so that what follows is judged by the second alone.
    uiClearAnswers();
    CFileblockDlg again(Engine(), "FB", 1, 0, seeds);
    uiQueueAnswer(IDOK, "type 2654 0");
    // OK to the question goes on to the check of the name, which comes after it; the next answer
    // closes that warning.
    uiQueueAnswer(IDOK);  // no loaded layers: go on
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(IDCANCEL, again.DoModal());
    // A search and not a comparison, because the question about layers stands in the same text.
    EXPECT_NE(std::string::npos,
              Boxes().find("Duplicate fileblock name 'FB' found! Please edit duplicate fileblock."));
}

// Keeps the layer lists as OK finds them.
class ProbeDlg : public CFileblockDlg {
public:
    using CFileblockDlg::CFileblockDlg;
    // The lists are read before the base class closes the dialog, since the controls cannot be
    // read once DoModal has returned. A refused OK runs this as well, so the members show the last
    // attempt.
    void OnOK() override {
        loaded = Lines(kLoaded);
        notLoaded = Lines(kNotLoaded);
        seedShown.clear();
        GetDlgItem(kSeed)->GetWindowText(seedShown);
        CFileblockDlg::OnOK();
    }
    std::vector<std::string> Lines(int id) {
        std::vector<std::string> out;
        // The cast is not checked: the id must be that of a list box in an open dialog.
        auto* list = static_cast<CListBox*>(GetDlgItem(id));
        for (int i = 0; i < list->GetCount(); ++i) {
            std::string text;
            list->GetText(i, text);
            out.push_back(text);
        }
        return out;
    }
    std::vector<std::string> loaded, notLoaded;
    std::string seedShown;
};

TEST_F(FileblockDlgTest, LayersMoveBetweenTheListsOfTheSeedShown) {
    const std::string a = PathOf("a.drg");
    StoreLayers(a, {"WALLS", "ROADS", "TREES"});
    tFileblockSeeds seeds;
    seeds.seed[seeds.count++] = Seed("A", a, "@");
    seeds.seed[seeds.count++] = Seed("B", a, "ROADS,");
    // Both seeds use the same file but have layers of their own, so a move made for one must not
    // show in the other.
    ProbeDlg dialog(Engine(), "FB", 1, 0, seeds);
    // A: all layers off, WALLS and TREES loaded; B: ROADS taken back, WALLS loaded.
    uiQueueAnswer(IDOK,
                  "uncheck 2669;check 2662 WALLS;check 2662 TREES;press 2663;select 2655 B;"
                  "check 2660 ROADS;press 2664;check 2662 WALLS;press 2663");
    ASSERT_EQ(IDOK, dialog.DoModal()) << Boxes();
    // Turning all layers off removes the "@", and the two layers moved over are then written with
    // a comma after each.
    EXPECT_EQ("WALLS,TREES,", seeds.seed[0].layers);
    // B began with "ROADS,"; ROADS is taken back and WALLS loaded, which leaves one entry.
    EXPECT_EQ("WALLS,", seeds.seed[1].layers);
    // OK finds B still selected, so the lists are B's and not those of A.
    EXPECT_EQ(std::vector<std::string>{"WALLS"}, dialog.loaded);
    // Looked up one by one, so that other layers in the list do not matter.
    EXPECT_NE(dialog.notLoaded.end(), std::find(dialog.notLoaded.begin(), dialog.notLoaded.end(), "ROADS"));
    EXPECT_EQ(dialog.notLoaded.end(), std::find(dialog.notLoaded.begin(), dialog.notLoaded.end(), "WALLS"));
}

TEST_F(FileblockDlgTest, LayersAreAddedOnlyWhileTheSeedTextHoldsThem) {
    const std::string a = PathOf("a.drg");
    StoreLayers(a, {"AB", "WALLS"});
    // "A : <file> <layers>" three characters short of 148: room for "AB," only.
    const std::string filler = std::string(148 - 3 - 5 - a.size() - 1, 'F') + ",";
    // The text so far is 145 characters: 4 for "A : ", the path, 1 blank and the filler with its
    // comma. "AB," brings it to 148, while "WALLS," would need 6 and make 151.
    tFileblockSeeds seeds;
    seeds.seed[seeds.count++] = Seed("A", a, filler.c_str());
    CFileblockDlg dialog(Engine(), "FB", 1, 0, seeds);
    // Both layers are checked when the button is pressed. The one that does not fit stays out and
    // the other is still added.
    uiQueueAnswer(IDOK, "check 2662 WALLS;check 2662 AB;press 2663");
    ASSERT_EQ(IDOK, dialog.DoModal()) << Boxes();
    EXPECT_EQ(filler + "AB,", seeds.seed[0].layers);
}

TEST_F(FileblockDlgTest, RemovingTheFirstSeedShowsTheNextWithItsOwnLayers) {
    const std::string a = PathOf("a.drg"), b = PathOf("b.drg");
    StoreLayers(a, {"WALLS"});
    StoreLayers(b, {"KERBS", "TREES"});
    tFileblockSeeds seeds;
    // The seeds on either side of B use another file, so lists left over from a neighbour would
    // show WALLS.
    seeds.seed[seeds.count++] = Seed("A", a, "@");
    seeds.seed[seeds.count++] = Seed("B", b, "KERBS,");
    seeds.seed[seeds.count++] = Seed("C", a, "@");
    ProbeDlg dialog(Engine(), "FB", 1, 0, seeds);
    uiQueueAnswer(IDOK, "press 2668");
    // Removing a seed asks first; this is the answer.
    uiQueueAnswer(IDYES);
    ASSERT_EQ(IDOK, dialog.DoModal()) << Boxes();
    ASSERT_EQ(2, seeds.count);
    EXPECT_EQ("B", seeds.seed[0].name);
    EXPECT_EQ(b, seeds.seed[0].file);
    EXPECT_EQ("C", seeds.seed[1].name);
    // The seeds behind move up by one, and the place left free at the end is emptied, not left as
    // a second C.
    EXPECT_EQ("", seeds.seed[2].name);
    // The dialog must move on to the seed now in first place, in the name box as in both lists.
    EXPECT_EQ("B", dialog.seedShown);
    EXPECT_EQ(std::vector<std::string>{"KERBS"}, dialog.loaded);
    EXPECT_NE(dialog.notLoaded.end(), std::find(dialog.notLoaded.begin(), dialog.notLoaded.end(), "TREES"));
}

TEST_F(FileblockDlgTest, ANewFileStartsWithNoLayerLoaded) {
    const std::string a = PathOf("a.drg"), b = PathOf("b.drg");
    StoreLayers(a, {"WALLS"});
    StoreLayers(b, {"KERBS", "TREES"});
    tFileblockSeeds seeds;
    seeds.seed[seeds.count++] = Seed("A", a, "@");
    ProbeDlg dialog(Engine(), "FB", 1, 0, seeds);
    // The script goes on after the file dialog closes, so KERBS is looked up in the list of the
    // new file.
    uiQueueAnswer(IDOK, "press 2657;check 2662 KERBS;press 2663");
    uiQueueAnswer(IDOK, b);  // the file chosen
    ASSERT_EQ(IDOK, dialog.DoModal()) << Boxes();
    EXPECT_EQ(b, seeds.seed[0].file);
    // The "@" of the old file is not carried over: only the layer loaded after the change is
    // there.
    EXPECT_EQ("KERBS,", seeds.seed[0].layers);
    EXPECT_EQ(std::vector<std::string>{"KERBS"}, dialog.loaded);
    // The layers of the old file must have left the list.
    EXPECT_EQ(dialog.notLoaded.end(), std::find(dialog.notLoaded.begin(), dialog.notLoaded.end(), "WALLS"));
}

TEST_F(FileblockDlgTest, AMissingSeedFileAsksToBrowseAndTheChosenFileIsKept) {
    const std::string a = PathOf("a.drg");
    StoreLayers(a, {"WALLS"});
    tFileblockSeeds seeds;
    seeds.seed[seeds.count++] = Seed("A", PathOf("gone.drg"), "WALLS,");
    CFileblockDlg dialog(Engine(), "FB", 1, 0, seeds);
    // The question about the missing file comes before the dialog takes its own answer, so its two
    // answers are queued first.
    uiQueueAnswer(IDYES);  // browse for it
    uiQueueAnswer(IDOK, a);
    // The empty script changes nothing: OK accepts the seed with the file just chosen.
    uiQueueAnswer(IDOK, "");
    ASSERT_EQ(IDOK, dialog.DoModal()) << Boxes();
    EXPECT_EQ(a, seeds.seed[0].file);
    EXPECT_EQ("Seed drawing '" + PathOf("gone.drg") + "' cannot be found! \nDo you want to browse for it?\n",
              Boxes());
}

TEST_F(FileblockDlgTest, TwentySeedsTakeNoMoreAndRemovingTheOnlySeedLeavesNone) {
    const std::string a = PathOf("a.drg");
    StoreLayers(a, {"WALLS"});
    tFileblockSeeds full;
    // Fills all kMaxSeeds places with different names, as duplicates would be refused by OK.
    for (int i = 0; i < kMaxSeeds; ++i)
        full.seed[full.count++] = Seed(("S" + std::to_string(i)).c_str(), a, "@");
    CFileblockDlg dialog(Engine(), "FB", 1, 0, full);
    uiQueueAnswer(IDOK, "press 2666");
    ASSERT_EQ(IDOK, dialog.DoModal()) << Boxes();
    // The button to add a seed has no effect on a full list; neither the count nor the OK that
    // follows suffers.
    EXPECT_EQ(kMaxSeeds, full.count);

    uiClearAnswers();
    tFileblockSeeds one;
    one.seed[one.count++] = Seed("A", a, "@");
    CFileblockDlg single(Engine(), "FB", 1, 0, one);
    uiQueueAnswer(IDOK, "press 2668");
    // The answers in turn: yes to the removal, the warning that no seeds are left, and Cancel for
    // the dialog that stays open.
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDOK);  // no seeds
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(IDCANCEL, single.DoModal());
    // The removal is made in the caller's seeds at once, and the Cancel that ends the dialog does
    // not bring the seed back.
    EXPECT_EQ(0, one.count);
    EXPECT_NE(std::string::npos, Boxes().find("There are no seeds in the fileblock!"));
}

}  // namespace
