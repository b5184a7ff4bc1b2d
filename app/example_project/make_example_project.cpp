// Makes the example project the program ships, with the program's own
// writers, into the folder named on the command line: "Site.tvp", its
// drawing "Site.drg" (a site boundary, a building, a road and a title) and
// its point database "Site.dtm" (a grid of spot heights over the site).
// The project names its files in the shared examples folder of the maker's
// machine; opened anywhere else, the program finds them beside the project
// file, as it does for any project copied from another machine.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/drawing_store.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"
#include "core/ini_file.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "drawing_builders.h"
#include "platform/proj/projection.h"
#include "point_cache.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMakersExamples = "C:\\Users\\Public\\Documents\\Vellmora Software\\Examples\\";
// The site, in local metres: a square of 80 m around its centre.
constexpr double kCentreX = 5000;
constexpr double kCentreY = 5000;
constexpr double kHalf = 40;
constexpr int kHeightsPerSide = 5;
// A text's stored height counts in units of this many drawing units.
constexpr double kTextHeightUnit = 10000;

// The project is in local coordinates: they pass through unchanged.
int LocalProjection(const char*, const char* key, int defaultValue) {
    return std::strcmp(key, "Projection") == 0 ? -1 : defaultValue;
}
double AsDefault(const char*, const char*, double defaultValue) {
    return defaultValue;
}
void DatumAsDefault(const char*, const char*, const char* defaultValue, char* buffer, int size) {
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", defaultValue);
}

// The ground falls 3 m across the site to the south-east.
double Height(double x, double y) {
    return 102.5 - 0.025 * (x - kCentreX) + 0.0125 * (y - kCentreY);
}

bool MakeDrawing(const fs::path& file) {
    tCadEngine engine;
    // The site is laid out in metres; the drawing stores its own units.
    auto at = [&](double x, double y) {
        engine.WorldToDrawing(x, y);
        return std::pair{x, y};
    };
    const double west = kCentreX - kHalf, east = kCentreX + kHalf;
    const double south = kCentreY - kHalf, north = kCentreY + kHalf;
    engine.GetVirtualDrawing().addpat("BOUNDARY");
    cadbuild::AddPolyline(
        engine, {at(west, south), at(east, south), at(east, north), at(west, north), at(west, south)});
    engine.GetVirtualDrawing().addpat("BUILDING");
    cadbuild::AddPolyline(engine,
                          {at(4985, 5005), at(5015, 5005), at(5015, 5025), at(4985, 5025), at(4985, 5005)});
    engine.GetVirtualDrawing().addpat("ROAD");
    for (const double y : {south + 12, south + 20}) {
        const auto [x1, y1] = at(west, y);
        const auto [x2, y2] = at(east, y);
        cadbuild::AddLine(engine, x1, y1, x2, y2);
    }
    engine.GetVirtualDrawing().addpat("TITLE");
    const auto [titleX, titleY] = at(west, north + 4);
    std::uint8_t* title = cadbuild::AddText(engine, titleX, titleY, "EXAMPLE SITE");
    // Lettered 4 m high, legible at the scale the site is shown.
    const float height = static_cast<float>(4.0 / engine.DrawingToWorldLength(kTextHeightUnit));
    cadPut(title, TextLayout::kHeight, height);
    cadPut(title, TextLayout::kWidth, 0.75f * height);
    return cadStoreDrawing(engine, file.string(), 0, 0, 0) == 0;
}

bool MakePointDatabase(const fs::path& file) {
    projSetSettingsSource({&LocalProjection, &AsDefault, &DatumAsDefault});
    projInitGlobalConstants();
    dbfAllocateCache(4);
    bool made = dbfMakeDbase(file.c_str(), kCentreY, kCentreX, 4 * kHalf) == 1 &&
                dbfOpenDbase(file.c_str(), 0) == 1;
    const double step = 2 * kHalf / (kHeightsPerSide - 1);
    for (int row = 0; made && row < kHeightsPerSide; ++row) {
        for (int column = 0; made && column < kHeightsPerSide; ++column) {
            const double x = kCentreX - kHalf + column * step, y = kCentreY - kHalf + row * step;
            char name[17];
            std::snprintf(name, sizeof name, "SH%d", row * kHeightsPerSide + column + 1);
            SURVCOORD record;
            dbfPackStruct(name, y, x, std::round(Height(x, y) * 1000) / 1000, 1, record);
            unsigned ref = 0;
            made = dbfAddCoord(record, ref) == 1;
        }
    }
    dbfCloseDbase();
    dbfFreeCache();
    return made;
}

void MakeProjectFile(const fs::path& file) {
    TINIFile project(file.c_str());
    project.WriteString("Global", "Version", "6.00");
    project.WriteString("Global", "JobTitle", "Example site");
    project.WriteString("Global", "Drawing", (std::string(kMakersExamples) + "Site.drg").c_str());
    project.WriteInt("Global", "DrawingType", 1);
    project.WriteString("Global", "Quorvale", (std::string(kMakersExamples) + "Site.dtm").c_str());
    for (const char* component : {"Sewer", "Stormwater", "Water", "MAP"})
        project.WriteString("Global", component, "<none>");
    project.WriteInt("Global", "Projection", -1);
    project.WriteInt("Global", "Hemisphere", 0);
    project.WriteInt("Global", "Datum", 186);
    project.WriteDouble("Global", "Scale", 500, 3);
    char view[128];
    std::snprintf(view, sizeof view, "%.3f,%.3f,%.3f,%.3f", kCentreX - 1.5 * kHalf, kCentreY - 1.5 * kHalf,
                  kCentreX + 1.5 * kHalf, kCentreY + 1.5 * kHalf);
    project.WriteString("Global", "ZoomRect", view);
    project.UpdateFile();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    // The drawing library's own files go to a folder of this run.
    const fs::path scratch = fs::temp_directory_path() / ("example_project_" + std::to_string(::getpid()));
    fs::create_directories(scratch / "Users" / "Guest");
    fs::create_directories(folder);
    cadSetAllPaths(AllPaths(scratch.string() + "/", (scratch / "Users").string()));
    std::strcpy(cadVmemSettings().prefix, "{EX}");
    cadVmemSettings().tempFolder = scratch.string();
    // Made afresh: the store would keep an earlier drawing as a backup.
    for (const char* name : {"Site.tvp", "Site.drg", "Site.BAK", "Site.dtm"})
        fs::remove(folder / name);
    const bool drawn = MakeDrawing(folder / "Site.drg");
    const bool pointed = MakePointDatabase(folder / "Site.dtm");
    MakeProjectFile(folder / "Site.tvp");
    cadDeleteTempFiles();
    fs::remove_all(scratch);
    if (!drawn || !pointed) {
        std::fprintf(stderr, "the example project's %s could not be made in %s\n",
                     drawn ? "point database" : "drawing", folder.c_str());
        return 1;
    }
    return 0;
}
