// Fileblocks and their seed levels: seed texts, loading seed files into
// levels of their own, unloading and removing them (nested levels first), and
// drawings with fileblocks stored and read back.
#include "cad/store/fileblock_seeds.h"
#include "cad/file/fileblock_commands.h"
#include "cad/input/data_items.h"
#include "drg_fixture.h"
#include "macro_fixture.h"

namespace {

// The expected values fit one rule: the path ends at the first blank after its last dot, or at the
// first blank when it has no dot. Blanks in "/my folder/site plan.drg" therefore stay in the path.
// In "/d/x.drg L1 L.2" the last dot sits in a layer name, no blank follows it, and the whole tail
// counts as the file.
TEST(SeedTexts, SplitIntoNameFileAndLayers) {
    struct Case {
        const char* text;
        const char* name;
        const char* file;
        const char* layers;  // "keep" when the buffer is left as it was
    } cases[] = {
        {"KERB      : /d/kerb.drg @", "KERB", "/d/kerb.drg", "@"},
        {"KERB : /d/kerb.drg", "KERB", "/d/kerb.drg", "keep"},
        {"A : /my folder/site plan.drg WALLS,ROADS,", "A", "/my folder/site plan.drg", "WALLS,ROADS,"},
        {"A : plain A B", "A", "plain", "A B"},
        {"A : /d/x.drg L1 L.2", "A", "/d/x.drg L1 L.2", "keep"},
    };
    for (const Case& c : cases) {
        // The buffer starts as "keep" so that a split which leaves it alone can be told from one
        // that writes an empty layer list.
        std::string name, file, layers = "keep";
        cadSplitSeedText(c.text, name, file, layers);
        EXPECT_EQ(c.name, name) << c.text;
        EXPECT_EQ(c.file, file) << c.text;
        EXPECT_EQ(c.layers, layers) << c.text;
    }
}

// Of the two names with a dot, "SITE.dxf" keeps its three-letter extension, while "SITE.AB" still
// gets ".DRG" added. The one-letter name "A" covers a text shorter than any extension.
TEST(SeedTexts, ExtensionsListsAndDirectSeeds) {
    struct Ext {
        const char* in;
        const char* out;
    } exts[] = {{"SITE", "SITE.DRG"}, {"SITE.AB", "SITE.AB.DRG"}, {"SITE.dxf", "SITE.dxf"}, {"A", "A.DRG"}};
    for (const Ext& e : exts) {
        std::string name = e.in;
        cadAddDrgExtension(name);
        EXPECT_EQ(e.out, name);
    }
    // Words match whatever their case and however many blanks lie between them, but only as whole
    // words: the next check finds no KERB in "KERBS".
    EXPECT_EQ(1, cadWordInList("KERB  walls", "WALLS"));
    EXPECT_EQ(0, cadWordInList("KERBS", "KERB"));
    std::string list = "A  B C";
    // A removed word takes the blanks after it along, so "A  B C" becomes "B C" with no blank left
    // in front. Removing the last word leaves the blank before it, which is why "B " is expected
    // further down.
    cadRemoveWordFromList(list, "a");
    EXPECT_EQ("B C", list);
    cadRemoveWordFromList(list, "C");
    EXPECT_EQ("B ", list);
    std::string title;
    // The title handed back is the file name without folder and extension. The dashes count in the
    // file name alone, so "/d--/SITE.DRG" gives 0, and the title argument may be left out.
    EXPECT_EQ(1, cadIsDoubleDashFile("/d/SITE--.DRG", &title));
    EXPECT_EQ("SITE--", title);
    EXPECT_EQ(0, cadIsDoubleDashFile("/d--/SITE.DRG"));
}

// Each test gets its own drawing folder under m_folder. Seed files go there through StoreLine,
// fileblocks are built straight into an engine with AddFileblock, and Levels, SeedsOf and
// SeedLineEnds read back what loading did to the drawing entries, the seed items and the geometry.
class FileblockTest : public DrgTest {
public:
    // The base set-up runs first because the paths below are built from m_folder. With drawings
    // set as the drawing folder, a seed that names just KERB is found as drawings/KERB.DRG.
    void SetUp() override {
        DrgTest::SetUp();
        std::filesystem::create_directories(m_folder / "drawings");
        AllPaths paths(m_folder.string() + "/", (m_folder / "Users").string());
        paths.drawingFolder = (m_folder / "drawings").string();
        cadSetAllPaths(paths);
    }

    // A drawing of one line from 0,0 to length,0 on layer WALLS.
    void StoreLine(const std::string& path, double length) {
        // The file is written from an engine of its own, so the drawing under test gains neither
        // the layer nor the line.
        auto source = FreshEngine();
        source->GetLayerTable().Add("WALLS");
        auto line = FromPrototype(kRecLine);
        cadPut(line.data(), LineLayout::kX2, length);
        source->AddRecord(line.data());
        // The layer is set while the object is still open; addpat closes it, and CurrentObject
        // would then give the next object.
        tPatternHeader(source->GetVirtualDrawing().CurrentObject()).SetLayer(1);
        source->GetVirtualDrawing().addpat("LINE");
        // A failed ASSERT leaves this helper but not the test that called it, so a store that
        // fails here is reported and the test then runs on without its seed file.
        ASSERT_EQ(cadStoreDrawing(*source, path, 0, 0, 0), 0);
    }

    // One seed to place: its text in the form "NAME : file layers" and its offset from the
    // fileblock's base point, before scaling. The kind defaults to unloaded, so a load call will
    // take the seed.
    struct Seed {
        std::string text;
        double x, y;
        int kind = kSeedUnloaded;
    };
    // A fileblock closed into the engine's drawing, with a line beside it.
    static void AddFileblock(tCadEngine& engine, const char* name, double bx, double by, float scale,
                             const std::vector<Seed>& seeds, const double* clip = nullptr) {
        // The fileblock is written as one open object: header fields first, then clip corners,
        // then seeds, and a last addpat to close it. The order of the seeds given is the order in
        // which SeedsOf lists them.
        tVirtualDrawing& vd = engine.GetVirtualDrawing();
        engine.AddRecord(cadbuild::FromPrototype(engine, kRecLine).data());
        // Closes the line as an object of its own; without this the line would end up inside the
        // fileblock, whose header is set up next.
        vd.addpat("_");
        tPatternHeader h(vd.CurrentObject());
        // The name is set here and the object is later closed with "_", yet the tests find it by
        // this name, so "_" does not replace a name already given.
        h.SetName(name);
        h.SetObjectType(kObjFileblock);
        h.Set(PatternLayout::kHookX, bx);
        h.Set(PatternLayout::kHookY, by);
        cadPut(vd.CurrentObject(), PatternLayout::kScaleX, scale);
        cadPut(vd.CurrentObject(), PatternLayout::kScaleY, scale);
        // A clip is a flag in the header plus two corner items, x and y of one corner and then of
        // the other. Without a clip neither is written.
        if (clip) {
            h.Flags().SetFileblock(true);
            cadAddDataItem(engine, clip[0], clip[1], kSeedClipCorner, 0, 0, "FILEBLOCK_CLIP");
            cadAddDataItem(engine, clip[2], clip[3], kSeedClipCorner, 0, 0, "FILEBLOCK_CLIP");
        }
        for (const Seed& s : seeds)
            cadAddDataItem(engine, s.x, s.y, s.kind, 0, 0, s.text.c_str());
        vd.addpat("_");
    }

