// One input read as a coordinate cache file (`tCoordCacheReader`): it is
// taken only when it is whole, its summary's rows and nothing more; each
// record read is the 28 bytes at its own place, none read past a record or
// beyond the summary's count, and a record whose ID lies above the
// summary's largest ends the reading as damaged. What was taken, written
// again through the library's writer, gives the input's bytes.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "map/themes/coord_cache.h"

namespace {

std::int32_t Int32At(const std::uint8_t* bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    return static_cast<std::int32_t>(value);
}

// Whether the bytes are records and a summary that counts them.
bool Whole(const std::uint8_t* data, std::size_t size) {
    if (size < kCoordCacheSummarySize)
        return false;
    const std::uint8_t* summary = data + size - kCoordCacheSummarySize;
    const std::size_t records = size - kCoordCacheSummarySize;
    const std::int32_t count = Int32At(summary + 4);
    return std::memcmp(summary, "VlGc", 4) == 0 && count >= 0 && records % kCoordCacheRecordSize == 0 &&
           records / kCoordCacheRecordSize == static_cast<std::size_t>(count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("{VlG}Input.tmp", data, size);
    tCoordCacheReader reader;
    const bool taken = reader.Open(std::fopen(path.c_str(), "rb"));
    if (taken != Whole(data, size))
        std::abort();  // a broken file taken, or a whole one refused
    if (!taken)
        return 0;
    const std::int32_t largest = reader.Summary().largestId;
    const std::size_t count = static_cast<std::size_t>(reader.Summary().rowCount);
    std::vector<tCoordCacheRecord> records;
    tCoordCacheRecord record;
    int result;
    while ((result = reader.Next(record)) == 1) {
        unsigned char again[kCoordCacheRecordSize];
        EncodeCoordCacheRecord(record, again);
        if (records.size() >= count ||
            std::memcmp(again, data + records.size() * kCoordCacheRecordSize, kCoordCacheRecordSize) != 0 ||
            record.id > largest)
            std::abort();  // a record beyond the count, not its own bytes, or above the largest ID
        records.push_back(record);
    }
    if (result == 0 && records.size() != count)
        std::abort();  // the end told before the last record
    if (result < 0 &&
        (records.size() >= count || Int32At(data + records.size() * kCoordCacheRecordSize) <= largest))
        std::abort();  // damage told where the record is sound
    if (result < 0)
        return 0;

    // Written again, the records give the same file when the summary's
    // largest ID is theirs (the writer counts an empty file's as 0).
    const std::string copy = tvfuzz::PathOf("{VlG}Copy.tmp");
    {
        tCoordCacheWriter writer(copy);
        if (!writer.Open())
            std::abort();
        for (const tCoordCacheRecord& r : records)
            if (!writer.Append(r))
                std::abort();
        if (!writer.Commit())
            std::abort();
    }
    std::int32_t own = 0;
    for (std::size_t i = 0; i < records.size(); ++i)
        own = i == 0 ? records[i].id : std::max(own, records[i].id);
    if (own == largest && !tvfuzz::FileHolds(copy, data, size))
        std::abort();  // the writer does not write what the reader took
    return 0;
}
