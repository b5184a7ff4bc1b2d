/*
 * Checks three stores of settings: the program defaults of the user, the datums in Datums.INI and
 * the job defaults of the open project. The program default JobPath in section Main names the
 * project file, so it is set before coreStartProject. Job values reach that file on a flush, when
 * another project is started or on exit. Message boxes are recorded instead of shown, and the
 * tests read them from there.
 */
#include "core/defaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core_environment.h"
#include "platform/ui/modal_answers.h"

namespace {

struct Defaults : ::testing::Test {
    void SetUp() override {
        uiClearAnswers();
        env.Start();
        std::filesystem::create_directories(env.Base() + "Users/Guest");
    }
    // The project ends while env, a member of the fixture, still holds the temporary folder; env
    // is destroyed only after TearDown.
    void TearDown() override {
        coreEndProject();
        uiClearAnswers();
    }
    std::string Guest(const char* name) const { return env.Base() + "Users/Guest/" + name; }
    CoreEnvironment env;
};

TEST_F(Defaults, ProgramDefaultsGoToTheUsersFile) {
    coreSetDefault("Terrain", "Model", "site.tin");
    coreSetDefaultInt("Terrain", "Grid", 25);
    // Two decimals are kept: 0.126 is stored, and later read, as 0.13.
    coreSetDefaultDouble("Terrain", "Scale", 0.126, 2);
    coreFlushDefault();
    char value[32];
    // Section and item names match whatever their case.
    coreGetDefault("TERRAIN", "model", "", value, sizeof value);
    EXPECT_STREQ(value, "site.tin");
    EXPECT_EQ(coreGetDefaultInt("Terrain", "Grid", 0), 25);
    EXPECT_DOUBLE_EQ(coreGetDefaultDouble("Terrain", "Scale", 0), 0.13);
    // The fallback is rounded too, to six decimals: 0.1234567 comes back as 0.123457.
    EXPECT_DOUBLE_EQ(coreGetDefaultDouble("Terrain", "Missing", 0.1234567), 0.123457);
    // The item exists but holds no number, so the result is 0 and not the fallback of 3.
    EXPECT_EQ(coreGetDefaultInt("Terrain", "Model", 3), 0);

    coreDeleteItem("Terrain", "Grid");
    EXPECT_EQ(coreGetDefaultInt("Terrain", "Grid", -1), -1);
    coreDeleteSection("Terrain");
    coreGetDefault("Terrain", "Model", "gone", value, sizeof value);
    EXPECT_STREQ(value, "gone");
    coreProjectFileName(value);
    EXPECT_STREQ(value, "untitled");
}

TEST_F(Defaults, DatumsReportAMissingFile) {
    char value[32];
    coreGetDatum("WGS84", "a", "6378137", value, sizeof value);
    EXPECT_STREQ(value, "6378137");
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "File not found:- " + Guest("Datums.INI"));
    env.folder.Write("data/Vellmora Software/Users/Guest/Datums.INI", "[WGS84]\na=6378137.0\n");
    coreGetDatum("WGS84", "a", "", value, sizeof value);
    EXPECT_STREQ(value, "6378137.0");
    // The count is still 1: the missing file was reported by the first call, and the second one
    // found it.
    EXPECT_EQ(uiModalRecords().size(), 1u);
}

TEST_F(Defaults, JobDefaultsWithoutAProject) {
    char value[16] = "junk";
    coreGetJobDefault("Global", "Drawing", nullptr, value, sizeof value);
    EXPECT_STREQ(value, "");
    // Without a project the value is dropped, so the read below gets its fallback of 9.
    coreSetJobDefaultInt("Global", "Zoom", 3);
    EXPECT_EQ(coreGetJobDefaultInt("Global", "Zoom", 9), 9);

    coreStartProject();  // JobPath empty: a project without a file
    coreSetJobDefault("Global", "Drawing", "a.drg");
    coreGetJobDefault("Global", "Drawing", "none", value, sizeof value);
    EXPECT_STREQ(value, "none");
}

TEST_F(Defaults, ProjectsAreLoadedEditedAndSaved) {
    env.folder.Write("one.tvp", "[Global]\nDrawing=site.drg\n");
    coreSetDefault("Main", "JobPath", env.folder.Path("one.tvp").c_str());
    coreFlushDefault();
    coreStartProject();
    char value[16];
    coreGetJobDefault("Global", "Drawing", "", value, sizeof value);
    EXPECT_STREQ(value, "site.drg");
    coreSetJobDefaultDouble("Plot", "Scale", 500, 1);
    coreSetJobDefaultInt("Plot", "Sheets", 4);
    coreDeleteJobItem("Plot", "Sheets");
    EXPECT_DOUBLE_EQ(coreGetJobDefaultDouble("Plot", "Scale", 0), 500.0);

    coreSetDefault("Main", "JobPath", env.folder.Path("two.tvp").c_str());
    coreStartProject();  // saves the first project before opening the second
    // The deleted Sheets item is not written, the new section follows after a blank line, and 500
    // with one decimal becomes 500.0.
    EXPECT_EQ(env.folder.Read("one.tvp"), "[Global]\nDrawing=site.drg\n\n[Plot]\nScale=500.0\n");
    coreSetJobDefault("Global", "User", "kim");
    coreDeleteJobSection("Global");
    coreSetJobDefault("Road", "Name", "R1");
    coreFlushJobDefault();
    EXPECT_EQ(env.folder.Read("two.tvp"), "[Road]\nName=R1\n");
    // This change is not flushed; ExitInstance has to save it.
    coreSetJobDefault("Road", "Name", "R2");
    coreApp().ExitInstance();
    EXPECT_EQ(env.folder.Read("two.tvp"), "[Road]\nName=R2\n");
    EXPECT_EQ(coreGetJobDefaultInt("Road", "Name", 7), 7) << "no project after the exit";
}

}  // namespace
