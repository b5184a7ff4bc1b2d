// The project extents over real themes and the grid index: the themes'
// union widened to three times its size, kept by the index and the GGData
// row, and given back to the index when the project is opened again.

#include <gtest/gtest.h>

#include "map/database/vl_database.h"
#include "map/themes/gindex.h"
#include "map/themes/theme.h"
#include "theme_database_fixture.h"

namespace {

class ProjectExtents : public ThemeDatabaseTest {
protected:
    void SetUp() override {
        ThemeDatabaseTest::SetUp();
        OpenProject(CoordTable("A_Crd") + "INSERT INTO A_Crd VALUES (1, 0, 0, 0, 0, 0), (1, 1, 1, 1, 0, 0);" +
                    CoordTable("B_Crd") + "INSERT INTO B_Crd VALUES (5, 0, 3, 3, 0, 0), (5, 1, 2, 2, 0, 0);" +
                    CoordTable("Empty_Crd") + ThemeRow("A", 0, "A_Crd", "A_Atr") +
                    ThemeRow("B", 1, "B_Crd", "B_Atr") + ThemeRow("Empty", 2, "Empty_Crd", "Empty_Atr"));
        // In the list as the draw order puts them: the empty theme between.
        mapGetDatabase()->m_ThemeList->Add(new CPointTheme("A", "A_Crd", "A_Atr"));
        mapGetDatabase()->m_ThemeList->Add(new CRegionTheme("Empty", "Empty_Crd", "Empty_Atr"));
        mapGetDatabase()->m_ThemeList->Add(new CLineTheme("B", "B_Crd", "B_Atr"));
    }
    void TearDown() override {
        mapGetDatabase()->m_ThemeList->Destroy();
        ThemeDatabaseTest::TearDown();
    }
    CGIndex& Index() { return *mapGetDatabase()->m_pIndex; }
};

TEST_F(ProjectExtents, AreTheThemesUnionThreeTimesOverKeptByTheIndexAndTheProjectRow) {
    mapGetDatabase()->RecalcProjectExtents();
    // (0, 0)-(1, 1) and (2, 2)-(3, 3); the theme without objects adds nothing.
    const CadRect e = *Index().GetExtents();
    EXPECT_EQ(e.left, -3.0);
    EXPECT_EQ(e.bottom, -3.0);
    EXPECT_EQ(e.right, 6.0);
    EXPECT_EQ(e.top, 6.0);
    EXPECT_EQ(ProjectSqlite("SELECT count(*), MinLon, MinLat, MaxLon, MaxLat FROM GGData;"),
              "1|-3.0|-3.0|6.0|6.0\n");
    EXPECT_EQ(ProjectSqlite("SELECT Name, MinLon, MaxLat, NumCoordRows FROM Themes ORDER BY Name;"),
              "A|0.0|1.0|2\nB|2.0|3.0|2\nEmpty|9.9e+100|-9.9e+100|0\n");
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());

    // Opened again, the row gives the index its extents.
    const CadRect other{10, 10, 20, 20};
    Index().SetExtents(&other);
    EXPECT_EQ(mapGetDatabase()->ReadGGData(), 1);
    EXPECT_EQ(Index().GetExtents()->left, -3.0);
    EXPECT_EQ(Index().GetExtents()->top, 6.0);
}

TEST_F(ProjectExtents, OfThemesWithoutObjectsStayEmptyWidened) {
    mapGetDatabase()->m_ThemeList->Destroy();
    mapGetDatabase()->m_ThemeList->Add(new CRegionTheme("Empty", "Empty_Crd", "Empty_Atr"));
    mapGetDatabase()->RecalcProjectExtents();
    const CadRect e = *Index().GetExtents();
    EXPECT_GT(e.left, e.right);  // still empty: nothing lies inside
    EXPECT_GT(e.bottom, e.top);
}

}  // namespace
