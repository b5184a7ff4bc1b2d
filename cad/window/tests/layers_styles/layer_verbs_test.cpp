// The layer verbs answered by typed-ahead input: renaming (refusing a name
// another layer has), magnification, highlighting, locks, the all-layers
// switch, the current layer by index, selecting, moving and copying a
// layer's objects, and storing one layer or the visible ones to a file.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/window/layer_verbs.h"
#include "layer_fixture.h"

namespace {

using Layered = std::map<std::string, int>;

// Each of the four layers gets one object, ON0 to ON3, so an object's name tells which layer it
// began on and a move shows as a changed name and layer pair. The tests run a verb through
// InvokeVerb with its answers in one string, then check the layer table or walk the stored
// objects.
class LayerVerbsTest : public LayerFixture {
public:
    void SetUp() override {
        LayerFixture::SetUp();
        MakeLayers(4);
        for (int layer = 0; layer < 4; ++layer)
            Object(layer, ("ON" + std::to_string(layer)).c_str(), layer * 200);
    }
    tLayerDef& Def(int layer) { return Layers().layers[static_cast<std::size_t>(layer)]; }
    // The names of the stored objects with the mark.
    std::vector<std::string> Marked(int mark) {
        // The callback captures nothing, so the wanted mark and the names found travel together
        // through the walk's data pointer.
        std::pair<int, std::vector<std::string>> found{mark, {}};
        tPatternWalk walk;
        walk.data = &found;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                auto* f = static_cast<std::pair<int, std::vector<std::string>>*>(w->data);
                tPatternHeader h(w->object);
                if (!w->drawing->IsCurrentObject(w->object) && h.GetMark() == f->first)
                    f->second.emplace_back(h.GetName());
            },
            &walk);
        return found.second;
    }
};

// The first answer picks the layer and the second is its new name, stored in capitals. The clash
// check ignores case, so l2 is refused because of L2, and a refusal leaves the old name standing.
TEST_F(LayerVerbsTest, RenamingCorrectsTheNameAndRefusesOneAnotherLayerHas) {
    EXPECT_EQ(Commands().InvokeVerb("LAYNAME", "L1 pipes", false), 0);
    EXPECT_STREQ(Def(1).GetName(), "PIPES");
    EXPECT_EQ(Commands().InvokeVerb("LAYNAME", "PIPES l2", false), -1)
        << "a second L2 would merge both layers' objects when the settings dialog rebuilds the table";
    EXPECT_STREQ(Def(1).GetName(), "PIPES");
    EXPECT_EQ(Commands().InvokeVerb("LAYNAME", "PIPES Pipes", false), 0) << "its own name again";
    EXPECT_EQ(LayerNames(), (std::vector<std::string>{"0", "PIPES", "L2", "L3"}));
}

TEST_F(LayerVerbsTest, MagnificationGoesToBothFieldsAndIsAtLeastOneHundredth) {
    struct Case {
        const char* answer;
        float stored;
    } cases[] = {{"2.5", 2.5f}, {"0", 0.01f}, {"-3", 0.01f}, {"0.02", 0.02f}};
    // The result 2 is also the index of L2 in the table. The answers 0 and -3 are raised to 0.01,
    // while 0.02 is above that limit and stays as typed.
    for (const Case& c : cases) {
        EXPECT_EQ(Commands().InvokeVerb("LAYERMAG", (std::string("L2 ") + c.answer).c_str(), false), 2)
            << c.answer;
        EXPECT_FLOAT_EQ(Def(2).GetMagX(), c.stored) << c.answer;
        EXPECT_FLOAT_EQ(Def(2).GetMagY(), c.stored) << c.answer;
    }
}

