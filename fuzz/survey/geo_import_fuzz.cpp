// Any bytes imported into an empty point database as a geographical
// coordinate file, through both passes of SURVEYIMPORTGEO (ScanGeoLimits,
// then AddGeoFile), delimited by commas and in the wizard's fixed columns,
// in D.MMSS and in decimal degrees, in a project without a projection (the
// built-in LO); the scan again in a project on Cape, LO 29, whose LO band it
// checks: every point's name at most 16 characters without a comma, its
// coordinates finite, its surface the destination, no line made, no more
// points than the scan counted nor than the file has lines, every walk
// ended. The database is widened for the scan's square as the command does.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "../database/fuzz_site_project.h"
#include "cad/base/all_paths.h"
#include "cad/store/vmem_settings.h"
#include "core/data_folders.h"
#include "core/defaults.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "output/output_wnd.h"
#include "platform/proj/projection.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/modal_answers.h"
#include "survey/entry/survey_app.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/exchange/ascii_layout.h"
#include "survey/exchange/geo_import.h"
#include "survey/exchange/import_rescale.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/point_limits_scan.h"
#include "terrain/terrain_app.h"

namespace {

[[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "geo import: %s\n", why);
    std::abort();
}

constexpr std::uint16_t kDestination = 3;

void UseProjection(int projection) {
    coreSetJobDefault("Global", "Projection", std::to_string(projection).c_str());
    projInitGlobalConstants();
}

void StartSurvey() {
    static const bool started = [] {
        const std::string root = tvfuzz::Folder().string();
        const std::filesystem::path swap = tvfuzz::Folder() / "swap";
        std::filesystem::create_directories(tvfuzz::Folder() / "Users" / "Guest");
        std::filesystem::create_directories(swap);
        std::ofstream(tvfuzz::Folder() / "Datums.INI") << "[Datums]\nDatum49=Cape,EPSG:4222\n";
        cadSetAllPaths(AllPaths(root + "/", root + "/Users"));
        cadVmemSettings().tempFolder = root;
        coreSetVirtualPath((swap.string() + "/").c_str());
        tvfuzz::OpenSiteProject();
        coreSetJobDefault("Global", "Datum", "49");
        coreSetJobDefault("Global", "Hemisphere", "0");
        coreSetJobDefault("Global", "PrimeMeridian", "29");
        // The database opened without a projection takes any finite position.
        UseProjection(-1);
        dbfTerrainInit(1);
        auto* frame = new CMDIFrameWnd;
        if (!frame->CreateEx(0, nullptr, "Geographical import", WS_OVERLAPPEDWINDOW, RECT{0, 0, 800, 600},
                             nullptr, 0))
            Fail("no main frame");
        CCadWindow* cad = &tvfuzz::FreshCadWindow();
        auto* report = new COutputWnd("Report", 0);
        initSurveyAPI(frame, cad, report);
        // The frame's rescale, so that no point lands off the grid.
        initTerrainAPI(frame, cad, report);
        return dbfTerrainIsOpen() == 1;
    }();
    if (!started)
        Fail("no point database");
}

// The points the last import left.
std::size_t g_held = 0;

// Removing packs a point's bucket, moving the others' references: each
// removal starts a walk of its own.
void EmptyDatabase(std::size_t most) {
    dbfSetRawWalk(true);
    SURVCOORD rec{};
    std::size_t removed = 0;
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfStartCoord(rec, nullptr)) {
        dbfRemCoord(ref);
        if (++removed > most)
            Fail("the database could not be emptied");
    }
    dbfSetRawWalk(false);
}

// The points the pass added, checked; their count.
std::size_t CheckPoints(std::size_t lines) {
    dbfSetRawWalk(true);
    std::size_t count = 0;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if (++count > lines)
            Fail("more points than lines");
        if (std::memchr(rec.name, '\0', 17) == nullptr || std::strlen(rec.name) > 16)
            Fail("a name of over 16 characters");
        if (std::strchr(rec.name, ',') != nullptr)
            Fail("a comma in a name");
        if (!std::isfinite(rec.y) || !std::isfinite(rec.x) || !std::isfinite(rec.z))
            Fail("a coordinate that is no number");
        if (dbfStripSurfFlags(rec.surface, nullptr) != kDestination)
            Fail("a point off the destination surface");
        for (const std::uint32_t other : rec.lines)
            if (other != 0)
                Fail("a line made");
    }
    dbfSetRawWalk(false);
    g_held = count;
    return count;
}

void Options(bool delimited, bool dmmss) {
    surveyResetImportState();
    ASCII_OPTIONS& options = surveyImportState().options;
    options.delimited = delimited;
    options.delimiter = ',';
    surveyImportState().dmmss = dmmss;
    importCommandSettings().destinationSurface = kDestination;
    uiClearAnswers();
}

// Name, longitude, latitude and height: in fields 1 to 4, or in the
// wizard's columns 1-10, 11-25, 26-40 and 41 on.
ASCII_LAYOUT GeoLayout(bool delimited) {
    ASCII_LAYOUT layout;
    const int starts[] = {1, 11, 26, 41}, stops[] = {10, 25, 40, kLayoutColumnMax};
    for (int i = 0; i < 4; ++i) {
        LAYOUT_ITEM& item = layout.items[static_cast<std::size_t>(i)];
        item.field = static_cast<std::int16_t>(delimited ? i + 1 : 0);
        item.start = static_cast<std::int16_t>(starts[i]);
        item.stop = static_cast<std::int16_t>(stops[i]);
    }
    return layout;
}

void Import(const std::string& path, bool delimited, bool dmmss, std::size_t lines) {
    EmptyDatabase(g_held);
    Options(delimited, dmmss);
    const ASCII_LAYOUT layout = GeoLayout(delimited);
    PointScan scan;
    const bool scanned = ScanGeoLimits(layout, path.c_str(), scan);
    if (scan.count < 0 || static_cast<std::size_t>(scan.count) > lines)
        Fail("the scan counted more points than lines");
    if (scanned) {
        if (scan.count > 0)
            surveyRescaleForImport(scan.square);
        AddGeoFile(layout, path.c_str(), scan.count);
    }
    // The pass adds the points the scan counted, or fewer when refused.
    if (CheckPoints(lines) > (scanned ? static_cast<std::size_t>(scan.count) : 0))
        Fail("more points added than the scan counted");
    // The band of a projected project: the scan alone, which writes nothing.
    Options(delimited, dmmss);
    UseProjection(0);
    PointScan projected;
    if (ScanGeoLimits(layout, path.c_str(), projected) && static_cast<std::size_t>(projected.count) > lines)
        Fail("the projected scan counted more points than lines");
    UseProjection(-1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartSurvey();
    const std::string path = tvfuzz::WriteInput("sites.csv", data, size);
    const std::size_t lines = tvfuzz::TextLineCount(data, size);
    for (const bool delimited : {true, false})
        for (const bool dmmss : {true, false})
            Import(path, delimited, dmmss, lines);
    return 0;
}
