#pragma once
// The survey targets' world: the Survey library started once on a local
// project's point database in the process's private folder (a swap folder
// beside it for the imports' temporary files), the database's points read
// whole and emptied between runs.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "../database/fuzz_site_project.h"
#include "cad/base/all_paths.h"
#include "cad/store/vmem_settings.h"
#include "core/data_folders.h"
#include "core/defaults.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "output/output_wnd.h"
#include "platform/proj/projection.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/survey_app.h"

namespace tvfuzz {

[[noreturn]] inline void SurveyFail(const char* target, const char* why) {
    std::fprintf(stderr, "%s: %s\n", target, why);
    std::abort();
}

inline const std::filesystem::path& SurveySwap() {
    static const std::filesystem::path swap = Folder() / "swap";
    return swap;
}

inline void StartSurvey(const char* target) {
    static const bool started = [target] {
        const std::string root = Folder().string();
        std::filesystem::create_directories(Folder() / "Users" / "Guest");
        std::filesystem::create_directories(SurveySwap());
        cadSetAllPaths(AllPaths(root + "/", root + "/Users"));
        cadVmemSettings().tempFolder = root;
        coreSetVirtualPath((SurveySwap().string() + "/").c_str());
        OpenSiteProject();
        // A local project, whose database takes any finite position.
        coreSetJobDefault("Global", "Projection", "-1");
        projInitGlobalConstants();
        dbfTerrainInit(1);
        auto* frame = new CMDIFrameWnd;
        if (!frame->CreateEx(0, nullptr, target, WS_OVERLAPPEDWINDOW, RECT{0, 0, 800, 600}, nullptr, 0))
            SurveyFail(target, "no main frame");
        initSurveyAPI(frame, &FreshCadWindow(), new COutputWnd("Report", 0));
        return dbfTerrainIsOpen() == 1;
    }();
    if (!started)
        SurveyFail(target, "no point database");
}

// The points of every surface by reference, shown or not.
inline std::map<unsigned, SURVCOORD> SurveyPoints() {
    std::map<unsigned, SURVCOORD> points;
    dbfSetRawWalk(true);
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        points[ref] = rec;
    dbfSetRawWalk(false);
    return points;
}

// Removing packs a point's bucket, moving the others' references: each
// removal starts a walk of its own.
inline void EmptySurveyDatabase(const char* target) {
    dbfSetRawWalk(true);
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfStartCoord(rec, nullptr))
        dbfRemCoord(ref);
    dbfSetRawWalk(false);
    if (!SurveyPoints().empty())
        SurveyFail(target, "the database could not be emptied");
}

}  // namespace tvfuzz
