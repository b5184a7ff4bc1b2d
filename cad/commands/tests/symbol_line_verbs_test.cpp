// PEN, WIDTH and LINESYMBOL over the drawing's line and arc defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cad/draw/symbol_files.h"
#include "cad/render/symbol_lines.h"
#include "cad/store/block_expand.h"
#include "cad/store/block_records.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/style/line_style.h"
#include "cad/style/symbol_line_dlg.h"
#include "cad/style/symbol_list_dlg.h"
#include "macro_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

// Changes the drawing's line defaults through the verbs, and runs the line symbol dialog and the
// symbol list on queued answers. An answer is a closing button with an optional script of steps
// such as "select 1019 BUSH; type 1020 0", and it must be queued before the call that opens the
// box. Tests that need a block with a known width build it with Block() and work out the expected
// repeat with Scale().
class SymbolLineVerbsTest : public MacroTest {
public:
    void TearDown() override {
        // The dialog's check box writes this global, so a test that leaves it checked would change
        // the repeat in the tests after it.
        SymbolContinuous = false;
        MacroTest::TearDown();
    }
    // A block of one horizontal line of that drawing length from its base point; its key.
    std::int32_t Block(std::string name, double width) {
        std::int32_t key = -1;
        // The header comes first because it yields the key under which the object is added below.
        cadAddBlockHeader(Engine(), 0, 0, name, nullptr, 0, 0, key, true);
        std::vector<std::uint8_t> object = FromPrototype(kRecPatternHeader, kPatternHeaderLength);
        std::vector<std::uint8_t> line = FromPrototype(kRecLine, kLineLength);
        cadPut(line.data(), LineLayout::kX1, 0.0);
        cadPut(line.data(), LineLayout::kY1, 0.0);
        cadPut(line.data(), LineLayout::kX2, width);
        cadPut(line.data(), LineLayout::kY2, 0.0);
        object.insert(object.end(), line.begin(), line.end());
        // The length in the header covers the header and the elements behind it, so it can be set
        // only once the line has been appended.
        tPatternHeader(object.data()).SetObjectLength(static_cast<std::int32_t>(object.size()));
        // The extents are brought up to date while the object still lies in this buffer, so the
        // block receives an object whose extents cover the line.
        Engine().UpdateObjectExtents(object.data());
        EXPECT_TRUE(cadAddPatternToBlock(Engine().GetVirtualDrawing().GetBlocks(), object.data(), key));
        return key;
    }
    // The scale stored in the drawing's defaults. The tests multiply a block's paper width by it,
    // so they hold for whatever scale the fixture starts with.
    double Scale() {
        return cadGet<double>(Engine().GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale);
    }
};

TEST_F(SymbolLineVerbsTest, WidthIsLimitedToItsRange) {
    // The defaults keep the limited width with its fraction, while the verb returns it cut to a
    // whole number: 12.7 is stored as 12.7 and returns 12, and 200 is stored as 150.
    const struct {
        const char* line;
        double stored;
        std::int32_t result;
    } cases[] = {{"200", 150, 150}, {"-3", 0, 0}, {"12.7", 12.7, 12}, {"0", 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Commands().InvokeVerb("WIDTH", c.line, false), c.result) << c.line;
        EXPECT_DOUBLE_EQ(cadGetLineDefaults(Engine()).width, c.stored) << c.line;
    }
}

TEST_F(SymbolLineVerbsTest, PenOutsideItsRangeLeavesTheDefaults) {
    EXPECT_EQ(Commands().InvokeVerb("PEN", "7", false), 7);
    EXPECT_EQ(cadGetLineDefaults(Engine()).pen, 7);
    EXPECT_EQ(Commands().InvokeVerb("PEN", "256", false), 256);
    EXPECT_EQ(cadGetLineDefaults(Engine()).pen, 256);
    // The verb returns the number it was given even when it does not take it, so the result alone
    // does not tell whether the pen changed.
    EXPECT_EQ(Commands().InvokeVerb("PEN", "300", false), 300);
    EXPECT_EQ(cadGetLineDefaults(Engine()).pen, 256);
}

