// One input read as the project grid file (its header, then every block it
// names) and as a contour file (its header, then its lines until the end);
// the contour lines read are written again and must give back the bytes
// they were read from.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/data_folders.h"
#include "core/defaults.h"
#include "database/points/grid_contour_files.h"
#include "fuzz_support.h"
#include "platform/ui/modal_answers.h"

namespace {

// A project Site.tvp in the private folder, so that the grid file is its Site.grd.
void OpenProject() {
    static const bool opened = [] {
        coreSetDefaultPath((tvfuzz::Folder().string() + "/").c_str(), FALSE);
        const std::string project = tvfuzz::PathOf("Site.tvp");
        std::ofstream(project) << "[Global]\nQuorvale=" << project << "\n";
        coreSetDefault("Main", "JobPath", project.c_str());
        coreStartProject();
        return true;
    }();
    (void)opened;
}

void ReadGrid() {
    GRIDHEADER header{};
    if (dbfReadGridHeader(&header) == 0)
        return;
    static long heights[kGridSide][kGridSide];
    for (int block = 1; block <= header.blocks && block <= 64; ++block) {
        RRect rect{};
        if (dbfReadGrid(block, heights, &rect) == 0)
            break;
    }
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    uiClearAnswers();
    OpenProject();
    tvfuzz::WriteInput("Site.grd", data, size);
    ReadGrid();
    ReadContoursBack(tvfuzz::WriteInput("1.cnt", data, size), data, size);
    return 0;
}
