// External references (blocks whose objects are read from another drawing
// file whenever the drawing that names them is loaded), symbols read from the
// symbol folder, and drawings asked for by name (LOAD, LOADLAY).
#include <algorithm>

#include "cad/base/all_paths.h"
#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/store/block_create.h"
#include "drg_fixture.h"

namespace {

// Each test gets its own tree of folders, and the program's paths are pointed at it. Files placed
// directly in m_folder lie outside both the symbol and the drawing folder, which the search tests
// depend on.
class DrgXrefTest : public DrgTest {
public:
    void SetUp() override {
        DrgTest::SetUp();
        std::filesystem::create_directories(m_folder / "Users" / "Guest");
        std::filesystem::create_directories(m_folder / "symbols");
        std::filesystem::create_directories(m_folder / "drawings");
        // The paths are set for the whole process, so they are set again for each test's own
        // folder before any drawing is loaded.
        AllPaths paths(m_folder.string() + "/", (m_folder / "Users").string());
        paths.symbolFolder = (m_folder / "symbols").string();
        paths.drawingFolder = (m_folder / "drawings").string();
        cadSetAllPaths(paths);
        uiClearAnswers();
    }

    // A drawing of one line from 0,0 to length,0.
    void StoreKerb(const std::string& path, double length) {
        // A separate engine builds the file, so the drawing in Engine() and the engines under test
        // are not touched.
        auto source = FreshEngine();
        source->GetVirtualDrawing().addpat("KERB");
        auto line = FromPrototype(kRecLine);
        cadPut(line.data(), LineLayout::kX2, length);
        source->AddRecord(line.data());
        // Starts an empty object, so KERB is finished and no longer the current object when the
        // drawing is stored.
        source->GetVirtualDrawing().addpat("_");
        ASSERT_EQ(cadStoreDrawing(*source, path, 0, 0, 0), 0);
    }

    // A drawing whose block KERB (key 0) refers to file, with a block FRAME
    // (key 1) holding an insert of KERB, and an insert of FRAME in the drawing.
    void StoreHost(const std::string& path, const std::string& file) {
        auto host = FreshEngine();
        std::string name = "KERB";
        std::int32_t key = 0;
        // Adds a header with a file name and no objects. Whatever a loaded KERB contains must
        // therefore have come from the referenced file.
        cadAddBlockHeader(*host, 0, 0, name, file.c_str(), 4, 0, key, true);
        // FRAME inserts KERB by key 0, and the drawing inserts FRAME by key 1, so a reference is
        // used through two levels. Both keys have to be followed when blocks are renumbered.
        AddBlock(*host, "FRAME", 1, 0, "KERB");
        host->GetVirtualDrawing().addpat("SITE");
        auto insert = MakeInsert(*host, 1, "FRAME");
        host->AddRecord(insert.data());
        host->GetVirtualDrawing().addpat("_");
        ASSERT_EQ(cadStoreDrawing(*host, path, 0, 0, 0), 0);
    }

    // The x of the second end of the lines in the block with the name.
    static std::vector<double> LineEnds(tCadEngine& engine, const char* name) {
        StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
        std::vector<double> ends;
        const std::int32_t at = blocks.FindByName(name);
        // An unknown block and a block without lines both give an empty list. Use KeyOf where a
        // test has to tell the two apart.
        if (at < 0)
            return ends;
        tPatList* objects = cadBlockObjects(blocks.GetStyle(at));
        // The list may be null for a block that has no objects, so it is tested before the count
        // is asked for.
        for (std::int32_t k = 0; objects && k < cadPatListCount(objects); ++k)
            cadForEachElement(cadPatListGet(objects, k), [&](std::uint8_t* e) {
                if (cadRecordType(e) == kRecLine)
                    ends.push_back(cadGet<double>(e, LineLayout::kX2));
                return true;
            });
        return ends;
    }

