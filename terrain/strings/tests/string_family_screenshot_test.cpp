// A string family drawn by the CAD window: a master clicked along a route, a
// kerb offset from it and a bank from the kerb down to a triangulated plane,
// each made by its command, saved as a PNG (also into $TV_SCREENSHOT_DIR
// when set).

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "cad/base/macro_state.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/strings_file.h"
#include "long_section_fixture.h"
#include "terrain/strings_commands.h"
#include "terrain_families.h"

namespace {

class StringFamilyScreenshot : public LongSectionTest {
protected:
    void SetUp() override {
        LongSectionTest::SetUp();
        m_saved = terrainFamilies().strings;
        UserSnap(0);  // the clicks where clicked
    }
    void TearDown() override {
        cadMacroState().SetTypedAhead("");
        cadMacroState().TextActive = 0;
        terrainFamilies().strings = m_saved;
        LongSectionTest::TearDown();
    }
    // The side click the child command asks for, typed ahead.
    static void SideAt(double across, double up) {
        char typed[64];
        std::snprintf(typed, sizeof typed, "[%.3f,%.3f]", across, up);
        ASSERT_TRUE(cadMacroState().SetTypedAhead(typed));
        cadMacroState().TextActive = 1;
    }
    // The family's string as its file holds it.
    static void ReadString(const char* family, const char* name, UI_LIST& vertices) {
        char safe[32];
        std::snprintf(safe, sizeof safe, "%s", family);
        char path[PATH_MAX] = "";
        dbfTerrainStringsFileName(safe, path);
        FILE* file = coreFileOpen(path, "rb");
        ASSERT_NE(file, nullptr);
        STR_HEADER header{};
        const std::uint32_t position = dbfGetStringHeader(name, &header, file);
        EXPECT_NE(position, 0u) << name;
        if (position != 0)
            dbfGetStringData(position, &vertices, 0, 0, file);
        coreFileClose(file);
    }
    StringSettings m_saved;
};

TEST_F(StringFamilyScreenshot, AMasterWithAnOffsetKerbAndABankDownToTheGround) {
    Site(Plane);
    // The master at a fixed 105, from 1 to 11 above the plane.
    coreSetJobDefault("TerrainStrings", "ConvPline", "1,105,1,100,0,2");
    uiQueueAnswer(IDOK, "type 10302 EDGE");
    Start(stringsDefine);
    const double route[][2] = {{1040, 2040}, {1100, 2060}, {1130, 2110}, {1165, 2125}};
    for (const auto& [across, up] : route) {
        MoveTo(across, up);
        Click(across, up);
    }
    RightClick(route[3][0], route[3][1]);
    ASSERT_FALSE(HookRunning());

    // The kerb 4 m south of the first leg at 2 %, then the bank from it.
    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 10414 Grade, Hor Offset; type 10313 50; type 10319 4; type 1091 0; type 10318 KERB");
    SideAt(1075, 2040);
    stringsBanks();
    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 10414 Grade to Surface; type 1089 1.5; type 1090 2; type 1092 100; type 10318 TOE");
    SideAt(1078, 2030);
    stringsBanks();
    cadMacroState().TextActive = 0;

    UI_LIST kerb(dbfStringCompareFunc), toe(dbfStringCompareFunc);
    ReadString("EDGE", "KERB", kerb);
    ReadString("EDGE", "TOE", toe);
    ASSERT_EQ(kerb.Count(), 4);
    for (auto* v = static_cast<CVertexEle*>(kerb.First()); v != nullptr; v = v->Next(false))
        EXPECT_NEAR(std::fabs(v->m_offset), 4, 1e-3);
    // Falling at 1:2 from 1 to 11 above the plane, the toes lie on it.
    ASSERT_GE(toe.Count(), 4);
    for (auto* v = static_cast<CVertexEle*>(toe.First()); v != nullptr; v = v->Next(false)) {
        SCOPED_TRACE(v->m_chainage);
        EXPECT_GT(std::fabs(v->m_offset), 1.0);
        EXPECT_LT(std::fabs(v->m_offset), 30.0);
        EXPECT_NEAR(v->m_z, Plane(v->m_y, v->m_x), 1e-3);
    }

    m_cad->MoveWindow(0, 0, 900, 640);
    View(1025, 2015, 1180, 2140);
    for (int i = 0; i < 20; ++i)
        PeekAndPump();
    KeepPicture(*m_cad, "string_family_kerb_and_bank.png", 5000);
}

}  // namespace
