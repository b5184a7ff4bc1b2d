#include "database/road/section_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "cad/store/byte_io.h"
#include "core/file_functions.h"
#include "core/messages.h"
#include "section_open_file.h"

namespace {

const char* TruncateFailure(int error) {
    switch (error) {
        case EBADF:
        case EINVAL:
            return "File is read-only or the handle is invalid";
        case EACCES:
        case EPERM:
            return "File is locked against access";
        case ENOSPC:
            return "No space is left on the device";
        default:
            return "Unknown error";
    }
}

// The header's fields; the reserved bytes after them are never changed: the
// disk holds them as read or created.
constexpr std::size_t kHeaderFieldBytes = 17;

}  // namespace

OpenSectionFile& dbfSectionFile() {
    static OpenSectionFile file;
    return file;
}

int OpenSectionFile::Open(const char* path) {
    Close();
    const bool exists = coreFileExist(path) != 0;
    m_file = coreFileOpen(path, exists ? "r+b" : "w+b");
    if (m_file == nullptr)
        return 0;
    // Writes go to the descriptor; a stream buffer could serve stale reads.
    std::setvbuf(m_file, nullptr, _IONBF, 0);
    if (exists ? ReadHeader() : CreateHeader()) {
        m_countOnDisk = m_header.count;
        return 1;
    }
    m_file = coreFileClose(m_file);
    m_header = {};
    return 0;
}

bool OpenSectionFile::ReadHeader() {
    unsigned char image[kRoadRecordSize];
    if (!coreFileSetPointer(0, 0, m_file) || !coreFileBinRead(image, kRoadRecordSize, m_file)) {
        ErrorMessage("Corruption detected in road file header");
        return false;
    }
    dbfDecodeSecHead(image, m_header);
    // Records the header counts but the file does not hold would be appended
    // behind a gap; such a file is left as it is.
    const auto length = static_cast<std::uint64_t>(coreFileLength(m_file));
    if (m_header.count == 0 || m_header.count > length / kRoadRecordSize) {
        ErrorMessage("Corruption detected in road file header");
        return false;
    }
    return true;
}

bool OpenSectionFile::CreateHeader() {
    m_header = {};
    m_header.count = 1;
    unsigned char image[kRoadRecordSize];
    dbfEncodeSecHead(m_header, image);
    return dbfSectionWriteAt(m_file, 0, 0, image, kRoadRecordSize);
}

void OpenSectionFile::Close() {
    if (m_file == nullptr)
        return;
    WriteHeader();
    WriteHeld();
    m_file = coreFileClose(m_file);
    m_header = {};
    m_countOnDisk = 0;
}

bool OpenSectionFile::WriteHeader() {
    if (m_file == nullptr)
        return false;
    if (m_holding) {
        // The header as it is now: a cursor moved later reaches the disk
        // with the next header write, as it would unheld. Only its fields
        // are written, so only they are kept, not the reserved bytes.
        m_heldHeader.changed = m_header.changed;
        m_heldHeader.lastChainage = m_header.lastChainage;
        m_heldHeader.cursor = m_header.cursor;
        m_heldHeader.count = m_header.count;
        m_headerHeld = true;
        return true;
    }
    unsigned char image[kRoadRecordSize];
    dbfEncodeSecHead(m_header, image);
    if (!dbfSectionWriteAt(m_file, 0, 0, image, kHeaderFieldBytes))
        return false;
    m_countOnDisk = m_header.count;
    return true;
}

bool OpenSectionFile::Put(std::uint32_t record, std::size_t within, const unsigned char* bytes,
                          std::size_t size) {
    if (!m_holding)
        return dbfSectionWriteAt(m_file, record, within, bytes, size);
    const bool held = (!m_held.Full() || WriteHeld()) && Hold(record, within, bytes, size);
    if (!held)
        m_heldFailed = true;
    return held;
}

bool OpenSectionFile::Hold(std::uint32_t record, std::size_t within, const unsigned char* bytes,
                           std::size_t size) {
    while (size > 0) {
        const std::size_t part = std::min(size, kRoadRecordSize - within);
        if (unsigned char* image = m_held.Find(record)) {
            std::memcpy(image + within, bytes, part);
        } else if (part == kRoadRecordSize) {
            m_held.Add(record, bytes);
        } else {
            // Part of a record keeps the rest of it as the disk has it.
            unsigned char disk[kRoadRecordSize] = {};
            if (!SectionReader(m_file, record + 1, true, true).Read(record, disk))
                return false;
            std::memcpy(m_held.Add(record, disk) + within, bytes, part);
        }
        bytes += part;
        size -= part;
        within = 0;
        ++record;
    }
    return true;
}

