// Removing layers: DELLAYER and the warned delete take a layer's objects with
// it, renumber the objects above it in the drawing and in blocks (block
// extents rebuilt), keep the current layer the same layer, and the purge
// removes every layer nothing lies on.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "cad/store/layer_removal.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/window/layer_verbs.h"
#include "layer_fixture.h"

namespace {

using Layered = std::map<std::string, int>;

// Removing a layer must keep three things in step: the layer table, the layer index stored in
// objects and block members, and the current layer. These tests build five layers with one object
// on each, ON0 to ON4, so an object's name tells which layer it started on and a renumbered index
// shows at once. They remove layers through the typed verbs or the direct calls, then read the
// names and indices back. Answers to message boxes have to be queued before the call that asks.
class LayerRemovalTest : public LayerFixture {
public:
    void SetUp() override {
        LayerFixture::SetUp();
        MakeLayers(5);
        for (int layer = 0; layer < 5; ++layer)
            Object(layer, ("ON" + std::to_string(layer)).c_str(), layer * 200);
    }
};

TEST_F(LayerRemovalTest, RubbingOutALayerTakesItsObjectsAndRenumbersTheLayersAbove) {
    cadSetCurrentLayer(Engine(), 4);
    ASSERT_EQ(Commands().InvokeVerb("DELLAYER", "L2 YES", false), 0);
    EXPECT_EQ(LayerNames(), (std::vector<std::string>{"0", "L1", "L3", "L4"}));
    // ON2 is gone from the map; ON3 drops from index 3 to 2 and ON4 from 4 to 3, while the objects
    // below the gap keep theirs.
    EXPECT_EQ(ObjectLayers(), (Layered{{"ON0", 0}, {"ON1", 1}, {"ON3", 2}, {"ON4", 3}}));
    // Compared by name because the index itself has to change: L4 was current as 4 and is now 3.
    EXPECT_STREQ(Layers().layers[static_cast<std::size_t>(Layers().GetCurrentLayer())].GetName(), "L4")
        << "the current layer stays the same layer";
    EXPECT_TRUE(Engine().IsDataDirty());
}

TEST_F(LayerRemovalTest, AnswersOtherThanYesAndTheCurrentLayerZeroLeaveTheDrawingAlone) {
    const Layered before = ObjectLayers();
    struct Case {
        const char* answers;
        // The last case is confirmed with YES and still refused, since layer 0 is the one named.
        int current;
    } cases[] = {{"L2 NO", 0}, {"L2 CANCEL", 0}, {"0 YES", 0}};
    for (const Case& c : cases) {
        cadSetCurrentLayer(Engine(), c.current);
        EXPECT_EQ(Commands().InvokeVerb("DELLAYER", c.answers, false), -1) << c.answers;
        EXPECT_EQ(Layers().GetCount(), 5) << c.answers;
        EXPECT_EQ(ObjectLayers(), before) << c.answers;
    }
}

TEST_F(LayerRemovalTest, RubbingOutTheCurrentLayerMakesLayerZeroCurrentFirst) {
    cadSetCurrentLayer(Engine(), 3);
    ASSERT_EQ(Commands().InvokeVerb("DELLAYER", "L3 YES", false), 0);
    // L4 slides into index 3, so a current index left at 3 would silently have switched to L4.
    EXPECT_EQ(Layers().GetCurrentLayer(), 0);
    EXPECT_EQ(ObjectLayers().count("ON3"), 0u);
    EXPECT_EQ(ObjectLayers().at("ON4"), 3);
}

TEST_F(LayerRemovalTest, BlockMembersOfARemovedLayerMoveToLayerZeroAndTheExtentsFollow) {
    // One member lies on the layer to be removed, the other above it and far away, so that both
    // the renumbering and the rebuilt extents can be told apart.
    AddUnitBlock(Engine(), {{0, 0, 10, 10}}, 2);
    BlockObject(4, 5e6);
    ASSERT_EQ(Commands().InvokeVerb("DELLAYER", "L2 YES", false), 0);
    // Unlike objects of the drawing, a member of the removed layer is kept: 2 becomes 0, and 4
    // becomes 3.
    EXPECT_EQ(BlockLayers(), (std::vector<int>{0, 3}));
    const tDrawingSummary summary = BlockSummary();
    EXPECT_TRUE(summary.HasLayer(0));
    EXPECT_TRUE(summary.HasLayer(3));
    EXPECT_FALSE(summary.HasLayer(2));
    EXPECT_FALSE(summary.HasLayer(4));
    EXPECT_LE(summary.MinX(), 0.0);
    EXPECT_GE(summary.MaxX(), 5e6 + 1000) << "the extents cover both members";
}

TEST_F(LayerRemovalTest, RemovingTheLastLayerWhileCurrentMakesTheNewLastOneCurrentAndVisible) {
    cadSetCurrentLayer(Engine(), 4);
    // Hidden beforehand, so the visibility checked below can only come from the removal.
    Layers().layers[3].SetVisibility(0);
    cadRemoveLayer(Engine(), 4);
    EXPECT_EQ(Layers().GetCurrentLayer(), 3);
    EXPECT_TRUE(Layers().IsVisible(3));
}

TEST_F(LayerRemovalTest, TheWarnedDeleteRefusesTheOnlyLayer) {
    // Going from the top down, each index still exists when its turn comes.
    for (int i = 4; i > 0; --i)
        cadRemoveLayer(Engine(), i);
    uiQueueAnswer(IDOK);
    cadDeleteLayer(Engine(), 0);
    EXPECT_EQ(Layers().GetCount(), 1);
    EXPECT_EQ(Shown("MessageBox"), (std::vector<std::string>{"Cannot delete: No other layers"}));
}

TEST_F(LayerRemovalTest, TheWarnedDeleteAsksAndKeepsTheCurrentLayer) {
    cadSetCurrentLayer(Engine(), 3);
    uiQueueAnswer(IDYES);
    cadDeleteLayer(Engine(), 1);
    EXPECT_EQ(LayerNames(), (std::vector<std::string>{"0", "L2", "L3", "L4"}));
    // The removed layer lay below the current one, so L3 moves from 3 to 2.
    EXPECT_EQ(Layers().GetCurrentLayer(), 2);
    EXPECT_EQ(Shown("MessageBox"),
              (std::vector<std::string>{"Warning: About to delete layer 'L1'. Are you sure?"}));
}

// The named stored objects selected, their elements too, as a pick leaves them.
void SelectObjectsNamed(tCadEngine& engine, const std::vector<std::string>& names) {
    tPatternWalk walk;
    // The walk's data pointer is not const, hence the cast; the callback turns it back into a
    // const list and only reads it.
    walk.data = const_cast<std::vector<std::string>*>(&names);
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            const auto& wanted = *static_cast<std::vector<std::string>*>(w->data);
            tPatternHeader h(w->object);
            if (std::find(wanted.begin(), wanted.end(), h.GetName()) == wanted.end())
                return;
            h.SetMark(1);
            cadForEachElement(w->object, [](std::uint8_t* e) { return tRecordFlags(e).SetSelection(1), true; });
        },
        &walk);
}

