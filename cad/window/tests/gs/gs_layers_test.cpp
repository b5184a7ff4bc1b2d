// The layer calls of the gs API: layers found and added by name, deleted with
// their objects (the rest renumbered), their records read and written by
// index, and their visibility switched with the view following.

#include <map>
#include <string>
#include <vector>

#include "block_fixture.h"
#include "cad/render/pen_colours.h"
#include "cad/render/tdc.h"
#include "cad/store/block_records.h"
#include "cad/store/pattern_header.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

class GsLayersTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
    }
    tLayerTable& Layers() { return Window().Engine().GetLayerTable(); }
    // Layers 0 to count - 1 named L0, L1 ... (layer 0 keeps its name "0").
    void MakeLayers(int count) {
        for (int i = 1; i < count; ++i)
            ASSERT_EQ(Window().gsAddLayer(("L" + std::to_string(i)).c_str()), i);
    }
    // An object of one line in pen 3 on a layer.
    void Object(const char* name, short layer, double y = 20) {
        CCadWindow& w = Window();
        ASSERT_EQ(w.gsSetObject("", name, 0, 0, 0, 1, 1, 0, 0, 0, layer, 0), 0);
        ASSERT_EQ(w.gsAddPrim(), 0);
        ASSERT_EQ(w.gsSetPrimHeader(3, 0, 0, layer, 3, 1, 0, 0, 0), 0);
        w.gsSetLine(-50, y, 50, y);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    // The layer of every object that holds elements, by name.
    std::map<std::string, int> ObjectLayers() {
        std::map<std::string, int> layers;
        tPatternWalk walk;
        walk.data = &layers;
        Window().Engine().ForEachPattern(
            [](tPatternWalk* w) {
                tPatternHeader h(w->object);
                if (h.HasElements())
                    (*static_cast<std::map<std::string, int>*>(w->data))[h.GetName()] = h.GetLayer();
            },
            &walk);
        return layers;
    }
    // The pen colours selected while the action draws on a recording device.
    template <typename Action>
    std::vector<COLORREF> PensWhile(Action action) {
        CCadWindow& w = Window();
        CRecordingDC dc(400, 300);
        tDC wrapper(&dc, &Layers());
        tDC* old = w.SetpDC(&wrapper);
        action();
        w.SetpDC(old);
        std::vector<COLORREF> colours;
        for (const std::string& call : dc.GetCalls())
            if (call.rfind("SelectPen(", 0) == 0)
                colours.push_back(static_cast<COLORREF>(std::stoul(call.substr(call.rfind(',') + 1))));
        return colours;
    }
    bool LastBoxSaid(const std::string& text) {
        return !uiModalRecords().empty() && uiModalRecords().back().text == text;
    }
};

TEST_F(GsLayersTest, LayersAreFoundByNameWhateverTheCaseAndAddedCorrected) {
    CCadWindow& w = Window();
    w.Engine().SetDataDirty(false);
    EXPECT_EQ(w.gsAddLayer(""), -1);
    EXPECT_EQ(w.gsGetLayerCount(), 1);
    EXPECT_FALSE(w.GetIsDataDirty());
    EXPECT_EQ(w.gsAddLayer("kerb line"), 1);
    EXPECT_TRUE(w.GetIsDataDirty());
    EXPECT_EQ(w.gsAddLayer("KERB_LINE"), 1);
    EXPECT_EQ(w.gsGetLayerCount(), 2);
    // The new layer takes the next of the fifteen pens and does not become current.
    EXPECT_EQ(Layers().layers[1].GetPen(), 2);
    EXPECT_EQ(w.gsGetCurrentLayer(), 0);
    EXPECT_EQ(w.gsGetLayerIndexFromName("Kerb_Line"), 1);
    EXPECT_EQ(w.gsGetLayerIndexFromName("KERB"), -1);
    EXPECT_EQ(w.gsGetLayerIndexFromName(nullptr), -1);
}

TEST_F(GsLayersTest, TheCurrentLayerIsStoredUncheckedAndNamedWithinThirtyOneCharacters) {
    CCadWindow& w = Window();
    ASSERT_EQ(w.gsAddLayer("A_NAME_WELL_OVER_THIRTY_ONE_CHARACTERS"), 1);
    w.gsSetCurrentLayer(1);
    EXPECT_EQ(w.gsGetCurrentLayer(), 1);
    char name[40];
    std::memset(name, 'x', sizeof name);
    w.gsGetCurrentLayerName(name);
    EXPECT_STREQ(name, "A_NAME_WELL_OVER_THIRTY_ONE_CHA");
    w.gsSetCurrentLayer(9);
    EXPECT_EQ(w.gsGetCurrentLayer(), 9);
    w.gsGetCurrentLayerName(name);
    EXPECT_STREQ(name, "");
}