    static std::int32_t KeyOf(tCadEngine& engine, const char* name) {
        StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
        const std::int32_t at = blocks.FindByName(name);
        // FindByName returns a position in the list, not the key. The key is read from the record
        // at that position, and -1 stands for a name that isn't there.
        return at < 0 ? -1 : cadGet<std::int32_t>(blocks.GetStyle(at), RecordHeaderLayout::kKey);
    }
};

// The line length tells which state of the file was read: 10 at the first load and 25 after the
// file has been replaced. If the drawing had stored the objects with it, the second load would
// still show 10.
TEST_F(DrgXrefTest, ReferencedFileIsReadIntoItsBlockAndNotStoredWithTheDrawing) {
    const std::string kerb = PathOf("kerb.drg");
    StoreKerb(kerb, 10);
    const std::string host = PathOf("host.drg");
    StoreHost(host, kerb);

    auto loaded = FreshEngine();
    ASSERT_EQ(cadLoadDrawing(*loaded, {host, 1}), 1);
    EXPECT_EQ(LineEnds(*loaded, "KERB"), std::vector<double>{10.0});
    const std::uint8_t* header = loaded->GetVirtualDrawing().GetBlocks().GetByHandle(KeyOf(*loaded, "KERB"));
    ASSERT_NE(header, nullptr);
    EXPECT_NE(cadBlockFlags(header) & kBlockXrefLoading, 0u);
    // The file's line went into the block only.
    EXPECT_EQ(ObjectsWithElements(*loaded), 1);
    // The load mark is back at 0, so reading the referenced file has left no loading state behind
    // in the drawing.
    EXPECT_EQ(loaded->GetVirtualDrawing().GetLoadMark(), 0);

    // Stored again, the reference is still a header without objects, and a
    // changed file is read afresh at the next load.
    const std::string again = PathOf("again.drg");
    ASSERT_EQ(cadStoreDrawing(*loaded, again, 0, 0, 0), 0);
    StoreKerb(kerb, 25);
    auto reloaded = FreshEngine();
    ASSERT_EQ(cadLoadDrawing(*reloaded, {again, 1}), 1);
    EXPECT_EQ(LineEnds(*reloaded, "KERB"), std::vector<double>{25.0});
    EXPECT_EQ(Messages(), "");
}

TEST_F(DrgXrefTest, FileIsLookedForInTheDrawingFolderThenBesideTheDrawing) {
    struct Case {
        const char* name;
        std::filesystem::path kerbAt;  // where the referenced file lies
        bool found;
    } cases[] = {
        {"drawing folder", m_folder / "drawings" / "kerb.drg", true},
        {"beside the drawing", m_folder / "kerb.drg", true},
        {"nowhere", m_folder / "symbols" / "elsewhere.drg", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three places are emptied first; a file from the case before would otherwise be found
        // and hide a failed search.
        for (const char* old : {"drawings/kerb.drg", "kerb.drg", "symbols/elsewhere.drg"})
            std::filesystem::remove(m_folder / old);
        StoreKerb(c.kerbAt.string(), 7);
        const std::string host = PathOf("host.drg");
        // The stored folder doesn't exist, so the file can be found just by its bare name kerb.drg
        // in one of the searched places.
        StoreHost(host, "/moved/away/kerb.drg");
        auto loaded = FreshEngine();
        uiClearAnswers();
        // A missing reference doesn't fail the load: the result is 1 in all three cases, and the
        // difference shows in the block's contents and the message.
        ASSERT_EQ(cadLoadDrawing(*loaded, {host, 1}), 1);
        if (c.found) {
            EXPECT_EQ(LineEnds(*loaded, "KERB"), std::vector<double>{7.0});
            EXPECT_EQ(Messages(), "");
        } else {
            EXPECT_TRUE(LineEnds(*loaded, "KERB").empty());
            // The message quotes the path as the drawing stored it, not one of the places that
            // were searched.
            EXPECT_NE(Messages().find("Unable to find xref file /moved/away/kerb.drg"), std::string::npos)
                << Messages();
        }
    }
}

// The target already uses keys 0 and 1, the same ones the file gives KERB and FRAME. Both blocks
// must get keys of 2 or more, and the inserts naming them must change along with them.
TEST_F(DrgXrefTest, MergedReferencesAndTheBlocksUsingThemAreRekeyed) {
    const std::string kerb = PathOf("kerb.drg");
    StoreKerb(kerb, 10);
    const std::string host = PathOf("host.drg");
    StoreHost(host, kerb);

    auto target = FreshEngine();
    AddBlock(*target, "OTHER", 0, -1);
    AddBlock(*target, "SPARE", 1, -1);
    // Load mode 0 adds the file to the drawing already there; the other loads here use 1 and start
    // from a fresh engine.
    ASSERT_EQ(cadLoadDrawing(*target, {host, 0}), 1);
    const std::int32_t kerbKey = KeyOf(*target, "KERB");
    const std::int32_t frameKey = KeyOf(*target, "FRAME");
    ASSERT_GE(kerbKey, 2);
    ASSERT_GE(frameKey, 2);
    EXPECT_EQ(LineEnds(*target, "KERB"), std::vector<double>{10.0});
    // The insert inside FRAME names KERB, the drawing's insert names FRAME.
    std::vector<std::pair<std::string, std::int32_t>> inserts;
    ForEachInsert(*target, [&](std::uint8_t* insert) {
        inserts.emplace_back(cadTextField(insert, InsertRecordLayout::kName), tBlockRecord(insert).GetKey());
    });
    for (const auto& [name, key] : inserts)
        EXPECT_EQ(key, name == "KERB" ? kerbKey : frameKey) << name;
    // The loop above would also pass with no inserts at all, so the count makes sure that both
    // were really visited.
    EXPECT_EQ(inserts.size(), 2u);
}

// From "tree.drg" come the block name TREE, without the extension, and the file name TREE.DRG,
// without the folder. The symbol's line must go into the block, leaving the drawing with just its
// own object.
TEST_F(DrgXrefTest, SymbolNameIsCompletedWithTheSymbolFolder) {
    StoreKerb((m_folder / "symbols" / "tree.drg").string(), 4);
    Engine().GetVirtualDrawing().addpat("OWN");
    AddLine(0, 0, 0, 1);
    Engine().GetVirtualDrawing().addpat("_");
    const std::int32_t key = cadAttemptToLoadBlockDrg(Engine(), "tree.drg", -1);
    ASSERT_GE(key, 0);
    const std::uint8_t* header = Engine().GetVirtualDrawing().GetBlocks().GetByHandle(key);
    ASSERT_NE(header, nullptr);
    EXPECT_STREQ(cadTextField(header, BlockHeaderLayout::kName), "TREE");
    EXPECT_STREQ(cadTextField(header, BlockHeaderLayout::kFileName), "TREE.DRG");
    EXPECT_EQ(cadBlockFlags(header) & 0xFF, 4u);
    EXPECT_EQ(LineEnds(Engine(), "TREE"), std::vector<double>{4.0});
    EXPECT_EQ(ObjectsWithElements(Engine()), 1);  // the drawing's own line
    // A symbol that can't be found gives -1, which is distinct from key 0, the lowest valid key.
    EXPECT_EQ(cadAttemptToLoadBlockDrg(Engine(), "missing.drg", -1), -1);
}

}  // namespace

namespace {

TEST_F(DrgXrefTest, AskedDrawingIsTypedAheadOrChosenAndABareNameLiesInTheDrawingFolder) {
    StoreKerb((m_folder / "drawings" / "plan.drg").string(), 3);
    // Typed behind the verb: the name alone, completed with the drawing folder.
    auto typed = FreshEngine();
    // The typed name has neither folder nor extension; the path of the loaded drawing shows that
    // both were added.
    typed->ExecuteCommandLine("LOAD plan");
    EXPECT_EQ(typed->GetDrawingPath(), (m_folder / "drawings" / "plan.drg").string());
    // Interactively, from the file dialog.
    auto chosen = FreshEngine();
    uiClearAnswers();
    // The answer has to be queued before the command runs, because the dialog takes it from the
    // queue instead of waiting for a user.
    uiQueueAnswer(IDOK, (m_folder / "drawings" / "plan.drg").string());
    EXPECT_EQ(cadLoadCommand(*chosen), 1);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords()[0].kind, "FileDialog");
    EXPECT_EQ(chosen->GetDrawingPath(), (m_folder / "drawings" / "plan.drg").string());
    uiQueueAnswer(IDCANCEL);
    // The temporary engine lives until the end of this whole statement, so it outlasts the command
    // that uses it.
    EXPECT_EQ(cadLoadCommand(*FreshEngine()), -1);
}

}  // namespace

