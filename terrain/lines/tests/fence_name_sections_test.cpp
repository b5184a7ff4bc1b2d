// Fence names that the project file's layout could take for something else:
// each comes back as the fence saved under it, or is refused.

#include <string>
#include <vector>

#include "database/points/database_utilities.h"
#include "polygon_command_fixture.h"
#include "terrain/fences.h"

namespace {

const tWorldPoints kNameTriangle{{1100, 2100}, {1110, 2100}, {1110, 2110}, {1100, 2100}};

class FenceNameSections : public PolygonCommandTest {
protected:
    static CArray<PNT_2D_record> NamePolygon(const tWorldPoints& yx) {
        CArray<PNT_2D_record> poly;
        for (const auto& [y, x] : yx)
            poly.Add(PNT_2D_record{x, y});
        return poly;
    }
    static INT_PTR NodesRead(const std::string& section) {
        CArray<PNT_2D_record> poly;
        return dbfGrabFence(section.c_str(), poly);
    }
    // The project file saved and read again, as at the next session.
    static void ReopenProject() {
        coreEndProject();
        coreStartProject();
    }
};

TEST_F(FenceNameSections, BracketsAndSpacesKeepTheirFenceThroughTheFileAndOneOfThemGoesAlone) {
    const std::vector<std::string> names{"[x]", "x]y", "[x", "two words", "y["};
    for (const std::string& name : names) {
        uiClearAnswers();
        uiQueueAnswer(IDOK, "type 1641 " + name);
        CArray<PNT_2D_record> poly = NamePolygon(kNameTriangle);
        terrainSaveFence(poly);
    }
    ReopenProject();
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(Job("Fence Names", "Item" + std::to_string(i + 1)), names[i]);
        EXPECT_EQ(NodesRead(names[i]), 4);
    }
    uiClearAnswers();
    uiQueueAnswer(IDOK, "check 1642 x]y");
    Start(terrainFenceRemove);
    ReopenProject();
    EXPECT_EQ(NodesRead("x]y"), 0);
    EXPECT_EQ(Job("Fence Names", "Item2"), "[x");
    for (const char* name : {"[x]", "[x", "two words", "y["})
        EXPECT_EQ(NodesRead(name), 4) << name;
}

// An "=" ends a section's name in the project file, so the nodes written
// under such a name could never be read; "p*" starts a polyfence's section,
// so a fence so named would write over a polyfence's nodes and take them
// when it went.
TEST_F(FenceNameSections, ANameTheFileCannotHoldAsItsOwnSectionIsRefusedAndTheDialogStaysOpen) {
    StoredFence("Polygon Names", 1, "Lake", "p*Lake", {{1, 1}, {2, 1}, {2, 2}, {1, 1}});
    const struct {
        const char* name;
        bool polyfence;
    } cases[] = {{"a=b", false}, {"=", false}, {"x=1", true}, {"p*Lake", false}, {"P*lake", false},
                 {"p*", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uiClearAnswers();
        uiQueueAnswer(IDOK, std::string("type 1641 ") + c.name);
        uiQueueAnswer(IDOK);  // the error box
        uiQueueAnswer(IDOK, "type 1641 Site");
        CArray<PNT_2D_record> poly = NamePolygon(kNameTriangle);
        if (c.polyfence)
            terrainSavePolyFence(poly);
        else
            terrainSaveFence(poly);
        ASSERT_EQ(Boxes("Error").size(), 1u);
        EXPECT_NE(Boxes("Error")[0].text.find(c.name), std::string::npos);
        EXPECT_EQ(DialogsShown("Select Fence") + DialogsShown("Select Polygon"), 1);
    }
    EXPECT_EQ(Job("Fence Names", "Item1"), "Site");
    EXPECT_EQ(Job("Fence Names", "Item2"), "NULL");
    EXPECT_EQ(Job("Polygon Names", "Item1"), "Lake");
    EXPECT_EQ(Job("Polygon Names", "Item2"), "Site");
    EXPECT_EQ(Job("Polygon Names", "Item3"), "NULL");
    EXPECT_EQ(Job("p*Lake", "Node2"), "2.000000,1.000000");
    EXPECT_EQ(NodesRead("Site"), 4);
    EXPECT_EQ(NodesRead("p*Site"), 4);
}

}  // namespace
