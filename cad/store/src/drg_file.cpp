/*
 * Moves drawing records between memory and a file. tDrgSink writes bytes, counts them and keeps a
 * running checksum; after one failed write it refuses all later ones. tDrgSource serves a mapped
 * file or a byte vector through one read position. A record starts with a four-byte length, which
 * counts the head itself, and a two-byte type. cadReadRecordBody has to follow cadReadRecordHeader
 * directly, since it works out the record's start from the current position.
 */
#include "cad/store/drg_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cad/store/byte_io.h"
#include "cad/store/crc32.h"

bool cadIsSettingsType(int type) {
    return std::find(std::begin(kDrgSettingsOrder), std::end(kDrgSettingsOrder), type) !=
           std::end(kDrgSettingsOrder);
}

// Drawing units per world unit. Code 2 gives 2540000, which is 25.4 times the value of code 0.
// Code 3 has no fixed factor and, like unknown codes, gives 0.0, so test the result before
// dividing by it.
double cadUnitsFactor(int unitsCode) {
    switch (unitsCode) {
        case 0:
            return 100000.0;
        case 1:
            return 100000000.0;
        case 2:
            return 2540000.0;
        case 4:
        case 5:
            return 30480000.0;
        case 6:
            return 91440000.0;
        case 7:
            return 100000000000.0;
        case 8:
            return 160934400000.0;
        default:
            return 0.0;
    }
}

void tDrgSink::Feed(const void* bytes, std::size_t length) {
    cadCrc32Buffer(bytes, length, m_crc);
}

// Uncounted refers to the checksum: m_written still grows, but m_crc does not.
bool tDrgSink::WriteUncounted(const void* bytes, std::size_t length) {
    if (m_failed)
        return false;
    // Large pieces bypass the stream's buffer, small ones go through it. Either way a short write
    // counts as a failure and sets m_failed for good.
    if (!(length >= kDirectWrite ? WriteDirect(bytes, length)
                                 : std::fwrite(bytes, 1, length, m_file) == length)) {
        m_failed = true;
        return false;
    }
    m_written += static_cast<std::int64_t>(length);
    return true;
}

