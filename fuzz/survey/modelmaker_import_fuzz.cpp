// Any bytes imported as a ModelMaker model file into an emptied point
// database by SURVEYIMPORTMODELMAKER, its file, details and destination
// surface dialogs answered, once without constants and once adding them:
// every name at most 16 characters, every coordinate finite, no more points
// than the file has lines, every line a plain line joining two points of
// the import and listed back at its other end, and no line file left in
// the swap folder.

#include <algorithm>
#include <cmath>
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
#include "survey/exchange/modelmaker_import.h"

namespace {

[[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "modelmaker import: %s\n", why);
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
        // No drawing set up by the rescale: its macro lines are cut at 256
        // characters, and a cut line of a far-off centre asks for a point
        // that no one gives here.
        coreSetJobDefault("Global", "DrawingType", "1");
        dbfTerrainInit(1);
        auto* frame = new CMDIFrameWnd;
        if (!frame->CreateEx(0, nullptr, "ModelMaker import", WS_OVERLAPPEDWINDOW, RECT{0, 0, 800, 600},
                             nullptr, 0))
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
        if (!std::isfinite(rec.y) || !std::isfinite(rec.x) || !std::isfinite(rec.z))
            Fail("a coordinate that is no finite number");
        if (rec.features != 0)
            Fail("a feature line");
        for (const std::uint32_t other : rec.lines) {
            if (other == 0)
                continue;
            const auto partner = points.find(other);
            if (partner == points.end())
                Fail("a line to no point of the import");
            if (other == ref)
                Fail("a line from a point to itself");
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
            Fail("a line file left in the swap folder");
}

void Import(const std::string& path, const char* setting, std::size_t lines) {
    EmptyDatabase();
    coreSetDefault("MMTotImport", "Setting", setting);
    uiClearAnswers();
    uiQueueAnswer(IDOK, path);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    surveyImportModelMaker();
    CheckPoints(lines);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartSurvey();
    const std::string path = tvfuzz::WriteInput("model.tot", data, size);
    const std::size_t lines = static_cast<std::size_t>(std::count(data, data + size, '\n')) + 1;
    Import(path, "0,0,0,0,0", lines);
    Import(path, "1000.5,-2000.25,1e300,1,1", lines);
    return 0;
}
