// Whole objects from a walk and by ID into the vertex buffer, and the
// reindexing's masks and indexes.

#include <gtest/gtest.h>

#include <memory>

#include "gindex_fixture.h"
#include "map/database/vertex_buffer.h"

namespace {

class ThemeObjects : public GindexTest {
protected:
    // Every object of the walk: (count, ID, the slots in longitude and latitude).
    struct tGathered {
        int count, id;
        std::vector<std::pair<double, double>> slots;
    };
    std::vector<tGathered> Gather(CTheme& theme) {
        CadRect all{17, -35, 20, -32};
        std::unique_ptr<CCoordIterator> walk(theme.StartLatLonPolygonGet(&all));
        std::vector<tGathered> objects;
        for (;;) {
            int count = -9, id = -9;
            const int result = theme.GetNextLatLonPolygon(walk.get(), count, id);
            EXPECT_EQ(result, count);
            if (result <= 0)
                break;
            tGathered o{count, id, {}};
            for (int s = 0; s < count; ++s)
                o.slots.emplace_back(theme.GetpPolyHold()[2 * s], theme.GetpPolyHold()[2 * s + 1]);
            objects.push_back(o);
        }
        return objects;
    }
};

TEST_F(ThemeObjects, AWalkGivesEachObjectWithItsSlotsBySequence) {
    // 8 is a reference point alone: given by itself, not with the next object.
    CTheme& theme = OpenZones({{7, {{18.5, -33.5}, {18.4, -33.6}, {18.6, -33.6}, {18.5, -33.4}}},
                               {8, {{18.45, -33.55}}},
                               {9, {{18.7, -33.45}, {18.71, -33.44}}}});
    for (int pass = 0; pass < 2; ++pass) {  // from the table, then from the cache
        const std::vector<tGathered> objects = Gather(theme);
        ASSERT_EQ(objects.size(), 3u) << pass;
        EXPECT_EQ(objects[0].count, 4);
        EXPECT_EQ(objects[0].id, 7);
        EXPECT_EQ(objects[0].slots[2], std::make_pair(18.6, -33.6));
        EXPECT_EQ(objects[1].count, 1);
        EXPECT_EQ(objects[1].id, 8);
        EXPECT_EQ(objects[1].slots[0], std::make_pair(18.45, -33.55));
        EXPECT_EQ(objects[2].count, 2);
        EXPECT_EQ(objects[2].id, 9);
        EXPECT_EQ(objects[2].slots[0], std::make_pair(18.7, -33.45));
        EXPECT_EQ(objects[2].slots[1], std::make_pair(18.71, -33.44));
    }
}

TEST_F(ThemeObjects, AnObjectOfIdMinusOneIsNotJoinedToTheNext) {
    // Imported IDs may be negative; -1 is an object like any other.
    CTheme& theme = OpenZones(
        {{-1, {{18.5, -33.5}, {18.4, -33.6}, {18.6, -33.6}}}, {4, {{18.7, -33.45}, {18.71, -33.44}}}});
    for (int pass = 0; pass < 2; ++pass) {  // from the table, then from the cache
        const std::vector<tGathered> objects = Gather(theme);
        ASSERT_EQ(objects.size(), 2u) << pass;
        EXPECT_EQ(objects[0].id, -1);
        EXPECT_EQ(objects[0].count, 3);
        EXPECT_EQ(objects[1].id, 4);
        EXPECT_EQ(objects[1].count, 2);
        EXPECT_EQ(objects[1].slots[1], std::make_pair(18.71, -33.44));
    }
}

// A damaged table's SEQUENCE that skips numbers, or lies beyond any buffer,
// still orders the vertices: they are packed, and the walk and the read by
// ID go on, with no slot left from the object before.
TEST_F(ThemeObjects, SequencesThatSkipNumbersArePackedInTheirOrder) {
    CTheme& theme = OpenZones({{5, {{19.5, -33.5}, {19.1, -33.1}, {19.2, -33.2}, {19.3, -33.3}}},
                               {7, {{18.5, -33.5}, {18.4, -33.6}}}});
    ProjectSqlite("INSERT INTO [Zones Coords] VALUES (7, 2000000000, 18.6, -33.6, 0, 0), (7, 5, 18.7, -33.7, 0, 0);");
    const std::vector<std::pair<double, double>> seven = {{18.5, -33.5}, {18.4, -33.6}, {18.7, -33.7}, {18.6, -33.6}};
    for (int pass = 0; pass < 2; ++pass) {  // from the table, then from the cache
        const std::vector<tGathered> objects = Gather(theme);
        ASSERT_EQ(objects.size(), 2u) << pass;
        EXPECT_EQ(objects[1].id, 7);
        EXPECT_EQ(objects[1].count, 4);
        EXPECT_EQ(objects[1].slots, seven) << pass;
    }
    CVLDatabase& database = *mapGetDatabase();
    int count = 0;
    ASSERT_EQ(theme.GetPolygonByID(5, count), 1);
    ASSERT_EQ(theme.GetPolygonByID(7, count), 1);
    ASSERT_EQ(count, 3);
    for (int s = 0; s < 3; ++s) {
        double x, y;
        database.MapFromLonLat(seven[s + 1].first, seven[s + 1].second, x, y);
        EXPECT_EQ(theme.GetpPolyHold()[2 * s], x) << s;
        EXPECT_EQ(theme.GetpPolyHold()[2 * s + 1], y) << s;
    }
}

TEST_F(ThemeObjects, AnObjectByIdFillsTheSlotsBelowItsSequencesInMapUnits) {
    CTheme& theme = OpenZones({{7, {{18.5, -33.5}, {18.4, -33.6}, {18.6, -33.6}, {18.5, -33.4}}},
                               {9, {{19.0, -34.0}, {19.0, -34.0}}}});
    CVLDatabase& database = *mapGetDatabase();
    int count = -1;
    ASSERT_EQ(theme.GetPolygonByID(7, count), 1);
    EXPECT_EQ(count, 3);
    double x, y;
    database.MapFromLonLat(18.5, -33.5, x, y);
    EXPECT_EQ(theme.RefPoint.x, x);
    EXPECT_EQ(theme.RefPoint.y, y);
    EXPECT_EQ(theme.DrawRefPoint.x, x);
    // Away from 0: the conversion gave map units, not degrees.
    EXPECT_GT(std::fabs(x) + std::fabs(y), 1000);
    double sumX = 0, sumY = 0;
    const std::pair<double, double> vertices[] = {{18.4, -33.6}, {18.6, -33.6}, {18.5, -33.4}};
    for (int s = 0; s < 3; ++s) {
        database.MapFromLonLat(vertices[s].first, vertices[s].second, x, y);
        EXPECT_EQ(theme.GetpPolyHold()[2 * s], x) << s;
        EXPECT_EQ(theme.GetpPolyHold()[2 * s + 1], y) << s;
        sumX += x;
        sumY += y;
    }
    const _CadPt centre = theme.GetObjCentroid(7);
    EXPECT_NEAR(centre.x, sumX / 3, 1e-6);
    EXPECT_NEAR(centre.y, sumY / 3, 1e-6);
    EXPECT_EQ(theme.GetPolygonByID(8, count), 0);  // no rows
    const _CadPt none = theme.GetObjCentroid(8);
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
    EXPECT_TRUE(Messages().empty());
    theme.CoordTable = "Missing Coords";
    EXPECT_EQ(theme.GetPolygonByID(7, count), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Unable to open Theme Zones, spatial table Missing Coords for "
                                                   "GetPolygonByID"});
}

