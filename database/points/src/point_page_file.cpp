#include "point_page_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "database/points/survey_coord.h"
#include "point_file_format.h"

namespace {

constexpr char kJournalMagic[4] = {'T', 'V', 'J', '1'};
constexpr std::size_t kJournalHeaderSize = 16;
constexpr std::size_t kEntryHeaderSize = 8;

std::uint32_t checksum(const unsigned char* data, std::size_t size) {
    std::uint32_t hash = 2166136261u;  // FNV-1a: tells a torn entry from a whole one
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

bool readAll(int fd, std::uint64_t offset, void* data, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(data);
    while (size > 0) {
        const ssize_t got = ::pread(fd, bytes, size, static_cast<off_t>(offset));
        if (got <= 0)
            return false;
        bytes += got;
        offset += static_cast<std::uint64_t>(got);
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool writeAll(int fd, std::uint64_t offset, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t put = ::pwrite(fd, bytes, size, static_cast<off_t>(offset));
        if (put <= 0)
            return false;
        bytes += put;
        offset += static_cast<std::uint64_t>(put);
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

std::uint64_t fileSize(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
}

// Pages written after their old images went to the journal wait in memory
// until one sync of the journal covers them all; this bounds that memory.
constexpr std::size_t kMaxHeldBytes = 32u << 20;

// The work bytes of a record (bulk passes' references and sequence numbers)
// hold nothing a later session reads.
bool isWorkByte(std::uint64_t offset) {
    constexpr std::size_t kWorkOffset = 140;
    const std::uint64_t inPage = offset % kPageSize;
    return offset >= kPageSize && inPage >= kPageHeaderSize &&
           (inPage - kPageHeaderSize) % kSurvCoordSize >= kWorkOffset;
}

// A new or removed journal lasts only when its folder entry reaches the disk.
void syncFolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

PointPageFile::~PointPageFile() {
    Close();
}

std::string PointPageFile::JournalPath(const std::string& localPath) {
    return localPath + ".jnl";
}

bool PointPageFile::RollBack(const std::string& localPath) {
    const std::string journalPath = JournalPath(localPath);
    const int journal = ::open(journalPath.c_str(), O_RDONLY);
    if (journal < 0)
        return true;
    unsigned char header[kJournalHeaderSize];
    std::uint64_t committedSize = 0;
    bool ok = true;
    // A journal without its whole header was cut before any page was overwritten.
    if (readAll(journal, 0, header, sizeof header) && std::memcmp(header, kJournalMagic, 4) == 0) {
        std::memcpy(&committedSize, header + 8, sizeof committedSize);
        const int fd = ::open(localPath.c_str(), O_RDWR);
        ok = fd >= 0;
        auto image = std::make_unique<unsigned char[]>(kPageSize);
        std::uint64_t at = kJournalHeaderSize;
        unsigned char entry[kEntryHeaderSize];
        while (ok && readAll(journal, at, entry, sizeof entry) &&
               readAll(journal, at + sizeof entry, image.get(), kPageSize)) {
            std::uint32_t page = 0;
            std::uint32_t sum = 0;
            std::memcpy(&page, entry, 4);
            std::memcpy(&sum, entry + 4, 4);
            if (sum != checksum(image.get(), kPageSize))
                break;  // torn while being journaled: its page was never overwritten
            ok = writeAll(fd, dbfPageOffset(page), image.get(), kPageSize);
            at += sizeof entry + kPageSize;
        }
        ok = ok && ::ftruncate(fd, static_cast<off_t>(committedSize)) == 0 && ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
    }
    ::close(journal);
    if (!ok)
        return false;
    ::unlink(journalPath.c_str());
    syncFolderOf(localPath);
    return true;
}

bool PointPageFile::Open(const std::string& localPath) {
    Close();
    if (!RollBack(localPath))
        return false;
    m_fd = ::open(localPath.c_str(), O_RDWR | O_CLOEXEC);
    if (m_fd < 0)
        return false;
    m_path = localPath;
    m_committedSize = fileSize(m_fd);
    m_journaled.assign(static_cast<std::size_t>((m_committedSize + kPageSize - 1) / kPageSize), false);
    m_unsynced = false;
    return true;
}

std::uint64_t PointPageFile::Size() const {
    return m_fd >= 0 ? std::max(fileSize(m_fd), m_heldEnd) : 0;
}

bool PointPageFile::Read(std::uint64_t offset, void* data, std::size_t size) {
    if (m_fd < 0 || (size > 0 && HeldOver(offset, size) && !WriteHeld()))
        return false;
    return readAll(m_fd, offset, data, size);
}

bool PointPageFile::Write(std::uint64_t offset, const void* data, std::size_t size) {
    if (m_fd < 0)
        return false;
    if (size > 0 && !AlreadyJournaled(offset, size) && !ChangesOnlyWorkBytes(offset, data, size)) {
        const auto first = static_cast<std::uint32_t>(offset / kPageSize);
        const auto last = static_cast<std::uint32_t>((offset + size - 1) / kPageSize);
        for (std::uint32_t page = first; page <= last; ++page)
            if (!JournalPage(page))
                return false;
        m_unsynced = true;
    }
    if (m_holding && m_journalUnsynced) {
        // A write past the file's end (a page appended) is not held: a full
        // disk must fail the add that takes the page, not a later write
        // after the header has counted it. A new page waits for no journal
        // entry, nor does any held write lie there.
        const std::uint64_t end = fileSize(m_fd);
        if (offset >= end)
            return writeAll(m_fd, offset, data, size);
        if (offset + size <= end) {
            Hold(offset, data, size);
            return m_heldBytes < kMaxHeldBytes || WriteHeld();
        }
    }
    return WriteHeld() && writeAll(m_fd, offset, data, size);
}

bool PointPageFile::WriteBlankPage(std::uint64_t offset, const void* header, std::size_t headerSize) {
    if (m_fd < 0)
        return false;
    // A page appended is never journaled, and nothing held lies there: as
    // Write writes it, but for the zeros.
    if (offset >= m_committedSize && offset >= fileSize(m_fd)) {
        if (!(m_holding && m_journalUnsynced) && !WriteHeld())
            return false;
        if (::fallocate(m_fd, 0, static_cast<off_t>(offset), kPageSize) == 0) {
            m_unsynced = true;
            return writeAll(m_fd, offset, header, headerSize);
        }
        // Only a file system or system without the call gets the zeros.
        if (errno != EOPNOTSUPP && errno != ENOSYS)
            return false;
    }
    static const auto page = std::make_unique<unsigned char[]>(kPageSize);  // zeroed
    std::memcpy(page.get(), header, headerSize);
    const bool written = Write(offset, page.get(), kPageSize);
    std::memset(page.get(), 0, headerSize);
    return written;
}

void PointPageFile::Hold(std::uint64_t offset, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    m_held.push_back({offset, std::vector<unsigned char>(bytes, bytes + size)});
    m_heldBytes += size;
    m_heldEnd = std::max(m_heldEnd, offset + size);
    const auto last = static_cast<std::size_t>((offset + size - 1) / kPageSize);
    if (m_heldPages.size() <= last)
        m_heldPages.resize(last + 1, false);
    for (auto page = static_cast<std::size_t>(offset / kPageSize); page <= last; ++page)
        m_heldPages[page] = true;
}

bool PointPageFile::HeldOver(std::uint64_t offset, std::size_t size) const {
    const auto last = static_cast<std::size_t>((offset + size - 1) / kPageSize);
    for (auto page = static_cast<std::size_t>(offset / kPageSize); page <= last && page < m_heldPages.size();
         ++page)
        if (m_heldPages[page])
            return true;
    return false;
}

bool PointPageFile::WriteHeld() {
    bool ok = !m_journalUnsynced || ::fdatasync(m_journal) == 0;
    m_journalUnsynced = false;
    for (const HeldWrite& held : m_held)
        ok = ok && writeAll(m_fd, held.offset, held.bytes.data(), held.bytes.size());
    m_held.clear();
    m_heldPages.clear();
    m_heldBytes = 0;
    m_heldEnd = 0;
    return ok;
}

bool PointPageFile::AlreadyJournaled(std::uint64_t offset, std::size_t size) const {
    // Once a commit has to sync anyway and the old images are kept, what the
    // write changes no longer matters: the comparison would read for nothing.
    if (!m_unsynced)
        return false;
    const auto first = static_cast<std::uint32_t>(offset / kPageSize);
    const auto last = static_cast<std::uint32_t>((offset + size - 1) / kPageSize);
    for (std::uint32_t page = first; page <= last; ++page)
        if (page < m_journaled.size() && !m_journaled[page])
            return false;
    return true;
}

bool PointPageFile::ChangesOnlyWorkBytes(std::uint64_t offset, const void* data, std::size_t size) {
    // Past the committed end the pages are new: roll-back cuts them off, but a
    // commit has to sync them.
    if (offset + size > m_committedSize)
        return false;
    m_before.resize(size);
    if (!Read(offset, m_before.data(), size))
        return false;
    const auto* after = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        if (after[i] != m_before[i] && !isWorkByte(offset + i))
            return false;
    return true;
}

bool PointPageFile::StartJournal() {
    const std::string journalPath = JournalPath(m_path);
    m_journal = ::open(journalPath.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (m_journal < 0)
        return false;
    unsigned char header[kJournalHeaderSize] = {};
    std::memcpy(header, kJournalMagic, 4);
    std::memcpy(header + 4, &kPageSize, 4);
    std::memcpy(header + 8, &m_committedSize, sizeof m_committedSize);
    if (!writeAll(m_journal, 0, header, sizeof header) || ::fsync(m_journal) != 0)
        return false;
    m_journalEnd = sizeof header;
    syncFolderOf(m_path);
    return true;
}

bool PointPageFile::JournalPage(std::uint32_t page) {
    // Pages appended since the last commit are cut off at roll-back instead.
    if (page >= m_journaled.size() || m_journaled[page])
        return true;
    if (m_journal < 0 && !StartJournal())
        return false;
    auto entry = std::make_unique<unsigned char[]>(kEntryHeaderSize + kPageSize);
    unsigned char* image = entry.get() + kEntryHeaderSize;
    const std::uint64_t offset = dbfPageOffset(page);
    const std::size_t present =
        static_cast<std::size_t>(std::min<std::uint64_t>(kPageSize, m_committedSize - offset));
    std::memset(image, 0, kPageSize);
    if (!readAll(m_fd, offset, image, present))
        return false;
    const std::uint32_t sum = checksum(image, kPageSize);
    std::memcpy(entry.get(), &page, 4);
    std::memcpy(entry.get() + 4, &sum, 4);
    // Synced before its page is overwritten (see Write), while writes are
    // held once for many pages.
    if (!writeAll(m_journal, m_journalEnd, entry.get(), kEntryHeaderSize + kPageSize))
        return false;
    m_journalEnd += kEntryHeaderSize + kPageSize;
    m_journalUnsynced = true;
    m_journaled[page] = true;
    return true;
}

bool PointPageFile::Truncate(std::uint64_t size) {
    m_unsynced = true;
    return m_fd >= 0 && WriteHeld() && ::ftruncate(m_fd, static_cast<off_t>(size)) == 0;
}

bool PointPageFile::Commit() {
    if (m_fd < 0)
        return false;
    if (!WriteHeld())
        return false;
    if (m_unsynced && ::fsync(m_fd) != 0)
        return false;
    m_unsynced = false;
    if (m_journal >= 0) {
        ::close(m_journal);
        m_journal = -1;
        ::unlink(JournalPath(m_path).c_str());
        syncFolderOf(m_path);
    }
    m_committedSize = fileSize(m_fd);
    m_journaled.assign(static_cast<std::size_t>((m_committedSize + kPageSize - 1) / kPageSize), false);
    return true;
}

bool PointPageFile::Close() {
    if (m_fd < 0)
        return true;
    const bool committed = Commit();
    ::close(m_fd);
    m_fd = -1;
    if (m_journal >= 0) {
        ::close(m_journal);  // left for the next open to roll back
        m_journal = -1;
    }
    return committed;
}
