#pragma once
// The settings runners' tests: a started library with an open project and
// terrain strings, and tables of runner cases: the job keys a case writes,
// the runner, and the settings it must have loaded.

#include <functional>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/strings/road_strings.h"
#include "database/strings/strings_file.h"
#include "string_pick_fixture.h"
#include "terrain/terrain_app.h"
#include "terrain_families.h"

struct RunnerJobKey {
    const char* section;
    const char* key;
    const char* value;
};

struct RunnerCase {
    const char* label;
    std::vector<RunnerJobKey> keys;
    std::function<void()> run;
    std::function<std::vector<double>()> fields;
    std::vector<double> expected;
};

class SettingsRunnerTest : public StringPickTest {
protected:
    void SetUp() override {
        StringPickTest::SetUp();
        initTerrainAPI(m_frame.get(), m_cad.get(), nullptr);
    }

    // Each case starts from a project without the runners' keys.
    static void RunCases(const std::vector<RunnerCase>& cases) {
        for (const RunnerCase& check : cases) {
            SCOPED_TRACE(check.label);
            for (const char* section : {"Terrain", "Section", "Vazuv", "Banks", "DTM", "TerraceVolume",
                                        "View3D", "3DPlot", "RoadRange", "TerrainStrings"})
                coreDeleteJobSection(section);
            coreDeleteJobItem("Global", "RoadId");
            for (const RunnerJobKey& key : check.keys)
                coreSetJobDefault(key.section, key.key, key.value);
            check.run();
            const std::vector<double> got = check.fields();
            ASSERT_EQ(got.size(), check.expected.size());
            for (std::size_t i = 0; i < got.size(); ++i)
                EXPECT_NEAR(got[i], check.expected[i], 1e-12) << "field " << i + 1;
        }
    }

    static TerrainFamilies& F() { return terrainFamilies(); }

    // Whether the family file holds the string, and whether it is closed.
    static bool FamilyHolds(const std::string& path, const char* name) {
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        if (file == nullptr)
            return false;
        STR_HEADER header{};
        const bool found = dbfGetStringHeader(name, &header, file) != 0;
        viewRoadClose(file);
        return found;
    }
    static int FamilyClosed(const std::string& path) {
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        const int closed = dbfIsStringClosed(file);
        viewRoadClose(file);
        return closed;
    }
};