TEST_F(GsLayersTest, DeletingTheCurrentLayerZeroOrTheOnlyLayerDoesNothing) {
    CCadWindow& w = Window();
    Object("ONLY", 0);
    w.gsDeleteLayer(0);
    EXPECT_EQ(w.gsGetLayerCount(), 1);
    MakeLayers(3);
    w.gsDeleteLayer(0);
    EXPECT_EQ(w.gsGetLayerCount(), 3);
    EXPECT_EQ(ObjectLayers().at("ONLY"), 0);
    // Out of range, by index or by a name no layer has.
    w.gsDeleteLayer(3);
    w.gsDeleteLayer(-1);
    w.gsDeleteLayer("NOSUCH");
    EXPECT_EQ(w.gsGetLayerCount(), 3);
}

TEST_F(GsLayersTest, DeletingTheCurrentLayerMakesLayerZeroCurrentAndRemovesItsObjects) {
    CCadWindow& w = Window();
    MakeLayers(5);
    Object("ON0", 0);
    Object("ON3", 3);
    Object("ON4", 4);
    w.gsSetCurrentLayer(3);
    w.Engine().SetDataDirty(false);
    w.gsDeleteLayer(3);
    EXPECT_EQ(w.gsGetCurrentLayer(), 0);
    ASSERT_EQ(w.gsGetLayerCount(), 4);
    EXPECT_EQ(w.gsGetLayerIndexFromName("L3"), -1);
    EXPECT_EQ(w.gsGetLayerIndexFromName("L4"), 3);
    EXPECT_EQ(ObjectLayers(), (std::map<std::string, int>{{"ON0", 0}, {"ON4", 3}}));
    EXPECT_TRUE(w.GetIsDataDirty());
}

TEST_F(GsLayersTest, DeletingALayerByNameKeepsTheCurrentLayerAndMovesBlockMembers) {
    CCadWindow& w = Window();
    MakeLayers(5);
    AddUnitBlock(w.Engine(), {{0, 0, 10, 0}}, 2);
    AddUnitBlock(w.Engine(), {{0, 0, 10, 0}}, 4);
    Object("ON1", 1);
    Object("ON2", 2);
    w.gsSetCurrentLayer(4);
    w.gsDeleteLayer("l2");
    EXPECT_EQ(ObjectLayers(), (std::map<std::string, int>{{"ON1", 1}}));
    // The current layer is still the layer it was, one place down.
    EXPECT_EQ(w.gsGetCurrentLayer(), 3);
    EXPECT_EQ(w.gsGetLayerIndexFromName("L4"), 3);
    // Block members on the deleted layer go to layer 0, those above it move down.
    tPatList* members = cadBlockObjects(w.Engine().GetVirtualDrawing().GetBlocks().GetStyle(0));
    ASSERT_EQ(cadPatListCount(members), 2);
    EXPECT_EQ(tPatternHeader(cadPatListGet(members, 0)).GetLayer(), 0);
    EXPECT_EQ(tPatternHeader(cadPatListGet(members, 1)).GetLayer(), 3);
}

TEST_F(GsLayersTest, ALayerRecordIsReadByIndexOrRefusedOutOfRange) {
    CCadWindow& w = Window();
    char name[32] = "unchanged";
    short visibility = -5, lock = -5, lineType = -5;
    long pen = -5;
    float width = -5, magnification = -5, second = -5;
    uiClearAnswers();
    EXPECT_EQ(
        w.gsGetLayerDefIndex(1, name, &visibility, &lock, &pen, &lineType, &width, &magnification, &second),
        -1);
    EXPECT_TRUE(LastBoxSaid("gsGetLayerDefIndex , index 1 out of range"));
    EXPECT_EQ(w.gsGetLayerDefIndex(0, nullptr, &visibility, &lock, &pen, &lineType, &width, &magnification,
                                   &second),
              0);
    EXPECT_EQ(visibility, -5);
    EXPECT_EQ(
        w.gsGetLayerDefIndex(0, name, &visibility, &lock, &pen, &lineType, &width, &magnification, &second),
        0);
    EXPECT_STREQ(name, "0");
    EXPECT_EQ(visibility, 1);
    EXPECT_EQ(lock, 0);
}

