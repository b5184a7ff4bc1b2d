// PROJECTNEW and PROJECTEDIT: the project dialog, then the project opened
// from the file it wrote.

#include <gtest/gtest.h>

#include <string>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "project_fixture.h"
#include "shell/project_commands.h"

namespace {

std::string Caption(CWnd& window) {
    std::string text;
    window.GetWindowText(text);
    return text;
}

class ProjectDialogCommands : public ProjectTest {
public:
    // An open project with its point database.
    std::string OpenSite() {
        MakeDatabase(Job("Site.dtm"));
        const std::string project =
            WriteProject("Site.tvp", "Drawing=<none>\nJobTitle=Site\nQuorvale=" + Job("Site.dtm") + "\n");
        EXPECT_TRUE(Frame().OpenProjectFile(project.c_str()));
        return project;
    }
};

TEST_F(ProjectDialogCommands, ANewProjectClosesTheOpenOneAndIsOpened) {
    const std::string old = OpenSite();
    MakeDatabase(Job("Hill.dtm"));
    uiQueueAnswer(IDOK, "check 1047; type 1018 Hill");
    uiQueueAnswer(IDOK, Job("Hill.dtm"));
    uiQueueAnswer(IDOK, Job("Hill.tvp"));
    uiQueueAnswer(IDYES);  // make the project file
    uiQueueAnswer(IDOK);   // the centre point as it is
    ProjectNewCommand();
    EXPECT_EQ(Frame().ProjectPath(), Job("Hill.tvp"));
    EXPECT_NE(Caption(Frame()).find("Hill.tvp"), std::string::npos);
    EXPECT_TRUE(Frame().IsComponentOpen(tComponent::kTerrain));
    EXPECT_EQ(dbfTerrainIsOpen(), 1);
    char title[64] = "";
    coreGetJobDefault("Global", "JobTitle", "", title, sizeof title);
    EXPECT_STREQ(title, "Hill");
    // The previous project was closed as every close does.
    EXPECT_EQ(Key(old, "Global", "ThisPath"), old);
}

TEST_F(ProjectDialogCommands, AnEditedProjectIsOpenedAgain) {
    const std::string project = OpenSite();
    uiQueueAnswer(IDOK, "type 1018 Site, phase 2");
    uiQueueAnswer(IDOK, "type 1446 100; type 1447 200; type 1448 500");
    ProjectEditCommand();
    EXPECT_EQ(Frame().ProjectPath(), project);
    EXPECT_TRUE(Frame().IsComponentOpen(tComponent::kTerrain));
    EXPECT_FALSE(Frame().IsBusy());
    uiQueueAnswer(IDNO);
    Frame().CloseProjectFile();
    EXPECT_EQ(Key(project, "Global", "JobTitle"), "Site, phase 2");
    EXPECT_EQ(Key(project, "Global", "Scale"), "500.000");
    EXPECT_EQ(Key(project, "Global", "Quorvale"), Job("Site.dtm"));
}

}  // namespace