// A step undone after a layer went: its objects come back on their own
// layers, renumbered as the drawing's were; one of the removed layer on layer 0.
TEST_F(LayerRemovalTest, AStepUndoneAfterALayerWentPutsItsObjectsBackOnTheirOwnLayers) {
    // One object lies on the layer about to go and one above it, which covers both ways the stored
    // step must be adjusted.
    SelectObjectsNamed(Engine(), {"ON2", "ON4"});
    ASSERT_EQ(Commands().InvokeVerb("MOVETOBACK", "", false), 1);
    ASSERT_EQ(Commands().InvokeVerb("DELLAYER", "L2 YES", false), 0);
    ASSERT_EQ(Commands().InvokeVerb("UNDO", "", false), 0);
    EXPECT_EQ(ObjectLayers(), (Layered{{"ON0", 0}, {"ON1", 1}, {"ON2", 0}, {"ON3", 2}, {"ON4", 3}}));
}

class LayerPurgeTest : public LayerFixture {};

TEST_F(LayerPurgeTest, OnlyLayersWithObjectsInTheDrawingOrInABlockSurvive) {
    MakeLayers(8);
    Object(5, "ON5");
    AddUnitBlock(Engine(), {{0, 0, 10, 10}}, 6);
    // Layer 7 is current but empty, and being current does not save it.
    cadSetCurrentLayer(Engine(), 7);
    // Of the indices 0 to 7, layers 1 to 4 and 7 go; 5 then becomes 1 and 6 becomes 2.
    EXPECT_EQ(cadPurgeLayers(Engine()), 5);
    EXPECT_EQ(LayerNames(), (std::vector<std::string>{"0", "L5", "L6"}));
    EXPECT_EQ(ObjectLayers().at("ON5"), 1);
    EXPECT_EQ(BlockLayers(), (std::vector<int>{2}));
    EXPECT_EQ(Layers().GetCurrentLayer(), 0);
}

TEST_F(LayerPurgeTest, PurgeReportsTheNumberRemovedAlsoWhenItIsZero) {
    for (int extra : {3, 0}) {
        // Forgets the boxes of the round before, so that each count is looked for among its own
        // messages.
        uiClearAnswers();
        MakeLayers(extra + 1);
        EXPECT_EQ(Commands().InvokeVerb("PURGE", "N N Y", false), 0);
        EXPECT_EQ(Layers().GetCount(), 1);
        const std::vector<std::string> shown = Shown("MessageBox");
        EXPECT_NE(
            std::find(shown.begin(), shown.end(), std::to_string(extra) + " Unreferenced layers removed"),
            shown.end())
            << extra;
    }
}

}  // namespace
