// Buffer themes over a real project: their tables and THEMES rows as the
// sqlite3 program reads them, their outlines against shapely's buffer, and a
// failed construction leaving nothing behind.

#include <gtest/gtest.h>

#include "buffer_fixture.h"

namespace {

class ConstructBuffer : public BufferProject {
protected:
    // The project's tables and views whose names begin so, "type name" a line.
    std::string Objects(const std::string& prefix) {
        // In LIKE an underscore matches any one character and ASCII case is ignored, so the prefix
        // is a loose filter. Sorting by name puts "_Atr" ahead of "_Crd" in the expected texts.
        return ProjectSqlite("SELECT type, name FROM sqlite_master WHERE name LIKE '" + prefix +
                             "%' AND type IN ('table', 'view') ORDER BY name;");
    }
    // The name goes into the SQL unescaped, so it must hold no apostrophe. No row gives an empty
    // text, and a duplicate row would show as a second line.
    std::string ThemesRow(const std::string& name) {
        return ProjectSqlite(
            "SELECT Type, GeographicDataTable, AttributeDataTable, AttribKeyName, NumAttribRows, "
            "NumCoordRows FROM Themes WHERE Name = '" +
            name + "';");
    }
};

TEST_F(ConstructBuffer, PointsWriteTheReferencePointAndTheCircleFromAngleZero) {
    CTheme& wells = Theme("Wells");
    // An empty name makes the buffer theme take the source's name with "_Buffer" added.
    ASSERT_EQ(wells.ConstructBuffer("", m_distance, 36), 1);
    EXPECT_EQ(Objects("Wells_Buffer"), "view|Wells_Buffer_Atr\ntable|Wells_Buffer_Crd\n");
    const std::size_t objects = m_objects[0].size();
    // Each object has 37 coordinate rows, the reference point and 36 circle vertices, so three
    // wells would give 111.
    EXPECT_EQ(ThemesRow("Wells_Buffer"), "2|Wells_Buffer_Crd|Wells_Buffer_Atr|GG_ID|" +
                                             std::to_string(objects) + "|" + std::to_string(37 * objects) +
                                             "\n");
    // One line comes out per object, and DISTINCT folds them together only if all agree. A single
    // line therefore proves that every object has 37 rows numbered 0 to 36, with a start mark
    // among them.
    EXPECT_EQ(ProjectSqlite("SELECT DISTINCT COUNT(*), MIN(SEQUENCE), MAX(SEQUENCE), MAX(STARTMASK) > 0 FROM "
                            "Wells_Buffer_Crd GROUP BY ID;"),
              "37|0|36|1\n");
    // Every buffer object keeps its source object's attributes.
    EXPECT_EQ(ProjectSqlite("SELECT Label FROM Wells_Buffer_Atr WHERE GG_ID = " +
                            std::to_string(m_objects[0][2].id) + ";"),
              "Wells" + std::to_string(m_objects[0][2].id) + "\n");

    // Found without reopening the project, so the construction must also have loaded the new theme
    // into the list.
    CTheme* buffer = mapGetDatabase()->GetThemeByName("Wells_Buffer");
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->Type, kRegionTheme);
    for (const tMapObject& o : m_objects[0]) {
        int count = 0;
        ASSERT_EQ(buffer->GetPolygonByID(o.id, count), 1);
        // The reference row is not counted among the vertices, so 37 stored rows read back as 36.
        ASSERT_EQ(count, 36);
        double x = 0, y = 0;
        // In the source rows, index 0 is the reference point and index 1 the well's own vertex,
        // which is the centre of the circle.
        mapGetDatabase()->MapFromLonLat(o.rows[1].first, o.rows[1].second, x, y);
        const double* s = buffer->GetpPolyHold();
        EXPECT_NEAR(s[0] - x, m_distance, 1e-6 * m_distance) << o.id;
        EXPECT_NEAR(s[1] - y, 0, 1e-6 * m_distance) << o.id;
        // Slots hold x and y in pairs, so 18 and 19 are vertex 9. At 10 degrees a step that is a
        // quarter turn, straight above the centre.
        EXPECT_NEAR(s[18] - x, 0, 1e-6 * m_distance) << o.id;
        EXPECT_NEAR(s[19] - y, m_distance, 1e-6 * m_distance) << o.id;
        double rx = 0, ry = 0;
        mapGetDatabase()->MapFromLonLat(o.rows[0].first, o.rows[0].second, rx, ry);
        // RefPoint belongs to the object last read, so it is compared inside the loop, after
        // GetPolygonByID.
        EXPECT_NEAR(buffer->RefPoint.x, rx, 1e-9 * m_distance);
        EXPECT_NEAR(buffer->RefPoint.y, ry, 1e-9 * m_distance);
    }
}

