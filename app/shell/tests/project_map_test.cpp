// A project file's GIS project, as the main program handles it: chosen and
// made from the project dialog's MAP browse button, opened with the project
// file and closed with it; a source that does not open leaves the project.
// The GIS project is a SQLite file reached through unixODBC under the
// test's own ODBC files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/defaults.h"

#include "map/database/map_app.h"
#include "map/database/vertex_buffer.h"
#include "map/database/vl_database.h"
#include "map/shell/map_display.h"
#include "map/shell/map_toggles.h"
#include "odbc_fixture.h"
#include "platform/gdi/recording_dc.h"
#include "platform/odbc/odbc_database.h"
#include "project_fixture.h"
#include "shell/menu_file.h"
#include "shell/menu_files.h"
#include "shell/mode_commands.h"
#include "shell/project_dlg.h"

namespace {

class ProjectMap : public ProjectTest {
    // The ODBC layer's own set-up, held beside the main frame.
    struct tOdbc : OdbcFixture {
        void TestBody() override {}
        using OdbcFixture::File;
        using OdbcFixture::Sqlite;
    };

protected:
    void SetUp() override {
        ProjectTest::SetUp();
        m_odbc = std::make_unique<tOdbc>();
        initMapAPI(&Frame(), &Cad(), &Frame().LegendBar().GetShortcutBar(),
                   Frame().OutputBar().GetOutputWnd(0));
    }
    void TearDown() override {
        ProjectTest::TearDown();
        // The library must not keep this test's windows for the next one.
        initMapAPI(nullptr, nullptr, nullptr, nullptr);
        m_odbc.reset();
    }
    // The GIS project "Parcels" made from the project dialog's MAP browse
    // button while the project file is made.
    std::string MakeProjectWithMap() {
        const std::string project = Job("Site.tvp");
        CProjectDlg dialog(&Frame(), false, "");
        uiQueueAnswer(IDOK, "check 1316");  // the box asks for the source at once
        uiQueueAnswer(IDOK, "type 3085 Parcels");
        uiQueueAnswer(IDOK, project);  // the project file
        uiQueueAnswer(IDYES);
        uiQueueAnswer(IDOK, m_odbc->File("Parcels.sqlite"));  // the GIS project's database file
        uiQueueAnswer(IDYES);                                 // a user data source
        uiQueueAnswer(IDCANCEL);                              // the centre point
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(mapIsOpen(), 0);
        Frame().CloseProjectFile();
        uiClearAnswers();
        return project;
    }

    std::unique_ptr<tOdbc> m_odbc;
};

TEST_F(ProjectMap, TheBrowseButtonMakesTheProjectThatOpensAndClosesWithTheProjectFile) {
    const std::string project = MakeProjectWithMap();
    EXPECT_EQ(Key(project, "Global", "MAP"), "Parcels");
    EXPECT_NE(CommandOutput("odbcinst -q -s").find("[Parcels]"), std::string::npos);
    EXPECT_EQ(m_odbc->Sqlite("Parcels.sqlite",
                             "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;"
                             "SELECT DBVersion FROM GGData;"),
              "GGData\nThemes\n3.2\n");

    ASSERT_TRUE(Frame().OpenProjectFile(project.c_str()));
    EXPECT_EQ(mapIsOpen(), 1) << ::testing::PrintToString(uiModalRecords().size());
    EXPECT_TRUE(Frame().IsComponentOpen(tComponent::kMap));
    EXPECT_EQ(Cad().GetSnapHook(4), &MAPNearest);

    Frame().CloseProjectFile();
    EXPECT_EQ(mapIsOpen(), 0);
    EXPECT_FALSE(mapGetDatabase()->Connection().IsOpen());
    EXPECT_EQ(Cad().GetSnapHook(4), nullptr);
    // Written before the project file was: the vertex space of the next opening.
    EXPECT_EQ(Key(project, "MAP", "AllocateVertexSpace"), std::to_string(Cad().gsGetEffectiveVertexCount()));
    EXPECT_EQ(Key(project, "Global", "MAP"), "Parcels");
}

TEST_F(ProjectMap, ASourceThatDoesNotOpenLeavesTheProject) {
    const std::string project = WriteProject("Site.tvp", "Drawing=<none>\nMAP=Nowhere\n");
    uiQueueAnswer(IDOK);
    ASSERT_TRUE(Frame().OpenProjectFile(project.c_str()));
    EXPECT_EQ(mapIsOpen(), 0);
    EXPECT_FALSE(Frame().IsComponentOpen(tComponent::kMap));
    EXPECT_EQ(Cad().GetSnapHook(4), nullptr);
    bool told = false;
    for (const ModalRecord& record : uiModalRecords())
        told = told || record.text.find("Data source name not found") != std::string::npos;
    EXPECT_TRUE(told);
    EXPECT_EQ(Key(project, "Global", "MAP"), "<none>");
}

TEST_F(ProjectMap, ReopenedTheProjectTakesTheBufferItLastNeeded) {
    const std::string project = MakeProjectWithMap();
    const int step = Cad().gsGetEffectiveVertexCount();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(Frame().OpenProjectFile(project.c_str()));
        ASSERT_EQ(mapIsOpen(), 1);
        EXPECT_EQ(Cad().GetSnapHook(4), &MAPNearest);
        // Each round a polygon one vertex past the buffer.
        EXPECT_EQ(mapVertexBuffer().Capacity(), round * step);
        ASSERT_TRUE(mapVertexBuffer().Fit(mapVertexBuffer().Capacity()));
        Frame().CloseProjectFile();
        EXPECT_EQ(mapIsOpen(), 0);
        EXPECT_EQ(Cad().GetSnapHook(4), nullptr);
        EXPECT_EQ(Key(project, "MAP", "AllocateVertexSpace"), std::to_string((round + 1) * step));
    }
}

