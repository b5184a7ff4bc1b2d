#include "cad/store/block_removal.h"

#include <initializer_list>
#include <utility>

#include "cad/base/cad_library.h"
#include "drg_fixture.h"
#include "platform/ui/wnd.h"

namespace {

class BlockRemovalTest : public DrgTest {
public:
    // Blocks U0 (used), N1 (unused), U2 (used only inside U0), N3, N4, N5 (unused), E6 (empty, used).
    void BuildBlocks() {
        AddBlock(Engine(), "U0", 10, 12, "U2");
        AddBlock(Engine(), "N1", 11, -1);
        AddBlock(Engine(), "U2", 12, -1);
        AddBlock(Engine(), "N3", 13, -1);
        AddBlock(Engine(), "N4", 14, -1);
        AddBlock(Engine(), "N5", 15, -1);
        std::uint8_t header[kBlockHeaderLength];
        cadFillBlockHeader(header, 0, 0, 0, 1, "E6", nullptr, 0, 0);
        cadPut<std::int32_t>(header, RecordHeaderLayout::kKey, 16);
        Blocks().AddWithHandle("E6", kBlockHeaderLength, header);
        Engine().GetVirtualDrawing().addpat("USES");
        AddInserts({{10, "U0"}, {16, "E6"}});
        Engine().GetVirtualDrawing().addpat("_");
    }
    // Inserts of the blocks of those keys and names, in the open object.
    void AddInserts(std::initializer_list<std::pair<int, const char*>> blocks) {
        for (auto [key, name] : blocks) {
            auto insert = MakeInsert(Engine(), key, name);
            Engine().AddRecord(insert.data());
        }
    }
    // A line drawn with the symbol of the block of that key, in the open object.
    void AddSymbolLine(std::int16_t key) {
        std::uint8_t* line = AddLine(0, 0, 50, 0);
        line[LineLayout::kLineType] = kSymbolLineType;
        cadPut<std::int16_t>(line, LineLayout::kStyle, key);
    }
    StyleListbyHandle& Blocks() { return Engine().GetVirtualDrawing().GetBlocks(); }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < Blocks().GetCount(); ++i)
            names.push_back(Blocks().GetName(i));
        return names;
    }
    void ExpectZeroBasedAndLive() {
        for (std::int32_t i = 0; i < Blocks().GetCount(); ++i)
            EXPECT_EQ(cadGet<std::int32_t>(Blocks().GetStyle(i), RecordHeaderLayout::kKey), i);
        ForEachInsert(Engine(), [&](std::uint8_t* e) {
            const std::uint8_t* header = Blocks().GetByHandle(tBlockRecord(e).GetKey());
            ASSERT_NE(header, nullptr);
            EXPECT_STREQ(Blocks().GetNameByHandle(tBlockRecord(e).GetKey()),
                         cadTextField(e, InsertRecordLayout::kName));
        });
    }
};

TEST_F(BlockRemovalTest, UnreferencedBlocksGoAndKeysBecomePositions) {
    BuildBlocks();
    uiClearAnswers();
    EXPECT_EQ(cadRemoveUnreferencedBlocks(Engine()), 5);  // N1, N3, N4, N5 and the emptied E6
    EXPECT_EQ(Names(), (std::vector<std::string>{"U0", "U2"}));
    ExpectZeroBasedAndLive();
    EXPECT_NE(Reported().find("Removed 5 unreferenced blocks"), std::string::npos);
    // The insert of the empty block was deleted in place with its object told,
    // so the purge of the next walk removed the record.
    int deleted = 0;
    tPatternWalk walk;
    walk.data = &deleted;
    Engine().ForEachPattern(
        [](tPatternWalk* w) {
            cadForEachElement(w->object, [&](std::uint8_t* e) {
                *static_cast<int*>(w->data) += cadRecordType(e) == kRecDeleted;
                return true;
            });
        },
        &walk);
    EXPECT_EQ(deleted, 0);
}

