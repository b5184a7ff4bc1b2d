#pragma once
// The Vazuv library started as the program starts it: the Database library
// on a temporary project with its road files' paths (the road layer's
// fixture), then the Terrain library, then this one.

#include "road_fixture.h"
#include "roads/road_app.h"
#include "shell/road_state.h"
#include "terrain/terrain_app.h"

class VazuvTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        initTerrainAPI(m_frame.get(), m_cad.get(), nullptr);
        initRoadAPI(m_frame.get(), m_cad.get(), nullptr);
    }
    void TearDown() override {
        RdSetPrompt("");
        ResetImportExportFile();
        initRoadAPI(nullptr, nullptr, nullptr);
        initTerrainAPI(nullptr, nullptr, nullptr);
        RoadTest::TearDown();
    }
};