// The map's paint pumps messages: a close of the project file can come then.
TEST_F(ProjectMap, AClosingWhileTheMapPaintsIsRefusedAndTheMapStays) {
    const std::string project = MakeProjectWithMap();
    ASSERT_TRUE(Frame().OpenProjectFile(project.c_str()));
    ASSERT_EQ(mapIsOpen(), 1);
    static ProjectMap* self = nullptr;
    static int openDuringPaint = -1;
    self = this;
    openDuringPaint = -1;
    Cad().MapPaintHook([](_bsRECT*) {
        uiQueueAnswer(IDOK);  // the refusal
        self->Frame().CloseProjectFile();
        openDuringPaint = mapIsOpen();
    });
    uiClearAnswers();
    CRecordingDC dc(200, 150);
    Cad().DrawOn(dc);
    EXPECT_EQ(openDuringPaint, 1);
    EXPECT_EQ(mapIsOpen(), 1);
    EXPECT_EQ(Cad().GetSnapHook(4), &MAPNearest);
    EXPECT_FALSE(Frame().ProjectPath().empty());
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text,
              "Unable to close current project. Please wait for the redraw to finish");

    Frame().CloseProjectFile();
    EXPECT_EQ(mapIsOpen(), 0);
    EXPECT_EQ(Cad().GetSnapHook(4), nullptr);
}

TEST_F(ProjectMap, AProjectFileWithoutAUsableSourceOpensWithoutAMap) {
    // Plain: no project tables; Parcels: project tables of another version.
    MakeProjectWithMap();
    m_odbc->Sqlite("Parcels.sqlite", "UPDATE GGData SET DBVersion = 9.9;");
    m_odbc->Sqlite("Plain.sqlite", "CREATE TABLE T (A INTEGER);");
    const std::string plain =
        "DSN=Plain" + std::string(1, '\0') + "Database=" + m_odbc->File("Plain.sqlite") + '\0' + '\0';
    ASSERT_TRUE(SQLConfigDataSource(nullptr, ODBC_ADD_DSN, "SQLite3", plain.data()));
    // An empty name reaching the first source's driver would make a file
    // "DSN=" in the folder the program runs in.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(Job(""));
    struct tCase {
        const char* value;
        const char* told;  // the last message, "" when none
        const char* kept;
    };
    for (const tCase c : {tCase{"<none>", "", "<none>"}, tCase{"", "", ""},
                          tCase{"Plain", "Error opening the database.", "<none>"},
                          tCase{"Parcels", "NOT a valid MAP project database!", "<none>"}}) {
        SCOPED_TRACE(c.value);
        const std::string project =
            WriteProject("Site.tvp", std::string("Drawing=<none>\nMAP=") + c.value + "\n");
        uiClearAnswers();
        for (int answer : {IDNO, IDOK, IDOK})  // the missing tables are not made
            uiQueueAnswer(answer);
        ASSERT_TRUE(Frame().OpenProjectFile(project.c_str()));
        EXPECT_EQ(mapIsOpen(), 0);
        EXPECT_FALSE(Frame().IsComponentOpen(tComponent::kMap));
        EXPECT_EQ(Cad().GetSnapHook(4), nullptr);
        const std::string told = uiModalRecords().empty() ? "" : uiModalRecords().back().text;
        if (*c.told == '\0')
            EXPECT_EQ(told, "");
        else
            EXPECT_NE(told.find(c.told), std::string::npos) << told;
        Frame().CloseProjectFile();
        EXPECT_EQ(Key(project, "Global", "MAP"), c.kept);
        EXPECT_FALSE(std::filesystem::exists(Job("DSN=")));
    }
    std::filesystem::current_path(before);
    EXPECT_EQ(m_odbc->Sqlite("Plain.sqlite", ".tables"), "T\n");
    EXPECT_EQ(m_odbc->Sqlite("Parcels.sqlite", "SELECT DBVersion FROM GGData;"), "9.9\n");
}

