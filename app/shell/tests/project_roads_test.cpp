/*
 * Checks that a road's changes and files follow the project when it is saved, closed or saved
 * under another name. OpenSite opens a project with a point database, EditRoad puts a chainage
 * into road 1's work copy, and ExpectSavedFirstChainage reads the section file to see whether the
 * change arrived there. The change stays in the work copy until a save, so EditRoad has to come
 * after OpenSite and before the save or close under test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "project_fixture.h"
#include "shell/command_engine.h"

class ProjectRoads : public ProjectTest {
protected:
    std::string OpenSite() {
        MakeDatabase(Job("Site.dtm"));
        const std::string project = WriteProject("Site.tvp", "Drawing=<none>\nQuorvale=" + Job("Site.dtm") + "\n");
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(Frame().OpenProjectFile(project.c_str()));
        return project;
    }
    static std::string Bytes(const std::string& path) {
        // Binary mode keeps line ends as they are. A file that cannot be opened gives an empty
        // string.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The current road opened, a chainage added to its work copy, closed.
    static void EditRoad(double chainage) {
        dbfRoadInit(1, 1);
        // A failure here leaves EditRoad alone; the calling test goes on.
        ASSERT_EQ(dbfRoadOpen(), 1);
        CHGBASE record{};
        EXPECT_NE(dbfInsertChainage(chainage, &record), 0u);
        // Closing the road does not drop the change: dbfRoadEdit still reports it afterwards.
        dbfRoadClose();
    }
    // The first chainage of road 1's section file in the Jobs folder.
    void ExpectSavedFirstChainage(double expected) {
        SECHEAD header{};
        FILE* saved = viewRoadOpenFile(Job("Site.1.sec").c_str(), header);
        ASSERT_NE(saved, nullptr);
        double chainage = 0.0;
        // The chainage is passed by reference: it goes in as 0.0 and comes back as that of the
        // record found.
        EXPECT_NE(viewFindChainage(chainage, 1, saved, header), 0u);
        EXPECT_DOUBLE_EQ(chainage, expected);
        std::fclose(saved);
    }
};

TEST_F(ProjectRoads, SavingTheProjectWritesTheOpenRoadsWorkCopyToItsFile) {
    OpenSite();
    EditRoad(25.0);
    ASSERT_EQ(dbfRoadEdit(), 1);
    Frame().SaveProject();
    ExpectSavedFirstChainage(25.0);
    // What the road's file holds is no longer a change to offer at closing.
    EXPECT_EQ(dbfRoadEdit(), 0);
}

// Closing the project closes the open road: its changed work copies are
// offered for saving, go to the road's files on Yes, and leave the swap
// folder either way.
TEST_F(ProjectRoads, ClosingTheProjectAsksToSaveTheOpenRoadAndRemovesItsWorkCopies) {
    for (const int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer);
        OpenSite();
        // The Yes round leaves this file behind, and the No round must start without it to show
        // that nothing was written. Removing a file that is not there is no error.
        std::filesystem::remove(Job("Site.1.sec"));
        EditRoad(25.0);
        char sections[MAX_PATH] = {};
        char strings[MAX_PATH] = {};
        // The names are taken while the road's work copies still exist, so that the same paths can
        // be looked for after the close.
        dbfWorkFileName(sections, kWorkRoadSections);
        dbfWorkFileName(strings, kWorkRoadStrings);
        ASSERT_TRUE(std::filesystem::exists(sections));
        ASSERT_TRUE(std::filesystem::exists(strings));
        uiClearAnswers();
        uiQueueAnswer(answer);
        Frame().CloseProjectFile();
        int asked = 0;
        for (const ModalRecord& shown : uiModalRecords())
            asked += shown.caption == "Save" && shown.text == "Save changes to Road 1";
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(dbfRoadIsOpen(), 0);
        EXPECT_FALSE(std::filesystem::exists(sections));
        EXPECT_FALSE(std::filesystem::exists(strings));
        // Fatal on purpose: the file is opened next, which needs it to be there.
        ASSERT_EQ(std::filesystem::exists(Job("Site.1.sec")), answer == IDYES);
        if (answer == IDYES) {
            ExpectSavedFirstChainage(25.0);
        }
    }
}

TEST_F(ProjectRoads, SavingAsCopiesTheRoadsBesideTheNewDatabase) {
    OpenSite();
    // Any bytes will do, as the files are compared as a whole. The road number stays and the
    // database name changes: Site.2.sec becomes Second.2.sec.
    std::ofstream(Job("Site.2.sec"), std::ios::binary) << "road two";
    std::ofstream(Job("Site.2.des"), std::ios::binary) << "[Vazuv]\nRange=0,10\n";
    std::filesystem::create_directories(m_jobs / "Copy");
    uiQueueAnswer(IDOK, Job("Copy/Second.tvp"));
    uiQueueAnswer(IDOK, Job("Copy/Second.dtm"));
    Frame().SaveProjectAs();
    EXPECT_EQ(Bytes(Job("Copy/Second.2.sec")), "road two");
    EXPECT_EQ(Bytes(Job("Copy/Second.2.des")), "[Vazuv]\nRange=0,10\n");
}

TEST_F(ProjectRoads, TheRoadSectionFileWordShowsTheRoadSelection) {
    OpenSite();
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    Frame().Engine().ExecuteLine("ROADSECTIONFILE", nullptr);
    const std::vector<ModalRecord>& shown = uiModalRecords();
    // Fatal, since shown[0] is read next. The records were cleared after OpenSite, so the one
    // dialog comes from the command.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "Dialog");
    EXPECT_EQ(shown[0].caption, "Road Selection");
}
