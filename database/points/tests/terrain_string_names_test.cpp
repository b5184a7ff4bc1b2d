#include "database/points/terrain_string_names.h"

#include <gtest/gtest.h>

#include <string>

#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database_fixture.h"
#include "platform/ui/modal_answers.h"

namespace {

class TerrainStringNamesTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        uiClearAnswers();
    }
};

std::string JobValue(const char* section, const char* key) {
    char buf[256];
    coreGetJobDefault(section, key, "<missing>", buf, sizeof buf);
    return buf;
}

TEST_F(TerrainStringNamesTest, AStringsFileIsNamedAfterTheProjectAndTheSafeStringName) {
    const std::string base = (m_jobs / "Site").string();
    struct Case {
        const char* name;
        const char* safe;
    };
    const Case cases[] = {{"12", "12_"},
                          {"250", "250_"},
                          {"251", "251"},
                          {"0", "0"},
                          {"Kerb 1.a", "Kerb_1_a"},
                          {"a(b)=c,d\"e'", "a_b__c_d_e_"},
                          {"x/y\\z:w", "x_y_z_w"},
                          {"Plain", "Plain"}};
    for (const Case& c : cases) {
        char name[64];
        std::strcpy(name, c.name);
        char file[512] = {};
        dbfTerrainStringsFileName(name, file);
        EXPECT_STREQ(name, c.safe);
        EXPECT_EQ(file, base + "." + c.safe + ".str") << c.name;
    }
}

TEST_F(TerrainStringNamesTest, TheStringNameLiesBetweenTheFirstTwoFullStops) {
    char name[64] = {};
    EXPECT_EQ(dbfGetStringNameFromFileName("Site.Kerb_1.str", name), 1);
    EXPECT_STREQ(name, "Kerb_1");
    EXPECT_EQ(uiModalRecords().size(), 0u);
    for (const char* bad : {"Site_str", ".Kerb.str", "Site.str"}) {
        uiClearAnswers();
        EXPECT_EQ(dbfGetStringNameFromFileName(bad, name), 0) << bad;
        ASSERT_EQ(uiModalRecords().size(), 1u);
        EXPECT_EQ(uiModalRecords()[0].text,
                  "Improper file Name format. Should have format: Project.StringName.str");
    }
}

TEST_F(TerrainStringNamesTest, StringsAreListedInTheFirstFreeEntryAndChildrenUnderTheirParent) {
    const std::string settings = "1,0," + std::to_string(dbfDefaultPen()) + ",0,0.0,0.003";
    EXPECT_EQ(dbfAddTerrainStringTvp("Kerb", 0), 0);
    EXPECT_EQ(dbfAddTerrainStringTvp("Edge", 0), 1);
    EXPECT_EQ(JobValue("TerrainStrings", "StrName2"), "Edge");
    EXPECT_EQ(JobValue("StrLines_Edge", "Plot"), "1");
    EXPECT_EQ(JobValue("StrLines_Edge", "Edge"), settings);

    EXPECT_EQ(dbfAddTerrainStringTvp("Kerb offset", 1), 0);
    EXPECT_EQ(JobValue("StrLines_Kerb", "Kerb offset"), settings);
    EXPECT_EQ(JobValue("TerrainStrings", "StrName3"), "<missing>");
    EXPECT_EQ(dbfAddTerrainStringTvp("Orphan", 7), 0);
    EXPECT_EQ(JobValue("StrLines_", "Orphan"), "<missing>");
}

}  // namespace
