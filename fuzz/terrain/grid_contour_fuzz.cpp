// One input read as the project grid file (its header, then every block it
// names), contoured into the grid contour file, which must read back record
// by record to its end, and exported as "g" records, each a node's three
// numbers, and assembled into the drainage matrix, whose directions and sink
// filling must leave every node counted; and read as a contour file (its header, then its lines until the
// end), whose lines written again must give back the bytes they were read
// from. The same file, as the display surface's contour file, is drawn on the
// site and written to a site DXF export, each ending without Escape.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../cad/cad_fuzz_window.h"
#include "../database/fuzz_site_project.h"
#include "core/data_folders.h"
#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/grid_contour_files.h"
#include "database/points/site_display.h"
#include "database/site/site_contours.h"
#include "database/site/site_dxf_writer.h"
#include "fuzz_support.h"
#include "platform/ui/modal_answers.h"
#include "site_contours_file.h"
#include "terrain/grid_contours.h"
#include "terrain/terrain_app.h"
#include "drainage_accumulation.h"
#include "terrain_families.h"

namespace {

// A project Site.tvp in the private folder, so that the grid file is its Site.grd.
void OpenProject() {
    static const bool opened = [] {
        tvfuzz::OpenSiteProject();
        initTerrainAPI(nullptr, &tvfuzz::FreshCadWindow(), nullptr);
        dbfTerrainInit(1);
        // Generated contours shown, labels along lines every 2 units.
        coreSetJobDefault("Terrain", "DisplayControl", "0,0,1,0,0,0,0,1,0,0,1,0,0,0,0,0,0,0,0");
        coreSetJobDefault("Plan", "Contour", "1,1,1,9,0,1,9,1,5,2,1,5,2,15,3,1,4,1,5,1,2,2,0");
        coreFlushJobDefault();
        dbfGetDisplaySettings();
        return true;
    }();
    (void)opened;
}

// Reads the header and the blocks; false without a header. range is the
// span of the node values read, in metres.
bool ReadGrid(GRIDHEADER& header, double& range) {
    if (dbfReadGridHeader(&header) == 0)
        return false;
    static long heights[kGridSide][kGridSide];
    long low = 2147483647, high = -2147483647;
    for (int block = 1; block <= header.blocks && block <= 64; ++block) {
        RRect rect{};
        if (dbfReadGrid(block, heights, &rect) == 0)
            break;
        for (const auto& row : heights)
            for (long value : row)
                if (value != 0) {
                    low = std::min(low, std::labs(value));
                    high = std::max(high, std::labs(value));
                }
    }
    range = high > low ? (high - low) / 1000.0 : 0;
    return true;
}

// The grid contour file: its header, then whole records of kind 0 or 2 up
// to its very end.
void GridContoursReadBack(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return;  // refused before it was written
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::rewind(file);
    CONTHEADER header{};
    if (dbfReadContourHeader(&header, file) == 0)
        std::abort();
    CONTLINE line{};
    CArray<PNT_2D_record> points;
    while (std::ftell(file) < size)
        if (dbfReadContour(&line, points, file) == 0 || (line.kind != 0 && line.kind != 2))
            std::abort();
    std::fclose(file);
}

// Every line "g,y,x,z".
void ExportReadsBack(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        double y = 0, x = 0, z = 0;
        int used = 0;
        if (std::sscanf(line.c_str(), "g,%lf,%lf,%lf%n", &y, &x, &z, &used) != 3 ||
            used != static_cast<int>(line.size()))
            std::abort();
    }
}

// The contours at an interval giving at most about 40 levels a sheet, then
// the export.
void ContourAndExport(const GRIDHEADER& header, double range) {
    terrainInitGridContourCommand();
    GridContourFamily& family = terrainFamilies().gridContour;
    family.interval = std::max(0.5, range / 40);
    family.escape = 0;
    char contours[MAX_PATH] = {};
    dbfFileName(contours, "0.cnt", 2, 0);
    std::remove(contours);
    terrainGridContourSheets(header);
    GridContoursReadBack(contours);
    const std::string exported = tvfuzz::PathOf("export.dat");
    std::remove(exported.c_str());
    uiClearAnswers();
    uiQueueAnswer(IDOK, exported);
    family.escape = 0;
    terrainGridToAscii();
    uiClearAnswers();
    ExportReadsBack(exported);
}

void ReadContoursBack(const std::string& path, const std::uint8_t* data, std::size_t size) {
    FILE* file = std::fopen(path.c_str(), "rb");
    const std::string copy = tvfuzz::PathOf("copy.cnt");
    FILE* out = std::fopen(copy.c_str(), "wb");
    if (file == nullptr || out == nullptr)
        std::abort();
    CONTHEADER header{};
    if (dbfReadContourHeader(&header, file) != 0) {
        dbfStoreContourHeader(&header, out);
        CONTLINE line{};
        CArray<PNT_2D_record> points;
        while (dbfReadContour(&line, points, file) != 0)
            if (dbfStoreContour(&line, points, out) == 0)
                std::abort();
    }
    std::fclose(file);
    std::fclose(out);
    std::ifstream written(copy, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(written)),
                                  std::istreambuf_iterator<char>());
    if (bytes.size() > size || (!bytes.empty() && std::memcmp(bytes.data(), data, bytes.size()) != 0))
        std::abort();  // what was read did not write back the same
}

// A repaint of a large area, whose contour pass draws the file, then the
// file's part of a site DXF export.
void DrawAndExport(const std::uint8_t* data, std::size_t size) {
    tvfuzz::WriteInput(SiteContourFilePath(), data, size);
    _bsRECT area{-1e6, 1e6, -1e6, 1e6};
    dbfRedrawSite(1, &area);
    int escape = 1;
    FILE* dxf = std::fopen(tvfuzz::PathOf("site.dxf").c_str(), "wb");
    if (dxf == nullptr)
        std::abort();
    {
        tSiteDxfWriter out(dxf, 1);
        escape = 1;
        dbfExportContours(escape, out);
        if (escape != 0 || !out.Flush())
            std::abort();
    }
    std::fclose(dxf);
}

// The drainage load over the same grid: every node is counted once its
// inflows are, whatever the order of the visits.
void DrainageLoad(const GRIDHEADER& header) {
    DrainageGrid grid;
    if (terrainDrainageLoadGrid(header, grid) == 0)
        return;
    terrainDrainageDirections(grid, false);
    terrainDrainageFillSinks(grid);
    DrainageAccumulation accumulation(grid);
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.cols; ++c)
            accumulation.Visit(r, c);
    for (std::int32_t count : accumulation.Counts())
        if (count < 1)
            std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    uiClearAnswers();
    OpenProject();
    tvfuzz::WriteInput("Site.grd", data, size);
    GRIDHEADER header{};
    double range = 0;
    if (ReadGrid(header, range)) {
        ContourAndExport(header, range);
        DrainageLoad(header);
    }
    ReadContoursBack(tvfuzz::WriteInput("1.cnt", data, size), data, size);
    DrawAndExport(data, size);
    return 0;
}