TEST_F(SymbolLineVerbsTest, LineSymbolTakesABlockOfTheDrawing) {
    std::string name = "TREE";
    std::int32_t key = -1;
    cadAddBlockHeader(Engine(), 0, 0, name, nullptr, 0, 0, key, true);
    std::string other = "BUSH";
    std::int32_t bush = -1;
    cadAddBlockHeader(Engine(), 0, 0, other, nullptr, 0, 0, bush, true);
    // With equal keys the checks of style.symbol below could not tell which block was taken.
    ASSERT_NE(bush, key);

    // Cleared so that the check after the command shows that the command itself marked the drawing
    // as changed.
    Engine().SetDataDirty(false);
    // The name is found without regard to case: bush takes the block BUSH, and 2.5 becomes the
    // symbol size.
    EXPECT_EQ(Engine().ExecuteCommandLine("LINESYMBOL bush 2.5"), 0);
    tLineStyle style = cadGetLineDefaults(Engine());
    EXPECT_EQ(style.lineType, kLineTypeSymbol);
    EXPECT_EQ(style.symbol, bush);
    EXPECT_FLOAT_EQ(style.symbolSize, 2.5f);
    EXPECT_TRUE(Engine().IsDataDirty());

    // A block the drawing does not hold changes nothing but the changed mark.
    Engine().SetDataDirty(false);
    // Closes the warning about ROCK. Nothing is queued for STONE further down, because no second
    // box opens.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(Engine().ExecuteCommandLine("LINESYMBOL ROCK"), 0);
    style = cadGetLineDefaults(Engine());
    EXPECT_EQ(style.symbol, bush);
    EXPECT_FLOAT_EQ(style.symbolSize, 2.5f);
    EXPECT_TRUE(Engine().IsDataDirty());
    // The warning shows only the first time while the library is loaded.
    EXPECT_EQ(Engine().ExecuteCommandLine("LINESYMBOL STONE"), 0);
    const std::vector<std::string> shown = Shown("MessageBox");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("Line Symbol not possible: Block 'ROCK' not found in this drawing"),
              std::string::npos);
}

TEST_F(SymbolLineVerbsTest, AutomaticRepeatIsTheBlocksWidthOnPaper) {
    const std::int32_t key = Block("TREE", 2e5);  // 2 mm wide at insert scale 1
    EXPECT_NEAR(BlockWidth(Engine(), key), 2e5, 1e-6);
    // 2e5 drawing units are 2 mm on paper, and the automatic repeat is that width times the
    // drawing scale.
    EXPECT_NEAR(cadAutomaticRepeat(Engine(), key), 2 * Scale(), 1e-9);
    // The drawing holds a single block, so this key belongs to none; the width is then 0.
    EXPECT_EQ(BlockWidth(Engine(), key + 7), 0);
}

TEST_F(SymbolLineVerbsTest, DialogWithoutBlocksRefusesAndClearsTheLineType) {
    tLineStyle style;
    // Set beforehand so that the reset to 0 by the refused dialog can be seen.
    style.lineType = kLineTypeSymbol;
    uiQueueAnswer(IDOK);  // the warning
    EXPECT_EQ(CreateLineSymbols(Engine(), style), -1);
    EXPECT_EQ(style.lineType, 0);
    // The 9 must be overwritten: a refusal sets error to 1 and the block to 0.
    std::int16_t block = 9;
    int error = 0, repeat = 0;
    uiQueueAnswer(IDOK);
    ChooseLineSymbol(Engine(), block, error, repeat);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(block, 0);
}

TEST_F(SymbolLineVerbsTest, DialogStartsAtFiveAndOkStoresWhatItShows) {
    Block("TREE", 2e5);
    const std::int32_t bush = Block("BUSH", 3e5);
    tLineStyle style;
    style.symbolSize = 0;  // no repeat yet: 5, not the block's width
    // Control 1019 is the list of blocks and 1020 the field for the repeat.
    uiQueueAnswer(IDOK, "select 1019 BUSH");
    EXPECT_EQ(CreateLineSymbols(Engine(), style), 0);
    EXPECT_EQ(style.symbol, bush);
    EXPECT_STREQ(style.symbolName, "BUSH");
    EXPECT_FLOAT_EQ(style.symbolSize, 5.0f);

    // A repeat of 0 takes the chosen block's automatic repeat.
    uiQueueAnswer(IDOK, "select 1019 BUSH; type 1020 0");
    EXPECT_EQ(CreateLineSymbols(Engine(), style), 0);
    // BUSH is 3e5 units wide, 3 mm on paper, so the repeat becomes 3 times the scale.
    EXPECT_FLOAT_EQ(style.symbolSize, static_cast<float>(3 * Scale()));
}

TEST_F(SymbolLineVerbsTest, ContinuousFollowsTheChosenBlocksWidth) {
    Block("TREE", 2e5);
    const std::int32_t bush = Block("BUSH", 3e5);
    tLineStyle style;
    std::strcpy(style.symbolName, "TREE");
    // This repeat must give way: with the continuous box (2550) checked, the width of BUSH counts
    // instead of the 7.
    style.symbolSize = 7;
    uiQueueAnswer(IDOK, "check 2550; select 1019 BUSH");
    EXPECT_EQ(CreateLineSymbols(Engine(), style), 0);
    EXPECT_TRUE(SymbolContinuous);
    EXPECT_EQ(style.symbol, bush);
    EXPECT_FLOAT_EQ(style.symbolSize, static_cast<float>(3 * Scale()));
    // Unchecked again: the typed repeat counts.
    uiQueueAnswer(IDOK, "uncheck 2550; type 1020 4");
    EXPECT_EQ(CreateLineSymbols(Engine(), style), 0);
    EXPECT_FALSE(SymbolContinuous);
    EXPECT_FLOAT_EQ(style.symbolSize, 4.0f);
}

