// Fences drawn in the window and saved under a name, in the project file.

#include <string>
#include <vector>

#include "database/points/database_utilities.h"
#include "platform/ui/controls.h"
#include "polygon_command_fixture.h"
#include "terrain/fence_dlg.h"
#include "terrain/fences.h"

namespace {

// Saves fences through the drawing command or by calling the save functions directly, then checks
// the project file two ways: Job looks at single entries, and Read goes through the database's own
// fence reader. A fence takes two places there, an item in a list of names and a section of
// numbered nodes. The name dialog opens inside the click that closes the polygon or inside the
// save call, so its answer is queued beforehand. The tests write points as (y, x), while
// PNT_2D_record takes x first.
class FenceDefine : public PolygonCommandTest {
protected:
    // The fence's nodes as the database's reader gives them: (y, x).
    static tWorldPoints Read(const std::string& section) {
        CArray<PNT_2D_record> poly;
        dbfGrabFence(section.c_str(), poly);
        tWorldPoints nodes;
        for (INT_PTR i = 0; i < poly.GetSize(); ++i)
            nodes.emplace_back(poly[i].y, poly[i].x);
        return nodes;
    }
    static CArray<PNT_2D_record> Polygon(const tWorldPoints& yx) {
        CArray<PNT_2D_record> poly;
        // Swaps into the record's x, y order; Read swaps back.
        for (const auto& [y, x] : yx)
            poly.Add(PNT_2D_record{x, y});
        return poly;
    }
};

TEST_F(FenceDefine, AClosedPolygonIsSavedUnderTheNameTypedAndListed) {
    uiQueueAnswer(IDOK, "type 1641 Site");
    Start(terrainFenceDefine);
    // The last click lands within the closing distance (a tenth of the view's 300) of the first.
    ClickAll({{1100, 2100}, {1250, 2100}, {1250, 2180}, {1160, 2250}, {1110, 2120}});
    EXPECT_EQ(Job("Fence Names", "Item1"), "Site");
    EXPECT_EQ(Job("Site", "Node1"), "1100.000,2100.000");  // y, then x
    EXPECT_EQ(Job("Site", "Node4"), "1160.000,2250.000");
    // The closing click at 1110,2120 was 22.4 away, under the limit of 30; the first vertex is
    // stored in its place.
    EXPECT_EQ(Job("Site", "Node5"), "1100.000,2100.000");
    EXPECT_EQ(Read("Site"),
              (tWorldPoints{{1100, 2100}, {1250, 2100}, {1250, 2180}, {1160, 2250}, {1100, 2100}}));
    // The command goes on: the next polygon makes the next fence.
    uiQueueAnswer(IDOK, "type 1641 Pond");
    ClickAll({{1300, 2200}, {1350, 2200}, {1350, 2250}, {1301, 2201}});
    EXPECT_EQ(Job("Fence Names", "Item2"), "Pond");
    // Three corners and the closing node; the click at 1301,2201 adds no corner of its own.
    EXPECT_EQ(Read("Pond").size(), 4u);
    EXPECT_TRUE(HookRunning());
}

TEST_F(FenceDefine, ClicksNearTheFirstVertexCloseOnlyOnceThePolygonHasThreeCorners) {
    uiQueueAnswer(IDOK, "type 1641 Site");
    Start(terrainFenceDefine);
    // 1105,2104 and 1104,2105 are each 6.4 from the first vertex, clicked with one and then two
    // corners placed. They neither close the polygon nor become corners. The third corner at
    // 1250,2200 lets 1103,2103 close it.
    ClickAll({{1100, 2100}, {1105, 2104}, {1250, 2100}, {1104, 2105}});
    EXPECT_EQ(DialogsShown("Select Fence"), 0);
    ClickAll({{1250, 2200}, {1103, 2103}});
    EXPECT_EQ(DialogsShown("Select Fence"), 1);
    EXPECT_EQ(Read("Site"), (tWorldPoints{{1100, 2100}, {1250, 2100}, {1250, 2200}, {1100, 2100}}));
}

TEST_F(FenceDefine, CancelSavesNothing) {
    uiQueueAnswer(IDCANCEL);
    Start(terrainFenceDefine);
    ClickAll({{1100, 2100}, {1250, 2100}, {1250, 2200}, {1101, 2101}});
    EXPECT_EQ(Job("Fence Names", "Item1"), "NULL");
}

TEST_F(FenceDefine, ASavedFenceOverwritesALongerOneAndEmptiesItsOtherNodes) {
    // Eight nodes, to be replaced by five: nodes 6 to 8 would otherwise trail behind the new
    // fence.
    StoredFence("Fence Names", 1, "Site", "Site",
                {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {1, 1}});
    const tWorldPoints square{{1100, 2100}, {1110, 2100}, {1110, 2110}, {1100, 2110}, {1100, 2100}};
    uiQueueAnswer(IDOK, "select 1641 Site");
    CArray<PNT_2D_record> poly = Polygon(square);
    terrainSaveFence(poly);
    EXPECT_EQ(Read("Site"), square);
    // The old nodes beyond hold nothing, so no reader takes them in.
    for (const char* node : {"Node6", "Node7", "Node8"})
        EXPECT_TRUE(Job("Site", node) == "" || Job("Site", node) == "NULL") << node;
    EXPECT_EQ(Job("Fence Names", "Item2"), "NULL");  // not listed twice
}

// The project file's readers end a fence at a node of 0,0.
TEST_F(FenceDefine, APolygonWithACornerAtTheOriginIsRefusedBeforeItIsNamed) {
    for (const bool polyfence : {false, true}) {
        SCOPED_TRACE(polyfence);
        uiClearAnswers();
        uiQueueAnswer(IDOK);  // the error box
        uiQueueAnswer(IDOK, "type 1641 Corner");
        // Nodes are stored to three decimals, so 0.0004 and -0.0004 become a node of zeros. The
        // check has to allow for that rounding; comparing with exact 0 would let this corner
        // through, and a reader would stop at it.
        CArray<PNT_2D_record> poly = Polygon({{0.0004, -0.0004}, {10, 0}, {10, 10}, {0, 10}, {0.0004, -0.0004}});
        if (polyfence)
            terrainSavePolyFence(poly);
        else
            terrainSaveFence(poly);
        ASSERT_EQ(Boxes("Error").size(), 1u);
        EXPECT_EQ(DialogsShown("Select Fence") + DialogsShown("Select Polygon"), 0);
    }
    EXPECT_EQ(Job("Fence Names", "Item1"), "NULL");
    EXPECT_EQ(Job("Polygon Names", "Item1"), "NULL");
    // A corner on one axis only is kept.
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1641 Axis");
    CArray<PNT_2D_record> poly = Polygon({{0, 5}, {10, 0}, {10, 10}, {0, 5}});
    terrainSaveFence(poly);
    EXPECT_EQ(Read("Axis").size(), 4u);
}

TEST_F(FenceDefine, NamesLoseTheirCommasAndAPolyfenceTakesItsPrefix) {
    const tWorldPoints triangle{{1100, 2100}, {1110, 2100}, {1110, 2110}, {1100, 2100}};
    CArray<PNT_2D_record> poly = Polygon(triangle);
    uiQueueAnswer(IDOK, "type 1641 a,b");
    terrainSaveFence(poly);
    uiQueueAnswer(IDOK, "type 1641 Lake");
    terrainSavePolyFence(poly);
    EXPECT_EQ(Job("Fence Names", "Item1"), "a b");
    EXPECT_EQ(Read("a b"), triangle);
    // Listed as Lake but stored under p*Lake, which keeps its nodes apart from those of a fence
    // also named Lake.
    EXPECT_EQ(Job("Polygon Names", "Item1"), "Lake");
    EXPECT_EQ(Read("p*Lake"), triangle);
    EXPECT_EQ(Job("Lake", "Node1"), "NULL");
}

TEST_F(FenceDefine, ANameOfTheProjectsOtherSectionsIsRefusedAndTheDialogStaysOpen) {
    // Gives the Terrain section an entry to check afterwards: a fence saved as Terrain would put
    // its nodes among the project's settings.
    coreSetJobDefault("Terrain", "BaseSurf", "1");
    const tWorldPoints triangle{{1100, 2100}, {1110, 2100}, {1110, 2110}, {1100, 2100}};
    for (const std::string name : {"Terrain", "global", "Fence Names", "Polygon Names", " , ,"}) {
        SCOPED_TRACE(name);
        uiClearAnswers();
        uiQueueAnswer(IDOK, "type 1641 " + name);
        // A name of blanks and commas has nothing left once the commas go, and is turned down
        // without a box, so no answer is queued for one.
        if (name != " , ,")
            uiQueueAnswer(IDOK);  // the error box
        uiQueueAnswer(IDOK, "type 1641 Site");
        CArray<PNT_2D_record> poly = Polygon(triangle);
        terrainSaveFence(poly);
        EXPECT_EQ(Boxes("Error").size(), name != " , ," ? 1u : 0u);
        // One dialog for both names: the refusal leaves it open for Site.
        EXPECT_EQ(DialogsShown("Select Fence"), 1);
    }
    EXPECT_EQ(Job("Terrain", "Node1"), "NULL");
    // The name was typed as global, so the refusal does not depend on case.
    EXPECT_EQ(Job("Global", "Node1"), "NULL");
    EXPECT_EQ(Job("Fence Names", "Node1"), "NULL");
    EXPECT_EQ(Job("Terrain", "BaseSurf"), "1");
    EXPECT_EQ(Job("Fence Names", "Item1"), "Site");
    // Site was saved in each of the five rounds and is listed once.
    EXPECT_EQ(Job("Fence Names", "Item2"), "NULL");
}

TEST_F(FenceDefine, TheNameDialogOffersTheKindsNames) {
    // Names without nodes are enough, because the dialog lists a fence by its name entry alone.
    StoredFence("Fence Names", 1, "Site", "Site", {});
    StoredFence("Polygon Names", 1, "Lake", "p*Lake", {});
    const struct {
        int newName, fences;
        std::string caption, tip;
        std::vector<std::string> listed;
        bool okEnabled;
    } cases[] = {
        {1, 1, "Select Fence", "New fence name", {"Site"}, true},
        {0, 1, "Select Fence", "Existing fences", {"Site"}, true},
        {0, 0, "Select Polygon", "Existing fences", {"Lake"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption + " " + std::to_string(c.newName));
        CFenceDlg dialog(&Frame(), c.newName, c.fences);
        ASSERT_TRUE(dialog.Create(&Frame()));
        char caption[64] = {};
        dialog.GetWindowText(caption, sizeof caption);
        EXPECT_EQ(caption, c.caption);
        auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(CFenceDlg::kName));
        std::vector<std::string> listed(combo->GetCount());
        for (int i = 0; i < combo->GetCount(); ++i)
            combo->GetLBText(i, listed[i]);
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(dialog.GetItemCount(), static_cast<int>(c.listed.size()));
        // When a new name is asked for nothing is selected; picking an existing one starts at the
        // first entry.
        EXPECT_EQ(combo->GetCurSel(), c.newName ? -1 : 0);
        EXPECT_EQ(dialog.GetDlgItem(IDOK)->IsWindowEnabled() != FALSE, c.okEnabled);
        dialog.DestroyWindow();
    }
}

// The box comes up while the dialog is being created, and OK is disabled, so an empty choice
// cannot be confirmed.
TEST_F(FenceDefine, PickingFromAnEmptyListIsRefused) {
    for (const auto& [fences, message] : {std::pair{1, "No fence names have been defined"},
                                          std::pair{0, "No polygon names have been defined"}}) {
        uiClearAnswers();
        CFenceDlg dialog(&Frame(), 0, fences);
        ASSERT_TRUE(dialog.Create(&Frame()));
        EXPECT_FALSE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
        ASSERT_EQ(Boxes("Error").size(), 1u);
        EXPECT_EQ(Boxes("Error")[0].text, message);
        dialog.DestroyWindow();
    }
    // The extra byte is for the terminator. A return of 0 means no name was chosen, and the
    // caller's buffer must come back untouched.
    char name[kFenceNameLength + 1] = "unchanged";
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    EXPECT_EQ(terrainFenceNameDialog(name, 0, 1), 0);
    EXPECT_STREQ(name, "unchanged");
}

}  // namespace
