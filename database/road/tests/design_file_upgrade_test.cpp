#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "database/road/road_opening.h"
#include "road_fixture.h"

namespace {

class DesignFileUpgrade : public RoadTest {
protected:
    void TearDown() override {
        dbfRoadInit(0, 1);
        RoadTest::TearDown();
    }
    // The design file after the road opens on it.
    std::string Opened(const std::string& design) {
        WriteDesign(1, design);
        dbfRoadInit(1, 1);
        dbfResetDesFile();  // what the library holds reaches the file
        EXPECT_FALSE(std::filesystem::exists(m_jobs / "Site.bak"));
        return Contents(RoadFile(1, "des"));
    }
};

struct UpgradeCase {
    const char* name;
    const char* before;
    const char* after;
};

TEST_F(DesignFileUpgrade, NumbersTheOldPipeLongLinesAndMarksVersionSix) {
    const UpgradeCase cases[] = {
        {"lines then an empty line",
         "[Global]\nVersion=5\n\n[PipeLong]\n12.5,3\n 18,2.5 \n\n[Other]\nKey=1,2\n",
         "[Global]\nVersion=6.000\n\n[PipeLong]\nMH1=12.5,3\nMH2=18,2.5\n\n[Other]\nKey=1,2\n"},
        {"old lines with commas after the empty line",
         "[PipeLong]\n1,2\n\n3,4\n5,6\nName\n[Global]\nVersion=5\n",
         "[PipeLong]\nMH1=1,2\nName\n\n[Global]\nVersion=6.000\n"},
        {"lines up to the next section, whose lines stay", "[PipeLong]\n1,2\n[LongShort]\n100,200,50\n",
         "[PipeLong]\nMH1=1,2\n\n[LongShort]\n100,200,50\n\n[Global]\nVersion=6.000\n"},
        {"no pipe lines", "[Global]\nVersion=4\n[Pipes]\nA=1,2\n",
         "[Global]\nVersion=6.000\n\n[Pipes]\nA=1,2\n"},
        {"version six already", "[Global]\nVersion=6\n[PipeLong]\n1,2\n",
         "[Global]\nVersion=6\n[PipeLong]\n1,2\n"},
        {"a value holding the section's name",
         "[Global]\nVersion=5\n[Notes]\nText=see [PipeLong] 1,2\nMore=3,4\n\n[Other]\nKey=1,2\n",
         "[Global]\nVersion=6.000\n\n[Notes]\nText=see [PipeLong] 1,2\nMore=3,4\n\n[Other]\nKey=1,2\n"},
        {"a header with text after it",
         "[Global]\nVersion=5\n[PipeLong] ; levels\n1,2\n\n[Other]\nKey=1,2\n",
         "[Global]\nVersion=6.000\n\n[PipeLong] ; levels\nMH1=1,2\n\n[Other]\nKey=1,2\n"},
        {"a header in lower case, blanks about it",
         "[Global]\nVersion=5\n  [ pipelong ]\n1,2\n3,4\n",
         "[Global]\nVersion=6.000\n  [ pipelong ]\nMH1=1,2\nMH2=3,4\n"},
        {"a line beginning with the section's name but no header", "[Global]\nVersion=5\nx[PipeLong]\n1,2\n",
         "[Global]\nVersion=6.000\nx[PipeLong]\n1,2\n"},
    };
    for (const UpgradeCase& c : cases) {
        EXPECT_EQ(Opened(c.before), c.after) << c.name;
        dbfRoadInit(0, 1);
    }
}

TEST_F(DesignFileUpgrade, LeavesTheProjectFilesBackupAlone) {
    const std::filesystem::path projectBackup = m_jobs / "Site.bak";
    {
        std::FILE* f = std::fopen(projectBackup.c_str(), "w");
        std::fputs("[Global]\nQuorvale=Site\n", f);
        std::fclose(f);
    }
    WriteDesign(1, "[Global]\nVersion=5\n[PipeLong]\n1,2\n");
    dbfRoadInit(1, 1);
    dbfResetDesFile();
    EXPECT_NE(Contents(RoadFile(1, "des")).find("MH1=1,2"), std::string::npos);
    ASSERT_TRUE(std::filesystem::exists(projectBackup));
    EXPECT_EQ(Contents(projectBackup), "[Global]\nQuorvale=Site\n");
    std::filesystem::remove(projectBackup);
}

TEST_F(DesignFileUpgrade, MakesAMissingDesignFile) {
    std::filesystem::remove(RoadFile(1, "des"));
    dbfResetDesFile();
    dbfRoadInit(1, 1);
    dbfResetDesFile();
    EXPECT_NE(Contents(RoadFile(1, "des")).find("[Global]\nVersion=6.000\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_jobs / "Site.bak"));
}

}  // namespace
