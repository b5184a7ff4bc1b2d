#include <cstdio>
#include <filesystem>
#include <vector>

#include "cad/window/cad_window.h"
#include "database/points/site_display.h"
#include "database_fixture.h"
#include "platform/ui/modal_answers.h"
#include "terrain/terrain_app.h"
#include "terrain/terrain_files.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

class TerrainOpening : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        initTerrainAPI(m_frame.get(), m_cad.get(), nullptr);
        PointFamily& point = terrainFamilies().point;
        std::snprintf(point.nextName, sizeof point.nextName, "K17");
        point.escape = 1;
    }
    void TearDown() override {
        dbfTerrainInit(0);
        DatabaseTest::TearDown();
    }
};

TEST_F(TerrainOpening, ACommandStartsFromItsFamilysStartValuesWithItsEscapeLatchClear) {
    uiQueueAnswer(IDOK, "type 1601 1000; type 1602 2000; type 1603 800; press 1");
    ASSERT_EQ(terrainNewFile((m_jobs / "Site.dtm").c_str(), 1), 1);
    PointFamily& point = terrainFamilies().point;
    point.escape = 1;

    ASSERT_TRUE(terrainCommandOpening(true, terrainInitPointCommand, &point.escape));
    EXPECT_STREQ(point.nextName, "C1");
    EXPECT_EQ(point.escape, 0);
}

TEST_F(TerrainOpening, WithoutADatabaseTheFamilyIsLeftAsItWas) {
    PointFamily& point = terrainFamilies().point;
    EXPECT_FALSE(terrainCommandOpening(true, terrainInitPointCommand, &point.escape));
    EXPECT_STREQ(point.nextName, "K17");
    EXPECT_EQ(point.escape, 1);
}

// A family whose latch lies outside the state its routine resets.
int g_latch = 0;
int g_resets = 0;
void CountReset() {
    ++g_resets;
}

TEST_F(TerrainOpening, TheLatchIsClearedEvenWhereTheRoutineDoesNotReachIt) {
    g_latch = 1;
    g_resets = 0;
    ASSERT_TRUE(terrainCommandOpening(false, CountReset, &g_latch));
    EXPECT_EQ(g_resets, 1);
    EXPECT_EQ(g_latch, 0);
}

std::vector<short> g_endedCodes;
void EndedHook(CCadWindow*, short code, double, double) {
    g_endedCodes.push_back(code);
}

// With or without a database the command in progress is ended and a break
// asked of it is forgotten.
TEST_F(TerrainOpening, TheFunctionInProgressIsEndedAndTheBreakClearedWithOrWithoutADatabase) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open);
        if (open) {
            uiQueueAnswer(IDOK, "type 1601 1000; type 1602 2000; type 1603 800; press 1");
            ASSERT_EQ(terrainNewFile((m_jobs / "Site.dtm").c_str(), 1), 1);
        }
        // A break asked for with no function running stays asked for.
        m_cad->SetAbortFlag(true);
        m_cad->FunctionHook(EndedHook);
        ASSERT_TRUE(m_cad->GetAbortFlag());
        g_endedCodes.clear();
        EXPECT_EQ(terrainCommandOpening(true), open);
        EXPECT_EQ(g_endedCodes, (std::vector<short>{7}));
        EXPECT_FALSE(m_cad->GetFunctionActive());
        EXPECT_FALSE(m_cad->GetAbortFlag());
    }
}

// The strings' shared latch keeps an Escape pressed during one poll for the
// polls after it, until the next command's opening.
TEST_F(TerrainOpening, TheSharedEscapeLatchHoldsAPressUntilTheNextOpening) {
    terrainEscapeFlag() = 0;
    PeekAndPump();  // a repaint still waiting would forget the press
    m_cad->SetAbortFlag(true);
    EXPECT_EQ(dbfCheckEscape(terrainEscapeFlag(), 1), 1);
    EXPECT_FALSE(m_cad->GetAbortFlag());
    EXPECT_EQ(dbfCheckEscape(terrainEscapeFlag(), 1), 1);
    ASSERT_TRUE(terrainCommandOpening(false, nullptr, &terrainEscapeFlag()));
    EXPECT_EQ(terrainEscapeFlag(), 0);
    EXPECT_EQ(dbfCheckEscape(terrainEscapeFlag(), 1), 0);
}

}  // namespace
