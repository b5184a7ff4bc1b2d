#pragma once
// The coordinate cache file: every row of a coordinate table as one walk read
// it, so that the next walk over the table reads the file instead of the
// database. Little-endian, no padding: one 28-byte record per row in the
// order read, then a 12-byte summary ("VlGc", the row count, the largest
// ID) by which a file is known whole and is checked against the table it
// copies. The file is written under a temporary name and takes its own name
// only when the walk reached the table's end.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

class AtomicFile;

struct tCoordCacheRecord {
    std::int32_t id = 0;
    std::int32_t sequence = 0;
    double longitude = 0;
    double latitude = 0;
    std::uint32_t mask = 0;  // STARTMASK x 65536 OR ENDMASK
};

inline constexpr std::size_t kCoordCacheRecordSize = 28;
inline constexpr std::size_t kCoordCacheSummarySize = 12;

void EncodeCoordCacheRecord(const tCoordCacheRecord& record, unsigned char* out);
tCoordCacheRecord DecodeCoordCacheRecord(const unsigned char* in);

// What the summary says of the rows before it.
struct tCoordCacheSummary {
    std::int32_t rowCount = 0;
    std::int32_t largestId = 0;  // 0 for no rows, as for an empty table
};

// Reads a whole cache file record by record; never more than its records.
class tCoordCacheReader {
public:
    // Takes the stream (closing it at the end). False when the stream is not
    // a whole cache file: no summary, a length that is not the summary's
    // rows, a negative count.
    bool Open(FILE* stream);
    ~tCoordCacheReader();
    const tCoordCacheSummary& Summary() const { return m_summary; }
    // 1 with the next record, 0 after the last, -1 when the file breaks
    // its summary (a short read, an ID above the largest).
    int Next(tCoordCacheRecord& record);

private:
    FILE* m_stream = nullptr;
    tCoordCacheSummary m_summary;
    std::int32_t m_left = 0;
};

// Writes a cache file under a temporary name beside it; Commit gives it its
// name. Dropped uncommitted, it leaves nothing behind.
class tCoordCacheWriter {
public:
    explicit tCoordCacheWriter(const std::string& path);
    ~tCoordCacheWriter();
    bool Open();
    bool Append(const tCoordCacheRecord& record);
    // The summary written, the file closed and renamed over path.
    bool Commit();

private:
    std::unique_ptr<AtomicFile> m_file;
    FILE* m_stream = nullptr;
    tCoordCacheSummary m_summary;
};
