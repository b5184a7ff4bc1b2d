#pragma once
// What the survey benchmarks' sites share: the project's point database
// opened as the commands open it and laid over the site, closed again with
// its work copy not saved, and a benchmark's start on a site that is built
// or else skipped.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/data_folders.h"
#include "database/points/site_display.h"
#include "database_fixture.h"
#include "output/output_wnd.h"
#include "platform/ui/modal_answers.h"
#include "survey/entry/survey_app.h"
#include "terrain/database_maintenance.h"
#include "terrain/terrain_app.h"

struct tSurveyBenchSite : DatabaseTest {
    void TestBody() override {}

    // The Survey and Terrain libraries started on report, the project's
    // database opened as a command opens it and laid over the square `side`
    // wide about (centre, centre); false when it did not open.
    bool OpenProjectDatabase(COutputWnd* report, double centre, double side) {
        StartLibraries(report);
        dbfTerrainInit(1);
        if (dbfTerrainIsOpen() == 0)
            return false;
        terrainRescaleExisting(centre, centre, side, 0);
        return true;
    }
    void StartLibraries(COutputWnd* report) {
        initSurveyAPI(m_frame.get(), m_cad.get(), report);
        initTerrainAPI(m_frame.get(), m_cad.get(), report);
    }
    // The libraries started, an import's temporary files going to a swap
    // folder of the site's own.
    void StartImports(COutputWnd* report) {
        StartLibraries(report);
        std::filesystem::create_directories(m_folder / "swap");
        coreSetVirtualPath((m_folder / "swap").c_str());
    }
    void Close() {
        uiClearAnswers();
        uiQueueAnswer(IDNO);  // the work copy is not saved
        dbfTerrainInit(0);
        initTerrainAPI(nullptr, nullptr, nullptr);
        initSurveyAPI(nullptr, nullptr, nullptr);
    }
};

// The site set up and build() run on it; false, the benchmark skipped with
// why and the site closed, when build() fails.
template <class Site, class Build>
bool BenchSiteBuilt(benchmark::State& state, Site& site, Build build,
                    const char* why = "the point database could not be made") {
    site.SetUp();
    if (build())
        return true;
    state.SkipWithError(why);
    site.Close();
    site.TearDown();
    return false;
}