// The name of the block each insert and symbol line of the drawing and of its
// blocks names, in walk order; "?" for a key no block has.
std::vector<std::string> ReferencedBlockNames(tCadEngine& engine) {
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    std::vector<std::string> names;
    auto visit = [&](std::uint8_t* object) {
        cadForEachElement(object, [&](std::uint8_t* e) {
            std::int32_t key = -1;
            if (cadRecordType(e) == kRecBlockInsert)
                key = tBlockRecord(e).GetKey();
            else if (cadRecordType(e) == kRecLine && e[LineLayout::kLineType] == kSymbolLineType)
                key = cadGet<std::int16_t>(e, LineLayout::kStyle);
            else if (cadRecordType(e) == kRecPolyline && e[PolylineLayout::kLineType] == kSymbolLineType)
                key = cadGet<std::int16_t>(e, PolylineLayout::kStyle);
            else
                return true;
            const char* name = blocks.GetNameByHandle(key);
            names.push_back(name ? name : "?");
            return true;
        });
    };
    tPatternWalk walk;
    walk.data = &visit;
    engine.ForEachPattern([](tPatternWalk* w) { (*static_cast<decltype(visit)*>(w->data))(w->object); },
                          &walk);
    for (std::int32_t i = 0; i < blocks.GetCount(); ++i) {
        tPatList* objects = cadBlockObjects(blocks.GetStyle(i));
        for (std::int32_t k = 0; objects && k < cadPatListCount(objects); ++k)
            visit(cadPatListGet(objects, k));
    }
    return names;
}

TEST_F(BlockRemovalTest, BlocksUsedThroughSymbolLinesKeepWhatTheyUse) {
    // S holds an insert of T; P, used only as a line symbol, an insert of Q.
    // The drawing draws a line with symbol S before it inserts S.
    AddBlock(Engine(), "S", 0, 1, "T");
    AddBlock(Engine(), "T", 1, -1);
    AddBlock(Engine(), "N", 2, -1);
    AddBlock(Engine(), "X", 3, -1);
    AddBlock(Engine(), "P", 4, 5, "Q");
    AddBlock(Engine(), "Q", 5, -1);
    AddBlock(Engine(), "M", 6, -1);
    Engine().GetVirtualDrawing().addpat("USES");
    AddSymbolLine(0);
    AddInserts({{0, "S"}, {3, "X"}});
    std::uint8_t* chain = AddPolyline({{0, 10}, {40, 10}, {40, 30}});
    chain[PolylineLayout::kLineType] = kSymbolLineType;
    cadPut<std::int16_t>(chain, PolylineLayout::kStyle, 4);
    Engine().GetVirtualDrawing().addpat("_");
    const std::vector<std::string> before = ReferencedBlockNames(Engine());
    ASSERT_EQ(before, (std::vector<std::string>{"S", "S", "X", "P", "T", "Q"}));

    uiClearAnswers();
    EXPECT_EQ(cadRemoveUnreferencedBlocks(Engine()), 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"S", "T", "X", "P", "Q"}));
    EXPECT_EQ(ReferencedBlockNames(Engine()), before);
    ExpectZeroBasedAndLive();
    EXPECT_NE(Reported().find("Removed 2 unreferenced blocks"), std::string::npos) << Reported();
}

TEST_F(BlockRemovalTest, ARangeKeepsTheBlocksThatBlocksLeftStandingUse) {
    // U, unreferenced but outside the range, holds an insert of V, in it.
    AddBlock(Engine(), "U", 0, 1, "V");
    AddBlock(Engine(), "V", 1, -1);
    AddBlock(Engine(), "X", 2, -1);
    AddBlock(Engine(), "N", 3, -1);
    Engine().GetVirtualDrawing().addpat("USES");
    AddInserts({{2, "X"}});
    Engine().GetVirtualDrawing().addpat("_");
    const std::vector<std::string> before = ReferencedBlockNames(Engine());
    ASSERT_EQ(before, (std::vector<std::string>{"X", "V"}));
    EXPECT_EQ(Engine().ExecuteCommandLine("REMOVEBLOCKS 1 3"), 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"U", "V", "X"}));
    EXPECT_EQ(ReferencedBlockNames(Engine()), before);
    ExpectZeroBasedAndLive();
}

TEST_F(BlockRemovalTest, ASymbolLineWhoseBlockIsMissingNamesNoBlockAfterTheRenumbering) {
    // Keys 0, 5 and 6: the line's symbol, key 1, is no block of the drawing,
    // and would be B's key once the keys are positions.
    AddBlock(Engine(), "N", 0, -1);
    AddBlock(Engine(), "A", 5, -1);
    AddBlock(Engine(), "B", 6, -1);
    Engine().GetVirtualDrawing().addpat("USES");
    AddSymbolLine(1);
    AddInserts({{5, "A"}, {6, "B"}});
    Engine().GetVirtualDrawing().addpat("_");
    uiClearAnswers();
    EXPECT_EQ(cadRemoveUnreferencedBlocks(Engine()), 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
    ExpectZeroBasedAndLive();
    // Drawn plain, as a merge leaves a symbol line whose block did not come.
    const std::uint8_t* line = nullptr;
    tPatternWalk walk;
    walk.data = &line;
    Engine().ForEachPattern(
        [](tPatternWalk* w) {
            cadForEachElement(w->object, [&](std::uint8_t* e) {
                if (cadRecordType(e) == kRecLine && cadGet<double>(e, LineLayout::kX2) == 50)
                    *static_cast<const std::uint8_t**>(w->data) = e;
                return true;
            });
        },
        &walk);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line[LineLayout::kLineType], 1);
    EXPECT_EQ(cadGet<std::int16_t>(line, LineLayout::kStyle), 0);
}

