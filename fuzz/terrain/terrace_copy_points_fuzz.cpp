// The bytes as the points work file of a terrace network's temporary copy,
// read record by record as the copy reads it (`terrainReadTerraceCopyRecord`)
// to its end, an empty line or the first damaged line: every record read has
// a name of at most 16 characters and finite coordinates, and written again
// (`terrainTerraceCopyFields`) reads back as the same fields.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/csv_records.h"
#include "fuzz_support.h"
#include "terrace_network_copy.h"

namespace {

bool SameRecord(const TerraceCopyRecord& a, const TerraceCopyRecord& b) {
    if (a.name != b.name || a.corner != b.corner)
        return false;
    for (int j = 0; j < kOwnLines; ++j)
        if (a.lines[j] != b.lines[j])
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("points.dmp", data, size);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        std::abort();
    CsvRecordReader reader(file);
    for (;;) {
        TerraceCopyRecord record;
        if (terrainReadTerraceCopyRecord(reader, record) != TerraceCopyRead::kRecord)
            break;
        if (record.name.size() > 16 || !std::isfinite(record.y) || !std::isfinite(record.x) ||
            !std::isfinite(record.z))
            std::abort();  // a record the copy would add as a point it cannot be
        const std::vector<std::string> fields = terrainTerraceCopyFields(record);
        const std::string text = csvFormatRecord(fields) + "\r\n";
        CsvRecordReader again(text);
        TerraceCopyRecord back;
        if (terrainReadTerraceCopyRecord(again, back) != TerraceCopyRead::kRecord ||
            !SameRecord(back, record) || terrainTerraceCopyFields(back) != fields)
            std::abort();  // what was read did not write back the same
    }
    std::fclose(file);
    return 0;
}