// A whole drawing's objects go to the file from where they lie, not through
// the stream's buffer: what the buffer holds goes first.
bool tDrgSink::WriteDirect(const void* bytes, std::size_t length) {
    const int fd = ::fileno(m_file);
    if (fd < 0)
        return std::fwrite(bytes, 1, length, m_file) == length;  // a stream without a file
    if (std::fflush(m_file) != 0)
        return false;
    const auto* p = static_cast<const std::uint8_t*>(bytes);
    while (length > 0) {
        // write may take fewer bytes than asked, so the loop goes on with the rest. A call
        // interrupted by a signal is repeated; a result of 0 counts as a failure, which keeps the
        // loop from running forever.
        const ssize_t n = ::write(fd, p, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

bool tDrgSink::Write(const void* bytes, std::size_t length) {
    // The checksum is fed after the write has succeeded, so it does not take in the bytes of a
    // failed call.
    if (!WriteUncounted(bytes, length))
        return false;
    Feed(bytes, length);
    return true;
}

tDrgSource::~tDrgSource() {
    Release();
}

void tDrgSource::Release() {
    // munmap needs the old m_size, so this comes before the fields are reset.
    if (m_mapping)
        ::munmap(m_mapping, static_cast<std::size_t>(m_size));
    m_mapping = nullptr;
    m_bytes.clear();
    m_data = nullptr;
    m_size = 0;
    m_pos = 0;
    m_dropped = 0;
}

bool tDrgSource::Open(const std::string& path) {
    Release();
    // Set before the file is opened, so that a report about a failed open can still name the path.
    m_path = path;
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    // mmap refuses a length of 0, so an empty file opens successfully without a mapping and with a
    // size of 0.
    if (ok && info.st_size > 0) {
        void* mapping = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ,
                               MAP_PRIVATE | MAP_POPULATE, fd, 0);
        ok = mapping != MAP_FAILED;
        if (ok) {
            m_mapping = mapping;
            m_data = static_cast<const std::uint8_t*>(mapping);
            m_size = info.st_size;
        }
    }
    ::close(fd);
    // The mapping remains valid after its descriptor is closed.
    return ok;
}

void tDrgSource::Assign(std::string name, std::vector<std::uint8_t> bytes) {
    Release();
    m_path = std::move(name);
    m_bytes = std::move(bytes);
    // Taken after the move, so that it points into the vector this object owns.
    m_data = m_bytes.data();
    m_size = static_cast<std::int64_t>(m_bytes.size());
}

bool tDrgSource::Read(void* buffer, std::int64_t length) {
    // On failure neither the buffer nor the position changes.
    if (length < 0 || length > Left())
        return false;
    std::memcpy(buffer, m_data + m_pos, static_cast<std::size_t>(length));
    m_pos += length;
    DropBehind();
    return true;
}

bool tDrgSource::Skip(std::int64_t length) {
    if (length < 0 || length > Left())
        return false;
    m_pos += length;
    DropBehind();
    return true;
}

// Keeps a long sequential read from holding the whole file in memory. With pages of 4096 bytes and
// the position at 10000000, behind is 9998336; this exceeds the 8 MiB step of 8388608, so the
// pages from m_dropped up to there are let go.
void tDrgSource::DropBehind() {
    constexpr std::int64_t kStep = std::int64_t{8} << 20;
    if (!m_mapping)
        return;
    static const std::int64_t page = ::sysconf(_SC_PAGESIZE);
    const std::int64_t behind = m_pos / page * page;
    if (behind < m_dropped) {
        m_dropped = behind;  // read again from here: the pages come back from the file
    } else if (behind - m_dropped >= kStep) {
        // Unchanged pages of a private mapping read back from the file, so nothing is lost.
        ::madvise(static_cast<std::uint8_t*>(m_mapping) + m_dropped,
                  static_cast<std::size_t>(behind - m_dropped), MADV_DONTNEED);
        m_dropped = behind;
    }
}

std::int32_t cadWriteRecord(tDrgSink& sink, const std::uint8_t* record) {
    // The record's own first field decides how many bytes are written, so it has to be right
    // before the call.
    std::int32_t length = cadGet<std::int32_t>(record, 0);
    return sink.Write(record, static_cast<std::size_t>(length)) ? length : -1;
}

// Writes the head alone. The caller still owes length - 6 bytes of body.
std::int32_t cadWriteRecordHead(tDrgSink& sink, std::int32_t length, std::int16_t type) {
    std::uint8_t head[6];
    cadPut(head, 0, length);
    cadPut(head, 4, type);
    return sink.Write(head, sizeof head) ? 6 : -1;
}

int cadReadRecordHeader(tDrgSource& source, std::int16_t& type, std::int32_t& length) {
    std::uint8_t head[6];
    if (!source.Read(head, sizeof head))
        return -1;
    // The length is passed on unchecked; cadReadRecordBody judges it.
    length = cadGet<std::int32_t>(head, 0);
    type = cadGet<std::int16_t>(head, 4);
    return 0;
}

// Capacity counts the head, and the first six bytes of the buffer are left alone. With length 100
// and capacity 40, 34 bytes are read to offset 6 and the other 60 are skipped. A record shorter
// than the capacity leaves the rest of the buffer as it was.
int cadReadRecordBody(tDrgSource& source, std::int16_t type, std::int32_t length, std::int32_t capacity,
                      std::uint8_t* buffer) {
    const std::int64_t at = source.Position() - 6;
    if (length < 6 || length - 6 > source.Left()) {
        source.Report(tNoticeKind::Error, "Record of type " + std::to_string(type) + " has a bad length (" +
                                              std::to_string(length) + ")\n" + source.Path() + " at offset " +
                                              std::to_string(at));
        return -1;
    }
    if (!buffer)
        return source.Skip(length - 6) ? 0 : -1;
    // Negative for a capacity below 6, hence the max with 0 in the last Skip.
    std::int32_t take = std::min(length, capacity) - 6;
    if (take > 0 && !source.Read(buffer + 6, take))
        return -1;
    return source.Skip(length - 6 - std::max(take, 0)) ? 0 : -1;
}