TEST_F(LayerVerbsTest, HighlightTakesTheMenuLetterInEitherCaseAndGivesThePreviousMode) {
    // The rows form a chain: each result is the mode the row before left behind, so reordering
    // them breaks the test. The unknown letter x leaves pen 8 in force.
    struct Case {
        const char* answer;
        int mode;
        int result;
    } cases[] = {{"r", kHighlightRainbow, kHighlightOff},
                 {"P", kHighlightPen8, kHighlightRainbow},
                 {"x", kHighlightPen8, kHighlightPen8},
                 {"o", kHighlightOff, kHighlightPen8},
                 {"3", kHighlightRainbow, kHighlightOff}};
    for (const Case& c : cases) {
        EXPECT_EQ(Commands().InvokeVerb("LAYHIGHL", c.answer, false), c.result) << c.answer;
        EXPECT_EQ(Layers().GetHighlightMode(), c.mode) << c.answer;
    }
}

TEST_F(LayerVerbsTest, LockAllLayersAndIndexSetTheirSwitches) {
    EXPECT_EQ(Commands().InvokeVerb("LOCKLAYER", "L1 1", false), 0);
    EXPECT_TRUE(Def(1).IsLocked());
    EXPECT_EQ(Commands().InvokeVerb("LOCKLAYER", "L1 2", false), 0) << "bit 0 of the answer";
    EXPECT_FALSE(Def(1).IsLocked());

    // Y turns the switch off and N turns it on, and the result is the state before the answer: 1
    // after the switch was set here, then 0.
    Layers().SetAllLayersOpen(true);
    EXPECT_EQ(Commands().InvokeVerb("ALLLAYER", "Y", false), 1);
    EXPECT_FALSE(Layers().AllLayersOpen());
    EXPECT_EQ(Commands().InvokeVerb("ALLLAYER", "N", false), 0);
    EXPECT_TRUE(Layers().AllLayersOpen());

    // With four layers the valid indexes are 0 to 3, so 40 is cut to 3. Index 4 with a name
    // appends a layer instead, stores the name in capitals and makes the new layer current.
    EXPECT_EQ(Commands().InvokeVerb("NEWLAYERINDEX", "2", false), 0);
    EXPECT_EQ(Layers().GetCurrentLayer(), 2);
    EXPECT_EQ(Commands().InvokeVerb("NEWLAYERINDEX", "40", false), 0);
    EXPECT_EQ(Layers().GetCurrentLayer(), 3) << "past the table: the last layer";
    EXPECT_EQ(Commands().InvokeVerb("NEWLAYERINDEX", "4 kerbs", false), 0);
    EXPECT_EQ(LayerNames().back(), "KERBS");
    EXPECT_EQ(Layers().GetCurrentLayer(), 4);
}

TEST_F(LayerVerbsTest, TheAllLayersAnswerIsStoredWithTheDrawing) {
    // A new table lets commands act on every displayed layer, not only the current one.
    tCadEngine fresh;
    fresh.GetLayerTable().Add("OTHER");
    EXPECT_TRUE(fresh.GetLayerTable().IsEditable(1));
    // Y comes again after N so that the stored value is seen changing in both directions.
    for (auto [answer, open] : {std::pair{"Y", false}, {"N", true}, {"Y", false}}) {
        Commands().InvokeVerb("ALLLAYER", answer, false);
        const std::string path = (m_folder / "layers.DRG").string();
        ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
        tCadEngine loaded;
        tDrgLoadRequest request;
        request.path = path;
        ASSERT_EQ(cadLoadDrawing(loaded, request), 1);
        ASSERT_EQ(loaded.GetLayerTable().GetCount(), 4);
        // Layer 2 is not the current one, so whether it can be edited shows the state of the
        // loaded switch.
        EXPECT_EQ(loaded.GetLayerTable().IsEditable(2), open) << answer;
        // Asking again reads the state through the verb's result, but it also leaves the switch
        // off for the next pass.
        EXPECT_EQ(Commands().InvokeVerb("ALLLAYER", "Y", false), open ? 1 : 0) << "the answer before";
    }
}