TEST_F(BlockRemovalTest, TheCurrentLineStylesSymbolStaysAndFollowsItsBlock) {
    using L = LineArcDefaultsLayout;
    struct Case {
        const char* what;
        std::int16_t lineType;
        bool drawn;  // a line of the drawing uses the symbol too
        std::vector<std::string> blocks;
        std::int16_t lineTypeAfter;
        const char* symbolAfter;
    } cases[] = {
        // The style draws S: S stays, though nothing of the drawing uses it.
        {"current symbol style", kSymbolLineType, false, {"S"}, kSymbolLineType, "S"},
        {"current symbol style, S drawn", kSymbolLineType, true, {"S"}, kSymbolLineType, "S"},
        // Another line type only remembers S: S goes when nothing uses it.
        {"solid style, S drawn", 1, true, {"S"}, 1, "S"},
        {"solid style", 1, false, {}, 1, nullptr},
    };
    for (const Case& c : cases) {
        m_engine.reset();
        std::uint8_t* defaults = Engine().GetDrawingState().GetLineArcDefaults();
        AddBlock(Engine(), "N", 0, -1);
        AddBlock(Engine(), "S", 1, -1);
        Engine().GetVirtualDrawing().addpat("USES");
        AddLine(0, 0, 1, 1);
        if (c.drawn)
            AddSymbolLine(1);
        Engine().GetVirtualDrawing().addpat("_");
        cadPut<std::int16_t>(defaults, L::kLineType, c.lineType);
        cadPut<std::int16_t>(defaults, L::kSymbol, 1);
        uiClearAnswers();
        cadRemoveUnreferencedBlocks(Engine());
        EXPECT_EQ(Names(), c.blocks) << c.what;
        EXPECT_EQ(cadGet<std::int16_t>(defaults, L::kLineType), c.lineTypeAfter) << c.what;
        const char* named = Blocks().GetNameByHandle(cadGet<std::int16_t>(defaults, L::kSymbol));
        if (c.symbolAfter != nullptr) {
            EXPECT_STREQ(named, c.symbolAfter) << c.what;
        }
    }
}

TEST_F(BlockRemovalTest, RangeIsVisitedFromTheHigherIndexDown) {
    BuildBlocks();
    // The keys are not positions: the preparation makes them so only after the removal.
    EXPECT_EQ(Engine().ExecuteCommandLine("REMOVEBLOCKS 5 2"), 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"U0", "N1", "U2", "E6"}));
    ExpectZeroBasedAndLive();
    EXPECT_NE(Messages().find("Removed 3 blocks out of 7. From index 5 to 2"), std::string::npos)
        << Messages();
}

TEST_F(BlockRemovalTest, DrawingWithoutBlocksChangesNothing) {
    Engine().GetVirtualDrawing().addpat("A");
    AddLine(0, 0, 1, 1);
    uiClearAnswers();
    EXPECT_EQ(cadRemoveUnreferencedBlocks(Engine()), 0);
    EXPECT_EQ(Engine().ExecuteCommandLine("REMOVEBLOCKS 0 0"), 0);
    EXPECT_EQ(Messages(), "");
}

// The host's frame: keeps the titles of the progress indicators it is asked to show.
class ProgressFrame : public CWnd {
public:
    ProgressFrame() { Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kCadProgressOnOffMessage)
            shown.push_back(wParam != 0 ? reinterpret_cast<const char*>(lParam) : "(off)");
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::string> shown;
};

TEST_F(BlockRemovalTest, RemovalsShowTheirProgressAndTakeItAway) {
    BuildBlocks();
    uiClearAnswers();
    ProgressFrame frame;
    CWnd* host = cadLibrary().frame;
    cadLibrary().frame = &frame;
    cadRemoveBlocksInRange(Engine(), 5, 2);
    cadRemoveUnreferencedBlocks(Engine());
    cadLibrary().frame = host;
    EXPECT_EQ(frame.shown, (std::vector<std::string>{"Removing Blocks in Range ", "(off)",
                                                     "Removing Unreferenced Blocks ", "(off)"}));
}

}  // namespace
