#include "section_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "core/file_functions.h"
#include "core/messages.h"
#include "section_held_records.h"

SectionReader::SectionReader(FILE* file, std::uint32_t records, bool reports, bool unbuffered,
                             const HeldRecords* held)
    : m_file(file), m_records(records), m_reports(reports), m_unbuffered(unbuffered), m_held(held) {}

bool SectionReader::Read(std::uint32_t record, unsigned char* image) const {
    if (m_file == nullptr)
        return false;
    if (!Holds(record)) {
        ReportCorruption();
        return false;
    }
    if (const unsigned char* held = Held(record)) {
        std::memcpy(image, held, kRoadRecordSize);
        return true;
    }
    const auto at = static_cast<std::int64_t>(record) * kRoadRecordSize;
    if (!m_unbuffered)
        return coreFileSetPointer(0, at, m_file) && coreFileBinRead(image, kRoadRecordSize, m_file);
    const ssize_t read = ::pread(::fileno(m_file), image, kRoadRecordSize, static_cast<off_t>(at));
    // A record cut short by the file's end is no error of reading.
    if (read < 0)
        ErrorMessage("Error reading file");
    return read == static_cast<ssize_t>(kRoadRecordSize);
}

std::uint32_t SectionReader::ReadAhead(std::uint32_t first, std::uint32_t records,
                                       unsigned char* images) const {
    if (m_file == nullptr || !m_unbuffered || !Holds(first))
        return 0;
    records = std::min(records, m_records - first);
    const auto at = static_cast<std::int64_t>(first) * kRoadRecordSize;
    const ssize_t read =
        ::pread(::fileno(m_file), images, std::size_t{records} * kRoadRecordSize, static_cast<off_t>(at));
    if (read <= 0)
        return 0;
    const auto whole = static_cast<std::uint32_t>(static_cast<std::size_t>(read) / kRoadRecordSize);
    for (std::uint32_t k = 0; k < whole; ++k)
        if (const unsigned char* held = Held(first + k))
            std::memcpy(images + std::size_t{k} * kRoadRecordSize, held, kRoadRecordSize);
    return whole;
}

const unsigned char* SectionReader::Held(std::uint32_t record) const {
    return m_file != nullptr && m_held != nullptr && Holds(record) ? m_held->Find(record) : nullptr;
}

bool SectionReader::ReadChainage(std::uint32_t record, CHGBASE& chainage) const {
    // A held record is decoded where it lies, not copied out first.
    if (const unsigned char* held = Held(record)) {
        dbfDecodeChgBase(held, chainage);
        return true;
    }
    unsigned char image[kRoadRecordSize];
    if (!Read(record, image))
        return false;
    dbfDecodeChgBase(image, chainage);
    return true;
}

void SectionReader::ReportCorruption() const {
    if (m_reports)
        ErrorMessage(kRoadDataCorrupt);
}