TEST_F(ThemeObjects, ReindexingWritesEachObjectsMaskAndTheTablesThreeIndexes) {
    CTheme& theme = OpenZones({{7, {{18.5, -33.5}, {18.4, -33.6}, {18.6, -33.6}, {18.5, -33.4}}},
                               {9, {{19.0, -34.0}, {19.0, -34.0}}}});
    const CadRect extents{17, -35, 20, -32};
    Index().SetExtents(&extents);
    for (int pass = 0; pass < 2; ++pass) {  // the second drops the first's indexes
        theme.ReGraphicIndex();
        EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
        // 7: columns 46 to 53, rows 46 to 53; 9: column 66, row 33.
        EXPECT_EQ(ProjectSqlite("SELECT DISTINCT ID, STARTMASK, ENDMASK FROM [Zones Coords] ORDER BY ID;"),
                  "7|4646|5353\n9|3366|3366\n");
        EXPECT_EQ(ProjectSqlite("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Zones Coords' "
                                "ORDER BY name;"),
                  "Zones Coords_ENDMASK_IDX\nZones Coords_ID_IDX\nZones Coords_STARTMASK_IDX\n");
    }
    // The theme's extents and counts went to its THEMES row on the way.
    EXPECT_EQ(ProjectSqlite("SELECT MinLon, MaxLat, NumCoordRows FROM Themes;"), "18.4|-33.4|6\n");
}