namespace {

// The file has one object on each of two layers and just one layer is asked for. The window's
// drawing must gain that object and still keep its own path.
TEST_F(DrgXrefTest, LoadLayReadsTheChosenLayersAndKeepsTheWindowsDrawing) {
    auto source = FreshEngine();
    for (const char* layer : {"WALLS", "ROADS"}) {
        // The index serves twice: as the object's layer and as the x of the line's second end, so
        // the two lines differ in length as well.
        const int index = source->GetLayerTable().Add(layer);
        source->GetLayerTable().SetCurrentLayer(index);
        source->GetVirtualDrawing().addpat(layer);
        auto line = FromPrototype(kRecLine);
        cadPut<double>(line.data(), LineLayout::kX2, index);
        source->AddRecord(line.data());
        tPatternHeader(source->GetVirtualDrawing().CurrentObject())
            .SetLayer(static_cast<std::int16_t>(index));
    }
    source->GetVirtualDrawing().addpat("_");
    ASSERT_EQ(cadStoreDrawing(*source, (m_folder / "drawings" / "site.drg").string(), 0, 0, 0), 0);

    const std::string own = PathOf("own.drg");
    Engine().GetVirtualDrawing().addpat("OWN");
    AddLine(0, 0, 0, 9);
    // Stored first so that the drawing has a path; without one there would be nothing to show that
    // LOADLAY leaves it alone.
    ASSERT_EQ(cadStoreDrawing(Engine(), own, 0, 0, 0), 0);
    Engine().ExecuteCommandLine("LOADLAY walls site 0 0 1 0");  // layers, file, place, scale, rotation
    EXPECT_EQ(Engine().GetDrawingPath(), own);
    std::vector<std::string> layers;
    tPatternWalk walk;
    walk.data = &layers;
    Engine().ForEachPattern(
        [](tPatternWalk* w) {
            // Empty objects are left out. The names are looked up in the receiving drawing's layer
            // table, because a layer may have another index there than in the file.
            if (tPatternHeader(w->object).HasElements())
                static_cast<std::vector<std::string>*>(w->data)->push_back(
                    w->document->GetLayerTable().layers[tPatternHeader(w->object).GetLayer()].GetName());
        },
        &walk);
    // The drawing's own object (still the current one) and the file's WALLS object only.
    std::sort(layers.begin(), layers.end());
    // Sorting makes the order of the objects irrelevant. "0" is the layer of the drawing's own
    // line; "WALLS" was typed in small letters, so the match ignores case, and ROADS must not
    // appear.
    EXPECT_EQ(layers, (std::vector<std::string>{"0", "WALLS"})) << Messages();
}

}  // namespace

namespace {

// Reading KERB means reading the same file, which again contains KERB, so without a limit the load
// would never end. It must still succeed, with the depth counter and the load mark back at 0.
TEST_F(DrgXrefTest, DrawingThatRefersToItselfStopsAtTheNestingLimit) {
    const std::string host = PathOf("self.drg");
    StoreHost(host, host);
    auto loaded = FreshEngine();
    ASSERT_EQ(cadLoadDrawing(*loaded, {host, 1}), 1);
    EXPECT_EQ(loaded->GetVirtualDrawing().loadDepth, 0);
    EXPECT_EQ(loaded->GetVirtualDrawing().GetLoadMark(), 0);
    EXPECT_GE(KeyOf(*loaded, "KERB"), 0) << Messages();
    // KERB and FRAME are each there once: the nested reads of the same file must not add further
    // copies to the outer drawing.
    EXPECT_EQ(loaded->GetVirtualDrawing().GetBlocks().GetCount(), 2);
}

}  // namespace
