// The layer table as the layer commands use it: adding layers by name, making
// a layer current, the layer question answered by typed-ahead input, redrawing
// one layer and the visible-layers command with its partial redraw.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cad/render/draw_modes.h"
#include "cad/store/pattern_header.h"
#include "cad/window/layer_commands.h"
#include "cad/window/layer_dialogs.h"
#include "macro_fixture.h"

namespace {

// Records every object the engine draws: its layer and whether it was erased.
class RecordingPainter : public tObjectPainter {
public:
    // One entry per drawn object, in drawing order, as layer and erased; tests clear it just
    // before the step they measure.
    std::vector<std::pair<int, bool>> drawn;
    // An erase can be asked for by the argument or by the global draw mode, and either one counts.
    // The layer is read at the moment of drawing, so a later change to the object does not alter
    // the record.
    void DrawObject(std::uint8_t* object, bool erase) override {
        drawn.emplace_back(tPatternHeader(object).GetLayer(), erase || gDrawMode == kModeErase);
    }
    // Single elements are ignored, so an object of many lines still gives one entry.
    void DrawElement(std::uint8_t*, bool) override {}
};

// Swaps the engine's painter for the recording one, so the tests can tell which layers were
// redrawn or erased without looking at pixels. Objects are built through the drawing directly, and
// only the call under test should add to the record.
class LayerTableTest : public MacroTest {
public:
    void SetUp() override {
        MacroTest::SetUp();
        // The draw mode is global, and an erase mode left from elsewhere would make every recorded
        // object look erased.
        cadSetNormalMode();
        Engine().SetPainter(&painter);
    }
    void TearDown() override {
        // The engine is handed a pointer to a member of this fixture, so it is detached before the
        // base class tears the engine's window down.
        Engine().SetPainter(nullptr);
        MacroTest::TearDown();
    }
    tLayerTable& Layers() { return Engine().GetLayerTable(); }
    // The name is taken by value because cadAddLayer corrects it in place; callers who need the
    // corrected text call cadAddLayer themselves.
    int Add(std::string name, bool makeCurrent = false) { return cadAddLayer(Engine(), name, makeCurrent); }
    // An object of some lines on a layer, closed by the next one.
    void Object(int layer, int lines = 1, double x = 0) {
        // Sets the index in the table only, without the redraws and the change of visibility that
        // cadSetCurrentLayer brings. The object started next takes this layer, and it stays open
        // until another one is started, which is why many tests end with one more object.
        Layers().SetCurrentLayer(layer);
        Drawing().addpat("_");
        for (int i = 0; i < lines; ++i)
            AddLine(x, i, x + 100, i);
    }
    int CurrentObjectLayer() { return tPatternHeader(Drawing().CurrentObject()).GetLayer(); }
    std::vector<int> VisibleLayers() {
        std::vector<int> visible;
        for (int i = 0; i < Layers().GetCount(); ++i)
            if (Layers().IsVisible(i))
                visible.push_back(i);
        return visible;
    }
    RecordingPainter painter;
};

TEST_F(LayerTableTest, AddingFindsTheCorrectedNameOrAppendsADefaultLayer) {
    const int survey = Add("SURVEY");
    ASSERT_EQ(survey, 1);
    // Cleared after SURVEY was added, so the flag checked below has to come from the cases.
    Engine().SetDataDirty(false);
    // A known name gives its existing index. The rules seen here: outer blanks are dropped,
    // letters become upper case, an inner blank becomes an underscore, and a name is cut after 31
    // characters. An empty name gives -1 and adds nothing.
    struct Case {
        const char* name;
        int index;
        const char* corrected;
    } cases[] = {
        {"survey", 1, "SURVEY"},
        {" Survey ", 1, "SURVEY"},
        {"", -1, ""},
        {"kerb line", 2, "KERB_LINE"},
        {"a-name-well-over-thirty-one-characters", 3, "A-NAME-WELL-OVER-THIRTY-ONE-CHA"},
    };
    for (const Case& c : cases) {
        std::string name = c.name;
        EXPECT_EQ(cadAddLayer(Engine(), name, false), c.index) << c.name;
        EXPECT_EQ(name, c.corrected);
    }
    // Layer 0, SURVEY and the two new names; the repeated spellings of SURVEY added no layer.
    ASSERT_EQ(Layers().GetCount(), 4);
    EXPECT_TRUE(Engine().IsDataDirty());
    const tLayerDef& kerb = Layers().layers[2];
    EXPECT_STREQ(kerb.GetName(), "KERB_LINE");
    EXPECT_EQ(kerb.GetVisibility(), 1);
    EXPECT_FALSE(kerb.IsLocked());
    EXPECT_EQ(kerb.GetMagX(), 1.0f);
    EXPECT_EQ(kerb.GetMagY(), 1.0f);
    EXPECT_EQ(kerb.GetLineType(), 1);
    EXPECT_EQ(cadGet<float>(kerb.bytes, LayerDefLayout::kWidth), 0.0f);
    EXPECT_EQ(Layers().GetCurrentLayer(), 0);  // not asked to become current
}

TEST_F(LayerTableTest, NewLayersTakeTheFifteenPensInTurn) {
    for (int i = 1; i < 17; ++i)
        Add("L" + std::to_string(i));
    // The pen is the index modulo 15, plus 1: layer 14 gets 15, layer 15 starts again at 1 and
    // layer 16 gets 2.
    const std::pair<int, int> pens[] = {{1, 2}, {13, 14}, {14, 15}, {15, 1}, {16, 2}};
    for (auto [layer, pen] : pens)
        EXPECT_EQ(Layers().layers[static_cast<std::size_t>(layer)].GetPen(), pen) << layer;
}

TEST_F(LayerTableTest, TheSixteenBitCountRefusesFurtherLayers) {
    // The table is filled by resizing it, which reaches the limit without adding that many layers
    // by name.
    Layers().layers.resize(kMaxLayers);
    EXPECT_EQ(Add("ONE_TOO_MANY"), -1);
    EXPECT_EQ(Layers().GetCount(), kMaxLayers);
    EXPECT_EQ(Shown("MessageBox").size(), 1u);
}

TEST_F(LayerTableTest, WhileABlockFileLoadsLayerChangesDrawNothingAndKeepMarks) {
    Add("ROADS");
    Object(1);
    Object(0);
    // The mark goes on an object that the next one closes, so it is on a finished object when the
    // verb runs.
    tPatternHeader(Drawing().CurrentObject()).SetMark(2);
    Object(0);
    Layers().layers[1].SetVisibility(0);
    painter.drawn.clear();
    // A depth above zero is what tells the layer code that a block file is being loaded. It is put
    // back before the checks, so a failing check cannot leave it raised.
    ++Drawing().loadDepth;
    EXPECT_EQ(Commands().InvokeVerb("NEWLAYER", "ROADS", false), 1);
    --Drawing().loadDepth;
    EXPECT_TRUE(painter.drawn.empty());
    EXPECT_TRUE(Layers().IsVisible(1));  // the current layer is shown all the same
    int marked = 0;
    tPatternWalk walk;
    walk.data = &marked;
    Engine().ForEachPattern(
        [](tPatternWalk* w) { *static_cast<int*>(w->data) += tPatternHeader(w->object).GetMark() == 2; },
        &walk);
    // The mark survives only because of the load; outside one, NEWLAYER clears it.
    EXPECT_EQ(marked, 1);
}

TEST_F(LayerTableTest, AddingAsCurrentStartsAnObjectOnTheNewLayer) {
    Object(0);
    const int roads = Add("roads", true);
    EXPECT_EQ(Layers().GetCurrentLayer(), roads);
    EXPECT_EQ(CurrentObjectLayer(), roads);
    // Making the layer current starts a fresh object and leaves the finished one on layer 0 as it
    // was.
    EXPECT_FALSE(tPatternHeader(Drawing().CurrentObject()).HasElements());
}

TEST_F(LayerTableTest, MakingTheCurrentLayerCurrentAgainDoesNothing) {
    Add("ROADS");
    Object(0);
    std::uint8_t before[kPatternHeaderLength + 200];
    std::memcpy(before, Drawing().CurrentObject(), sizeof before);
    cadSetCurrentLayer(Engine(), 0);
    // An index below zero means layer 0, which is already current, so this call must change
    // nothing either.
    cadSetCurrentLayer(Engine(), -1);
    // Comparing the bytes shows that the open object was neither closed nor given another layer.
    EXPECT_EQ(std::memcmp(before, Drawing().CurrentObject(), sizeof before), 0);
    EXPECT_TRUE(painter.drawn.empty());
}

TEST_F(LayerTableTest, AnIndexPastTheEndMakesTheLastLayerCurrent) {
    Add("ROADS");
    Add("WALLS");
    // Far past the end is brought back to the last layer, 2; only the index equal to the count,
    // here 3, would ask for a new layer's name.
    cadSetCurrentLayer(Engine(), 40);
    EXPECT_EQ(Layers().GetCurrentLayer(), 2);
    cadSetCurrentLayer(Engine(), -7);
    EXPECT_EQ(Layers().GetCurrentLayer(), 0);
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(LayerTableTest, OnePastTheLastLayerAsksForANewLayersName) {
    uiQueueAnswer(IDOK, "drains");
    cadSetCurrentLayer(Engine(), Layers().GetCount());
    ASSERT_EQ(Layers().GetCount(), 2);
    EXPECT_STREQ(Layers().layers[1].GetName(), "DRAINS");
    EXPECT_EQ(Layers().GetCurrentLayer(), 1);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "Enter name of new layer");

    uiQueueAnswer(IDCANCEL);
    // A cancelled question leaves both the count and the current layer as they were.
    cadSetCurrentLayer(Engine(), Layers().GetCount());
    EXPECT_EQ(Layers().GetCount(), 2);
    EXPECT_EQ(Layers().GetCurrentLayer(), 1);
}

TEST_F(LayerTableTest, AHiddenLayerMadeCurrentIsShownAndRedrawn) {
    Add("ROADS");
    // Two lines, yet one entry is expected below, because objects are recorded and not elements.
    Object(1, 2);
    Object(0);
    Layers().layers[1].SetVisibility(0);
    painter.drawn.clear();
    cadSetCurrentLayer(Engine(), 1);
    EXPECT_TRUE(Layers().IsVisible(1));
    EXPECT_EQ(painter.drawn, (std::vector<std::pair<int, bool>>{{1, false}}));
    // A visible layer made current needs no redraw.
    painter.drawn.clear();
    cadSetCurrentLayer(Engine(), 0);
    EXPECT_TRUE(painter.drawn.empty());
}

TEST_F(LayerTableTest, HighlightingRedrawsTheNewAndTheOldCurrentLayer) {
    Add("ROADS");
    Object(1);
    Object(0);
    // With highlighting on, the current layer is drawn differently, so a change affects the look
    // of both layers even though both are visible.
    Layers().SetHighlightMode(kHighlightPen8);
    painter.drawn.clear();
    cadSetCurrentLayer(Engine(), 1);
    // The open object (layer 0) is closed by the layer change, after the redraws.
    EXPECT_EQ(painter.drawn, (std::vector<std::pair<int, bool>>{{1, false}, {0, false}}));
}

TEST_F(LayerTableTest, RedrawingALayerDrawsItsUnhatchedObjectsWhateverItsVisibility) {
    Add("ROADS");
    Object(1);
    Object(0);
    Object(1);
    tPatternHeader(Drawing().CurrentObject()).SetHatch(0x0F000003);  // hatches draw elsewhere
    Object(0);
    Layers().layers[1].SetVisibility(0);
    painter.drawn.clear();
    cadRedrawLayer(Engine(), 1);
    // Layer 1 has two objects, but the one with a hatch is left out, and the layer being hidden
    // does not stop the other.
    EXPECT_EQ(painter.drawn, (std::vector<std::pair<int, bool>>{{1, false}}));
    EXPECT_FALSE(Layers().IsVisible(1));

    painter.drawn.clear();
    cadSetEraseMode();
    cadRedrawLayer(Engine(), 1);
    // The mode is global, so it has to be put back before anything else is drawn.
    cadSetNormalMode();
    EXPECT_EQ(painter.drawn, (std::vector<std::pair<int, bool>>{{1, true}}));
    cadRedrawLayer(Engine(), 9);  // no such layer: nothing
    // The count is still 1 from the erase above, so the unknown layer 9 added no entry.
    EXPECT_EQ(painter.drawn.size(), 1u);
}

TEST_F(LayerTableTest, NewLayerVerbTakesTheTypedLayerNameAndAddsAnUnknownOne) {
    Add("ROADS");
    Object(0);
    // The verb returns the index of the chosen layer, and a typed name is found in any case.
    EXPECT_EQ(Commands().InvokeVerb("NEWLAYER", "roads", false), 1);
    EXPECT_EQ(Layers().GetCurrentLayer(), 1);
    EXPECT_EQ(CurrentObjectLayer(), 1);
    EXPECT_EQ(Commands().InvokeVerb("NEWLAYER", "kerbs", false), 2);
    EXPECT_STREQ(Layers().layers[2].GetName(), "KERBS");
    EXPECT_EQ(Layers().GetCurrentLayer(), 2);
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(LayerTableTest, NewLayerOnTheCurrentLayerStillClosesTheObjectAndClearsMarks) {
    Object(0);
    tPatternHeader(Drawing().CurrentObject()).SetMark(1);
    Object(0);
    // The counter goes up when an object is started, which makes it the sign that the old one was
    // closed. The direct call cadSetCurrentLayer does nothing for the same layer.
    const std::int32_t counter = Drawing().GetObjectCounter();
    EXPECT_EQ(Commands().InvokeVerb("NEWLAYER", "0", false), 0);
    EXPECT_GT(Drawing().GetObjectCounter(), counter);
    bool marked = false;
    tPatternWalk walk;
    walk.data = &marked;
    Engine().ForEachPattern(
        [](tPatternWalk* w) {
            // The open object is left out, as only finished ones are meant to lose their marks.
            if (!w->drawing->IsCurrentObject(w->object))
                *static_cast<bool*>(w->data) |= tPatternHeader(w->object).GetMark() != 0;
        },
        &walk);
    EXPECT_FALSE(marked);
}

TEST_F(LayerTableTest, NewLayerFromTheListOrCancelled) {
    Add("ROADS");
    Add("WALLS");
    uiQueueAnswer(IDOK, "select 101 WALLS");
    EXPECT_EQ(Commands().InvokeVerb("NEWLAYER", "", false), 2);
    EXPECT_EQ(Layers().GetCurrentLayer(), 2);
    // Accepting without picking anything gives the layer that was already current.
    uiQueueAnswer(IDOK);  // the current layer is selected at the start
    EXPECT_EQ(Commands().InvokeVerb("NEWLAYER", "", false), 2);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(Commands().InvokeVerb("NEWLAYER", "", false), -1);
    EXPECT_EQ(Layers().GetCurrentLayer(), 2);
    // The cancelled question counts as well: three calls without a typed name, three dialogs.
    EXPECT_EQ(Shown("Dialog"), (std::vector<std::string>(3, std::to_string(CLayerSelectionDlg::IDD))));
}

// The dialog's name field takes a name as a typed answer does: a new name
// makes the layer, a known one (in any case) is chosen; blanks choose from the list.
TEST_F(LayerTableTest, NewLayerNamedInTheDialogIsMadeCurrent) {
    // The cases build on each other: the first adds KERBS as layer 2, so the count stays at 3 for
    // the others.
    Add("ROADS");
    const struct {
        const char* script;
        int layer;
        int count;
    } cases[] = {
        {"type 102 Kerbs", 2, 3},
        {"type 102 roads", 1, 3},
        {"type 102    ;select 101 0", 0, 3},
    };
    for (const auto& c : cases) {
        uiQueueAnswer(IDOK, c.script);
        EXPECT_EQ(Commands().InvokeVerb("NEWLAYER", "", false), c.layer) << c.script;
        EXPECT_EQ(Layers().GetCurrentLayer(), c.layer) << c.script;
        EXPECT_EQ(Layers().GetCount(), c.count) << c.script;
    }
    EXPECT_STREQ(Layers().layers[2].GetName(), "KERBS");
    // The name was typed but the dialog cancelled, so WALLS must not be added.
    uiQueueAnswer(IDCANCEL, "type 102 Walls");
    EXPECT_EQ(Commands().InvokeVerb("NEWLAYER", "", false), -1);
    EXPECT_EQ(Layers().GetCount(), 3);
}

TEST_F(LayerTableTest, FullRedrawWhenTheChangeWeighsAsMuchAsWhatStaysInView) {
    Add("ROADS");
    Add("WALLS");
    Object(0, 20);
    Object(1, 1);
    Object(2, 40, 1e6);  // far outside the view: does not count
    Object(2, 1);
    // Starts a new object so that the last one with lines is closed before it is weighed.
    Drawing().addpat("_");
    Engine().GetViewPort().SetViewRect(CadRect{-1000, -1000, 1000, 1000});
    using Flags = std::vector<std::int16_t>;
    // In view the layers weigh 20, 1 and 1 lines. Hiding layer 1 changes 1 against 21 that stay,
    // so a partial redraw will do; hiding layer 0 changes 20 against 2 and needs a full one. With
    // everything hidden both sides are 0, which counts as equal and so gives a full redraw.
    struct Case {
        Flags before, after;
        bool full;
    } cases[] = {
        {{1, 1, 1}, {1, 0, 1}, false},  // a small layer hidden
        {{1, 1, 1}, {0, 1, 1}, true},   // most of the drawing hidden
        {{1, 1, 0}, {1, 1, 1}, false},  // a small layer shown
        {{1, 0, 0}, {1, 1, 1}, false},
        {{0, 1, 0}, {1, 0, 0}, true},   // most of the drawing shown, the rest hidden
        {{1, 1, 1}, {1, 1, 1}, false},  // nothing changed
        {{0, 0, 0}, {0, 0, 0}, true},   // nothing in view at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(cadNeedsFullRedraw(Engine(), c.before, c.after), c.full)
            << c.before[0] << c.before[1] << c.before[2] << " -> " << c.after[0] << c.after[1] << c.after[2];
}

TEST_F(LayerTableTest, ShowLayerVerbWithTwoNamesShowsThemAndTheCurrentLayer) {
    for (const char* name : {"ROADS", "WALLS", "DRAINS", "TEXT"})
        Add(name);
    Layers().SetCurrentLayer(4);
    Engine().SetDataDirty(false);
    EXPECT_EQ(Engine().ExecuteCommandLine("SHOWLAYER \"roads,DRAINS\""), 0);
    // TEXT, index 4, was not named but is shown because it is current, while layer 0 and WALLS are
    // hidden.
    EXPECT_EQ(VisibleLayers(), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(Engine().IsDataDirty());
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(LayerTableTest, HidingASmallLayerErasesOnlyItsObjects) {
    Add("ROADS");
    Add("WALLS");
    // The 30 lines stay in view and outweigh the single lines of ROADS and WALLS; with a small
    // layer 0 the whole view would be redrawn instead.
    Object(0, 30);
    Object(1);
    Object(2);
    // WALLS starts hidden, so the command has one layer to hide and one to show.
    Layers().layers[2].SetVisibility(0);
    Drawing().addpat("_");
    painter.drawn.clear();
    EXPECT_EQ(Engine().ExecuteCommandLine("SHOWLAYER \"0 WALLS\""), 0);
    // ROADS goes (erased), WALLS comes (drawn); layer 0 is not touched.
    EXPECT_EQ(painter.drawn, (std::vector<std::pair<int, bool>>{{1, true}, {2, false}}));
    // Erasing switches the global draw mode, which must be back to normal afterwards or later
    // drawing would erase.
    EXPECT_EQ(gDrawMode, kModeNormal);
}

}  // namespace
