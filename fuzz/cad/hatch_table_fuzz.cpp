// A hatch pattern file (HATCH.PAT) read into the process's table. Whatever the
// file holds, the table must be whole: one entry per pattern read, each its
// own number, a name that ends inside its field, as many lines as it counts,
// at most six dashes a line and no spacing the loader refuses (the renderer
// passes over spacings that are not numbers); a fault gives one warning.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "cad/store/hatch_table.h"
#include "cad_fuzz_support.h"

namespace {

bool Whole(const tHatchTable& table) {
    if (table.count < 0 || static_cast<std::size_t>(table.count) != table.patterns.size() ||
        table.bitmaps.size() != table.patterns.size() + 2)
        return false;
    for (std::size_t k = 0; k < table.patterns.size(); ++k) {
        const tHatchPattern& p = table.patterns[k];
        if (cadGet<std::int32_t>(p.record, 0) != kHatchDataLength ||
            cadGet<std::int16_t>(p.record, 4) != 47 ||
            cadGet<std::int32_t>(p.record, HatchEntryLayout::kNumber) != static_cast<std::int32_t>(k) ||
            strnlen(p.GetName(), HatchEntryLayout::kNameSize) >= HatchEntryLayout::kNameSize ||
            cadGet<std::int16_t>(p.record, HatchEntryLayout::kLineCount) != static_cast<int>(p.lines.size()))
            return false;
        for (const tHatchLine& line : p.lines) {
            const int dashes = cadGet<std::int16_t>(line.bytes, HatchLineLayout::kDashCount);
            if (dashes < 0 || dashes > HatchLineLayout::kMaxDashes ||
                std::fabs(cadGet<float>(line.bytes, HatchLineLayout::kSpacing)) <= 0.001f)
                return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    const std::string path = tvfuzz::WriteInput("HATCH.PAT", data, size);
    const tNotices notices = cadLoadHatchTable(std::filesystem::path(path).parent_path().string());
    const tHatchTable* table = cadHatchTable();
    if (table == nullptr || notices.size() > 1 || !Whole(*table))
        std::abort();
    cadFreeHatchTable();
    tvfuzz::ForgetLastRun();
    return 0;
}
