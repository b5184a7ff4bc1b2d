// A CSV file read into a spreadsheet grid's current sheet (`gridLoadCsv`):
// records and fields beyond the sheet are left out, and the sheet written
// out and read into a second sheet writes out the same bytes again.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "core/grid_csv.h"
#include "fuzz_support.h"
#include "platform/grid/ug_ctrl.h"

namespace {

constexpr long kRows = 40;
constexpr int kCols = 8;

CUGCtrl& Sheet(int which) {
    static CWnd* frame = [] {
        auto* made = new CWnd;
        made->Create(nullptr, "sheets", WS_OVERLAPPEDWINDOW, RECT{0, 0, 800, 600}, nullptr, 0);
        return made;
    }();
    static CUGCtrl* sheets[2] = {};
    if (sheets[which] == nullptr) {
        sheets[which] = new CUGCtrl;
        sheets[which]->CreateGrid(WS_CHILD, RECT{0, 0, 780, 560}, frame, 1 + which);
        sheets[which]->SetNumberCols(kCols, FALSE);
        sheets[which]->SetNumberRows(kRows, FALSE);
    }
    return *sheets[which];
}

bool Load(CUGCtrl& sheet, const std::string& path) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr)
        std::abort();
    const bool read = gridLoadCsv(sheet, in);
    std::fclose(in);
    return read;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("sheet.csv", data, size);
    if (!Load(Sheet(0), path))
        return 0;
    const std::string once = tvfuzz::PathOf("once.csv"), twice = tvfuzz::PathOf("twice.csv");
    if (gridSaveCsv(Sheet(0), once) != GridCsvResult::Done || !Load(Sheet(1), once) ||
        gridSaveCsv(Sheet(1), twice) != GridCsvResult::Done)
        std::abort();
    if (Bytes(once) != Bytes(twice))
        std::abort();  // a sheet written and read again must write the same
    return 0;
}