TEST_F(ThemeObjects, ReindexingReplacesEveryRowsMaskWithItsWholeObjectsOverPartsAndSparseIds) {
    // 7 has a second part far from its first; the IDs are negative, apart and
    // large; every row starts with a mask no object has.
    CTheme& theme = OpenZones({{-5, {{17.1, -34.9}, {17.2, -34.8}}},
                               {7, {{18.5, -33.5}, {18.4, -33.6}, {18.6, -33.6}, {18.5, -33.4}}},
                               {1000000, {{19.0, -34.0}}}});
    ProjectSqlite("INSERT INTO [Zones Coords] VALUES (7, 4, 19.9, -32.1, 0, 0);"
                  "INSERT INTO [Zones Coords] VALUES (7, 5, 19.8, -32.2, 0, 0);"
                  "UPDATE [Zones Coords] SET STARTMASK = 1234, ENDMASK = -1234;");
    const CadRect extents{17, -35, 20, -32};
    Index().SetExtents(&extents);
    theme.ReGraphicIndex();
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT ID, count(*), STARTMASK, ENDMASK FROM [Zones Coords] GROUP BY ID, STARTMASK, "
                            "ENDMASK ORDER BY ID;"),
              "-5|2|303|606\n7|6|4646|9696\n1000000|1|3366|3366\n");
}

TEST_F(ThemeObjects, AThemeOverAViewHasOnlyItsExtentsRecalculated) {
    CTheme& theme = OpenZones({{7, {{18.5, -33.5}, {18.4, -33.6}, {18.6, -33.6}}}});
    ProjectSqlite("CREATE VIEW [Zones View] AS SELECT * FROM [Zones Coords];");
    mapGetDatabase()->FillTablesArray(0);
    const CadRect extents{17, -35, 20, -32};
    Index().SetExtents(&extents);
    theme.CoordTable = "Zones View";
    theme.ReGraphicIndex();
    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(ProjectSqlite("SELECT DISTINCT STARTMASK, ENDMASK FROM [Zones Coords];"), "0|0\n");
    EXPECT_DOUBLE_EQ(theme.Extents.left, 18.4);
    EXPECT_DOUBLE_EQ(theme.Extents.top, -33.5);
}

TEST_F(ThemeObjects, TheVertexBufferGrowsByStepsAndKeepsItsContents) {
    MapVertexBuffer& buffer = mapVertexBuffer();
    buffer.Allocate(100);
    ASSERT_EQ(buffer.Capacity(), 100);
    buffer.Slots()[2 * 99] = 4.5;
    EXPECT_TRUE(buffer.Fit(99));
    EXPECT_EQ(buffer.Capacity(), 100);
    EXPECT_TRUE(buffer.Fit(100));
    EXPECT_EQ(buffer.Capacity(), 200);
    EXPECT_TRUE(buffer.Fit(450));
    EXPECT_EQ(buffer.Capacity(), 500);
    EXPECT_EQ(buffer.Slots()[2 * 99], 4.5);
    EXPECT_EQ(buffer.Slots()[2 * 450], 0);
    EXPECT_FALSE(buffer.Fit(-1));
    EXPECT_FALSE(buffer.Fit(MapVertexBuffer::kMostSlots));
    EXPECT_EQ(buffer.Capacity(), 500);
    buffer.Free();
    EXPECT_EQ(buffer.Capacity(), 0);
}

}  // namespace