TEST_F(ConstructBuffer, OutlinesOfEveryKindAgreeWithShapely) {
    std::string input;
    std::vector<double> areas;
    std::vector<int> kinds;
    for (int kind = 0; kind < 3; ++kind) {
        const std::string name = std::string(kKinds[kind]) + " around";
        ASSERT_EQ(Theme(kKinds[kind]).ConstructBuffer(name, m_distance, 36), 1);
        CTheme& buffer = Theme(name.c_str());
        for (const tMapObject& o : m_objects[kind]) {
            // The 36 segments go round a full circle, which makes 9 per quarter for shapely
            // whatever the kind. The chord step passed to ExpectArea is the same division: 2 pi /
            // 36, or pi / 18.
            input += ScriptLine(Theme(kKinds[kind]), o.id, kind, 9);
            int count = 0;
            ASSERT_EQ(buffer.GetPolygonByID(o.id, count), 1);
            // The outline read back starts at slot 0, as the reference point is kept apart from
            // it.
            areas.push_back(Area(buffer.GetpPolyHold(), 0, count));
            kinds.push_back(kind);
        }
    }
    const std::vector<std::string> expected = Python(kBufferScript, input);
    // Results are matched to objects by index alone, so a missing output line must stop the test
    // before the loop.
    ASSERT_EQ(expected.size(), areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i)
        ExpectArea(areas[i], expected[i], kinds[i], std::numbers::pi / 18, "object " + std::to_string(i));
}

TEST_F(ConstructBuffer, ATwoVertexLineGivesEighteenVerticesPerEnd) {
    ASSERT_EQ(Theme("Road").ConstructBuffer("", 100, 36), 1);
    // Two ends of 18 vertices make 36, and the reference row at sequence 0 makes 37.
    EXPECT_EQ(ProjectSqlite("SELECT COUNT(*), MAX(SEQUENCE) FROM Road_Buffer_Crd WHERE ID = 4;"), "37|36\n");
}

// A distance of 1e-12 counts as none. The coordinates are then a view of the source's rows instead
// of a new table, so the theme keeps the line kind and the source's row counts.
TEST_F(ConstructBuffer, NoDistanceMakesTwoViewsOfTheSourceKindAndNoRows) {
    CTheme& roads = Theme("Roads");
    ASSERT_EQ(roads.ConstructBuffer("Same Roads", 1e-12, 36), 1);
    EXPECT_EQ(Objects("Same Roads"), "view|Same Roads_Atr\nview|Same Roads_Crd\n");
    EXPECT_EQ(ThemesRow("Same Roads"), "1|Same Roads_Crd|Same Roads_Atr|GG_ID|" +
                                           std::to_string(roads.NumAttribRows) + "|" +
                                           std::to_string(roads.NumCoordRows) + "\n");
    EXPECT_EQ(ProjectSqlite("SELECT COUNT(*) FROM [Same Roads_Crd];"),
              ProjectSqlite("SELECT COUNT(*) FROM [Roads Coords];"));
    CTheme* same = mapGetDatabase()->GetThemeByName("Same Roads");
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->Type, kLineTheme);
}

TEST_F(ConstructBuffer, AFailedTableOrViewLeavesNothingMadeAndTheNameFreeAgain) {
    struct tCase {
        const char* taken;  // a table the project holds already
        double distance;
    };
    // With a distance the construction makes a table and a view, without one two views. Blocking
    // each name in turn means that, whichever object is made first, some case fails after it
    // exists and has to undo it.
    const tCase cases[] = {
        {"Zones_Buffer_Atr", 5}, {"Zones_Buffer_Atr", 0}, {"Zones_Buffer_Crd", 5}, {"Zones_Buffer_Crd", 0}};
    for (const tCase& c : cases) {
        ASSERT_TRUE(
            mapGetDatabase()->ExecSQL(("CREATE TABLE [" + std::string(c.taken) + "] (X LONG)").c_str()));
        // The blocking table was made by plain SQL, so the project's list of tables is filled
        // again to take it in.
        mapGetDatabase()->FillTablesArray(0);
        uiClearAnswers();
        EXPECT_EQ(Theme("Zones").ConstructBuffer("", c.distance, 36), 0) << c.taken << " " << c.distance;
        // The blocking table must survive as well: undoing may remove only what the construction
        // itself made.
        EXPECT_EQ(Objects("Zones_Buffer"), "table|" + std::string(c.taken) + "\n")
            << c.taken << " " << c.distance;
        EXPECT_EQ(ThemesRow("Zones_Buffer"), "");
        EXPECT_EQ(mapGetDatabase()->GetThemeByName("Zones_Buffer"), nullptr);
        EXPECT_FALSE(Messages().empty());
        ASSERT_TRUE(mapGetDatabase()->DropTableByName(c.taken));
    }
    // After four failures the default name must work, which it would not if a table, view or
    // Themes row had stayed behind.
    ASSERT_EQ(Theme("Zones").ConstructBuffer("", 5, 36), 1);
    EXPECT_EQ(Objects("Zones_Buffer"), "view|Zones_Buffer_Atr\ntable|Zones_Buffer_Crd\n");
}

