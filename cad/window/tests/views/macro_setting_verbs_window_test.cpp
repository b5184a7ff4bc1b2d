// The macro setting verbs that reach above the macro layer, run on a CAD
// window: the paper's orientation and custom extents, AskJump, storing the
// selection, a layer's definition, one layer redrawn and the drawing cleared.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cad/edit/rescale.h"
#include "cad/file/printer_setup.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/layer_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_types.h"
#include "cad/view/cursor_moves.h"
#include "drawing_builders.h"
#include "window_fixture.h"

namespace {

// Runs setting verbs as macro lines and checks both the value they return and the state they leave
// in the drawing, the layer table or program-wide data. Several verbs answer with the previous
// setting, so the order of the runs within a test is part of what is checked. Tests that touch the
// paper table, the PRINTER variable or the AskJump switch put them back at the end, since these
// aren't part of the window.
class MacroSettingWindowTest : public WindowTest {
protected:
    tCadEngine& Engine() { return Window().Engine(); }
    // Splits at the first blank: "SETPAPEREXTENTS 420 297" gives the verb and the answers "420
    // 297". A line without a blank needs its own case, because npos + 1 wraps to 0 and would pass
    // the verb as its own answer.
    int Run(const std::string& line) {
        const std::size_t blank = line.find(' ');
        const std::string verb = line.substr(0, blank);
        const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
        return Engine().Commands().InvokeVerb(verb.c_str(), rest.c_str(), false);
    }
    std::uint8_t* Defaults() { return Engine().GetDrawingState().GetDrawingDefaults(); }
    // The paper is four consecutive doubles, the lower left corner followed by the upper right
    // one.
    std::vector<double> Paper() {
        std::vector<double> paper;
        for (int i = 0; i < 4; ++i)
            paper.push_back(cadGet<double>(Defaults(), DrawingDefaultsLayout::kPaper + 8 * i));
        return paper;
    }
    // One object holding a line, selected when asked.
    void AddObject(const char* name, bool selected) {
        // The mark goes on the current object, so it must be set before the closing addpat makes
        // another object current.
        Engine().GetVirtualDrawing().addpat(name);
        cadbuild::AddLine(Engine(), 0, 0, 100, 100);
        tPatternHeader(Engine().GetVirtualDrawing().CurrentObject()).SetMark(selected ? 1 : 0);
        Engine().GetVirtualDrawing().addpat("_");
    }
};

// Lengths are stored at 40 units to one of the verb's: 420 becomes 16800 and 297 becomes 11880. In
// the second run "!" keeps the width, and 100 becomes a height of 4000.
TEST_F(MacroSettingWindowTest, PaperExtentsMakeTheCustomPaper) {
    // The verb overwrites entry 16 of a table shared by the whole program, so its four values are
    // copied here and written back last.
    const std::vector<double> keptEntry(cadPaperSizeTable[16], cadPaperSizeTable[16] + 4);
    // Cleared first, so that the modified mark found later must come from the verb.
    Engine().SetDataDirty(false);
    ASSERT_EQ(Run("SETPAPEREXTENTS 420 297"), 0);
    EXPECT_EQ(cadGet<std::int16_t>(Defaults(), DrawingDefaultsLayout::kPaperSize), 16);
    EXPECT_EQ(Paper(), (std::vector<double>{0, 0, 16800, 11880}));
    EXPECT_EQ(std::vector<double>(cadPaperSizeTable[16], cadPaperSizeTable[16] + 4),
              (std::vector<double>{0, 0, 16800, 11880}));
    EXPECT_TRUE(Engine().IsDataDirty());
    // The question's default is the paper as it is.
    ASSERT_EQ(Run("SETPAPEREXTENTS ! 100"), 0);
    EXPECT_EQ(Paper(), (std::vector<double>{0, 0, 16800, 4000}));
    std::copy(keptEntry.begin(), keptEntry.end(), cadPaperSizeTable[16]);
}

// The printer set-up takes the paper of the drawing's index, turned to the setting.
TEST_F(MacroSettingWindowTest, PortraitTurnsThePaperOnlyWhenItChanges) {
    cadPut<std::int16_t>(Defaults(), DrawingDefaultsLayout::kPaperSize, 13);  // A3
    ASSERT_EQ(Run("SETPORTRAIT 0"), 0);
    EXPECT_EQ(Run("SETPORTRAIT 1"), 0);
    const std::vector<double> portrait = Paper();
    EXPECT_EQ(portrait, (std::vector<double>{-5940, -8400, 5940, 8400}));
    EXPECT_EQ(Run("SETPORTRAIT 1"), 1);
    EXPECT_EQ(Paper(), portrait);
    EXPECT_EQ(Run("SETPORTRAIT 0"), 1);
    EXPECT_EQ(Paper(), (std::vector<double>{-8400, -5940, 8400, 5940}));
}

// A changed orientation goes to the printer set-up: the kept printer takes it.
TEST_F(MacroSettingWindowTest, PortraitGoesToThePrinter) {
    const char* before = std::getenv("PRINTER");
    // Copied at once, because setenv may invalidate the text that getenv returned; afterwards the
    // old pointer is only compared with null, to tell an unset variable from an empty one.
    const std::string kept = before != nullptr ? before : "";
    setenv("PRINTER", (m_folder / "sheet.pdf").c_str(), 1);
    ASSERT_EQ(Run("SETPORTRAIT 0"), 0);
    ASSERT_EQ(Run("SETPORTRAIT 1"), 0);
    const tPrintDialogData* data = cadPrintDialogData(false);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->devMode.dmOrientation, DMORIENT_PORTRAIT);
    // The data pointer isn't fetched again: the change must show up in the same kept settings. It
    // must not be used after cadFreePrintSettings.
    ASSERT_EQ(Run("SETPORTRAIT 0"), 1);
    EXPECT_EQ(data->devMode.dmOrientation, DMORIENT_LANDSCAPE);
    cadFreePrintSettings();
    if (before != nullptr)
        setenv("PRINTER", kept.c_str(), 1);
    else
        unsetenv("PRINTER");
}