TEST_F(ProjectMap, CancellingTheChooserTakesTheMapBoxBack) {
    // A second component, so that the dialog can still be confirmed.
    std::ofstream(Job("Site.dtm")) << "x";
    const std::string project =
        WriteProject("Site.tvp", "Drawing=<none>\nQuorvale=" + Job("Site.dtm") + "\nMAP=Kept\n");
    dbfNewProject(project.c_str());
    CProjectDlg dialog(&Frame(), true, project);
    uiQueueAnswer(IDOK, "press 1318");
    uiQueueAnswer(IDCANCEL, "type 3085 Parcels");
    uiQueueAnswer(IDCANCEL);  // the centre point
    ASSERT_EQ(dialog.DoModal(), IDOK);
    coreFlushJobDefault();
    EXPECT_EQ(Key(project, "Global", "MAP"), "<none>");
    EXPECT_EQ(CommandOutput("odbcinst -q -s").find("[Parcels]"), std::string::npos);
}

}  // namespace

// The map display words in the map mode's menus: each flips its switch,
// checked as it now reads; greyed and unchecked once the project closes.
class ProjectMapDisplay : public ProjectMap {
protected:
    UINT ItemState(const char* word) {
        const MenuFile& file = *Frame().Menus().Current();
        for (std::size_t i = 0; i < file.items.size(); ++i)
            if (file.items[i]->command && file.items[i]->command->rfind(word, 0) == 0)
                return file.menu.GetMenuState(kFirstMenuCommand + static_cast<UINT>(i), MF_BYCOMMAND);
        ADD_FAILURE() << word << " is not in " << file.name;
        return 0;
    }
};

TEST_F(ProjectMapDisplay, TheDisplayWordsFlipTheirSwitchesAndCheckTheirItems) {
    CopyShippedUserFiles();
    const std::string project = MakeProjectWithMap();
    ASSERT_TRUE(Frame().OpenProjectFile(project.c_str()));
    ASSERT_EQ(mapIsOpen(), 1);
    Cad().gsSetGisIDMode(0);
    MapModeCommand();
    struct tWord {
        const char* word;
        int (*state)();
    };
    for (const tWord w : {tWord{"GISSHOWREFERENCE", mapIsShowReference}, tWord{"GISIDMODE", mapIsIDMode},
                          tWord{"GISSHOWINDEX", mapIsShowIndex}}) {
        SCOPED_TRACE(w.word);
        EXPECT_EQ(ItemState(w.word) & (MF_CHECKED | MF_GRAYED), 0u);
        Frame().Engine().ExecuteLine(w.word, nullptr);
        EXPECT_EQ(w.state(), 1);
        EXPECT_EQ(ItemState(w.word) & (MF_CHECKED | MF_GRAYED), static_cast<UINT>(MF_CHECKED));
    }
    EXPECT_EQ(Cad().gsGetGisIDMode(), 1);
    EXPECT_EQ(coreGetJobDefaultInt("MapDisplay", "ShowReference", 0), 1);
    EXPECT_EQ(coreGetJobDefaultInt("MapDisplay", "ShowIndex", 0), 1);
    Frame().Engine().ExecuteLine("GISIDMODE", nullptr);
    EXPECT_EQ(ItemState("GISIDMODE") & MF_CHECKED, 0u);

    Frame().CloseProjectFile();
    EXPECT_EQ(Key(project, "MapDisplay", "ShowIndex"), "1");
    for (const char* word : {"GISSHOWREFERENCE", "GISSHOWINDEX"})
        EXPECT_EQ(ItemState(word) & (MF_CHECKED | MF_GRAYED), static_cast<UINT>(MF_GRAYED)) << word;
    Cad().gsSetGisIDMode(0);
}
