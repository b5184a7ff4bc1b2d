// The reindexing commands over an open project.

#include <gtest/gtest.h>

#include "gindex_fixture.h"
#include "map/database/map_state.h"
#include "map/themes/gindex_commands.h"

namespace {

// Two themes share the project: Zones holds object 7 and the single point 9, Roads one row of
// object 3. Every mask starts at 0, so 0|0 in a result means the command left that object alone.
class GindexCommands : public GindexTest {
protected:
    void SetUp() override {
        GindexTest::SetUp();
        OpenZones({{7, {{18.5, -33.5}, {18.4, -33.6}, {18.6, -33.6}}}, {9, {{19.0, -34.0}, {19.0, -34.0}}}});
        auto* roads = new CLineTheme("Roads", "Roads Coords", "Roads Attributes");
        mapGetDatabase()->m_ThemeList->Add(roads);
        ProjectSqlite(CoordTable("Roads Coords") + "INSERT INTO [Roads Coords] VALUES (3, 0, 17.5, -32.5, 0, 0);");
        mapGetDatabase()->FillTablesArray(0);
    }
    void TearDown() override {
        // The open flag is global and outlives the fixture; the first test counts on finding it 0.
        mapState().projectOpen = 0;
        GindexTest::TearDown();
    }
    // DISTINCT folds an object's rows into one line only while they all carry the same masks; a
    // row left behind would add a line and fail the comparison.
    std::string Masks(const std::string& table) {
        return ProjectSqlite("SELECT DISTINCT ID, STARTMASK, ENDMASK FROM [" + table + "] ORDER BY ID;");
    }
};

TEST_F(GindexCommands, ReindexingTheProjectSetsItsExtentsAndEveryThemesMasks) {
    mapGindexProject();  // no project open: nothing
    EXPECT_EQ(Masks(kCoords), "7|0|0\n9|0|0\n");
    mapState().projectOpen = 1;
    mapGindexProject();
    // The themes span 17.5 to 19.0 and -34.0 to -32.5: the extents are three
    // times that, 16 to 20.5 and -35.5 to -31, cells 0.045 across.
    const CadRect e = *Index().GetExtents();
    EXPECT_DOUBLE_EQ(e.left, 16.0);
    EXPECT_DOUBLE_EQ(e.top, -31.0);
    // A mask is row times 100 plus column. For 7, (18.4 - 16) / 0.045 gives column 53 and (-33.6 +
    // 35.5) / 0.045 row 42, hence 4253; 9 is a point, so both its masks name one cell.
    EXPECT_EQ(Masks(kCoords), "7|4253|4457\n9|3366|3366\n");
    EXPECT_EQ(Masks("Roads Coords"), "3|6633|6633\n");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(GindexCommands, ReindexingAChosenThemeWithinTheExtentsLeavesTheOthers) {
    mapState().projectOpen = 1;
    const CadRect extents{16, -35, 20, -31};
    Index().SetExtents(&extents);
    // A cancelled dialog must leave even the selected theme's masks as they were.
    uiQueueAnswer(IDCANCEL, "select 3031 Zones");
    mapGindexTheme();
    EXPECT_EQ(Masks(kCoords), "7|0|0\n9|0|0\n");
    uiQueueAnswer(IDOK, "select 3031 Zones");
    mapGindexTheme();
    // 18.4 - 16 is a little below 2.4 in doubles: column 59, not 60.
    EXPECT_EQ(Masks(kCoords), "7|3459|3765\n9|2575|2575\n");
    EXPECT_EQ(Masks("Roads Coords"), "3|0|0\n");
    // Zones lies strictly inside the extents, so they stay as set above.
    EXPECT_DOUBLE_EQ(Index().GetExtents()->left, 16);
    // A theme reaching the extents' edge has them recalculated: every theme.
    ProjectSqlite("INSERT INTO [Roads Coords] VALUES (4, 0, 16.0, -33.0, 0, 0);");
    uiQueueAnswer(IDOK, "select 3031 Roads");
    mapGindexTheme();
    EXPECT_NE(Index().GetExtents()->left, 16);
    EXPECT_NE(Masks("Roads Coords"), "3|0|0\n4|0|0\n");
}

TEST_F(GindexCommands, AThemeWithoutRowsIsReindexedSilentlyAndKeepsItsIndexes) {
    ProjectSqlite("DELETE FROM [Roads Coords];");
    mapState().projectOpen = 1;
    mapGindexProject();
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Roads Coords' "
                            "ORDER BY name;"),
              "Roads Coords_ENDMASK_IDX\nRoads Coords_ID_IDX\nRoads Coords_STARTMASK_IDX\n");
    // The empty Roads theme does not keep Zones from getting its masks.
    EXPECT_NE(Masks(kCoords), "7|0|0\n9|0|0\n");
}

}  // namespace
