#include <gtest/gtest.h>

#include <string>

#include "core/data_folders.h"
#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

struct FileNameCase {
    const char* ext;
    unsigned kind;
    int roadId;
    const char* name;  // in the project's folder
};

class ProjectFileNames : public DatabaseTest, public ::testing::WithParamInterface<FileNameCase> {};

TEST_P(ProjectFileNames, AreBuiltFromTheProjectsBaseName) {
    const FileNameCase& c = GetParam();
    coreSetJobDefaultInt("Global", "RoadId", c.roadId);
    char name[MAX_PATH] = {};
    dbfFileName(name, c.ext, c.kind, 0);
    EXPECT_EQ(std::string(name), (m_jobs / c.name).string());
}

INSTANTIATE_TEST_SUITE_P(Table, ProjectFileNames,
                         ::testing::Values(FileNameCase{"dtm", 2, 1, "Site.dtm"},
                                           FileNameCase{"grd", 4, 1, "Site.grd"},
                                           FileNameCase{"sec", 32, 3, "Site.3.sec"},
                                           // A road beyond MaxRoads is road 1 again.
                                           FileNameCase{"des", 32, 101, "Site.1.des"},
                                           FileNameCase{"des", 32, 0, "Site.1.des"},
                                           FileNameCase{"Main", 256, 1, "Site.Main.sec"},
                                           FileNameCase{"Main", 512, 1, "Site.Main.des"},
                                           FileNameCase{"Kerb", 768, 1, "Site.Kerb.str"}));

class FileNames : public DatabaseTest {};

TEST_F(FileNames, AnOutOfRangeRoadIsWrittenBackAsRoadOne) {
    coreSetJobDefaultInt("Global", "RoadId", 0);
    char name[MAX_PATH] = {};
    dbfFileName(name, "sec", 32, 0);
    EXPECT_EQ(coreGetJobDefaultInt("Global", "RoadId", -1), 1);
}

TEST_F(FileNames, TheSwapFolderTakesTheNameWhenAsked) {
    const std::string swap = (m_folder / "swap").string();
    coreSetVirtualPath(swap.c_str());
    char name[MAX_PATH] = {};
    dbfFileName(name, "dtm", 2, 1);
    EXPECT_EQ(std::string(name), swap + "/Site.dtm");
    dbfFileName(name, "dtm", 2, 0);
    EXPECT_EQ(std::string(name), (m_jobs / "Site.dtm").string());
    coreSetVirtualPath("");
}

TEST_F(FileNames, WithoutAProjectBaseTheNameIsUntitled) {
    coreDeleteJobItem("Global", "Quorvale");
    char name[MAX_PATH] = {};
    dbfFileName(name, "dtm", 2, 0);
    EXPECT_STREQ(name, "untitled.dtm");
}

TEST_F(FileNames, AnUnknownKindIsReportedAndLeavesTheBuffer) {
    char name[MAX_PATH] = "before";
    dbfFileName(name, "dtm", 8, 0);
    EXPECT_STREQ(name, "before");
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "Illegal file open");
}

TEST_F(FileNames, WorkCopiesAreKeptPerKind) {
    char name[MAX_PATH] = "x";
    dbfWorkFileName(name, kWorkPointDatabase);
    EXPECT_STREQ(name, "");
    dbfSetWorkFileName(kWorkPointDatabase, "/swap/Site.tbk");
    dbfSetWorkFileName(kWorkRoadStrings, "/swap/Site.sbk");
    dbfSetWorkFileName(7, "/swap/other");
    dbfWorkFileName(name, kWorkPointDatabase);
    EXPECT_STREQ(name, "/swap/Site.tbk");
    dbfWorkFileName(name, kWorkRoadStrings);
    EXPECT_STREQ(name, "/swap/Site.sbk");
    dbfWorkFileName(name, kWorkRoadSections);
    EXPECT_STREQ(name, "");
    dbfWorkFileName(name, 7);
    EXPECT_STREQ(name, "");
    // A new start of the library forgets them.
    unInitDbfAPI();
    initDbfAPI(&Frame(), &Cad(), nullptr);
    dbfWorkFileName(name, kWorkPointDatabase);
    EXPECT_STREQ(name, "");
}

}  // namespace