    // The seed levels of the engine: seed id, level and insertion point.
    struct Level {
        // The level is the nesting depth: 1 for a seed of a fileblock in the drawing itself, 2 for
        // a seed of a fileblock that came in with level 1. The point is in drawing coordinates,
        // with the scaled offset already added.
        int seedId, level;
        double x, y;
        // The defaulted comparison is what lets EXPECT_EQ compare whole vectors of levels; the
        // points are compared exactly, without tolerance.
        bool operator==(const Level&) const = default;
    };
    static std::vector<Level> Levels(tCadEngine& engine) {
        std::vector<Level> out;
        tVirtualDrawing& vd = engine.GetVirtualDrawing();
        // Entries with seed id 0 are not seed levels and are passed over. The rest come out in
        // entry order, so the expected lists depend on the order of loading.
        for (int n = 0; n < vd.GetDrawingCount(); ++n) {
            const tDrawingEntry& e = vd.GetEntry(n);
            if (e.seedId != 0) {
                // Checked in the helper, so each test that lists levels also checks that they
                // cannot be changed.
                EXPECT_EQ(0, e.changeable);
                out.push_back({e.seedId, e.level, e.insertX, e.insertY});
            }
        }
        return out;
    }

    // A missing fileblock is reported, and an untouched table is returned so the test can go on.
    // The table is filled once, so tests call this again after a load or unload to see the new
    // kinds.
    static tFileblockSeeds SeedsOf(tCadEngine& engine, const char* name) {
        tFileblockSeeds table;
        std::uint8_t* object = cadFindFileblock(engine, name);
        EXPECT_NE(nullptr, object) << name;
        if (object)
            cadCollectSeeds(object, table);
        return table;
    }

