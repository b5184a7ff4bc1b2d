// The coordinate cache file's records, summary, reading and writing.

#include "map/themes/coord_cache.h"

#include <cstring>
#include <limits>

#include "core/atomic_file.h"

namespace {

static_assert(std::numeric_limits<double>::is_iec559 && sizeof(double) == 8);

constexpr std::size_t kIdAt = 0, kSequenceAt = 4, kLongitudeAt = 8, kLatitudeAt = 16, kMaskAt = 24;
static_assert(kMaskAt + 4 == kCoordCacheRecordSize, "records are 28 bytes without padding");
constexpr char kSummaryTag[4] = {'V', 'l', 'G', 'c'};
static_assert(sizeof kSummaryTag + 4 + 4 == kCoordCacheSummarySize);

void Put32(std::uint32_t value, unsigned char* out) {
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * i));
}
std::uint32_t Get32(const unsigned char* in) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    return value;
}
void PutDouble(double value, unsigned char* out) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, 8);
    Put32(static_cast<std::uint32_t>(bits), out);
    Put32(static_cast<std::uint32_t>(bits >> 32), out + 4);
}
double GetDouble(const unsigned char* in) {
    const std::uint64_t bits = Get32(in) | static_cast<std::uint64_t>(Get32(in + 4)) << 32;
    double value;
    std::memcpy(&value, &bits, 8);
    return value;
}

}  // namespace

void EncodeCoordCacheRecord(const tCoordCacheRecord& record, unsigned char* out) {
    Put32(static_cast<std::uint32_t>(record.id), out + kIdAt);
    Put32(static_cast<std::uint32_t>(record.sequence), out + kSequenceAt);
    PutDouble(record.longitude, out + kLongitudeAt);
    PutDouble(record.latitude, out + kLatitudeAt);
    Put32(record.mask, out + kMaskAt);
}

tCoordCacheRecord DecodeCoordCacheRecord(const unsigned char* in) {
    return {static_cast<std::int32_t>(Get32(in + kIdAt)), static_cast<std::int32_t>(Get32(in + kSequenceAt)),
            GetDouble(in + kLongitudeAt), GetDouble(in + kLatitudeAt), Get32(in + kMaskAt)};
}

bool tCoordCacheReader::Open(FILE* stream) {
    m_stream = stream;
    if (!m_stream || std::fseek(m_stream, 0, SEEK_END) != 0)
        return false;
    const long length = std::ftell(m_stream);
    unsigned char summary[kCoordCacheSummarySize];
    if (length < static_cast<long>(kCoordCacheSummarySize) ||
        std::fseek(m_stream, length - static_cast<long>(kCoordCacheSummarySize), SEEK_SET) != 0 ||
        std::fread(summary, 1, sizeof summary, m_stream) != sizeof summary ||
        std::memcmp(summary, kSummaryTag, sizeof kSummaryTag) != 0)
        return false;
    m_summary.rowCount = static_cast<std::int32_t>(Get32(summary + 4));
    m_summary.largestId = static_cast<std::int32_t>(Get32(summary + 8));
    const long rows = (length - static_cast<long>(kCoordCacheSummarySize));
    if (m_summary.rowCount < 0 || rows % static_cast<long>(kCoordCacheRecordSize) != 0 ||
        rows / static_cast<long>(kCoordCacheRecordSize) != m_summary.rowCount)
        return false;
    m_left = m_summary.rowCount;
    return std::fseek(m_stream, 0, SEEK_SET) == 0;
}

tCoordCacheReader::~tCoordCacheReader() {
    if (m_stream)
        std::fclose(m_stream);
}

int tCoordCacheReader::Next(tCoordCacheRecord& record) {
    if (m_left == 0)
        return 0;
    unsigned char bytes[kCoordCacheRecordSize];
    if (std::fread(bytes, 1, sizeof bytes, m_stream) != sizeof bytes)
        return -1;
    record = DecodeCoordCacheRecord(bytes);
    if (record.id > m_summary.largestId)
        return -1;
    --m_left;
    return 1;
}

tCoordCacheWriter::tCoordCacheWriter(const std::string& path) : m_file(std::make_unique<AtomicFile>(path)) {}

tCoordCacheWriter::~tCoordCacheWriter() = default;

bool tCoordCacheWriter::Open() {
    m_stream = m_file->Open();
    return m_stream != nullptr;
}

bool tCoordCacheWriter::Append(const tCoordCacheRecord& record) {
    unsigned char bytes[kCoordCacheRecordSize];
    EncodeCoordCacheRecord(record, bytes);
    if (!m_stream || std::fwrite(bytes, 1, sizeof bytes, m_stream) != sizeof bytes)
        return false;
    if (m_summary.rowCount == 0 || record.id > m_summary.largestId)
        m_summary.largestId = record.id;
    ++m_summary.rowCount;
    return true;
}

bool tCoordCacheWriter::Commit() {
    if (!m_stream)
        return false;
    unsigned char summary[kCoordCacheSummarySize];
    std::memcpy(summary, kSummaryTag, sizeof kSummaryTag);
    Put32(static_cast<std::uint32_t>(m_summary.rowCount), summary + 4);
    Put32(static_cast<std::uint32_t>(m_summary.largestId), summary + 8);
    const bool written = std::fwrite(summary, 1, sizeof summary, m_stream) == sizeof summary;
    m_stream = nullptr;
    return written && m_file->Commit();
}
