#pragma once
// The Terrain library started on the Database library's fixture, its toggles
// off, and the project's point database made through the dimensions dialog.

#include <filesystem>

#include "database/points/site_display.h"
#include "database_fixture.h"
#include "platform/ui/modal_answers.h"
#include "terrain/terrain_app.h"
#include "terrain/terrain_files.h"
#include "terrain_state.h"

class TerrainToggleTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        initTerrainAPI(m_frame.get(), m_cad.get(), nullptr);
        // The toggles live as long as the library: each test starts them off.
        TerrainState& s = terrainState();
        s.snapMode = 0;
        s.autoInterp = 0;
        s.interpSurface = 1;
        s.interpDistance = 100.0;
        m_database = m_jobs / "Site.dtm";
    }
    void TearDown() override {
        m_cad->EndFunc();
        dbfTerrainInit(0);
        initTerrainAPI(nullptr, nullptr, nullptr);
        DatabaseTest::TearDown();
    }

    void MakeAndOpen() {
        uiQueueAnswer(IDOK, "type 1601 1000; type 1602 2000; type 1603 800; press 1");
        ASSERT_EQ(terrainNewFile(m_database.c_str(), 1), 1);
        ASSERT_EQ(dbfTerrainIsOpen(), 1);
        uiClearAnswers();
    }

    std::filesystem::path m_database;
};