TEST_F(SymbolLineVerbsTest, DialogOpensOnTheBlockOfExactlyThatName) {
    // TREES is stored first and begins with TREE, so a search by the beginning of the name would
    // stop at the wrong block.
    Block("TREES", 1e5);
    const std::int32_t tree = Block("TREE", 2e5);
    tLineStyle style;
    std::strcpy(style.symbolName, "TREE");
    style.symbolSize = 6;
    uiQueueAnswer(IDOK);
    EXPECT_EQ(CreateLineSymbols(Engine(), style), 0);
    EXPECT_EQ(style.symbol, tree);
    EXPECT_STREQ(style.symbolName, "TREE");
}

TEST_F(SymbolLineVerbsTest, CancelLeavesTheRecordAndTheDefaultsStay) {
    Block("TREE", 2e5);
    tLineStyle style;
    std::strcpy(style.symbolName, "TREE");
    style.symbolSize = 6;
    const tLineStyle before = style;
    uiQueueAnswer(IDCANCEL, "type 1020 9");
    // Cancel returns 0 just as OK does; a caller sees the difference only in the unchanged record.
    EXPECT_EQ(CreateLineSymbols(Engine(), style), 0);
    EXPECT_FLOAT_EQ(style.symbolSize, before.symbolSize);
    EXPECT_EQ(style.symbol, before.symbol);

    const tLineStyle defaults = cadGetLineDefaults(Engine());
    // ChooseLineSymbol hands its choice back through its parameters. The -5 must become 0, the
    // number of the only block, and the typed 3.7 comes back as the whole number 3, while the line
    // defaults keep their symbol size.
    std::int16_t block = -5;
    int error = 0, repeat = 0;
    uiQueueAnswer(IDOK, "select 1019 TREE; type 1020 3.7");
    ChooseLineSymbol(Engine(), block, error, repeat);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(block, 0);
    EXPECT_EQ(repeat, 3);
    EXPECT_EQ(cadGetLineDefaults(Engine()).symbolSize, defaults.symbolSize);
}

// "&View Blocks" picks from the graphic menu of the blocks: the picked block
// is chosen in the box; a menu left without a pick changes nothing.
TEST_F(SymbolLineVerbsTest, ViewBlocksPicksFromTheGraphicMenu) {
    Block("TREE", 2e5);
    const std::int32_t bush = Block("BUSH", 3e5);
    Block("ROCK", 1e5);
    tLineStyle style;
    style.symbolSize = 7;
    // Answers are used in the order they were queued. The first goes to the line symbol dialog,
    // where 1021 opens the menu; the second goes to that menu, so swapping the two lines would
    // break the test.
    uiQueueAnswer(IDOK, "press 1021");
    uiQueueAnswer(0, "press 102");  // the menu: the second block
    EXPECT_EQ(CreateLineSymbols(Engine(), style), 0);
    EXPECT_STREQ(style.symbolName, "BUSH");
    EXPECT_EQ(style.symbol, bush);
    const std::vector<ModalRecord>& shown = uiModalRecords();
    const bool menu = std::any_of(shown.begin(), shown.end(), [](const ModalRecord& r) {
        return r.caption == "GMenu";
    });
    EXPECT_TRUE(menu);

    // The record names BUSH by now, so a menu left by Cancel must leave BUSH chosen when OK closes
    // the dialog.
    uiQueueAnswer(IDOK, "press 1021");
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(CreateLineSymbols(Engine(), style), 0);
    EXPECT_STREQ(style.symbolName, "BUSH");
}

TEST_F(SymbolLineVerbsTest, SymbolListChoosesFromTheLoadedSymbols) {
    // The symbol table is shared by the whole program and this fixture does not empty it, so the
    // test clears it at both ends.
    std::vector<tSymbolEntry>& entries = cadSymbolTable().entries;
    entries.clear();
    uiQueueAnswer(IDOK);
    EXPECT_EQ(SymbolListDialog(Engine()), -1);
    ASSERT_EQ(Shown("MessageBox").size(), 1u);
    EXPECT_NE(
        Shown("MessageBox")[0].find("Symbol table empty .. First load any drawing file as a symbol file"),
        std::string::npos);

    for (const char* name : {"BENCH", "LAMP", "TREE"})
        entries.push_back({0, 0, name});
    cadCurrentSymbol() = 0;
    uiQueueAnswer(IDOK, "select 100 TREE");
    // The result is the place of the chosen entry in the table: TREE is the third, so 2. It
    // becomes the current symbol as well.
    EXPECT_EQ(SymbolListDialog(Engine()), 2);
    EXPECT_EQ(cadCurrentSymbol(), 2);
    // The list opens on the current symbol; Cancel keeps it.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(SymbolListDialog(Engine()), 2);
    uiQueueAnswer(IDCANCEL, "select 100 LAMP");
    EXPECT_EQ(SymbolListDialog(Engine()), -1);
    EXPECT_EQ(cadCurrentSymbol(), 2);
    // "&View" leaves the list for the graphic menu of the symbols.
    uiQueueAnswer(IDOK, "press 101");
    uiQueueAnswer(0, "press 102");
    // Button 102 picks the second cell of the menu, which is LAMP at place 1.
    EXPECT_EQ(SymbolListDialog(Engine()), 1);
    EXPECT_EQ(uiModalRecords().back().caption, "GMenu");
    entries.clear();
}

}  // namespace
