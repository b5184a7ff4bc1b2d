// Start-up, and opening and closing a map project: its database, its
// vertex buffer, its display settings and its legend window's group.

#include <gtest/gtest.h>

#include <string>

#include "core/defaults.h"

#include "map/database/map_app.h"
#include "map/database/map_display_settings.h"
#include "map/database/map_legend_window.h"
#include "map/database/vertex_buffer.h"
#include "map/database/vl_database.h"
#include "map_database_fixture.h"
#include "map_project_fixture.h"
#include "platform/odbc/odbc_database.h"

namespace {

// The legend list window the windows layer makes: a plain child of the bar.
struct LegendStandIn {
    // Keeps the window and its id in static members, as the hooks are plain functions with no
    // object to hold them.
    static CWnd* Create(COXShortcutBar* bar, UINT id) {
        made = new CWnd;
        made->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{0, 0, 10, 10}, bar, id);
        madeId = id;
        return made;
    }
    static void Destroy(CWnd* window) {
        // Compared before made is cleared, so destroyed is true only if the window handed back is
        // the one Create made last.
        destroyed = window == made;
        window->DestroyWindow();
        delete window;
        made = nullptr;
    }
    static inline CWnd* made = nullptr;
    static inline UINT madeId = 0;
    static inline bool destroyed = false;
};

class MapProject : public MapDatabaseTest {
protected:
    void SetUp() override {
        MapDatabaseTest::SetUp();
        mapSetLegendWindowHooks({&LegendStandIn::Create, &LegendStandIn::Destroy});
    }
    void TearDown() override {
        // The project is closed while the hooks are still set, so that a legend window made
        // through Create is also ended through Destroy. A test that stopped half way is cleaned up
        // here too.
        mapInit(0, nullptr);
        mapSetLegendWindowHooks({});
        MapDatabaseTest::TearDown();
    }
    // A project made as the program makes one, and closed.
    void Make(const std::string& name) {
        // The answers are queued before CreateDatabase, which asks for them in this order: the
        // file first, then a yes. Clearing at the end keeps leftovers away from the opening being
        // tested.
        uiQueueAnswer(IDOK, File(name + ".sqlite"));
        uiQueueAnswer(IDYES);
        ASSERT_EQ(mapGetDatabase()->CreateDatabase(name.c_str()), 1);
        mapGetDatabase()->Close();
        uiClearAnswers();
    }
};

TEST_F(MapProject, StartUpMakesTheOneDatabaseOnce) {
    CVLDatabase* database = mapGetDatabase();
    ASSERT_NE(database, nullptr);
    // The database already exists at this point, so a further start-up must leave the same object
    // in place.
    initMapAPI(&m_frame, nullptr, &m_bar, nullptr);
    EXPECT_EQ(mapGetDatabase(), database);
    EXPECT_EQ(mapIsOpen(), 0);
}

TEST_F(MapProject, OpeningAValidProjectAllocatesTheVertexBufferAndShowsTheLegendGroup) {
    // An ASSERT that fails inside Make only leaves Make, so this wrapper is needed to stop the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(Make("Valid"));

    mapInit(1, "Valid");
    ASSERT_EQ(mapIsOpen(), 1);
    EXPECT_TRUE(mapGetDatabase()->Connection().IsOpen());
    // With no size stored for this project, the buffer starts at one vertex step.
    EXPECT_EQ(mapVertexBuffer().Capacity(), mapState().vertexStep);
    EXPECT_EQ(mapDisplaySettings().referenceType, 1);
    EXPECT_EQ(mapDisplaySettings().referenceSize, 5.0);
    ASSERT_EQ(m_bar.GetGroupCount(), 1);
    const ShortcutGroup group = m_bar.GetGroup(0);
    EXPECT_EQ(m_bar.GetGroupCaption(group), "MAP Legend");
    EXPECT_EQ(m_bar.GetGroupChild(group), LegendStandIn::made);
    EXPECT_EQ(m_bar.GetExpandedGroup(), group);
    EXPECT_EQ(m_bar.GetGroupMargin(), 0);
    EXPECT_EQ(LegendStandIn::madeId, 0xE900u);
    EXPECT_EQ(mapLegendWindow(), LegendStandIn::made);

    // A second opening while one is open does nothing.
    mapInit(1, "Valid");
    // Had the second call run through, the bar would hold a second group.
    EXPECT_EQ(m_bar.GetGroupCount(), 1);

    // Closing has to undo each part: connection, buffer, group and window.
    mapInit(0, nullptr);
    EXPECT_EQ(mapIsOpen(), 0);
    EXPECT_FALSE(mapGetDatabase()->Connection().IsOpen());
    EXPECT_EQ(mapVertexBuffer().Capacity(), 0);
    EXPECT_EQ(m_bar.GetGroupCount(), 0);
    EXPECT_TRUE(LegendStandIn::destroyed);
    EXPECT_EQ(mapLegendWindow(), nullptr);
}

