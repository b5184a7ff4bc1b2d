#pragma once
// The reheight tests' ground: surface 1 a TIN of a plane, the strings
// settings put back after each test, and a string written whole.

#include <cstdio>
#include <string>

#include "database/points/surfaces.h"
#include "database/strings/strings_file.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"

// The plane the test site's surface 1 lies on, independent of the code
// that interpolates it.
inline double ReheightPlane(double y, double x) {
    return 100 + 0.02 * (y - 1000) - 0.01 * (x - 2000);
}

class StringReheightTest : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        m_saved = terrainFamilies().strings;
        dbfSetSurfaceStatus(1, 1, 0);
        // A square of four corners and its centre, every corner lined to its
        // neighbours and the centre: a TIN of the plane.
        const double corners[4][2] = {{1100, 2100}, {1200, 2100}, {1200, 2200}, {1100, 2200}};
        unsigned refs[4];
        for (int i = 0; i < 4; ++i)
            refs[i] = Point("P" + std::to_string(i), corners[i][0], corners[i][1],
                            ReheightPlane(corners[i][0], corners[i][1]));
        const unsigned centre = Point("M", 1150, 2150, ReheightPlane(1150, 2150));
        for (int i = 0; i < 4; ++i) {
            Line(refs[i], refs[(i + 1) % 4]);
            Line(refs[i], centre);
        }
    }
    void TearDown() override {
        terrainFamilies().strings = m_saved;
        TerrainCommandTest::TearDown();
    }

    static void Write(FILE* file, const std::string& path, const char* name, const char* child,
                      UI_LIST& list) {
        STR_HEADER header;
        dbfInitHeader(header);
        std::snprintf(header.name, sizeof header.name, "%s", name);
        std::snprintf(header.child1, sizeof header.child1, "%s", child);
        header.master = 0;
        const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
        EXPECT_EQ(dbfAddStringData(position, &list, 1, file), 1);
    }

private:
    StringSettings m_saved;
};