TEST_F(MacroSettingWindowTest, AskJumpReturnsThePreviousSwitch) {
    cadAskJump = 1;
    EXPECT_EQ(Run("SETASKJUMP 0"), 1);
    EXPECT_EQ(Run("SETASKJUMP 1"), 0);
    EXPECT_EQ(cadAskJump, 1);
}

// The proposed name has eight characters: the first five of the drawing's name, filled up with
// dashes when shorter, then "-WS". GROUNDPLAN is cut to GROUN, and A gets four dashes before the
// suffix.
TEST_F(MacroSettingWindowTest, StoreSelectionProposesANameFromTheDrawing) {
    GetAllPaths()->drawingFolder = m_folder.string();
    EXPECT_EQ(Run("STOREWS"), -1) << "nothing selected";
    AddObject("KEPT", true);
    AddObject("LEFT", false);
    struct Case {
        const char* drawing;
        const char* proposed;
    } cases[] = {{"SITE.DRG", "SITE--WS"}, {"GROUNDPLAN.DRG", "GROUN-WS"}, {"A.DRG", "A-----WS"}};
    for (const Case& c : cases) {
        Engine().SetDrawingPath((m_folder / c.drawing).string());
        Engine().SetDrawingName(c.drawing);
        // Set before each run, so that the check below would notice if storing the selection
        // cleared the mark.
        Engine().SetDataDirty(true);
        uiClearAnswers();
        ASSERT_EQ(Run("STOREWS !"), 0) << c.drawing;
        EXPECT_TRUE(std::filesystem::exists(m_folder / (std::string(c.proposed) + ".DRG"))) << c.drawing;
        // The drawing keeps its own name and modified mark.
        EXPECT_EQ(Engine().GetDrawingName(), c.drawing);
        EXPECT_TRUE(Engine().IsDataDirty());
    }
}

// Of the answers after the name, 4 arrives as the line type, 6 as the pen and the single 3 as the
// magnification in both directions.
TEST_F(MacroSettingWindowTest, LayerDefinitionMakesTheLayerCurrent) {
    tLayerTable& layers = Engine().GetLayerTable();
    layers.Add("WALLS");
    ASSERT_EQ(Run("SETLAYERDEF WALLS 1 1 4 6 0.25 3 7"), 0);
    const int walls = layers.Find("WALLS");
    EXPECT_EQ(layers.GetCurrentLayer(), walls);
    const tLayerDef& layer = layers.layers[walls];
    EXPECT_TRUE(layer.IsLocked());
    EXPECT_EQ(layer.GetLineType(), 4);
    EXPECT_EQ(layer.GetPen(), 6);
    EXPECT_FLOAT_EQ(layer.GetMagX(), 3.0f);
    EXPECT_FLOAT_EQ(layer.GetMagY(), 3.0f);
}

TEST_F(MacroSettingWindowTest, DrawLayerKeepsTheCurrentLayer) {
    tLayerTable& layers = Engine().GetLayerTable();
    layers.Add("WALLS");
    // Read after WALLS is added, so the comparison covers only what the verb itself does.
    const int current = layers.GetCurrentLayer();
    EXPECT_EQ(Run("DRAWLAYER WALLS"), 0);
    EXPECT_EQ(layers.GetCurrentLayer(), current);
    // A name that is no layer yet is added, and still the current layer stays.
    EXPECT_EQ(Run("DRAWLAYER FENCES"), 0);
    EXPECT_GE(layers.Find("FENCES"), 0);
    EXPECT_EQ(layers.GetCurrentLayer(), current);
}

// The answers are queued before each run, as the verb asks while it runs. Cancel returns -1 and
// keeps the drawing; No goes on to clear it, including an object that isn't selected.
TEST_F(MacroSettingWindowTest, DeleteAllOffersToStoreAChangedDrawing) {
    AddObject("GONE", false);
    Engine().SetDataDirty(true);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(Run("DELALL"), -1);
    EXPECT_FALSE(Engine().GetVirtualDrawing().DrawingIsEmpty());
    uiQueueAnswer(IDNO);
    EXPECT_EQ(Run("DELALL"), 0);
    EXPECT_TRUE(Engine().GetVirtualDrawing().DrawingIsEmpty());
}

}  // namespace