TEST_F(MapProject, TheProjectFileSizesTheVertexBufferKeepsItsGrowthAndGivesTheDisplaySettings) {
    MapProjectFiles files;
    coreSetJobDefaultInt("MAP", "AllocateVertexSpace", 5000);
    // The type, pen and size differ from one another, and the type and size also from the 1 and
    // 5.0 seen without stored settings, so a value that was not read would show.
    for (const auto& [key, value] : {std::pair{"ShowReference", "1"}, {"ReferenceType", "3"}, {"ReferencePen", "12"},
                                     {"ReferenceSize", "2.5"}, {"SlowPolys", "1"}, {"ShowIndex", "1"}})
        coreSetJobDefault("MapDisplay", key, value);
    ASSERT_NO_FATAL_FAILURE(Make("Sized"));

    mapInit(1, "Sized");
    ASSERT_EQ(mapIsOpen(), 1) << (Messages().empty() ? "" : Messages()[0]);
    EXPECT_EQ(mapVertexBuffer().Capacity(), 5000);
    const MapDisplaySettings& shown = mapDisplaySettings();
    EXPECT_EQ(shown.showReference, 1);
    EXPECT_EQ(shown.referenceType, 3);
    EXPECT_EQ(shown.referencePen, 12);
    EXPECT_EQ(shown.referenceSize, 2.5);
    EXPECT_EQ(shown.slowPolys, 1);
    EXPECT_EQ(shown.showIndex, 1);
    // ShowMap is the one setting not stored above, so this is its default.
    EXPECT_EQ(shown.showMap, 1);
    // An object larger than the buffer grows it by the vertex step; the
    // project remembers the size at the close.
    ASSERT_TRUE(mapVertexBuffer().Fit(5010));
    EXPECT_EQ(mapVertexBuffer().Capacity(), 5000 + mapState().vertexStep);
    mapInit(0, nullptr);
    // The fallback of 0 makes a missing entry fail the comparison. The size stored at the start
    // was 5000, so the close must have written the new one.
    EXPECT_EQ(coreGetJobDefaultInt("MAP", "AllocateVertexSpace", 0), 5000 + mapState().vertexStep);
}

TEST_F(MapProject, HidingTheMapTakesTheLegendGroupOffTheBarAndShowingItPutsItBack) {
    MapProjectFiles files;
    // Stored before the opening, so the group is kept off the bar from the start.
    coreSetJobDefaultInt("MapDisplay", "ShowMap", 0);
    ASSERT_NO_FATAL_FAILURE(Make("Hidden"));

    mapInit(1, "Hidden");
    ASSERT_EQ(mapIsOpen(), 1);
    EXPECT_EQ(mapDisplaySettings().showMap, 0);
    EXPECT_EQ(m_bar.GetGroupCount(), 0);
    // The window exists although no group shows it; it is made once and later put back, not made
    // anew.
    ASSERT_NE(mapLegendWindow(), nullptr);
    // Reading unchanged settings again must change nothing, either here while hidden or below
    // while shown.
    mapGetDisplaySettings();
    EXPECT_EQ(m_bar.GetGroupCount(), 0);

    coreSetJobDefaultInt("MapDisplay", "ShowMap", 1);
    mapGetDisplaySettings();
    ASSERT_EQ(m_bar.GetGroupCount(), 1);
    const ShortcutGroup group = m_bar.GetGroup(0);
    // The group that comes back holds the same window as its child and is expanded again.
    EXPECT_EQ(m_bar.GetGroupChild(group), LegendStandIn::made);
    EXPECT_EQ(m_bar.GetExpandedGroup(), group);
    mapGetDisplaySettings();
    EXPECT_EQ(m_bar.GetGroupCount(), 1);

    // Closing removes the group that was put back, and the window.
    mapInit(0, nullptr);
    EXPECT_EQ(m_bar.GetGroupCount(), 0);
    EXPECT_TRUE(LegendStandIn::destroyed);
}

TEST_F(MapProject, AProjectThatDoesNotOpenStaysClosedWithoutALegendGroup) {
    // The database gets only what GGDataTable creates, without the ThemesTable part that the next
    // test includes.
    mapInit(1, Project("Broken", GGDataTable()).c_str());
    EXPECT_EQ(mapIsOpen(), 0);
    EXPECT_EQ(m_bar.GetGroupCount(), 0);
    EXPECT_EQ(mapVertexBuffer().Capacity(), 0);
}

TEST_F(MapProject, AProjectWhoseParametersDoNotFitIsClosedAgain) {
    // Tables of an older layout: GGData without HCoord as its third column.
    const std::string dsn = Project("Old", ThemesTable() + "CREATE TABLE GGData (Description CHAR(254), DBVersion DOUBLE);"
                                   "INSERT INTO GGData VALUES ('old', 2.0);");
    mapInit(1, dsn.c_str());
    EXPECT_EQ(mapIsOpen(), 0);
    // The connection must be closed again as well, and not only the project marked as not open.
    EXPECT_FALSE(mapGetDatabase()->Connection().IsOpen());
    // Calling back() on an empty list is undefined, so an empty one has to stop the test here.
    ASSERT_FALSE(Messages().empty());
    // Only the last message is compared, as others may come before it.
    EXPECT_EQ(Messages().back(), "NOT a valid MAP project database!");
    EXPECT_EQ(m_bar.GetGroupCount(), 0);
}

}  // namespace
