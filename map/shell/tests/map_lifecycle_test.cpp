// A GIS project made, chosen, opened and closed as the main program does it,
// over a SQLite file reached through unixODBC under the test's own ODBC
// files, drawn into a real CAD window: what the library keeps and the window
// holds, what the sqlite3 program and odbcinst find.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "cad/base/cad_library.h"
#include "core/defaults.h"
#include "map/database/map_app.h"
#include "map/database/map_state.h"
#include "map/database/map_window_hooks.h"
#include "map/database/vertex_buffer.h"
#include "map/database/vl_database.h"
#include "map/project/map_redraw.h"
#include "map/shell/map_display.h"
#include "map/shell/map_lifecycle.h"
#include "map_database_fixture.h"
#include "map_project_fixture.h"
#include "platform/gdi/recording_dc.h"
#include "platform/odbc/odbc_database.h"
#include "window_fixture.h"

namespace {

constexpr int kMapSnapSlot = 4;

class MapLifecycle : public WindowTest {
    // The database layer's project fixture, held beside the CAD window's.
    struct tProject : MapDatabaseTest {
        void TestBody() override {}
        using MapDatabaseTest::AddSource;
        using MapDatabaseTest::File;
        using MapDatabaseTest::GGDataTable;
        using MapDatabaseTest::Messages;
        using MapDatabaseTest::Project;
        using MapDatabaseTest::SetUp;
        using MapDatabaseTest::Sqlite;
        using MapDatabaseTest::TearDown;
        using MapDatabaseTest::ThemesTable;
    };

protected:
    void SetUp() override {
        WindowTest::SetUp();
        m_project = std::make_unique<tProject>();
        m_project->SetUp();
        initMapAPI(mapState().frame, &Window(), mapState().shortcutBar, nullptr);
        // The paint is counted, the themes' own drawing being the display's tests'.
        m_registered = mapWindowHooks();
        mapSetWindowHooks({&CountedPaint, m_registered.snap});
        s_paints = 0;
    }
    void TearDown() override {
        mapState().drawingBusy = 0;
        mapInit(0, nullptr);
        mapSetWindowHooks(m_registered);
        m_project->TearDown();
        m_project.reset();
        mapState().cad = nullptr;
        WindowTest::TearDown();
    }