TEST_F(GsLayersTest, WritingARecordAtTheCountAddsTheLayerByName) {
    CCadWindow& w = Window();
    ASSERT_EQ(w.gsSetLayerDefIndex(1, "roads", 2, 1, 300, 4, 2.5f, 3.0f, 4.0f), 0);
    ASSERT_EQ(w.gsGetLayerCount(), 2);
    char name[32];
    short visibility, lock, lineType;
    long pen;
    float width, magnification, second;
    ASSERT_EQ(
        w.gsGetLayerDefIndex(1, name, &visibility, &lock, &pen, &lineType, &width, &magnification, &second),
        0);
    EXPECT_STREQ(name, "ROADS");
    EXPECT_EQ(w.gsGetLayerIndexFromName("ROADS"), 1);
    EXPECT_EQ(visibility, 2);
    EXPECT_EQ(lock, 1);
    // A pen outside 1-255 becomes the program's default layer pen.
    EXPECT_EQ(pen, cadDefaultPen);
    EXPECT_EQ(lineType, 4);
    EXPECT_FLOAT_EQ(width, 2.5f);
    EXPECT_FLOAT_EQ(magnification, 3.0f);
    EXPECT_FLOAT_EQ(second, 4.0f);
    // An existing entry takes the name as given.
    ASSERT_EQ(w.gsSetLayerDefIndex(1, "Kerbs", 1, 0, 9, 1, 0, 1, 1), 0);
    w.gsGetLayerDefIndex(1, name, &visibility, &lock, &pen, &lineType, &width, &magnification, &second);
    EXPECT_STREQ(name, "Kerbs");
    EXPECT_EQ(pen, 9);
    // A negative index, or an empty name for a new layer, changes nothing.
    EXPECT_EQ(w.gsSetLayerDefIndex(-1, "X", 1, 0, 9, 1, 0, 1, 1), 1);
    EXPECT_EQ(w.gsSetLayerDefIndex(5, "", 1, 0, 9, 1, 0, 1, 1), 1);
    EXPECT_EQ(w.gsGetLayerCount(), 2);
}

TEST_F(GsLayersTest, VisibilityReportsAChangeAndDrawsOrErasesTheLayerWhenAsked) {
    CCadWindow& w = Window();
    MakeLayers(2);
    Object("ON1", 1);
    w.Engine().GetVirtualDrawing().addpat("_");
    const COLORREF pen3 = cadGetPenRGB(Layers(), 3, -1);
    const COLORREF background = w.Renderer().Background();
    uiClearAnswers();
    EXPECT_EQ(w.gsSetLayerVisibility(2, 0, 1), -1);
    EXPECT_TRUE(LastBoxSaid("gsSetLayerVisibility , index 2 out of range"));
    // The same visibility: no change, nothing drawn.
    EXPECT_TRUE(PensWhile([&] { EXPECT_EQ(w.gsSetLayerVisibility(1, 1, 1), 0); }).empty());
    // Hidden with the redraw flag: its objects are erased.
    const auto erased = PensWhile([&] { EXPECT_EQ(w.gsSetLayerVisibility(1, 0, 1), 1); });
    EXPECT_NE(std::find(erased.begin(), erased.end(), background), erased.end());
    EXPECT_FALSE(Layers().IsVisible(1));
    EXPECT_EQ(gDrawMode, kModeNormal);
    // Shown with the redraw flag: drawn in their pen; without it nothing is drawn.
    const auto drawn = PensWhile([&] { EXPECT_EQ(w.gsSetLayerVisibility(1, 1, 1), 1); });
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), pen3), drawn.end());
    EXPECT_TRUE(PensWhile([&] { EXPECT_EQ(w.gsSetLayerVisibility(1, 0, 0), 1); }).empty());
}

TEST_F(GsLayersTest, HighlightTakesOnlyTheThreeModesAndTheLockFollowsTheTable) {
    CCadWindow& w = Window();
    for (int mode : {2, 3, -1})
        w.gsSetLayerHighlight(mode);
    EXPECT_EQ(w.gsGetLayerHighlight(), 2);
    w.gsSetLayerHighlight(0);
    EXPECT_EQ(w.gsGetLayerHighlight(), 0);
    EXPECT_FALSE(w.gsGetLayerLockedState()) << "a new table opens every displayed layer";
    w.gsSetLayerLockedState(true);
    EXPECT_FALSE(Layers().AllLayersOpen());
    EXPECT_TRUE(w.gsGetLayerLockedState());
    w.gsSetLayerLockedState(false);
    EXPECT_TRUE(Layers().AllLayersOpen());
    EXPECT_FALSE(w.gsGetLayerLockedState());
}

}  // namespace