TEST_F(ConstructBuffer, RowsThatCannotBeWrittenLeaveNothingAndFail) {
    // Room for the new table and view, none for the outlines, as on a full disk.
    const int pages = std::stoi(ProjectSqlite("PRAGMA page_count;"));
    // The limit is set from the present size, so it stays tight however large the fixture's
    // project is.
    ASSERT_TRUE(mapGetDatabase()->ExecSQL(("PRAGMA max_page_count = " + std::to_string(pages + 2)).c_str()));
    uiClearAnswers();
    EXPECT_EQ(Theme("Zones").ConstructBuffer("", 5 * m_distance, 36), 0);
    EXPECT_FALSE(Messages().empty());
    EXPECT_EQ(Objects("Zones_Buffer"), "");
    EXPECT_EQ(ThemesRow("Zones_Buffer"), "");
    EXPECT_EQ(mapGetDatabase()->GetThemeByName("Zones_Buffer"), nullptr);
    // SQLite has ended the transaction itself: the next one still holds.
    ASSERT_TRUE(mapGetDatabase()->ExecSQL("PRAGMA max_page_count = 1073741823"));
    uiClearAnswers();
    // The same call now succeeds on the same connection, so the failure left no transaction state
    // that blocks a later one.
    ASSERT_EQ(Theme("Zones").ConstructBuffer("", 5 * m_distance, 36), 1);
    EXPECT_EQ(Objects("Zones_Buffer"), "view|Zones_Buffer_Atr\ntable|Zones_Buffer_Crd\n");
}

// RAISE(ABORT) undoes only the refused insert and leaves the transaction open, unlike the full
// disk above. The table and views made before it must be removed by the construction itself.
TEST_F(ConstructBuffer, ARefusedThemesRowLeavesNothing) {
    // The project's THEMES table refuses the buffer theme's row.
    ASSERT_TRUE(mapGetDatabase()->ExecSQL(
        "CREATE TRIGGER refuse BEFORE INSERT ON Themes WHEN NEW.Name = 'Zones_Buffer' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // Both forms are tried, the table with its view and the pair of views.
    for (const double distance : {5 * m_distance, 0.0}) {
        uiClearAnswers();
        EXPECT_EQ(Theme("Zones").ConstructBuffer("", distance, 36), 0) << distance;
        EXPECT_FALSE(Messages().empty());
        EXPECT_EQ(Objects("Zones_Buffer"), "") << distance;
        EXPECT_EQ(mapGetDatabase()->GetThemeByName("Zones_Buffer"), nullptr);
    }
}

TEST_F(ConstructBuffer, TheNameOfAnotherThemeIsRefusedAndItsRowsKept) {
    const std::string rows = ProjectSqlite("SELECT COUNT(*) FROM [Roads Coords];");
    // The second name differs in case and by a trailing blank, yet names the same theme, as
    // ThemeRowNamed trims and ignores case. The message repeats the name as passed, blank
    // included.
    for (const char* name : {"Roads", "roads "}) {
        uiClearAnswers();
        EXPECT_EQ(Theme("Wells").ConstructBuffer(name, m_distance, 36), 0) << name;
        EXPECT_EQ(Messages(), std::vector<std::string>{"A theme by the name of " + std::string(name) +
                                                       " already exists in the database.\nChoose a new theme name."});
    }
    EXPECT_EQ(ProjectSqlite("SELECT COUNT(*) FROM [Roads Coords];"), rows);
    EXPECT_EQ(ProjectSqlite("SELECT COUNT(*) FROM Themes WHERE Name LIKE 'roads%';"), "1\n");
    // The refusal must come before any object is made under the name.
    EXPECT_EQ(ProjectSqlite("SELECT COUNT(*) FROM sqlite_master WHERE name IN ('Roads_Crd', 'Roads_Atr');"), "0\n");
}

TEST_F(ConstructBuffer, NamesWithQuotesAndBracketsStayOneName) {
    // The bracket, backquote and apostrophe each end one style of SQL quoting, so a name quoted
    // without escaping would break off early. The query below doubles the apostrophe for its own
    // literals and compares whole names.
    const std::string name = "Odd ]`' name";
    ASSERT_EQ(Theme("Wells").ConstructBuffer(name, m_distance, 12), 1);
    EXPECT_EQ(
        ProjectSqlite(
            "SELECT COUNT(*) FROM sqlite_master WHERE name IN ('Odd ]`'' name_Crd', 'Odd ]`'' name_Atr');"),
        "2\n");
}

}  // namespace
