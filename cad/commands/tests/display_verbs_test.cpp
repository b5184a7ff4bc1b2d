// The keyboard display verbs BACKCOL, TINYPSIZ, SHOWPEN and LINESTYL, and the
// contrast pen derived from the background.

#include <gtest/gtest.h>

#include <filesystem>

#include "cad/base/all_paths.h"
#include "cad/render/display_settings.h"
#include "cad/render/draw_modes.h"
#include "cad/render/pen_matching.h"
#include "cad/render/pen_table.h"
#include "cad/store/block_expand.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/line_type_table.h"
#include "cad/view/display_verbs.h"
#include "macro_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

using V = ViewDefaultsLayout;

class DisplayVerbsTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        // The colour chooser reads the custom colours of the user's CAD.INI.
        std::filesystem::create_directories(m_folder / "Users" / "Guest");
        cadSetAllPaths(AllPaths(m_folder.string() + "/", (m_folder / "Users").string()));
    }
    // These settings are globals that outlive the engine of a test, so they are put back here;
    // otherwise LINESTYL or a computed contrast pen would carry over into the next test.
    void TearDown() override {
        cadFatLineScale = 1.0;
        cadSolidFatLines = 1;
        cadContrastPen = 11;
        cadLineTypes() = m_savedTypes;
        MacroTest::TearDown();
    }
    std::uint8_t* View() { return Engine().GetDrawingState().GetViewDefaults(); }
    std::int32_t Background() { return cadGet<std::int32_t>(View(), V::kBackground); }

private:
    // The initialiser runs when the fixture is constructed, before SetUp and the test body, so it
    // holds the table as it was before LINESTYL edits it.
    tLineTypeTable m_savedTypes = cadLineTypes();
};

TEST_F(DisplayVerbsTest, TypedBackgroundTakesEachPartModulo256AndMarksTheColourChosen) {
    EXPECT_EQ(Commands().InvokeVerb("BACKCOL", "300 2 513", false), 0);
    // The parts wrap separately: 300 - 256 = 44, 2 stays, and 513 - 512 = 1. None of them carries
    // into its neighbour's byte.
    EXPECT_EQ(Background(), 44 + 2 * 256 + 1 * 65536 + 0x10000000);
    EXPECT_TRUE(Engine().IsDataDirty());
}

TEST_F(DisplayVerbsTest, BackgroundFromTheChooserAndCancelKeepsTheColour) {
    uiQueueAnswer(IDOK, "#102030");
    EXPECT_EQ(Commands().InvokeVerb("BACKCOL", "", false), 0);
    EXPECT_EQ(Background(), 0x10 + 0x20 * 256 + 0x30 * 65536 + 0x10000000);
    // The colour is written without the chosen bit, so the check after the cancel shows that
    // cancelling keeps the colour but still sets the bit.
    cadPut(View(), V::kBackground, std::int32_t(0xC0C0C0));
    uiQueueAnswer(IDCANCEL);
    Commands().InvokeVerb("BACKCOL", "", false);
    EXPECT_EQ(Background(), 0xC0C0C0 + 0x10000000);
}

TEST_F(DisplayVerbsTest, TinyObjectSizeIsStoredAsTyped) {
    EXPECT_EQ(Commands().InvokeVerb("TINYPSIZ", "2", false), 0);
    EXPECT_EQ(cadGet<double>(View(), V::kObjectsAsBoxes), 2.0);
}

TEST_F(DisplayVerbsTest, ShowPenLeavesNoFilterBehind) {
    EXPECT_EQ(Commands().InvokeVerb("SHOWPEN", "3 5", false), 0);
    // The pens 3 and 5 may restrict drawing only while the verb runs; a filter left set would hide
    // lines in later redraws.
    EXPECT_EQ(cadLineTypeFilter, 0);
    EXPECT_EQ(CurrentPlotPen, 0);
    EXPECT_EQ(cadInsertPenFilter, 0);
}

TEST_F(DisplayVerbsTest, ContrastPenIsTheNearestPenPlus120RoundedDownToTens) {
    struct Case {
        // 7 + 120 = 127 gives 120. The other two go past the end of the pens and wrap round first:
        // 320 comes down to 60, and 260 to 0.
        int nearest, contrast;
    } cases[] = {{7, 120}, {200, 60}, {140, 0}};
    cadEnsurePenTable();
    for (const Case& c : cases) {
        const COLORREF colour = cadPenToRGB(Engine().GetLayerTable(), c.nearest);
        // Guards the case itself: if another pen had the same colour, the search could return that
        // one and the expected contrast would belong to a different pen.
        ASSERT_EQ(cadNearestPen(Engine().GetLayerTable(), colour), c.nearest);
        cadPut(View(), V::kBackground, static_cast<std::int32_t>(colour | 0x10000000));
        EXPECT_EQ(cadComputeShadePens(Engine()), c.contrast) << c.nearest;
        EXPECT_EQ(cadContrastPen, c.contrast);
    }
}

TEST_F(DisplayVerbsTest, LineRepeatsAreHeldToTheTableAndAtLeastOneMillimetre) {
    // The numbers after Y are read in threes: type, repeat in millimetres, screen repeat. So 99,
    // 0.5, 20 goes to type count, and -4, 2.5, 9 to type 1.
    const int count = cadLineTypes().GetCount();
    // 99 edits the last type; 0.5 mm becomes 1; then type 0 ends the loop. A
    // number below 2 edits the first.
    EXPECT_EQ(Commands().InvokeVerb("LINESTYL", "Y 99 0.5 20 -4 2.5 9 0", false), 0);
    EXPECT_EQ(cadLineTypes().Get(count)->repeatFactor, 1.0);
    EXPECT_EQ(cadLineTypes().Get(count)->screenRepeat, 20);
    EXPECT_EQ(cadLineTypes().Get(1)->repeatFactor, 2.5);
    EXPECT_EQ(cadLineTypes().Get(1)->screenRepeat, 9);
}

TEST_F(DisplayVerbsTest, LineRepeatLoopEndsWhenTheAnswersRunOut) {
    // The user cancels the type question: it ends the loop instead of being asked again.
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(Commands().InvokeVerb("LINESTYL", "Y", false), 0);
}

TEST_F(DisplayVerbsTest, FatLinesTakeTheScaleAndTheSolidSwitch) {
    // The leading N passes over the line repeat questions; the next two answers are the fat line
    // scale and the solid switch.
    EXPECT_EQ(Commands().InvokeVerb("LINESTYL", "N .2 N", false), 0);
    EXPECT_EQ(cadFatLineScale, 0.2);
    EXPECT_EQ(cadSolidFatLines, 0);
    Commands().InvokeVerb("LINESTYL", "N 1 Y", false);
    EXPECT_EQ(cadSolidFatLines, 1);
}

}  // namespace
