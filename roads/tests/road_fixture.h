#pragma once
// The Vazuv library started as the program starts it: on the Database
// library's fixture, after the Terrain library.

#include "roads/road_app.h"
#include "shell/road_state.h"
#include "terrain_toggle_fixture.h"

class RoadTest : public TerrainToggleTest {
protected:
    void SetUp() override {
        TerrainToggleTest::SetUp();
        initRoadAPI(m_frame.get(), m_cad.get(), nullptr);
    }
    void TearDown() override {
        RdSetPrompt("");
        ResetImportExportFile();
        initRoadAPI(nullptr, nullptr, nullptr);
        TerrainToggleTest::TearDown();
    }
};
