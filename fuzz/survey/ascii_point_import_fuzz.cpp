// Any bytes imported into an empty point database as a layout file of fixed
// columns, as one of blank-delimited fields in another order and as a
// ModelMaker exchange file, each through both passes (the scan, then
// AddPointFile with its line pass): every name at most 16 characters, no
// more points than the file has lines, every line joining two points of
// the import listed back at its other end, and no reference map left in
// the swap folder.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
#include "platform/ui/modal_answers.h"
#include "survey/entry/survey_app.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/exchange/ascii_layout_settings.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/layout_point_file.h"
#include "survey/exchange/point_limits_scan.h"

namespace {

[[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "ascii point import: %s\n", why);
    std::abort();
}

const std::filesystem::path& Swap() {
    static const std::filesystem::path swap = tvfuzz::Folder() / "swap";
    return swap;
}

void StartSurvey() {
    static const bool started = [] {
        const std::string root = tvfuzz::Folder().string();
        std::filesystem::create_directories(tvfuzz::Folder() / "Users" / "Guest");
        std::filesystem::create_directories(Swap());
        cadSetAllPaths(AllPaths(root + "/", root + "/Users"));
        cadVmemSettings().tempFolder = root;
        coreSetVirtualPath((Swap().string() + "/").c_str());
        tvfuzz::OpenSiteProject();
        // A local project, whose database takes any finite position.
        coreSetJobDefault("Global", "Projection", "-1");
        projInitGlobalConstants();
        dbfTerrainInit(1);
        auto* frame = new CMDIFrameWnd;
        if (!frame->CreateEx(0, nullptr, "ASCII import", WS_OVERLAPPEDWINDOW, RECT{0, 0, 800, 600}, nullptr,
                             0))
            Fail("no main frame");
        initSurveyAPI(frame, &tvfuzz::FreshCadWindow(), new COutputWnd("Report", 0));
        return dbfTerrainIsOpen() == 1;
    }();
    if (!started)
        Fail("no point database");
}

// The points of every surface by reference, shown or not.
std::map<unsigned, SURVCOORD> Points() {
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
void EmptyDatabase() {
    dbfSetRawWalk(true);
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfStartCoord(rec, nullptr))
        dbfRemCoord(ref);
    dbfSetRawWalk(false);
    if (!Points().empty())
        Fail("the database could not be emptied");
}

bool Holds(const std::uint32_t* slots, int count, unsigned ref) {
    return std::find(slots, slots + count, ref) != slots + count;
}

void CheckPoints(std::size_t lines) {
    const std::map<unsigned, SURVCOORD> points = Points();
    if (points.size() > lines)
        Fail("more points than lines");
    for (const auto& [ref, rec] : points) {
        if (std::memchr(rec.name, '\0', 17) == nullptr || std::strlen(rec.name) > 16)
            Fail("a name of over 16 characters");
        for (const std::uint32_t other : rec.lines) {
            if (other == 0)
                continue;
            const auto partner = points.find(other);
            if (partner == points.end())
                Fail("a line to no point of the import");
            if (!Holds(partner->second.shadows, kShadowLines, ref))
                Fail("a line not listed back at its other end");
        }
        for (const std::uint32_t other : rec.shadows) {
            const auto partner = points.find(other);
            if (other != 0 && (partner == points.end() || !Holds(partner->second.lines, kOwnLines, ref)))
                Fail("a back reference of no line");
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(Swap()))
        if (entry.path().extension() == ".tmp")
            Fail("a reference map left in the swap folder");
}

// Fields in another order than the exchange file's.
ASCII_LAYOUT Reordered() {
    ASCII_LAYOUT layout;
    for (int i = 0; i < kLayoutItems; ++i)
        layout.items[static_cast<std::size_t>(i)].field =
            static_cast<std::int16_t>((i + 3) % kLayoutItems + 1);
    return layout;
}

void Import(const std::string& path, const ASCII_LAYOUT& layout, int mode, bool delimited, char delimiter,
            std::size_t lines) {
    EmptyDatabase();
    surveyResetImportState();
    ASCII_OPTIONS& options = surveyImportState().options;
    options.mode = mode;
    options.delimited = delimited;
    options.delimiter = static_cast<unsigned char>(delimiter);
    importCommandSettings().surfaceMap = surveyReadSurfaceMap();
    PointScan scan;
    uiClearAnswers();
    if (ScanPointLimits(layout, path.c_str(), scan))
        AddPointFile(layout, path.c_str(), scan.count);
    CheckPoints(lines);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartSurvey();
    const std::string path = tvfuzz::WriteInput("points.txt", data, size);
    const std::size_t lines = static_cast<std::size_t>(std::count(data, data + size, '\n')) + 1;
    Import(path, surveyDefaultLayoutColumns(), kImportAscii, false, 0, lines);
    Import(path, Reordered(), kImportAscii, true, ' ', lines);
    Import(path, surveyExchangeLayout(), kImportExchange, true, ',', lines);
    return 0;
}
