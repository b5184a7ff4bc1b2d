#pragma once
// The Terrain library started as the program starts it, on the Database
// library's test fixture (a temporary user folder, project and CAD window),
// and the project's point database made for a survey's site through the
// "Database Dimensions" dialog and opened, and the triangulation command run
// on it. The user's folder holds the hatch table the program ships, as a
// user's does: without one the window fills nothing.

#include <benchmark/benchmark.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>

#include "cad/store/hatch_table.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/site_display.h"
#include "../ratio_rounds.h"
#include "database_fixture.h"
#include "platform/ui/modal_answers.h"
#include "survey_database.h"
#include "survey_points.h"
#include "terrain/terrain_app.h"
#include "terrain/terrain_files.h"
#include "terrain/triangulate.h"

struct tTerrainSite : DatabaseTest {
    void TestBody() override {}
    void SetUp() override {
        DatabaseTest::SetUp();
        std::filesystem::copy_file(TV_SOURCE_DIR "/data/Vellmora Software/Users/Guest/HATCH.PAT", m_user / "HATCH.PAT",
                                   std::filesystem::copy_options::overwrite_existing);
        cadLoadHatchTable(m_user.string());
        initTerrainAPI(m_frame.get(), m_cad.get(), nullptr);
    }
    void TearDown() override {
        if (dbfTerrainIsOpen() == 1)
            uiQueueAnswer(IDNO);  // "Save ..." at the close: the benchmark's database is not kept
        dbfTerrainInit(0);
        DatabaseTest::TearDown();
    }
    // The triangulation command with the job's settings, its dialog answered OK.
    static void Triangulate() {
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        terrainSuperTriangulate();
    }
    // The view on the whole survey and a margin of 10 round it.
    void ViewWholeSurvey(const tSurvey& survey) {
        Cad().gsZoomRect(survey.west - 10, survey.south - 10, survey.west + survey.side + 10,
                         survey.south + survey.side + 10);
    }
    // True when the database is made and open.
    bool OpenDatabaseFor(const tSiteLayout& layout) {
        char answers[160];
        std::snprintf(answers, sizeof answers, "type 1601 %.3f; type 1602 %.3f; type 1603 %.3f; press 1",
                      layout.centreY, layout.centreX, layout.diameter);
        uiQueueAnswer(IDOK, answers);
        return terrainNewFile((m_jobs / "Site.dtm").c_str(), 1) == 1 && dbfTerrainIsOpen() == 1;
    }
    // True when the database is made for the survey, open, and holds its points.
    bool OpenSurvey(const tSurvey& survey) {
        if (!OpenDatabaseFor(SiteLayoutOf(survey)))
            return false;
        AddSurveyToDatabase(survey);
        return true;
    }
    // The open database's work copy.
    static std::string WorkCopy() {
        char work[PATH_MAX] = "";
        dbfWorkFileName(work, kWorkPointDatabase);
        return work;
    }
    // The work copy as it is now, kept beside it under the name for a
    // command that changes it to start again from; its path.
    static std::string KeepWorkCopy(const char* name) {
        const std::string work = WorkCopy();
        const std::string kept = (std::filesystem::path(work).parent_path() / name).string();
        dbfCloseDbase();
        std::filesystem::copy_file(work, kept, std::filesystem::copy_options::overwrite_existing);
        dbfOpenDbase(work.c_str(), 0);
        return kept;
    }
    // The work copy put back as it was kept.
    static void PutBackWorkCopy(const std::string& kept) {
        const std::string work = WorkCopy();
        dbfCloseDbase();
        std::filesystem::copy_file(kept, work, std::filesystem::copy_options::overwrite_existing);
        dbfOpenDbase(work.c_str(), 0);
    }
    // The survey's database made and the triangulation command run on it;
    // the seconds they took added to seconds. False when it was not made.
    bool OpenTriangulated(const tSurvey& survey, double& seconds) {
        bool made = false;
        seconds += Seconds([&] {
            made = OpenSurvey(survey);
            if (made)
                Triangulate();
        });
        return made;
    }
    // The site set up and the survey's database made and triangulated, the
    // seconds added to seconds; false, the benchmark skipped, when it was not
    // made.
    bool StartTriangulated(benchmark::State& state, const tSurvey& survey, double& seconds) {
        SetUp();
        return MadeOrSkip(state, OpenTriangulated(survey, seconds));
    }
    // made, the result of opening the database; when false the site is taken
    // down and the benchmark skipped.
    bool MadeOrSkip(benchmark::State& state, bool made) {
        if (made)
            return true;
        TearDown();
        state.SkipWithError("the point database could not be made");
        return false;
    }
};