    static void CountedPaint(_bsRECT*) {
        ++s_paints;
        if (s_duringPaint)
            s_duringPaint();
    }
    // The paints a repaint of the window made.
    int Repainted() {
        const int before = s_paints;
        CRecordingDC dc(400, 300);
        Window().DrawOn(dc);
        return s_paints - before;
    }
    bool SnapHookInstalled() { return Window().GetSnapHook(kMapSnapSlot) == &MAPNearest; }
    std::string Tables(const std::string& file) {
        return m_project->Sqlite(file, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;");
    }

    std::unique_ptr<tProject> m_project;
    MapWindowHooks m_registered;
    static inline int s_paints = 0;
    static inline void (*s_duringPaint)() = nullptr;
};

TEST_F(MapLifecycle, TheLibraryInstallsItsOwnPaintAndSnapHooks) {
    EXPECT_EQ(m_registered.paint, &mapRedraw);
    EXPECT_EQ(m_registered.snap, &MAPNearest);
}

TEST_F(MapLifecycle, ANewProjectIsChosenMadeOpenedAndClosed) {
    MapProjectFiles files;
    // Chosen: a typed name that no source has yet.
    char name[64] = "left over";
    int isNew = 7;
    uiQueueAnswer(IDOK, "type 3085 Parcels");
    ASSERT_EQ(mapGetProjectName(name, sizeof name, isNew), 1);
    EXPECT_STREQ(name, "Parcels");
    EXPECT_EQ(isNew, 1);

    // Made: its file, a user source of that name and the project tables,
    // closed again.
    uiQueueAnswer(IDOK, m_project->File("Parcels.sqlite"));
    uiQueueAnswer(IDYES);
    ASSERT_EQ(mapNewFile(name, 0), 1) << ::testing::PrintToString(m_project->Messages());
    EXPECT_EQ(mapIsOpen(), 0);
    EXPECT_FALSE(mapGetDatabase()->Connection().IsOpen());
    EXPECT_NE(CommandOutput("odbcinst -q -s").find("[Parcels]"), std::string::npos)
        << CommandOutput("odbcinst -q -s");
    EXPECT_EQ(Tables("Parcels.sqlite"), "GGData\nThemes\n");
    EXPECT_EQ(
        m_project->Sqlite("Parcels.sqlite", "SELECT DBVersion FROM GGData; SELECT count(*) FROM Themes;"),
        "3.2\n0\n");
    EXPECT_EQ(Repainted(), 0);

    // Opened: the hooks are on the window, the buffer is there.
    ASSERT_EQ(mapOpenFile("Parcels"), 1) << ::testing::PrintToString(m_project->Messages());
    EXPECT_EQ(mapIsOpen(), 1);
    EXPECT_TRUE(SnapHookInstalled());
    EXPECT_EQ(Repainted(), 1);
    EXPECT_EQ(mapVertexBuffer().Capacity(), mapState().vertexStep);
    EXPECT_EQ(std::string(mapGetDatabaseName()), m_project->File("Parcels.sqlite"));
    EXPECT_FALSE(cadLibrary().holdHelpText);
    // Saving has nothing to save; saving under a name empties the caller's.
    mapSaveFile();
    char saveAs[16] = "Parcels";
    EXPECT_EQ(mapSaveAsFile(saveAs), 0);
    EXPECT_STREQ(saveAs, "");
    // A second opening while one is open does nothing.
    const std::size_t told = m_project->Messages().size();
    EXPECT_EQ(mapOpenFile("Nowhere"), 1);
    EXPECT_EQ(m_project->Messages().size(), told);

    // Closed: no hooks, the buffer's size kept by the project file.
    ASSERT_TRUE(mapVertexBuffer().Fit(mapState().vertexStep + 5));
    mapInit(0, nullptr);
    EXPECT_EQ(mapIsOpen(), 0);
    EXPECT_FALSE(SnapHookInstalled());
    EXPECT_EQ(Window().GetSnapHook(kMapSnapSlot), nullptr);
    EXPECT_EQ(Repainted(), 0);
    EXPECT_EQ(mapVertexBuffer().Capacity(), 0);
    EXPECT_EQ(coreGetJobDefaultInt("MAP", "AllocateVertexSpace", 0), 2 * mapState().vertexStep);
    EXPECT_EQ(mapState().display.showReference + mapState().display.showIndex + mapState().display.showMap,
              0);
    EXPECT_EQ(Tables("Parcels.sqlite"), "GGData\nThemes\n");
    // Closing again does nothing; the next opening takes the kept size at once.
    mapInit(0, nullptr);
    ASSERT_EQ(mapOpenFile("Parcels"), 1);
    EXPECT_EQ(mapVertexBuffer().Capacity(), 2 * mapState().vertexStep);
    // Reopened with no name, the driver would ask which source: none is
    // given here, so the project is left closed.
    mapRecentFile("Parcels");
    EXPECT_EQ(mapIsOpen(), 0);
    EXPECT_FALSE(SnapHookInstalled());
}

TEST_F(MapLifecycle, MakingAProjectWhileOneIsOpenClosesItFirst) {
    MapProjectFiles files;
    const std::string open = m_project->Project("Open", m_project->GGDataTable() + m_project->ThemesTable());
    ASSERT_EQ(mapGetDatabase()->Open(open.c_str(), 1), 1);
    ASSERT_EQ(mapGetDatabase()->WriteGGData(), 1);
    mapGetDatabase()->Close();
    ASSERT_EQ(mapOpenFile(open.c_str()), 1);
    uiQueueAnswer(IDOK, m_project->File("Fresh.sqlite"));
    uiQueueAnswer(IDYES);
    ASSERT_EQ(mapNewFile("Fresh", 0), 1) << ::testing::PrintToString(m_project->Messages());
    EXPECT_EQ(mapIsOpen(), 0);
    EXPECT_FALSE(SnapHookInstalled());
    EXPECT_EQ(Repainted(), 0);
    EXPECT_EQ(mapVertexBuffer().Capacity(), 0);
    EXPECT_EQ(m_project->Sqlite("Fresh.sqlite", "SELECT count(*) FROM Themes;"), "0\n");
    ASSERT_EQ(mapOpenFile("Fresh"), 1);
    EXPECT_EQ(std::string(mapGetDatabaseName()), m_project->File("Fresh.sqlite"));
}

TEST_F(MapLifecycle, CancellingTheChooserChoosesNothingAndMakingCancelledMakesNothing) {
    char name[16] = "left over";
    int isNew = 7;
    uiQueueAnswer(IDCANCEL, "type 3085 Parcels");
    EXPECT_EQ(mapGetProjectName(name, sizeof name, isNew), 0);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(isNew, 0);

    uiQueueAnswer(IDCANCEL, m_project->File("Parcels.sqlite"));
    EXPECT_EQ(mapNewFile("Parcels", 0), 0);
    EXPECT_EQ(CommandOutput("odbcinst -q -s").find("[Parcels]"), std::string::npos);
}

TEST_F(MapLifecycle, AChosenNameLongerThanTheCallersBufferIsCut) {
    char name[8] = "";
    int isNew = 0;
    uiQueueAnswer(IDOK, "type 3085 Riverside");
    ASSERT_EQ(mapGetProjectName(name, sizeof name, isNew), 1);
    EXPECT_STREQ(name, "Riversi");
}

// A user source of the driver that names its kind "Flatfile".
std::string ForeignSource() {
    std::ofstream(std::string(std::getenv("ODBCSYSINI")) + "/odbcinst.ini", std::ios::app)
        << "[Flatfile]\nDriver=" TV_FOREIGN_ODBC_DRIVER "\n";
    std::ofstream(std::getenv("ODBCINI"), std::ios::app) << "[Foreign]\nDriver=Flatfile\n";
    return "Foreign";
}

struct RefusedCase {
    const char* what;
    std::string dsn;
    std::vector<std::string> told;
};

TEST_F(MapLifecycle, ASourceThatIsNoMapProjectIsRefusedWithoutHooks) {
    const RefusedCase cases[] = {
        {"missing",
         "Nowhere",
         {"[unixODBC][Driver Manager]Data source name not found and no default driver specified"}},
        {"another kind",
         ForeignSource(),
         {"Database type \"Flatfile\" is not supported", "Error opening the database."}},
        {"another version",
         m_project->Project("Refused", m_project->ThemesTable() +
                                           "CREATE TABLE GGData (Description CHAR(254), DBVersion DOUBLE);"
                                           "INSERT INTO GGData VALUES ('old', 2.0);"),
         {"Very old version of a MAP project.\nYou will need to recreate your database.",
          "NOT a valid MAP project database!"}},
    };
    // A name carrying connect-string keys would open, or make, another file.
    const std::string project =
        m_project->Project("Keyed", m_project->GGDataTable() + m_project->ThemesTable());
    const std::string elsewhere = ";Database=" + m_project->File("Elsewhere.sqlite");
    const RefusedCase keyed[] = {
        {"keys after the name", project + elsewhere, cases[0].told},
        {"a connect string", "DSN=" + project + elsewhere, cases[0].told},
        {"no name", "", cases[0].told},
    };
    std::vector<RefusedCase> all(std::begin(cases), std::end(cases));
    all.insert(all.end(), std::begin(keyed), std::end(keyed));
    for (const RefusedCase& c : all) {
        SCOPED_TRACE(c.what);
        uiClearAnswers();
        EXPECT_EQ(mapOpenFile(c.dsn.c_str()), 0);
        EXPECT_EQ(mapIsOpen(), 0);
        EXPECT_FALSE(mapGetDatabase()->Connection().IsOpen());
        EXPECT_FALSE(SnapHookInstalled());
        EXPECT_EQ(Repainted(), 0);
        EXPECT_EQ(mapVertexBuffer().Capacity(), 0);
        // The loading text and the wait cursor are gone.
        EXPECT_FALSE(cadLibrary().holdHelpText);
        EXPECT_EQ(m_project->Messages(), c.told);
        EXPECT_FALSE(std::filesystem::exists(m_project->File("Elsewhere.sqlite")));
    }
}

TEST_F(MapLifecycle, AClosingFromWithinTheMapsPaintStopsThePaintAndKeepsTheProject) {
    const std::string dsn = m_project->Project("Drawn", m_project->GGDataTable() + m_project->ThemesTable());
    ASSERT_EQ(mapGetDatabase()->Open(dsn.c_str(), 1), 1);
    ASSERT_EQ(mapGetDatabase()->WriteGGData(), 1);
    mapGetDatabase()->Close();
    ASSERT_EQ(mapOpenFile(dsn.c_str()), 1) << ::testing::PrintToString(m_project->Messages());

    // The paint pumps messages at its Escape tests: a close can come then.
    static bool stopped = false;
    static int openAfterClose = -1;
    stopped = false;
    s_duringPaint = [] {
        mapState().drawingBusy = 1;
        mapInit(0, nullptr);
        openAfterClose = mapIsOpen();
        stopped = mapState().cad->GetAbortFlag();
        mapState().drawingBusy = 0;
    };
    Repainted();
    s_duringPaint = nullptr;
    EXPECT_EQ(openAfterClose, 1);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(SnapHookInstalled());

    // Once the paint has left, the close goes through.
    mapInit(0, nullptr);
    EXPECT_EQ(mapIsOpen(), 0);
    EXPECT_FALSE(Window().GetAbortFlag());
    EXPECT_FALSE(SnapHookInstalled());
}

// A project in a folder whose name holds blanks and a quote, made, opened,
// closed and opened again; the file sqlite3 reads there is the one used.
TEST_F(MapLifecycle, AProjectInAFolderWithBlanksAndAQuoteIsMadeAndOpenedAgain) {
    MapProjectFiles files;
    const std::string folder = m_project->File("Site's Survey  2");
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/Plan 'A'.sqlite";
    uiQueueAnswer(IDOK, file);
    uiQueueAnswer(IDYES);
    ASSERT_EQ(mapNewFile("Quoted", 0), 1) << ::testing::PrintToString(m_project->Messages());
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_EQ(mapOpenFile("Quoted"), 1) << ::testing::PrintToString(m_project->Messages());
        EXPECT_EQ(std::string(mapGetDatabaseName()), file);
        EXPECT_TRUE(SnapHookInstalled());
        mapInit(0, nullptr);
        EXPECT_EQ(mapIsOpen(), 0);
    }
    EXPECT_EQ(CommandOutput("sqlite3 -batch \"" + file + "\" 'SELECT DBVersion FROM GGData; SELECT count(*) FROM Themes;'"),
              "3.2\n0\n");
    // Only the question of the source's kind was asked.
    EXPECT_EQ(m_project->Messages(), std::vector<std::string>{"Create local User DSN (else shareable System DSN)"});
}

// A project file that is no database, and one another program holds locked
// (the source waits half a second for it): a message each, never the
// question whether to make the missing tables, and the project stays closed.
TEST_F(MapLifecycle, ADamagedOrLockedProjectFileIsToldAndLeftClosed) {
    const std::string damaged = m_project->File("Damaged.sqlite");
    {
        std::ofstream out(damaged, std::ios::binary);
        out << "not a database";
        for (int i = 0; i < 4000; ++i)
            out.put(static_cast<char>((i * 7919) & 0xFF));
    }
    const std::string locked = m_project->Project("Locked", m_project->GGDataTable() + m_project->ThemesTable() +
                                                                "INSERT INTO GGData (DBVersion) VALUES (3.2);");
    auto source = [&](const std::string& dsn, const std::string& path) {
        const std::string attributes =
            "DSN=" + dsn + '\0' + "Database=" + path + '\0' + "Timeout=500" + '\0' + '\0';
        EXPECT_TRUE(SQLConfigDataSource(nullptr, ODBC_ADD_DSN, "SQLite3", attributes.data()));
        return dsn;
    };
    const std::string damagedSource = source("DamagedPlan", damaged);
    const std::string lockedSource = source("LockedPlan", m_project->File("Locked.sqlite"));

    // The lock: a sqlite3 program inside an exclusive transaction until its
    // input ends.
    FILE* holder = ::popen(("sqlite3 -batch '" + m_project->File("Locked.sqlite") + "' > /dev/null").c_str(), "w");
    ASSERT_NE(holder, nullptr);
    // It waits for the readers below, which look whether the lock is held.
    std::fputs(".timeout 10000\nBEGIN EXCLUSIVE;\nINSERT INTO Themes (Name) VALUES ('held');\n", holder);
    std::fflush(holder);
    for (int wait = 0; wait < 100; ++wait) {
        if (CommandOutput("sqlite3 -batch '" + m_project->File("Locked.sqlite") + "' 'SELECT count(*) FROM GGData;' 2>&1")
                .find("locked") != std::string::npos)
            break;
        ::usleep(50000);
    }
    for (const std::string& dsn : {damagedSource, lockedSource}) {
        SCOPED_TRACE(dsn);
        uiClearAnswers();
        uiQueueAnswer(IDYES);
        EXPECT_EQ(mapOpenFile(dsn.c_str()), 0);
        EXPECT_EQ(mapIsOpen(), 0);
        EXPECT_FALSE(SnapHookInstalled());
        const std::vector<std::string> told = m_project->Messages();
        ASSERT_FALSE(told.empty());
        for (const std::string& text : told)
            EXPECT_EQ(text.find("standard tables missing"), std::string::npos) << text;
    }
    ::pclose(holder);
    // Nothing was written into either file.
    EXPECT_EQ(m_project->Sqlite("Locked.sqlite", "SELECT count(*) FROM Themes;"), "0\n");
    std::ifstream in(damaged, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}).substr(0, 14), "not a database");
}

}  // namespace