bool OpenSectionFile::WriteHeld() {
    if (m_file == nullptr || (m_held.Empty() && !m_headerHeld && !m_cutHeld))
        return true;
    unsigned char header[kRoadRecordSize];
    dbfEncodeSecHead(m_heldHeader, header);
    // A header that counts fewer records (a delete) goes last: the records
    // it still counts must first stop naming the ones it cuts.
    const bool shrinks = m_headerHeld && m_heldHeader.count < m_countOnDisk;
    const bool written = m_held.WriteOut(m_file, shrinks ? 0 : m_countOnDisk, m_headerHeld ? header : nullptr,
                                         kHeaderFieldBytes);
    if (written && m_headerHeld)
        m_countOnDisk = m_heldHeader.count;
    m_headerHeld = false;
    if (m_cutHeld) {
        m_cutHeld = false;
        if (written)
            Truncate();
    }
    if (!written) {
        m_heldFailed = true;
        // What was held is gone: the road goes on from the disk's header,
        // or a later header write would count records the disk has not got.
        ReadHeader();
        m_countOnDisk = m_header.count;
    }
    return written;
}

void OpenSectionFile::CutToCount() {
    if (m_holding) {
        m_cutHeld = true;
        return;
    }
    // Held records go out first, or they would land beyond the cut.
    WriteHeld();
    Truncate();
}

// A failure leaves stale records at the file's end, which the next appends
// overwrite.
void OpenSectionFile::Truncate() {
    const auto length = static_cast<off_t>(m_header.count) * static_cast<off_t>(kRoadRecordSize);
    if (std::fflush(m_file) != 0 || ::ftruncate(::fileno(m_file), length) != 0) {
        const std::string text = std::string("Error truncating file\n") + TruncateFailure(errno);
        ErrorMessage(text.c_str());
    }
}

bool OpenSectionFile::ReleaseWrites() {
    const bool written = WriteHeld() && !m_heldFailed;
    m_holding = false;
    m_heldFailed = false;
    // The run's memory is not kept for the next.
    m_held = HeldRecords();
    return written;
}

bool OpenSectionFile::Write(std::uint32_t record, const unsigned char* image) {
    return Write(record, image, 1);
}

bool OpenSectionFile::Write(std::uint32_t record, const unsigned char* images, std::uint32_t records) {
    if (m_file == nullptr || record == 0 || records == 0 || record >= m_header.count ||
        records > m_header.count - record)
        return false;
    return Put(record, 0, images, std::size_t{records} * kRoadRecordSize);
}

bool OpenSectionFile::WriteChainage(std::uint32_t record, const CHGBASE& chainage) {
    unsigned char image[kRoadRecordSize];
    dbfEncodeChgBase(chainage, image);
    return Write(record, image);
}

std::uint32_t OpenSectionFile::Append(const unsigned char* images, std::uint32_t records) {
    if (m_file == nullptr || records == 0 || m_header.count > UINT32_MAX - records ||
        !Put(m_header.count, 0, images, records * kRoadRecordSize))
        return 0;
    // Until the header counts them no link may name the new records.
    const std::uint32_t first = m_header.count;
    m_header.count += records;
    if (WriteHeader())
        return first;
    m_header.count = first;
    return 0;
}

bool OpenSectionFile::SetLink(std::uint32_t record, SectionLink link, std::uint32_t value) {
    return WriteWord(record, static_cast<std::int32_t>(link), value);
}

bool OpenSectionFile::WriteWord(std::uint32_t record, std::int32_t offset, std::uint32_t value) {
    if (m_file == nullptr)
        return false;
    if (!Reader().Holds(record)) {
        Reader().ReportCorruption();
        return false;
    }
    unsigned char bytes[sizeof value];
    cadPut(bytes, 0, value);
    return Put(record, static_cast<std::size_t>(offset), bytes, sizeof bytes);
}

int dbfRoadOpenFile(const char* path) {
    return dbfSectionFile().Open(path);
}

void dbfRoadSectionsClose() {
    dbfSectionFile().Close();
}

void dbfRoadHoldWrites() {
    dbfSectionFile().HoldWrites();
}

int dbfRoadReleaseWrites() {
    return dbfSectionFile().ReleaseWrites() ? 1 : 0;
}

int dbfRoadWriteHeld() {
    OpenSectionFile& file = dbfSectionFile();
    return file.WriteHeld() && !file.HeldFailed() ? 1 : 0;
}

const SECHEAD& dbfRoadSectionHeader() {
    return dbfSectionFile().Header();
}
