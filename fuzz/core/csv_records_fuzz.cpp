// A CSV file read record by record as the grids read it: from the file, and
// the same bytes from memory, must give the same records; those records
// written out again must read back unchanged.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/csv_records.h"
#include "fuzz_support.h"

namespace {

using Records = std::vector<std::vector<std::string>>;

Records ReadAll(CsvRecordReader& reader) {
    Records records;
    std::vector<std::string> fields;
    while (reader.Next(fields))
        records.push_back(fields);
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("table.csv", data, size);
    std::FILE* stream = std::fopen(path.c_str(), "rb");
    if (stream == nullptr)
        std::abort();
    CsvRecordReader fromFile(stream);
    const Records records = ReadAll(fromFile);
    std::fclose(stream);

    CsvRecordReader fromMemory(std::string_view(reinterpret_cast<const char*>(data), size));
    if (ReadAll(fromMemory) != records)
        std::abort();  // the stream's buffer boundaries changed what was read

    std::string written;
    for (const auto& record : records)
        written += csvFormatRecord(record) + "\r\n";
    CsvRecordReader again(written);
    if (ReadAll(again) != records)
        std::abort();  // what was read did not write back the same
    return 0;
}