    // The x of the second end of every line in the seed levels.
    static std::vector<double> SeedLineEnds(tCadEngine& engine) {
        // The callback captures nothing, so the vector reaches it through the data pointer of the
        // walk.
        std::vector<double> ends;
        tPatternWalk walk;
        walk.data = &ends;
        engine.ForEachPattern(
            [](tPatternWalk* w) {
                // The entry of the drawing being walked tells whether the object belongs to a seed
                // level. Objects of the drawing itself, such as the line AddFileblock puts beside
                // the fileblock, are skipped, and so is the object still open.
                const tDrawingEntry& e = w->drawing->GetEntry(w->drawing->GetCurrentDrawing());
                if (e.seedId == 0 || w->drawing->IsCurrentObject(w->object))
                    return;
                cadForEachElement(w->object, [&](std::uint8_t* r) {
                    if (cadRecordType(r) == kRecLine)
                        static_cast<std::vector<double>*>(w->data)->push_back(
                            cadGet<double>(r, LineLayout::kX2));
                    return true;
                });
            },
            &walk);
        // Sorted so that the expected values do not depend on the order in which levels are
        // walked.
        std::sort(ends.begin(), ends.end());
        return ends;
    }
};

// Base point 100,50 and scale 2 put the seed at 10,5 on 100 + 10 * 2 = 120 and 50 + 5 * 2 = 60.
// WALL is given at 100,50 itself; taken as a plain offset it would land on 300,150, but it stays
// on the base point.
TEST_F(FileblockTest, SeedsLoadIntoProtectedLevelsAtTheScaledOffset) {
    StoreLine(PathOf("drawings/KERB.DRG"), 10);
    StoreLine(PathOf("wall.drg"), 4);
    AddFileblock(Engine(), "FB", 100, 50, 2,
                 {{"KERB      : KERB @", 10, 5}, {"WALL      : " + PathOf("wall.drg") + " WALLS,", 100, 50}});
    // An unknown fileblock gives -1, which keeps it apart from 0, the answer when the fileblock
    // exists but no seed was loaded.
    EXPECT_EQ(-1, cadLoadSeeds(Engine(), "NOPE", "@"));
    tPatternHeader(cadFindFileblock(Engine(), "FB")).SetMark(1);
    EXPECT_EQ(2, cadLoadSeeds(Engine(), "FB", "@"));
    EXPECT_EQ(0, tPatternHeader(cadFindFileblock(Engine(), "FB")).GetMark())
        << "a seed read leaves nothing selected";
    // Offsets scale; a seed lying on the base point counts as offset 0,0 and is rewritten so.
    EXPECT_EQ((std::vector<Level>{{1, 1, 120, 60}, {2, 1, 100, 50}}), Levels(Engine()));
    const tFileblockSeeds seeds = SeedsOf(Engine(), "FB");
    ASSERT_EQ(2, seeds.count);
    EXPECT_EQ(kSeedLoaded, seeds.seed[0].kind);
    // The value of a seed item is the id of the level it was loaded into, which ties the seed to
    // its drawing entry.
    EXPECT_EQ(1, cadSeedValue(seeds.seed[0].item));
    EXPECT_EQ(2, cadSeedValue(seeds.seed[1].item));
    EXPECT_EQ(0, seeds.seed[1].x);
    EXPECT_EQ(0, seeds.seed[1].y);
    // Both files' lines, scaled by 2 and placed.
    EXPECT_EQ((std::vector<double>{108, 140}), SeedLineEnds(Engine()));
    // Both seeds are already loaded, so a second call finds nothing to do and adds no levels. The
    // line ends checked before it are 120 + 10 * 2 = 140 and 100 + 4 * 2 = 108.
    EXPECT_EQ(0, cadLoadSeeds(Engine(), "FB", "@"));
    std::vector<std::string> names, lists;
    // The two lists run side by side, one entry for each fileblock with loaded seeds; each seed
    // name in an entry is followed by a blank, the last one too.
    cadCollectLoadedSeeds(Engine(), names, lists);
    EXPECT_EQ((std::vector<std::string>{"FB"}), names);
    EXPECT_EQ((std::vector<std::string>{"KERB WALL "}), lists);
}

TEST_F(FileblockTest, NamedSeedsLoadAndUnloadOneByOne) {
    StoreLine(PathOf("drawings/KERB.DRG"), 10);
    AddFileblock(Engine(), "FB", 0, 0, 1, {{"A : KERB @", 0, 0}, {"B : KERB @", 1, 0}, {"C : KERB @", 2, 0}});
    // Names match whatever their case, and ZZ, which names no seed, is passed over without an
    // error. Ids follow the order of the seeds in the fileblock, not of the list: A gets 1 and C
    // gets 2, although c is asked for first.
    EXPECT_EQ(2, cadLoadSeeds(Engine(), "FB", "c a ZZ"));
    tFileblockSeeds seeds = SeedsOf(Engine(), "FB");
    EXPECT_EQ(kSeedLoaded, seeds.seed[0].kind);
    EXPECT_EQ(kSeedUnloaded, seeds.seed[1].kind);
    EXPECT_EQ(kSeedLoaded, seeds.seed[2].kind);
    EXPECT_EQ(2, cadCountDataItems(cadFindFileblock(Engine(), "FB"), 2));
    EXPECT_EQ(1, cadCountDataItems(cadFindFileblock(Engine(), "FB"), 5));

    EXPECT_EQ(-1, cadUnloadSeeds(Engine(), "NOPE", "@"));
    EXPECT_EQ(1, cadUnloadSeeds(Engine(), "FB", "a"));
    // The level left is the one of C, with id 2 and x 2; unloading A did not renumber it.
    EXPECT_EQ((std::vector<Level>{{2, 1, 2, 0}}), Levels(Engine()));
    seeds = SeedsOf(Engine(), "FB");
    EXPECT_EQ(kSeedUnloaded, seeds.seed[0].kind);
    // An unloaded seed goes back to value 0, the same number that marks entries which are not seed
    // levels.
    EXPECT_EQ(0, cadSeedValue(seeds.seed[0].item));
    // Every load takes a new id.
    EXPECT_EQ(1, cadLoadSeeds(Engine(), "FB", "A"));
    // A and C took 1 and 2 in the first load, so A now gets 3, although 1 is free again.
    EXPECT_EQ(3, cadSeedValue(SeedsOf(Engine(), "FB").seed[0].item));
    EXPECT_EQ(2, cadUnloadSeeds(Engine(), "FB", "@"));
    EXPECT_TRUE(Levels(Engine()).empty());
}

TEST_F(FileblockTest, OffsetsScaleButDoNotTurnAndUnwantedSeedsLimitAPass) {
    StoreLine(PathOf("drawings/KERB.DRG"), 10);
    std::vector<Seed> many;
    // Twenty-one seeds, S0 to S20, stand before LAST, which makes it the twenty-second.
    for (int i = 0; i < 21; ++i)
        many.push_back({"S" + std::to_string(i) + " : KERB @", 0, 0});
    many.push_back({"LAST : KERB @", 10, 0});
    AddFileblock(Engine(), "FB", 100, 0, 2, many);
    // The turn is put into the object after it is closed. A turned offset of 20,0 would put LAST
    // at 100,20; the level expected at the end is at 120,0.
    cadPut(cadFindFileblock(Engine(), "FB"), PatternLayout::kRotation, 90.0f);
    // Twenty-one unwanted seeds come first: the call gives up before LAST.
    EXPECT_EQ(0, cadLoadSeeds(Engine(), "FB", "LAST"));
    EXPECT_TRUE(Levels(Engine()).empty());
    // Three unwanted seeds come before S3, few enough for the pass to reach it. It takes id 1, so
    // the load of "@" below counts 22 - 1 = 21 seeds and LAST gets id 22.
    EXPECT_EQ(1, cadLoadSeeds(Engine(), "FB", "S3"));
    // A seed list of names and "@" reach past them; LAST lies at the base point plus (20, 0), not turned.
    EXPECT_EQ(21, cadLoadSeeds(Engine(), "FB", "@"));
    EXPECT_EQ((Level{22, 1, 120, 0}), Levels(Engine()).back());
}

// The count and the mark part ways here: the load answers 0, yet the seed has a level at its
// place, and unloading it counts 1. A caller cannot take 0 from cadLoadSeeds to mean that no level
// was added.
TEST_F(FileblockTest, AMissingSeedFileIsMarkedLoadedButNotCounted) {
    AddFileblock(Engine(), "FB", 0, 0, 1, {{"GONE : nowhere @", 0, 0}});
    EXPECT_EQ(0, cadLoadSeeds(Engine(), "FB", "@"));
    EXPECT_EQ(kSeedLoaded, SeedsOf(Engine(), "FB").seed[0].kind);
    EXPECT_EQ((std::vector<Level>{{1, 1, 0, 0}}), Levels(Engine()));
    EXPECT_EQ(1, cadUnloadSeeds(Engine(), "FB", "@"));
    EXPECT_TRUE(Levels(Engine()).empty());
}

TEST_F(FileblockTest, NestedSeedLevelsGoWithTheLevelHoldingThem) {
    StoreLine(PathOf("drawings/KERB.DRG"), 10);
    {
        auto inner = FreshEngine();
        // INNER is stored with its seed unloaded and its base point at 5,0. SITE is inserted at
        // 0,0 with scale 1, so the level of K is expected at 5,0 as well.
        AddFileblock(*inner, "INNER", 5, 0, 1, {{"K : KERB @", 0, 0}});
        ASSERT_EQ(cadStoreDrawing(*inner, PathOf("drawings/SITE.DRG"), 0, 0, 0), 0);
    }
    AddFileblock(Engine(), "OUTER", 0, 0, 1, {{"S : SITE @", 0, 0}});
    EXPECT_EQ(1, cadLoadSeeds(Engine(), "OUTER", "@"));
    // The inner fileblock came in unloaded; it lies in level 1, so its seed goes one deeper.
    EXPECT_EQ(1, cadLoadSeeds(Engine(), "INNER", "@"));
    EXPECT_EQ((std::vector<Level>{{1, 1, 0, 0}, {2, 2, 5, 0}}), Levels(Engine()));
    // The answer counts the seeds of OUTER, not the levels that go: 1 is returned while levels 1
    // and 2 both disappear.
    EXPECT_EQ(1, cadUnloadSeeds(Engine(), "OUTER", "@"));
    EXPECT_TRUE(Levels(Engine()).empty());
    // INNER was an object of level 1, so it can no longer be found once that level is gone.
    EXPECT_EQ(nullptr, cadFindFileblock(Engine(), "INNER"));
}

TEST_F(FileblockTest, RemovedLevelsLeaveTheirSeedsUnloadedWhenMarked) {
    StoreLine(PathOf("drawings/KERB.DRG"), 10);
    AddFileblock(Engine(), "FB", 0, 0, 1, {{"A : KERB @", 0, 0}, {"B : KERB @", 1, 0}});
    ASSERT_EQ(2, cadLoadSeeds(Engine(), "FB", "@"));
    // The level is named by its seed id, here the one of A. Taking away the level and marking the
    // seed are separate calls, and the second gets the ids of all the levels removed, so B with id
    // 2 stays loaded.
    cadRemoveSeedLevel(Engine(), 1, 0);
    cadMarkRemovedSeedsUnloaded(Engine(), {1});
    EXPECT_EQ((std::vector<Level>{{2, 1, 1, 0}}), Levels(Engine()));
    const tFileblockSeeds seeds = SeedsOf(Engine(), "FB");
    EXPECT_EQ(kSeedUnloaded, seeds.seed[0].kind);
    EXPECT_EQ(kSeedLoaded, seeds.seed[1].kind);
}

TEST_F(FileblockTest, ClippedFileblockGivesItsSeedLevelsItsRectangle) {
    StoreLine(PathOf("drawings/KERB.DRG"), 10);
    // Two corners in x, y order: clip[0] and clip[1] are one, clip[2] and clip[3] the other. The
    // level keeps the same order, so its clip[2] is the second x, 5.
    const double clip[4] = {-1, -1, 5, 5};
    AddFileblock(Engine(), "FB", 0, 0, 1, {{"A : KERB @", 0, 0}}, clip);
    tFileblockInfo info;
    cadGetPatternInfo(cadFindFileblock(Engine(), "FB"), info);
    EXPECT_TRUE(info.clipped);
    EXPECT_EQ("KERB", info.file);
    EXPECT_EQ(5, info.clip[3]);
    ASSERT_EQ(1, cadLoadSeeds(Engine(), "FB", "@"));
    // The newest level is the last entry. The reference is kept across cadSetSeedClip, so the
    // check after it reads the changed rectangle from the same entry.
    const tDrawingEntry& level =
        Engine().GetVirtualDrawing().GetEntry(Engine().GetVirtualDrawing().GetDrawingCount() - 1);
    EXPECT_EQ(5, level.clip[2]);
    const double other[4] = {0, 0, 1, 1};
    cadSetSeedClip(Engine(), 1, other);
    EXPECT_EQ(1, level.clip[2]);
}

// Storing leaves the loaded seeds alone: the unload after the first store still answers 2. From
// then on Engine() holds the drawing with its seeds unloaded, and that is what the file read back
// is compared with.
TEST_F(FileblockTest, StoredWithSeedsLoadedReadsBackAsTheDrawingWithSeedsUnloaded) {
    StoreLine(PathOf("drawings/KERB.DRG"), 10);
    AddFileblock(Engine(), "FB", 3, 4, 1, {{"A         : KERB @", 1, 2}, {"B : KERB WALLS,", 3, 3}});
    ASSERT_EQ(2, cadLoadSeeds(Engine(), "FB", "@"));
    ASSERT_EQ(cadStoreDrawing(Engine(), PathOf("loaded.drg"), 0, 0, 0), 0);
    ASSERT_EQ(2, cadUnloadSeeds(Engine(), "FB", "@"));
    ASSERT_EQ(cadStoreDrawing(Engine(), PathOf("unloaded.drg"), 0, 0, 0), 0);

    auto back = FreshEngine();
    tDrgLoadRequest request;
    request.path = PathOf("loaded.drg");
    ASSERT_EQ(1, cadLoadDrawing(*back, request));
    EXPECT_NE(std::string::npos, Messages().find("This drawing contains fileblocks."));
    EXPECT_TRUE(Levels(*back).empty());
    // The seed levels were not stored: the same objects as the drawing stored with none loaded.
    EXPECT_EQ(ObjectsWithElements(Engine()), ObjectsWithElements(*back));
    // The fileblock itself, header and seed items, as it was with its seeds unloaded.
    std::uint8_t* mine = cadFindFileblock(Engine(), "FB");
    // The bytes are copied out by the length in the object's own header, so the header, the seed
    // items and all else in the object can be compared as plain vectors.
    const std::vector<std::uint8_t> stored(mine, mine + tPatternHeader(mine).GetObjectLength());
    std::uint8_t* read = cadFindFileblock(*back, "FB");
    ASSERT_NE(nullptr, read);
    const std::vector<std::uint8_t> loaded(read, read + tPatternHeader(read).GetObjectLength());
    // Checked first, since the ranges below are cut from both vectors with the same offsets.
    ASSERT_EQ(stored.size(), loaded.size());
    auto range = [](const std::vector<std::uint8_t>& v, std::int32_t from, std::int32_t to) {
        return std::vector<std::uint8_t>(v.begin() + from, v.begin() + to);
    };
    // Of the header, just the stretch from the name up to the mark is compared; together with
    // everything behind the header that covers the fields AddFileblock sets and the seed items.
    EXPECT_EQ(range(stored, PatternLayout::kName, PatternLayout::kMark),
              range(loaded, PatternLayout::kName, PatternLayout::kMark));
    EXPECT_EQ(range(stored, kPatternHeaderLength, static_cast<std::int32_t>(stored.size())),
              range(loaded, kPatternHeaderLength, static_cast<std::int32_t>(loaded.size())));
    // And the seeds load again from the drawing read back.
    EXPECT_EQ(2, cadLoadSeeds(*back, "FB", "@"));
}

TEST_F(FileblockTest, LayerNamesOfADrawingFile) {
    auto source = FreshEngine();
    // Added in lower case on purpose: the names come back as "WALLS".
    source->GetLayerTable().Add("walls");
    source->GetLayerTable().Add("ROADS");
    source->AddRecord(cadbuild::FromPrototype(*source, kRecLine).data());
    source->GetVirtualDrawing().addpat("L");
    ASSERT_EQ(cadStoreDrawing(*source, PathOf("layers.drg"), 0, 0, 0), 0);
    std::string names;
    const int count = cadReadDrawingLayerNames(Engine(), PathOf("layers.drg"), names);
    // Each name ends in a comma, the last one too, so the number of commas equals the count. The
    // layers are looked for with find because the table may hold others besides these two.
    EXPECT_EQ(count, static_cast<int>(std::count(names.begin(), names.end(), ',')));
    EXPECT_NE(std::string::npos, names.find("WALLS,ROADS,"));
    // Beside the drawing's own file when not found as given.
    Engine().SetDrawingPath(PathOf("host.drg"));
    EXPECT_EQ(count, cadReadDrawingLayerNames(Engine(), "/no/such/folder/layers.drg", names));
    // A file that cannot be found gives 0 and empties the list, which still held the names of the
    // call before.
    EXPECT_EQ(0, cadReadDrawingLayerNames(Engine(), PathOf("none.drg"), names));
    EXPECT_EQ("", names);
    std::vector<std::uint8_t> bytes = ReadBytes(PathOf("layers.drg"));
    // The cut lengths run from an empty buffer through the start of the file up to half of it. No
    // result is compared; the calls have to come back without reading past the given length.
    bytes.resize(bytes.size() / 2);
    for (std::size_t cut : {std::size_t{0}, std::size_t{5}, std::size_t{300}, bytes.size()})
        cadLayerNamesOfBytes(bytes.data(), cut, names);  // a cut file reads no further than its end
    WriteBytes(PathOf("junk.drg"), {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(0, cadReadDrawingLayerNames(Engine(), PathOf("junk.drg"), names));
}

TEST_F(FileblockTest, ALoadedSeedBecomesAnExternalReferenceBlock) {
    StoreLine(PathOf("drawings/KERB.DRG"), 10);
    AddFileblock(Engine(), "FB", 0, 0, 1, {{"A : KERB @", 0, 0}});
    ASSERT_EQ(1, cadLoadSeeds(Engine(), "FB", "@"));
    // The 1 is the seed id of the loaded level. Its contents move from the level to the block: the
    // block is named after the file without folder and extension, holds the one object of
    // KERB.DRG, and no seed level is left.
    const int at = cadAddFileblockBlock(Engine(), 1, PathOf("drawings/KERB.DRG"), 0);
    StyleListbyHandle& blocks = Engine().GetVirtualDrawing().GetBlocks();
    ASSERT_GE(at, 0);
    EXPECT_STREQ("KERB", blocks.GetName(at));
    tPatList* objects = cadBlockObjects(blocks.GetStyle(at));
    ASSERT_NE(nullptr, objects);
    EXPECT_EQ(1, cadPatListCount(objects));
    EXPECT_TRUE(Levels(Engine()).empty());
    EXPECT_TRUE(Engine().GetVirtualDrawing().IsChanged() || Engine().IsDataDirty());
}

// The commands, driven by typed answers.
class FileblockCommandsTest : public FileblockTest {
public:
    // The macro state and the current engine outlast a single test, so both are cleared before and
    // after each one; otherwise typed answers left over from one test could be read by the next.
    void SetUp() override {
        FileblockTest::SetUp();
        cadFreeMacroState();
        cadSetCurrentEngine(nullptr);
    }
    void TearDown() override {
        cadSetCurrentEngine(nullptr);
        cadFreeMacroState();
        FileblockTest::TearDown();
    }
    std::int32_t Run(const char* verb, const std::string& answers) {
        // The answers go in as one text, in the order the command asks. Message boxes and dialogs
        // take theirs from uiQueueAnswer instead, so a test that meets both has to queue before it
        // runs the verb.
        return Engine().Commands().InvokeVerb(verb, answers.c_str(), false);
    }
    std::string At(double x, double y) {
        // Points are typed in world coordinates, while the tests think in drawing coordinates. The
        // parameters are copies, so converting them in place leaves the caller's values alone. The
        // blank at the end of the text parts it from the next answer.
        Engine().DrawingToWorld(x, y);
        char text[80];
        std::snprintf(text, sizeof text, "[%.9g,%.9g] ", x, y);
        return text;
    }
    // OUTER's seed SITE holds INNER, whose seed is KERB; both loaded.
    void LoadNested() {
        // This writes the two files and places OUTER with its seed unloaded; the tests load the
        // levels themselves, one depth at a time.
        StoreLine(PathOf("drawings/KERB.DRG"), 10);
        auto inner = FreshEngine();
        AddFileblock(*inner, "INNER", 5, 0, 1, {{"K : KERB @", 0, 0}});
        ASSERT_EQ(cadStoreDrawing(*inner, PathOf("drawings/SITE.DRG"), 0, 0, 0), 0);
        AddFileblock(Engine(), "OUTER", 0, 0, 1, {{"S : SITE @", 0, 0}});
    }
};

TEST_F(FileblockCommandsTest, LevelsLoadOneDepthAtATimeAndRemovingLevelOneRemovesAll) {
    LoadNested();
    AddFileblock(Engine(), "LOST", 50, 0, 1, {{"M : MISSING @", 0, 0}});
    // Levels count from 1, so 0 is turned down with -1 and nothing is loaded.
    EXPECT_EQ(-1, Run("FBLOADLEVEL", "0"));
    EXPECT_TRUE(Levels(Engine()).empty());
    EXPECT_EQ(0, Run("FBLOADLEVEL", "1"));
    // The seed whose file is missing stays unloaded.
    EXPECT_EQ((std::vector<Level>{{1, 1, 0, 0}}), Levels(Engine()));
    // The command differs here from a direct cadLoadSeeds, which marks a seed with a missing file
    // as loaded and gives it an empty level.
    EXPECT_EQ(kSeedUnloaded, SeedsOf(Engine(), "LOST").seed[0].kind);
    EXPECT_NE(std::string::npos,
              Messages().find(
                  "Fileblock drawing \"MISSING\" not found! \nPlease Edit Seed \"M\" in Fileblock \"LOST\""));
    // Clears what the first run left, so that the search for "Please Edit Seed" sees the messages
    // of the second run alone.
    uiClearAnswers();
    EXPECT_EQ(0, Run("FBLOADLEVEL", "2"));
    // Seeds missing at a deeper level get the short message.
    EXPECT_EQ(std::string::npos, Messages().find("Please Edit Seed"));
    EXPECT_EQ((std::vector<Level>{{1, 1, 0, 0}, {2, 2, 5, 0}}), Levels(Engine()));

    EXPECT_EQ(-1, Run("FBREMOVELEVEL", "0"));
    EXPECT_EQ(2u, Levels(Engine()).size());
    // Level 2 hangs on INNER, which lies in level 1, so removing depth 1 takes both.
    EXPECT_EQ(0, Run("FBREMOVELEVEL", "1"));
    EXPECT_TRUE(Levels(Engine()).empty());
    EXPECT_EQ(kSeedUnloaded, SeedsOf(Engine(), "OUTER").seed[0].kind);
    EXPECT_EQ(0, cadSeedValue(SeedsOf(Engine(), "OUTER").seed[0].item));
}

TEST_F(FileblockCommandsTest, RemovingAnInnerLevelKeepsTheOuterOne) {
    LoadNested();
    ASSERT_EQ(0, Run("FBLOADLEVEL", "1"));
    ASSERT_EQ(0, Run("FBLOADLEVEL", "2"));
    EXPECT_EQ(0, Run("FBREMOVELEVEL", "2"));
    EXPECT_EQ((std::vector<Level>{{1, 1, 0, 0}}), Levels(Engine()));
    EXPECT_EQ(kSeedLoaded, SeedsOf(Engine(), "OUTER").seed[0].kind);
    // INNER is still there because level 1 stayed; its seed was set back to unloaded when its
    // level went, so it can be loaded again.
    EXPECT_EQ(kSeedUnloaded, SeedsOf(Engine(), "INNER").seed[0].kind);
}

TEST_F(FileblockCommandsTest, UnloadTakesTheChosenSeedsOfThePickedFileblock) {
    StoreLine(PathOf("drawings/KERB.DRG"), 10);
    AddFileblock(Engine(), "FB", 0, 0, 1, {{"A : KERB @", 0, 0}, {"B : KERB @", 1, 0}});
    // Nothing loaded yet: the first pick says so and ends the command.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(0, Run("FBUNLOAD", At(0, 0)));
    EXPECT_NE(std::string::npos, Messages().find("No loaded fileblocks present."));
    ASSERT_EQ(2, cadLoadSeeds(Engine(), "FB", "@"));
    // Selects an object beforehand, so the check after the command can show that the selection was
    // dropped.
    tPatternHeader(Engine().GetVirtualDrawing().FirstObject()).SetMark(1);  // a selected object
    Engine().GetVirtualDrawing().SetChanged(true);
    EXPECT_EQ(0, Run("FBUNLOAD", At(0, 0) + "B [#]"));
    // The pick starts with nothing selected.
    Engine().GetVirtualDrawing().SelectDrawing(0);
    // FirstObject reads from the drawing that is current, so drawing 0 is selected before the mark
    // is read.
    EXPECT_EQ(0, tPatternHeader(Engine().GetVirtualDrawing().FirstObject()).GetMark());
    EXPECT_EQ((std::vector<Level>{{1, 1, 0, 0}}), Levels(Engine()));
    EXPECT_EQ(kSeedUnloaded, SeedsOf(Engine(), "FB").seed[1].kind);
}

// Without macro input the seeds to load or unload are chosen in the list dialog.
TEST_F(FileblockCommandsTest, SeedsAreChosenInTheListDialogWithoutMacroInput) {
    StoreLine(PathOf("drawings/KERB.DRG"), 10);
    AddFileblock(Engine(), "FB", 0, 0, 1, {{"A : KERB @", 0, 0}, {"B : KERB @", 1, 0}, {"C : KERB @", 2, 0}});
    uiClearAnswers();
    // The queued script ticks the rows A and C in the list and then confirms. B stays unticked and
    // has to stay unloaded.
    uiQueueAnswer(IDOK, "check 2667 A; check 2667 C");
    EXPECT_EQ(2, Run("FBLOAD", At(0, 0)));
    tFileblockSeeds seeds = SeedsOf(Engine(), "FB");
    EXPECT_EQ((std::vector<int>{kSeedLoaded, kSeedUnloaded, kSeedLoaded}),
              (std::vector<int>{seeds.seed[0].kind, seeds.seed[1].kind, seeds.seed[2].kind}));

    uiQueueAnswer(IDCANCEL);  // cancelling the list unloads nothing
    EXPECT_EQ(0, Run("FBUNLOAD", At(0, 0)));
    EXPECT_EQ(2u, Levels(Engine()).size());
    uiQueueAnswer(IDOK, "check 2667 C");
    EXPECT_EQ(0, Run("FBUNLOAD", At(0, 0)));
    seeds = SeedsOf(Engine(), "FB");
    EXPECT_EQ(kSeedLoaded, seeds.seed[0].kind);
    EXPECT_EQ(kSeedUnloaded, seeds.seed[2].kind);
    EXPECT_EQ(1u, Levels(Engine()).size());
    // Each choice was the list dialog.
    std::vector<std::string> dialogs;
    // Collects the dialogs and leaves out other kinds of record, such as messages. Three are
    // expected: the load, the cancelled unload and the second unload.
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "Dialog")
            dialogs.push_back(record.text);
    EXPECT_EQ((std::vector<std::string>{"183", "183", "183"}), dialogs);
}

TEST_F(FileblockCommandsTest, RefreshRereadsOnlyThePickedFileblocksSeeds) {
    StoreLine(PathOf("drawings/KERB.DRG"), 10);
    AddFileblock(Engine(), "NEAR", 0, 0, 1, {{"A : KERB @", 0, 0}});
    // Placed far off so that the pick at 0,0 can only mean NEAR.
    AddFileblock(Engine(), "FAR", 100000, 0, 1, {{"B : KERB @", 0, 0}});
    ASSERT_EQ(1, cadLoadSeeds(Engine(), "NEAR", "@"));
    ASSERT_EQ(1, cadLoadSeeds(Engine(), "FAR", "@"));
    StoreLine(PathOf("drawings/KERB.DRG"), 30);  // the seed file changes
    EXPECT_EQ(0, Run("FBREFRESH", At(0, 0) + "[#]"));
    // A refresh unloads and loads again, so the seed of NEAR gets a new id: 1 and 2 were taken,
    // and 3 follows. FAR keeps 2 and still shows the old line end, 100000 + 10.
    EXPECT_EQ(3, cadSeedValue(SeedsOf(Engine(), "NEAR").seed[0].item));
    EXPECT_EQ(2, cadSeedValue(SeedsOf(Engine(), "FAR").seed[0].item));
    EXPECT_EQ((std::vector<double>{30, 100010}), SeedLineEnds(Engine()));

    EXPECT_EQ(0, Run("FBREFRESHALL", ""));
    // Now FAR has been read again as well, and its line ends at 100000 + 30.
    EXPECT_EQ((std::vector<double>{30, 100030}), SeedLineEnds(Engine()));
    EXPECT_EQ(2u, Levels(Engine()).size());
}

TEST_F(FileblockCommandsTest, DeleteUnloadsAndRemovesTheFileblockAsOneUndoStep) {
    StoreLine(PathOf("drawings/KERB.DRG"), 10);
    AddFileblock(Engine(), "FB", 0, 0, 1, {{"A : KERB @", 0, 0}});
    ASSERT_EQ(1, cadLoadSeeds(Engine(), "FB", "@"));
    // The answer N leaves both the fileblock and its loaded level as they were.
    EXPECT_EQ(0, Run("FBDELETE", At(0, 0) + "N [#]"));
    EXPECT_NE(nullptr, cadFindFileblock(Engine(), "FB"));
    EXPECT_EQ(1u, Levels(Engine()).size());
    EXPECT_EQ(0, Run("FBDELETE", At(0, 0) + "Y [#]"));
    EXPECT_EQ(nullptr, cadFindFileblock(Engine(), "FB"));
    EXPECT_TRUE(Levels(Engine()).empty());
    // One undo entry covers the whole command; the unloading of the seeds adds none of its own.
    ASSERT_EQ(1u, Engine().GetUndo().size());
    // The header class wants a pointer it may write through, hence the cast; the undo data is only
    // read here.
    EXPECT_STREQ("FB", tPatternHeader(const_cast<std::uint8_t*>(Engine().GetUndo()[0].data())).GetName());
}

TEST_F(FileblockCommandsTest, LoadAsksWhichSeedsAndSolvesAMissingFileFromBesideTheDrawing) {
    StoreLine(PathOf("drawings/KERB.DRG"), 10);
    std::filesystem::create_directories(m_folder / "here");
    StoreLine(PathOf("here/OLD.DRG"), 7);  // beside the drawing, not in the drawing folder
    Engine().SetDrawingPath(PathOf("here/host.drg"));
    // KERB is in the drawing folder, while OLD is just beside host.drg, so asking for B brings up
    // the question answered with IDYES.
    AddFileblock(Engine(), "FB", 0, 0, 2, {{"A : KERB @", 1, 0}, {"B : OLD @", 0, 0}, {"C : KERB @", 2, 0}});
    uiQueueAnswer(IDYES);  // use the file beside the drawing
    // The quotes make "B a" one answer with two names in it. C is not named and stays unloaded.
    EXPECT_EQ(2, Run("FBLOAD", At(0, 0) + "\"B a\" [#]"));
    const tFileblockSeeds seeds = SeedsOf(Engine(), "FB");
    ASSERT_EQ(3, seeds.count);
    EXPECT_EQ(kSeedLoaded, seeds.seed[0].kind);
    // The path that was found is written into the seed, so the next load no longer has to ask.
    EXPECT_EQ(PathOf("here/OLD.DRG"), seeds.seed[1].file);
    EXPECT_EQ(kSeedLoaded, seeds.seed[1].kind);
    EXPECT_EQ(kSeedUnloaded, seeds.seed[2].kind);
    EXPECT_NE(std::string::npos, Messages().find("Do you want to use " + PathOf("here/OLD.DRG")));
    // Offsets scale by 2: the line of A starts at 2,0.
    EXPECT_EQ((std::vector<double>{14, 22}), SeedLineEnds(Engine()));
}

TEST_F(FileblockCommandsTest, LoadRemovesAMissingSeedOnNoButNeverTheLastOne) {
    StoreLine(PathOf("drawings/KERB.DRG"), 10);
    AddFileblock(Engine(), "FB", 0, 0, 1, {{"A : KERB @", 0, 0}, {"GONE : NOWHERE @", 0, 0}});
    uiQueueAnswer(IDNO);  // remove the seed
    // GONE is taken out of the fileblock and nothing is loaded, so the answer is 0; A stays,
    // unloaded as it was.
    EXPECT_EQ(0, Run("FBLOAD", At(0, 0) + "GONE [#]"));
    tFileblockSeeds seeds = SeedsOf(Engine(), "FB");
    ASSERT_EQ(1, seeds.count);
    EXPECT_EQ("A", seeds.seed[0].name);

    AddFileblock(Engine(), "ONE", 100000, 0, 1, {{"GONE : NOWHERE @", 0, 0}});
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    // The second answer closes the message saying that the last seed cannot be deleted; the
    // fileblock ONE then keeps its seed even though its file is missing.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(0, Run("FBLOAD", At(100000, 0) + "[#]"));
    EXPECT_NE(std::string::npos, Messages().find("Cannot delete the last seed from a fileblock."));
    EXPECT_EQ(1, SeedsOf(Engine(), "ONE").count);
}

TEST_F(FileblockCommandsTest, CreatePlacesAFileblockWithItsSeedsLoaded) {
    StoreLine(PathOf("drawings/KERB.DRG"), 10);
    uiQueueAnswer(IDOK);
    // The drawing is still empty at this point, so the command ends with a message and places
    // nothing.
    EXPECT_EQ(0, Run("FBCREATE", ""));
    EXPECT_NE(std::string::npos, Messages().find("You cannot add file blocks to an empty drawing."));
    AddLine(0, 0, 1, 1);
    Engine().GetVirtualDrawing().addpat("_");
    uiClearAnswers();
    // The queue holds the results of the file browses: one file for each of the two seeds, and a
    // cancel that ends the adding of seeds.
    uiQueueAnswer(IDOK, PathOf("drawings/KERB.DRG"));
    uiQueueAnswer(IDOK, PathOf("drawings/KERB.DRG"));
    uiQueueAnswer(IDCANCEL);
    // Base point, scale and rotation, first seed: layers A, name, no move; second:
    // layers offered B, name, moved by 5,0; the third browse is cancelled; title, no clip.
    const std::string answers = At(100, 0) + "1,0 A ONE N ! TWO Y " + At(0, 0) + At(5, 0) + "site [#] [#]";
    // The "!" takes the layer name on offer, which is B after A was used for the first seed. The
    // move from 0,0 to 5,0 gives the second seed its offset of 5.
    EXPECT_EQ(1, Run("FBCREATE", answers));
    const tFileblockSeeds seeds = SeedsOf(Engine(), "SITE");
    ASSERT_EQ(2, seeds.count);
    // The name is filled up with blanks to ten characters before the colon, so ONE is followed by
    // seven.
    EXPECT_EQ("ONE       : " + PathOf("drawings/KERB.DRG") + " A", seeds.seed[0].text);
    EXPECT_EQ("B", seeds.seed[1].layers);
    EXPECT_EQ(5, seeds.seed[1].x);
    EXPECT_EQ(kSeedLoaded, seeds.seed[1].kind);
    EXPECT_EQ((std::vector<Level>{{1, 1, 100, 0}, {2, 1, 105, 0}}), Levels(Engine()));
}

TEST_F(FileblockCommandsTest, MenuRunsTheCommandOfTheHotKey) {
    StoreLine(PathOf("drawings/KERB.DRG"), 10);
    AddFileblock(Engine(), "FB", 0, 0, 1, {{"A : KERB @", 0, 0}});
    EXPECT_EQ(0, Run("FBMENU", "V 1 N 1 X ."));
    EXPECT_TRUE(Levels(Engine()).empty());
    EXPECT_EQ(kSeedUnloaded, SeedsOf(Engine(), "FB").seed[0].kind);
    // Run again with V 1 alone, the menu leaves one level. The empty list above therefore comes
    // from the keys after V 1, not from a load that did nothing.
    EXPECT_EQ(0, Run("FBMENU", "V 1 ."));
    EXPECT_EQ(1u, Levels(Engine()).size());
}

TEST_F(FileblockCommandsTest, EditRebuildsTheFileblockAndReloadsTheSeedsThatKeptTheirNames) {
    StoreLine(PathOf("drawings/KERB.DRG"), 10);
    AddFileblock(Engine(), "FB", 0, 0, 1, {{"A : KERB @", 0, 0}, {"B : KERB @", 1, 0}, {"C : KERB @", 2, 0}});
    ASSERT_EQ(3, cadLoadSeeds(Engine(), "FB", "@"));
    // Name, scale and rotation; seeds: A renamed, B kept and moved to 10,0, C dropped;
    // no seed added, no move, no new clipping.
    const std::string answers =
        At(0, 0) + "newname 2,0 Y \"A2 KERB @\" N \"B KERB @\" Y " + At(10, 0) + "\"\" N N N [#]";
    // All three seeds were loaded before the edit. Those whose names are still there are loaded
    // again; A2 matches no old name and so stays unloaded, and C leaves no level behind.
    EXPECT_EQ(0, Run("FBEDIT", answers));
    EXPECT_EQ(nullptr, cadFindFileblock(Engine(), "FB"));
    const tFileblockSeeds seeds = SeedsOf(Engine(), "NEWNAME");
    ASSERT_EQ(2, seeds.count);
    // The seed was typed without a colon; the command puts it between the name and the file.
    EXPECT_EQ("A2 : KERB @", seeds.seed[0].text);
    EXPECT_EQ(kSeedUnloaded, seeds.seed[0].kind);
    EXPECT_EQ(kSeedLoaded, seeds.seed[1].kind);
    EXPECT_EQ(10, seeds.seed[1].x);
    tFileblockInfo info;
    cadGetPatternInfo(cadFindFileblock(Engine(), "NEWNAME"), info);
    EXPECT_EQ(2.0f, info.scale);
    // One level left: B's, at its new offset scaled by 2.
    ASSERT_EQ(1u, Levels(Engine()).size());
    // The seed keeps its unscaled offset of 10, and the level lies at 10 * 2 = 20.
    EXPECT_EQ(20, Levels(Engine())[0].x);
}

TEST_F(FileblockCommandsTest, EditGivesAnEmptyFileblockASeedOfItsOwnName) {
    // With no seeds given the object is a header without items, the case in which FBEDIT adds one
    // itself.
    AddFileblock(Engine(), "BARE", 0, 0, 1, {});
    EXPECT_EQ(0, Run("FBEDIT", At(0, 0) + "[#]"));
    const tFileblockSeeds seeds = SeedsOf(Engine(), "BARE");
    ASSERT_EQ(1, seeds.count);
    EXPECT_EQ("BARE", seeds.seed[0].name);
    EXPECT_EQ("@", seeds.seed[0].file);
}

}  // namespace

namespace {

// Without macro input FBEDIT and FBCREATE take the fileblock dialog.
TEST_F(FileblockCommandsTest, EditWithoutMacroInputTakesTheDialog) {
    StoreLine(PathOf("drawings/KERB.DRG"), 10);
    Engine().SetDrawingPath(PathOf("drawings/host.drg"));
    AddFileblock(Engine(), "FB", 0, 0, 1, {{"A : KERB @", 0, 0}, {"B : KERB @", 1, 0}});
    ASSERT_EQ(2, cadLoadSeeds(Engine(), "FB", "@"));
    // The script sets the scale to 2, picks seed B and gives it an x offset of 3. Moving and
    // clipping are asked for in message boxes afterwards, hence the two IDNO answers.
    uiQueueAnswer(IDOK, "type 2653 2;select 2655 B;type 2659 3");
    uiQueueAnswer(IDNO);  // no move
    uiQueueAnswer(IDNO);  // no new clipping
    EXPECT_EQ(0, Run("FBEDIT", At(0, 0)));
    const tFileblockSeeds seeds = SeedsOf(Engine(), "FB");
    ASSERT_EQ(2, seeds.count);
    // Offsets in the dialog are world lengths, while the seed item holds drawing units, so the
    // typed 3 is converted before it is compared.
    EXPECT_DOUBLE_EQ(Engine().WorldToDrawingLength(3), seeds.seed[1].x);
    EXPECT_EQ("B : KERB @", seeds.seed[1].text);
    tFileblockInfo info;
    cadGetPatternInfo(cadFindFileblock(Engine(), "FB"), info);
    EXPECT_EQ(2.0f, info.scale);
    // Both seeds kept their names, so both are loaded again after the rebuild.
    EXPECT_EQ(2u, Levels(Engine()).size());
}

TEST_F(FileblockCommandsTest, CreateWithoutMacroInputLoadsTheDialogsSeedsAtTheirUnscaledOffsets) {
    StoreLine(PathOf("drawings/KERB.DRG"), 10);
    Engine().SetDrawingPath(PathOf("drawings/host.drg"));
    AddLine(0, 0, 1, 1);
    Engine().GetVirtualDrawing().addpat("_");
    uiQueueAnswer(IDOK, "type 2652 site;type 2653 2;press 2666;type 2655 one;type 2656 KERB;type 2659 5");
    EXPECT_EQ(1, Run("FBCREATE", At(100, 0)));
    const tFileblockSeeds seeds = SeedsOf(Engine(), "SITE");
    ASSERT_EQ(1, seeds.count);
    // The name is put into capitals and padded as in the typed command, and the layer part is "@"
    // although the script gave no layers.
    EXPECT_EQ("ONE       : KERB @", seeds.seed[0].text);
    EXPECT_EQ(kSeedLoaded, seeds.seed[0].kind);
    const double offset = Engine().WorldToDrawingLength(5);
    // The seed item holds the same unscaled offset that FBEDIT would store. A load through
    // cadLoadSeeds would double it for a fileblock of scale 2; the level placed by this command
    // lies at the plain offset.
    EXPECT_DOUBLE_EQ(offset, seeds.seed[0].x);
    ASSERT_EQ(1u, Levels(Engine()).size());
    EXPECT_DOUBLE_EQ(100 + offset, Levels(Engine())[0].x);  // not scaled by 2

    // Cancelled: nothing placed.
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "");
    EXPECT_EQ(0, Run("FBCREATE", At(200, 0)));
    // The one level counted is that of the fileblock made before; the cancelled dialog added none.
    EXPECT_EQ(1u, Levels(Engine()).size());
}

}  // namespace
