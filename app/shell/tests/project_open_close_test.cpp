/*
 * Drives the main frame through opening, closing, copying and creating project files, and checks
 * the result in window captions, open components and stored keys. A test usually writes a small
 * project file with WriteProject, calls the frame, and reads the stored values back with Key.
 * Dialog answers are queued before the call that raises the dialogs and in the order the dialogs
 * come, so a change in that order breaks the test. The dialogs shown are recorded, and
 * uiClearAnswers comes before a second look at those records.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "platform/win/system_info.h"
#include "project_fixture.h"
#include "shell/project_file.h"

namespace {

namespace fs = std::filesystem;

std::string WindowCaption(CWnd& window) {
    std::string text;
    window.GetWindowText(text);
    return text;
}

// Looks through all the dialogs recorded so far, not just the last, so an earlier showing still
// counts until uiClearAnswers is called.
bool ProjectSettingsShown() {
    for (const ModalRecord& record : uiModalRecords())
        if (record.caption == "Project Settings")
            return true;
    return false;
}

// The user stamp expected in a project file: serial number, comma, user name. The serial goes
// through int, so a 32-bit value with its top bit set is expected as a negative number, 0xFFFFFFFF
// as "-1".
std::string ThisUser() {
    return std::to_string(static_cast<int>(winMachineSerialNumber())) + ",Guest";
}

TEST_F(ProjectTest, OpeningAProjectOpensItsPointDatabaseAndClosingWritesWhereItWas) {
    MakeDatabase(Job("Site.dtm"));
    const std::string project =
        WriteProject("Site.tvp", "Drawing=<none>\nQuorvale=" + Job("Site.dtm") + "\n");

    ASSERT_TRUE(Frame().OpenProjectFile(project.c_str()));
    EXPECT_EQ(Frame().ProjectPath(), project);
    EXPECT_TRUE(Frame().IsComponentOpen(tComponent::kTerrain));
    EXPECT_FALSE(Frame().IsComponentOpen(tComponent::kDrawing));
    EXPECT_EQ(dbfTerrainIsOpen(), 1);
    EXPECT_FALSE(Frame().IsBusy());
    // Searched for within the caption, while the caption after closing is compared whole: no trace
    // of the project may remain there.
    EXPECT_NE(WindowCaption(Frame()).find("Site.tvp - Terravane [Orvanta mode]"), std::string::npos);

    Frame().CloseProjectFile();
    EXPECT_TRUE(Frame().ProjectPath().empty());
    EXPECT_FALSE(Frame().IsComponentOpen(tComponent::kTerrain));
    EXPECT_EQ(dbfTerrainIsOpen(), 0);
    EXPECT_EQ(WindowCaption(Frame()), "Terravane [Orvanta mode]");
    EXPECT_EQ(WindowCaption(*m_ide), "Untitled");
    // The project file was written without these three keys, so their values come from the open
    // and close themselves. DrawingType is 0 because the project has no drawing.
    EXPECT_EQ(Key(project, "Global", "ThisPath"), project);
    EXPECT_EQ(Key(project, "Global", "User"), ThisUser());
    EXPECT_EQ(Key(project, "Global", "DrawingType"), "0");
    const std::string zoom = Key(project, "Global", "ZoomRect");
    double x1, y1, x2, y2;
    // The numbers depend on the window, so just the form is checked: four values that parse, and
    // below a decimal point among them.
    ASSERT_EQ(std::sscanf(zoom.c_str(), "%lf,%lf,%lf,%lf", &x1, &y1, &x2, &y2), 4) << zoom;
    EXPECT_NE(zoom.find('.'), std::string::npos);
}

// The stored user matches this one and ThisPath does not, so the path alone makes the project
// count as moved.
TEST_F(ProjectTest, AProjectDrawingIsReadAndItsLoadSettingsGoWhenTheProjectWasMoved) {
    ASSERT_EQ(Cad().gsWriteDrawing(Job("Plan.drg").c_str()), 0);
    const std::string project =
        WriteProject("Site.tvp", "Drawing=" + Job("Plan.drg") +
                                     "\nDrawingType=1\nThisPath=/elsewhere/Site.tvp\nUser=" + ThisUser() +
                                     "\n[DrawingLoad]\nLayer1=kept\n");

    uiQueueAnswer(IDCANCEL);  // the paths are confirmed as they are
    ASSERT_TRUE(Frame().OpenProjectFile(project.c_str()));
    EXPECT_TRUE(Frame().IsComponentOpen(tComponent::kDrawing));
    EXPECT_TRUE(ProjectSettingsShown());
    Frame().CloseProjectFile();
    EXPECT_EQ(Key(project, "DrawingLoad", "Layer1"), "(missing)");
    // Besides unused answers this drops the dialog records; otherwise the check after the second
    // open would still find the first Project Settings dialog.
    uiClearAnswers();

    // Closed here, the project has not moved at its next open.
    std::ofstream(project, std::ios::app) << "[DrawingLoad]\nLayer1=kept\n";
    ASSERT_TRUE(Frame().OpenProjectFile(project.c_str()));
    EXPECT_FALSE(ProjectSettingsShown());
    Frame().CloseProjectFile();
    // The same section outlives an open and a close here, so its removal above came from the move
    // and not from closing.
    EXPECT_EQ(Key(project, "DrawingLoad", "Layer1"), "kept");
}

TEST_F(ProjectTest, ADataFileThatMovedIntoTheProjectFolderIsFoundWithoutAsking) {
    MakeDatabase(Job("Site.dtm"));
    // Also a path written on Windows whose name differs in case from the file here.
    for (const char* stored : {"/gone/away/Site.dtm", "C:\\Survey\\Old\\SITE.DTM"}) {
        const std::string project = WriteProject("Site.tvp", std::string("Quorvale=") + stored + "\n");
        uiClearAnswers();
        ASSERT_TRUE(Frame().OpenProjectFile(project.c_str())) << stored;
        EXPECT_TRUE(Frame().IsComponentOpen(tComponent::kTerrain)) << stored;
        // No answer is queued for a search, so the file has to be found by its name in the
        // project's folder.
        for (const ModalRecord& record : uiModalRecords())
            EXPECT_NE(record.caption, "Missing File") << stored;
        Frame().CloseProjectFile();
        // The stored path is replaced by that of the file found, in the file's own spelling:
        // "SITE.DTM" comes back as "Site.dtm".
        EXPECT_EQ(Key(project, "Global", "Quorvale"), Job("Site.dtm")) << stored;
    }
}

TEST_F(ProjectTest, AMissingDataFileTheUserDoesNotLookForLeavesTheProject) {
    const std::string project = WriteProject("Site.tvp", "Quorvale=/gone/away/Site.dtm\n");
    uiQueueAnswer(IDNO);
    ASSERT_TRUE(Frame().OpenProjectFile(project.c_str()));
    EXPECT_FALSE(Frame().IsComponentOpen(tComponent::kTerrain));
    // Read while the project is still open: the entry is given up during the open, not at the
    // close.
    EXPECT_EQ(Key(project, "Global", "Quorvale"), "<none>");
}

TEST_F(ProjectTest, ADrawingTheUserLocatesTakesItsKindFromTheExtensionInAnyCase) {
    ASSERT_EQ(Cad().gsWriteDrawing(Job("Plan.drg").c_str()), 0);
    // The rename takes away the stored name and leaves an upper-case extension for the user to
    // pick.
    fs::rename(Job("Plan.drg"), Job("Other.DRG"));
    const std::string project = WriteProject("Site.tvp", "Drawing=/gone/Plan.drg\nDrawingType=2\n");
    // Yes agrees to look for the file; the next answer is the file chosen.
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDOK, Job("Other.DRG"));
    ASSERT_TRUE(Frame().OpenProjectFile(project.c_str()));
    EXPECT_TRUE(Frame().IsComponentOpen(tComponent::kDrawing));
    EXPECT_EQ(Key(project, "Global", "Drawing"), Job("Other.DRG"));
    // The stored kind 2 gives way to 1, the kind DrawingTypeOf gives for ".drg".
    EXPECT_EQ(Key(project, "Global", "DrawingType"), "1");
}

TEST_F(ProjectTest, ADamagedProjectFileIsRefusedAndTheOpenProjectStays) {
    MakeDatabase(Job("Site.dtm"));
    const std::string project = WriteProject("Site.tvp", "Quorvale=" + Job("Site.dtm") + "\n");
    ASSERT_TRUE(Frame().OpenProjectFile(project.c_str()));
    const std::string damaged = Job("Damaged.tvp");
    // The length is passed because the text holds a zero byte: without it the string would end
    // after the 16 characters up to "Drawing". All 22 bytes, the two control bytes included, must
    // reach the file.
    std::ofstream(damaged, std::ios::binary) << std::string("[Global]\nDrawing\0=x\n\x01\x02", 22);
    uiQueueAnswer(IDOK);
    EXPECT_FALSE(Frame().OpenProjectFile(damaged.c_str()));
    EXPECT_EQ(Frame().ProjectPath(), project);
    EXPECT_EQ(dbfTerrainIsOpen(), 1);
    // A file that does not exist is refused too, again without closing the open project.
    EXPECT_FALSE(Frame().OpenProjectFile(Job("Absent.tvp").c_str()));
    EXPECT_EQ(Frame().ProjectPath(), project);
}

TEST_F(ProjectTest, AProjectWithoutADrawingOrTerrainOpensWithoutACadFrame) {
    // The libraries are started as the program would without the frame.
    unInitDbfAPI();
    // The database library is shut down before the CAD frame goes, then both libraries are started
    // with null in the frame's place. The pointer is cleared because its window is gone.
    m_ide->DestroyWindow();
    m_ide = nullptr;
    initDbfAPI(&Frame(), nullptr, &Frame().LegendBar().GetShortcutBar());
    initTerrainAPI(&Frame(), nullptr, Frame().OutputBar().GetOutputWnd(0));
    MakeDatabase(Job("Site.dtm"));
    const std::string project = WriteProject("Site.tvp", "Quorvale=" + Job("Site.dtm") + "\n");
    ASSERT_TRUE(Frame().OpenProjectFile(project.c_str()));
    EXPECT_EQ(dbfTerrainIsOpen(), 1);
    Frame().CloseProjectFile();
    EXPECT_EQ(dbfTerrainIsOpen(), 0);
    EXPECT_EQ(Key(project, "Global", "ThisPath"), project);
}

TEST_F(ProjectTest, SavingAsCopiesTheProjectWithItsDatabaseAndStringsAndOpensTheCopy) {
    MakeDatabase(Job("Site.dtm"));
    // A string file is named after the database and the string: Site.dtm with StrName1=Kerb gives
    // Site.Kerb.str, and the copy Second.dtm gives Second.Kerb.str.
    std::ofstream(Job("Site.Kerb.str")) << "strings";
    const std::string project = WriteProject(
        "Site.tvp", "Quorvale=" + Job("Site.dtm") + "\nJobTitle=Bridge\n[TerrainStrings]\nStrName1=Kerb\n");
    ASSERT_TRUE(Frame().OpenProjectFile(project.c_str()));

    fs::create_directories(m_jobs / "Copy");
    // The project's new path is asked for first, then the database's; swapped answers would give
    // each the other's name.
    uiQueueAnswer(IDOK, Job("Copy/Second.tvp"));
    uiQueueAnswer(IDOK, Job("Copy/Second.dtm"));
    Frame().SaveProjectAs();

    const std::string copy = Job("Copy/Second.tvp");
    EXPECT_EQ(Frame().ProjectPath(), copy);
    EXPECT_EQ(dbfTerrainIsOpen(), 1);
    EXPECT_TRUE(fs::exists(Job("Copy/Second.dtm")));
    EXPECT_TRUE(fs::exists(Job("Copy/Second.Kerb.str")));
    EXPECT_EQ(Key(copy, "Global", "Quorvale"), Job("Copy/Second.dtm"));
    EXPECT_EQ(Key(copy, "Global", "JobTitle"), "Bridge");
    EXPECT_EQ(Key(project, "Global", "Quorvale"), Job("Site.dtm"));  // the old project is unchanged
    EXPECT_EQ(Key(project, "Global", "ThisPath"), project);
}

TEST_F(ProjectTest, ANewProjectIsOpenedWithTheDrawingItsDialogMade) {
    const std::string drawing = Job("Plan.drg");
    const std::string project = Job("New.tvp");
    // The first answer checks control 1044 and confirms the dialog. The drawing's path and the
    // project's path follow, each with a Yes to making the file.
    uiQueueAnswer(IDOK, "check 1044");
    uiQueueAnswer(IDOK, drawing);
    uiQueueAnswer(IDYES);  // make the drawing
    uiQueueAnswer(IDOK, project);
    uiQueueAnswer(IDYES);  // make the project file
    Frame().NewProject();
    EXPECT_EQ(Frame().ProjectPath(), project);
    EXPECT_TRUE(Frame().IsComponentOpen(tComponent::kDrawing));
    EXPECT_NE(WindowCaption(Frame()).find("New.tvp - Terravane [Orvanta mode]"), std::string::npos);

    uiQueueAnswer(IDCANCEL);
    Frame().EditProject();  // cancelled: the project stays open as it was
    EXPECT_EQ(Frame().ProjectPath(), project);
    EXPECT_TRUE(Frame().IsComponentOpen(tComponent::kDrawing));

    // Cancelling a new project must also leave the current one open.
    uiQueueAnswer(IDCANCEL);
    Frame().NewProject();
    EXPECT_EQ(Frame().ProjectPath(), project);
}

struct tZoomCase {
    const char* stored;
    bool usable;
};

// The limit is on the width and height, not on the coordinates: -1500000 to 500000 is exactly
// 2000000 and passes, while -1000000 to 1000000.001 is just over and fails. An all-zero rectangle
// is no view.
TEST_F(ProjectTest, OnlyAStoredViewOfAtMostTwoMillionUnitsIsUsed) {
    const tZoomCase cases[] = {
        {"0.0,0.0,0.0,0.0", false},  {"10.000,20.000,110.000,220.000", true}, {"0,0,2000000,2000000", true},
        {"0,0,2000000.5,10", false}, {"-1000000,5,1000000.001,6", false},     {"5,-1500000,6,500000", true},
    };
    const std::string project = WriteProject("Site.tvp", "");
    ASSERT_TRUE(Frame().OpenProjectFile(project.c_str()));
    for (const tZoomCase& test : cases) {
        coreSetJobDefault("Global", "ZoomRect", test.stored);
        double rect[4];
        EXPECT_EQ(StoredZoomRect(rect), test.usable) << test.stored;
    }
}

TEST_F(ProjectTest, AReopenedProjectShowsTheViewItWasClosedIn) {
    ASSERT_EQ(Cad().gsWriteDrawing(Job("Plan.drg").c_str()), 0);
    // ThisPath and User match, so the project does not count as moved when it opens.
    const std::string project = WriteProject(
        "Site.tvp", "Drawing=" + Job("Plan.drg") + "\nDrawingType=1\nThisPath=" + Job("Site.tvp") +
                        "\nUser=" + ThisUser() + "\nZoomRect=100.000,200.000,500.000,400.000\n");
    ASSERT_TRUE(Frame().OpenProjectFile(project.c_str()));
    double x1, y1, x2, y2;
    Cad().gsGetZoomRect(&x1, &y1, &x2, &y2);
    // The whole rectangle shows, about its centre.
    EXPECT_TRUE(x1 <= 100 && 500 <= x2 && y1 <= 200 && 400 <= y2)
        << x1 << " " << y1 << " " << x2 << " " << y2;
    // The view may be larger than the stored rectangle, so its centre is compared: (100 + 500) / 2
    // and (200 + 400) / 2 are both 300.
    EXPECT_NEAR((x1 + x2) / 2, 300, 1e-6);
    EXPECT_NEAR((y1 + y2) / 2, 300, 1e-6);
}

TEST_F(ProjectTest, TheUserStampTellsAnotherUserOrMachine) {
    const std::string project = WriteProject("Site.tvp", "User=12,Guest\n");
    ASSERT_TRUE(Frame().OpenProjectFile(project.c_str()));
    EXPECT_FALSE(ProjectUserChanged());  // stamped at the open
    // The serial number is right and the name differs just in case, "guest" for "Guest", which
    // already counts as another user. So does an empty stamp.
    coreSetJobDefault("Global", "User",
                      (std::to_string(static_cast<int>(winMachineSerialNumber())) + ",guest").c_str());
    EXPECT_TRUE(ProjectUserChanged());
    coreSetJobDefault("Global", "User", "");
    EXPECT_TRUE(ProjectUserChanged());
}

// The dot in the folder "/a.b" must not be taken for an extension. GetFileExtension keeps the case
// as written, DrawingTypeOf ignores it, and an extension it does not know gives 0.
TEST(ProjectFile, DrawingKindsAndExtensions) {
    EXPECT_EQ(GetFileExtension("/a.b/Plan.DWG"), ".DWG");
    EXPECT_EQ(GetFileExtension("/a.b/Plan"), "");
    EXPECT_EQ(DrawingTypeOf("/x/Plan.drg"), 1);
    EXPECT_EQ(DrawingTypeOf("/x/Plan.DwG"), 2);
    EXPECT_EQ(DrawingTypeOf("/x/Plan.dxf"), 3);
    EXPECT_EQ(DrawingTypeOf("/x/Plan.ZDX"), 4);
    EXPECT_EQ(DrawingTypeOf("/x/Plan.pdf"), 0);
}

}  // namespace