TEST_F(LayerVerbsTest, ALayerGoesToTheWorkspaceAndIsMovedOrCopiedToAnother) {
    ASSERT_EQ(Commands().InvokeVerb("LAYTOWS", "L1", false), 0);
    EXPECT_EQ(Marked(1), (std::vector<std::string>{"ON1"}));

    // The refused move leaves the mark on ON1, which is why the second attempt below needs no new
    // LAYTOWS.
    Layers().SetAllLayersOpen(false);
    Layers().SetCurrentLayer(3);
    EXPECT_EQ(Commands().InvokeVerb("WSNEWLAY", "L3", false), -1)
        << "the current layer only is edited, and it is the target";
    Layers().SetAllLayersOpen(true);
    Layers().SetCurrentLayer(0);
    EXPECT_EQ(Commands().InvokeVerb("WSNEWLAY", "L3", false), 1);
    EXPECT_EQ(ObjectLayers(), (Layered{{"ON0", 0}, {"ON1", 3}, {"ON2", 2}, {"ON3", 3}}));
    EXPECT_TRUE(Marked(1).empty());
    EXPECT_TRUE(Engine().GetUndo().empty());

    ASSERT_EQ(Commands().InvokeVerb("LAYTOWS", "L2", false), 0);
    EXPECT_EQ(Commands().InvokeVerb("COPYTOLAYER", "0", false), 1);
    // A copy keeps the name of its source, so a plain map would drop one of the two ON2 objects.
    std::multimap<std::string, int> all;
    tPatternWalk walk;
    walk.data = &all;
    Engine().ForEachPattern(
        [](tPatternWalk* w) {
            tPatternHeader h(w->object);
            if (!w->drawing->IsCurrentObject(w->object) && h.HasElements())
                static_cast<std::multimap<std::string, int>*>(w->data)->emplace(h.GetName(), h.GetLayer());
        },
        &walk);
    EXPECT_EQ(all.count("ON2"), 2u);
    // The walk order of original and copy is not fixed here, so the sum of their layers, 2 and 0,
    // is compared.
    EXPECT_EQ(all.lower_bound("ON2")->second + std::next(all.lower_bound("ON2"))->second, 2 + 0);
}

TEST_F(LayerVerbsTest, TheLayerFileIsNamedAfterTheDrawing) {
    // This folder is used only for the cases where the drawing path gives no usable name; the
    // first case keeps its own folder.
    GetAllPaths()->drawingFolder = "/drawings";
    struct Case {
        const char* drawing;
        const char* file;
    } cases[] = {
        {"/work/Site.DRG", "/work/Site-Layer-ROADS.DRG"},
        {"", "/drawings/-Layer-ROADS.DRG"},
        {"/work/Untitled", "/drawings/-Layer-ROADS.DRG"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cadMakeLayerFileName(c.drawing, "ROADS"), c.file) << c.drawing;
    // 250 characters plus the 12 of "-Layer-ROADS" would make 262. The stem stops at 253, so three
    // characters of the suffix remain.
    const std::string longName(250, 'S');
    const std::string made = cadMakeLayerFileName("/w/" + longName + ".DRG", "ROADS");
    EXPECT_EQ(std::filesystem::path(made).stem().string().size(), 253u) << "the suffix is cut";
}

TEST_F(LayerVerbsTest, StoringALayerWritesItsObjectsOnlyAndClearsTheMarks) {
    const std::string layerFile = (m_folder / "roads.DRG").string();
    EXPECT_EQ(Commands().InvokeVerb("STORELAY", ("L2 " + layerFile).c_str(), false), 0);
    EXPECT_TRUE(std::filesystem::exists(layerFile));
    EXPECT_TRUE(Marked(1).empty());

    Def(1).SetVisibility(0);
    const std::string visibleFile = (m_folder / "visible.DRG").string();
    EXPECT_EQ(Commands().InvokeVerb("STOREVIS", (visibleFile + " [0,0]").c_str(), false), 0);
    ASSERT_TRUE(std::filesystem::exists(visibleFile));
    // File size stands in for the object count: the first file holds the one object of L2, the
    // second those of the three layers still visible.
    EXPECT_LT(std::filesystem::file_size(layerFile), std::filesystem::file_size(visibleFile));
}

}  // namespace
