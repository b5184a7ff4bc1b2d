#pragma once
// What the string imports' targets share: the Survey library started on the
// project's point database, local so that it takes any finite position, the
// database emptied before each input, and the checks of what an import left:
// at most one point a coordinate line, names of at most 16 characters,
// finite positions and heights on the destination surface, and strings that
// are chains of break lines (no point holding more than two lines, each
// listed back at its other end, fewer lines than points).

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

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
#include "platform/ui/modal_answers.h"
#include "survey/entry/survey_app.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/exchange/import_rescale.h"
#include "survey/exchange/import_state.h"

namespace tvfuzz {

[[noreturn]] inline void StringImportFail(const char* why) {
    std::fprintf(stderr, "string import: %s\n", why);
    std::abort();
}

inline void StartStringImports() {
    static const bool started = [] {
        const std::string root = Folder().string();
        std::filesystem::create_directories(Folder() / "Users" / "Guest");
        cadSetAllPaths(AllPaths(root + "/", root + "/Users"));
        cadVmemSettings().tempFolder = root;
        coreSetVirtualPath((root + "/").c_str());
        OpenSiteProject();
        coreSetJobDefault("Global", "Projection", "-1");
        projInitGlobalConstants();
        dbfTerrainInit(1);
        auto* frame = new CMDIFrameWnd;
        if (!frame->CreateEx(0, nullptr, "String import", WS_OVERLAPPEDWINDOW, RECT{0, 0, 800, 600}, nullptr,
                             0))
            StringImportFail("no main frame");
        initSurveyAPI(frame, &FreshCadWindow(), new COutputWnd("Report", 0));
        return dbfTerrainIsOpen() == 1;
    }();
    if (!started)
        StringImportFail("no point database");
}

// The points of every surface by reference, shown or not.
inline std::map<unsigned, SURVCOORD> ImportedPoints() {
    std::map<unsigned, SURVCOORD> points;
    dbfSetRawWalk(true);
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        points[ref] = rec;
    dbfSetRawWalk(false);
    return points;
}

// An emptied database and the import state as a command leaves it before
// its scan, the destination surface 1.
inline void StartStringImport() {
    dbfSetRawWalk(true);
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfStartCoord(rec, nullptr))
        dbfRemCoord(ref);
    dbfSetRawWalk(false);
    if (!ImportedPoints().empty())
        StringImportFail("the database could not be emptied");
    uiClearAnswers();
    surveyResetImportState();
    importCommandSettings().destinationSurface = 1;
    surveyStartSiteLimits(importCommandSettings().siteLimits);
}

inline void CheckSiteLimits() {
    const ImportSiteLimits& limits = importCommandSettings().siteLimits;
    for (const double value : {limits.minY, limits.minX, limits.maxY, limits.maxX})
        if (std::isnan(value))
            StringImportFail("site limits that are no number");
}

inline bool Holds(const std::uint32_t* slots, int count, unsigned ref) {
    for (int i = 0; i < count; ++i)
        if (slots[i] == ref)
            return true;
    return false;
}

inline void CheckStrings(std::size_t coordinateLines) {
    const std::map<unsigned, SURVCOORD> points = ImportedPoints();
    if (points.size() > coordinateLines)
        StringImportFail("more points than coordinate lines");
    std::size_t lines = 0;
    for (const auto& [ref, rec] : points) {
        if (std::memchr(rec.name, '\0', 17) == nullptr || std::strlen(rec.name) > 16)
            StringImportFail("a name of over 16 characters");
        if (!std::isfinite(rec.y) || !std::isfinite(rec.x) || !std::isfinite(rec.z))
            StringImportFail("a position or height that is no finite number");
        if (rec.surface != 1)
            StringImportFail("a point off the destination surface");
        int held = 0;
        for (int i = 0; i < kOwnLines; ++i) {
            const std::uint32_t other = rec.lines[i];
            if (other == 0)
                continue;
            ++held;
            ++lines;
            const auto partner = points.find(other);
            if (partner == points.end() || !Holds(partner->second.shadows, kShadowLines, ref))
                StringImportFail("a line not listed back at its other end");
            if (((rec.features >> i) & 1) == 0)
                StringImportFail("a line that is no break line");
        }
        for (const std::uint32_t other : rec.shadows)
            held += other != 0;
        if (held > 2)
            StringImportFail("a point of a string holding more than two lines");
    }
    if (!points.empty() && lines >= points.size())
        StringImportFail("a string that closes on itself");
}

}  // namespace tvfuzz
