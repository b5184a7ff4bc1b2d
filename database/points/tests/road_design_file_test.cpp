#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "database/points/database_utilities.h"
#include "database_fixture.h"

namespace {

class RoadDesignFile : public DatabaseTest {
protected:
    std::string DesignText(int road) {
        std::ifstream file(m_jobs / ("Site." + std::to_string(road) + ".des"));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(RoadDesignFile, SettingsReachTheCurrentRoadsFileAtOnce) {
    coreSetJobDefaultInt("Global", "RoadId", 2);
    dbfSetRoadDefault("InterGaps", "Gap1", "12.5,20");
    dbfSetRoadDefaultInt("Design", "Lanes", 4);
    dbfSetRoadDefaultDouble("Design", "Width", 3.14159);
    const std::string text = DesignText(2);
    EXPECT_NE(text.find("[InterGaps]"), std::string::npos);
    EXPECT_NE(text.find("Gap1=12.5,20"), std::string::npos);
    EXPECT_NE(text.find("Lanes=4"), std::string::npos);
    EXPECT_NE(text.find("Width=3.142"), std::string::npos);

    char value[64] = {};
    dbfGetRoadDefault("InterGaps", "Gap1", "", value, sizeof value);
    EXPECT_STREQ(value, "12.5,20");
    EXPECT_EQ(dbfGetRoadDefaultInt("Design", "Lanes", 0), 4);
    EXPECT_DOUBLE_EQ(dbfGetRoadDefaultDouble("Design", "Width", 0), 3.142);
}

TEST_F(RoadDesignFile, MissingKeysGiveTheDefaults) {
    char value[64] = {};
    dbfGetRoadDefault("Design", "Name", "none", value, sizeof value);
    EXPECT_STREQ(value, "none");
    EXPECT_EQ(dbfGetRoadDefaultInt("Design", "Lanes", 2), 2);
    EXPECT_DOUBLE_EQ(dbfGetRoadDefaultDouble("Design", "Width", 3.5), 3.5);
}

TEST_F(RoadDesignFile, EachRoadHasItsOwnFile) {
    coreSetJobDefaultInt("Global", "RoadId", 1);
    dbfSetRoadDefaultInt("Design", "Lanes", 2);
    coreSetJobDefaultInt("Global", "RoadId", 3);
    dbfSetRoadDefaultInt("Design", "Lanes", 6);
    EXPECT_EQ(dbfGetRoadDefaultInt("Design", "Lanes", 0), 6);
    coreSetJobDefaultInt("Global", "RoadId", 1);
    EXPECT_EQ(dbfGetRoadDefaultInt("Design", "Lanes", 0), 2);
    char path[MAX_PATH] = {};
    dbfGetDesFile()->GetFileName(path);
    EXPECT_EQ(std::string(path), (m_jobs / "Site.1.des").string());
}

TEST_F(RoadDesignFile, ADeletedSectionIsGoneFromTheFile) {
    dbfSetRoadDefault("InterGaps", "Gap1", "1");
    dbfSetRoadDefault("Design", "Lanes", "2");
    dbfDeleteRoadSection("InterGaps");
    const std::string text = DesignText(1);
    EXPECT_EQ(text.find("InterGaps"), std::string::npos);
    EXPECT_NE(text.find("Lanes=2"), std::string::npos);
}

TEST_F(RoadDesignFile, IncompleteSettingsAreIgnored) {
    dbfSetRoadDefault("Design", nullptr, "2");
    dbfSetRoadDefault("Design", "Lanes", nullptr);
    EXPECT_EQ(DesignText(1), "");
}

TEST_F(RoadDesignFile, ANewProjectUnbindsTheListAndOpensTheProject) {
    dbfSetRoadDefaultInt("Design", "Lanes", 2);
    const std::filesystem::path other = m_jobs / "Other.tvp";
    std::ofstream(other) << "[Global]\nQuorvale=" << other.string() << "\nRoadId=1\n";
    dbfNewProject(other.string().c_str());
    char job[MAX_PATH] = {};
    coreGetDefault("Main", "JobPath", "", job, sizeof job);
    EXPECT_EQ(std::string(job), other.string());
    EXPECT_EQ(dbfGetRoadDefaultInt("Design", "Lanes", 0), 0);  // Other.1.des has none
    char path[MAX_PATH] = {};
    dbfGetDesFile()->GetFileName(path);
    EXPECT_EQ(std::string(path), (m_jobs / "Other.1.des").string());
}

}  // namespace
