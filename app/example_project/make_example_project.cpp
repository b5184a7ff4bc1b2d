// Makes the example project the program ships, with the program's own
// writers, into the folder named on the command line: "Site.tvp", its
// drawing "Site.drg" (a site boundary, a building, a road and a title), its
// point database "Site.dtm" (a grid of spot heights over the site, the break
// and feature lines between them, a bank, a level pad and a pond) and the
// survey's text file of its points "Site points.csv", the
// contours of its surface "Site.1.cnt" and its road's section and design
// files "Site.1.sec" and "Site.1.des".
// The project names its files in the shared examples folder of the maker's
// machine; opened anywhere else, the program finds them beside the project
// file, as it does for any project copied from another machine.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/drawing_store.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"
#include "core/ini_file.h"
#include "database/points/grid_contour_files.h"
#include "database/points/point_database.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "drawing_builders.h"
#include "example_bank.h"
#include "example_road.h"
#include "example_shading.h"
#include "example_site.h"
#include "example_surfaces.h"
#include "platform/proj/projection.h"
#include "point_cache.h"
#include "triangle_contours.h"

namespace {

namespace fs = std::filesystem;
using example_site::Height;
using example_site::kCentreX;
using example_site::kCentreY;
using example_site::kHalf;

constexpr const char* kMakersExamples = "C:\\Users\\Public\\Documents\\Vellmora Software\\Examples\\";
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

// Contours every quarter metre, every metre drawn heavier and labelled.
constexpr double kContourInterval = 0.25;

// The spot heights, row by row from the south, west to east.
std::vector<ContourCorner> SpotHeights() {
    std::vector<ContourCorner> spots;
    const double step = 2 * kHalf / (kHeightsPerSide - 1);
    for (int row = 0; row < kHeightsPerSide; ++row)
        for (int column = 0; column < kHeightsPerSide; ++column) {
            const double x = kCentreX - kHalf + column * step, y = kCentreY - kHalf + row * step;
            spots.push_back({x, y, std::round(Height(x, y) * 1000) / 1000});
        }
    return spots;
}

// Each square of spot heights split along its south-west to north-east
// diagonal.
std::vector<std::array<int, 3>> Triangles() {
    std::vector<std::array<int, 3>> triangles;
    for (int row = 0; row + 1 < kHeightsPerSide; ++row)
        for (int column = 0; column + 1 < kHeightsPerSide; ++column) {
            const int sw = row * kHeightsPerSide + column, se = sw + 1;
            const int nw = sw + kHeightsPerSide, ne = nw + 1;
            triangles.push_back({sw, se, ne});
            triangles.push_back({sw, ne, nw});
        }
    return triangles;
}

// The hedge 20 m east of the site's middle, north to south, is a feature
// line; the other sides of the triangles are break lines.
constexpr double kHedgeX = kCentreX + 20;
bool OnHedge(const ContourCorner& a, const ContourCorner& b) {
    return a.x == kHedgeX && b.x == kHedgeX;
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

bool AddLines(const std::vector<ContourCorner>& spots, const std::vector<unsigned>& refs) {
    // A side two triangles share is one line.
    std::set<std::pair<std::size_t, std::size_t>> sides;
    for (const auto& t : Triangles())
        for (std::size_t k = 0; k < 3; ++k) {
            const auto a = static_cast<std::size_t>(t[k]), b = static_cast<std::size_t>(t[(k + 1) % 3]);
            sides.emplace(std::min(a, b), std::max(a, b));
        }
    for (const auto& [a, b] : sides)
        if (dbfAddLine(refs[a], refs[b], OnHedge(spots[a], spots[b]) ? 1 : 0, 0) != 1)
            return false;
    return true;
}

struct OutputFile {
    FILE* file;
    explicit OutputFile(const fs::path& path) : file(std::fopen(path.c_str(), "wb")) {}
    ~OutputFile() {
        if (file)
            std::fclose(file);
    }
};

// The database's points as the survey's text file of them: a line a point,
// name, y, x, height, surface and its own eight lines as the numbers of the
// lines of their other ends, a feature line's negative. The survey's ASCII
// import of it makes the same points and lines again.
bool WritePointFile(const fs::path& path) {
    std::vector<std::pair<unsigned, SURVCOORD>> points;
    dbfSetRawWalk(true);
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        points.emplace_back(ref, rec);
    dbfSetRawWalk(false);
    std::map<unsigned, long> number;
    for (std::size_t i = 0; i < points.size(); ++i)
        number[points[i].first] = static_cast<long>(i + 1);
    OutputFile out(path);
    if (!out.file || points.empty())
        return false;
    for (const auto& [ref, point] : points) {
        std::fprintf(out.file, "%s,%.6f,%.6f,%.6f,%u", point.name, point.y, point.x, point.z,
                     static_cast<unsigned>(point.surface & 0xFF));
        for (int slot = 0; slot < kOwnLines; ++slot) {
            const auto other = number.find(point.lines[slot]);
            long reference = 0;
            if (point.lines[slot] != 0) {
                if (other == number.end())
                    return false;
                reference = (point.features >> slot & 1) ? -other->second : other->second;
            }
            std::fprintf(out.file, ",%ld", reference);
        }
        std::fputc('\n', out.file);
    }
    return std::ferror(out.file) == 0;
}

bool MakePointDatabase(const fs::path& file, const fs::path& pointFile,
                       const std::vector<ContourCorner>& spots) {
    projSetSettingsSource({&LocalProjection, &AsDefault, &DatumAsDefault});
    projInitGlobalConstants();
    dbfAllocateCache(4);
    bool made =
        dbfMakeDbase(file.c_str(), kCentreY, kCentreX, 4 * kHalf) == 1 && dbfOpenDbase(file.c_str(), 0) == 1;
    std::vector<unsigned> refs;
    for (std::size_t i = 0; made && i < spots.size(); ++i) {
        char name[17];
        std::snprintf(name, sizeof name, "SH%u", static_cast<unsigned>(i + 1));
        // The survey's x is the northing, its y the easting.
        SURVCOORD record;
        dbfPackStruct(name, spots[i].x, spots[i].y, spots[i].z, 1, record);
        unsigned ref = 0;
        made = dbfAddCoord(record, ref) == 1;
        refs.push_back(ref);
    }
    made = made && AddLines(spots, refs) && AddExampleBank() && AddExamplePad() && AddExamplePond() &&
           WritePointFile(pointFile);
    dbfCloseDbase();
    dbfFreeCache();
    return made;
}

// The contour file of surface 1 as the contour command writes contours by
// interval (so read as levels, not as differences about a datum): one line of
// each contour's points, northing then easting.
bool MakeContourFile(const fs::path& path, const std::vector<ContourCorner>& spots) {
    double low = spots.front().z, high = low;
    for (const ContourCorner& spot : spots) {
        low = std::min(low, spot.z);
        high = std::max(high, spot.z);
    }
    const double first = std::ceil(low / kContourInterval) * kContourInterval;
    const double last = std::floor(high / kContourInterval) * kContourInterval;
    OutputFile out(path);
    CONTHEADER header{};
    header.surface = 1;
    header.method = 0;
    header.lowLevel = first;
    header.highLevel = last;
    header.extents = RRect{kCentreX + kHalf, kCentreX - kHalf, kCentreY - kHalf, kCentreY + kHalf};
    if (!out.file || dbfStoreContourHeader(&header, out.file) != 1)
        return false;
    for (const ContourPolyline& contour :
         TriangleContours(spots, Triangles(), first, kContourInterval, last)) {
        CArray<PNT_2D_record> points;
        for (const auto& [x, y] : contour.points)
            points.Add(PNT_2D_record{y, x});
        CONTLINE line{};
        line.kind = 2;
        line.count = static_cast<std::uint16_t>(contour.points.size());
        line.height = contour.level;
        line.startLabel = 1;
        line.endLabel = 1;
        line.orientation = 1;
        if (dbfStoreContour(&line, points, out.file) != 1)
            return false;
    }
    return true;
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
    // Contours in pen 6, each metre in pen 5 and labelled; grid lines every
    // 25 m in pen 8.
    project.WriteString("Plan", "Contour", "1,1,1,0,0,0.25,6,1,1,5,1,1,5,15,3,1,4,1,5,1,0,1000,0");
    project.WriteString("Plan", "Grids", "0,25,0,8,2");
    WriteExampleShadingSettings(project);
    WriteExampleBankSettings(project);
    WriteExampleRoadSettings(project);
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
    for (const char* name : {"Site.tvp", "Site.drg", "Site.BAK", "Site.dtm", "Site points.csv", "Site.1.cnt",
                             "Site.1.sec", "Site.1.des"})
        fs::remove(folder / name);
    const std::vector<ContourCorner> spots = SpotHeights();
    const char* failed = !MakeDrawing(folder / "Site.drg") ? "drawing"
                         : !MakePointDatabase(folder / "Site.dtm", folder / "Site points.csv", spots)
                             ? "point database"
                         : !MakeContourFile(folder / "Site.1.cnt", spots)                 ? "contour file"
                         : !MakeExampleRoad(folder / "Site.1.sec", folder / "Site.1.des") ? "road"
                                                                                          : nullptr;
    MakeProjectFile(folder / "Site.tvp");
    cadDeleteTempFiles();
    fs::remove_all(scratch);
    if (failed) {
        std::fprintf(stderr, "the example project's %s could not be made in %s\n", failed, folder.c_str());
        return 1;
    }
    return 0;
}
