/*
 * Keeps fixed-size entries in a temporary file that lasts as long as the object: Append writes
 * them in order, and after Reopen has flushed them At fetches one by index.
 */
#include "survey/exchange/blk_line_file.h"

#include <unistd.h>

#include "survey/exchange/import_temp_file.h"

namespace {

constexpr std::size_t kEntryLinksAt = 4;
static_assert(kEntryLinksAt + 2 * kBlkLinks == kBlkLineEntrySize, "an entry is a reference and four numbers");

}  // namespace

// m_path is filled while m_file is initialised, so the class must declare it first.
BlkLineFile::BlkLineFile() : m_file(surveyCreateImportTempFile(m_path)) {}

BlkLineFile::~BlkLineFile() {
    if (m_file == nullptr)
        return;
    std::fclose(m_file);
    ::unlink(m_path.c_str());
}

bool BlkLineFile::Append(const BlkLineEntry& entry) {
    unsigned char bytes[kBlkLineEntrySize];
    for (std::size_t i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(entry.ref >> (8 * i));
    for (std::size_t k = 0; k < kBlkLinks; ++k) {
        bytes[kEntryLinksAt + 2 * k] = static_cast<unsigned char>(entry.links[k]);
        bytes[kEntryLinksAt + 2 * k + 1] = static_cast<unsigned char>(entry.links[k] >> 8);
    }
    if (m_file == nullptr || std::fwrite(bytes, sizeof bytes, 1, m_file) != 1)
        return false;
    // Counts whole entries only, which lets At refuse an index past them.
    ++m_entries;
    return true;
}

bool BlkLineFile::Reopen() {
    // pread in At goes round the stream's buffer, so unflushed entries would be missing there.
    return m_file != nullptr && std::fflush(m_file) == 0;
}

std::optional<BlkLineEntry> BlkLineFile::At(long g) const {
    if (m_file == nullptr || g < 0 || g >= m_entries)
        return std::nullopt;
    unsigned char bytes[kBlkLineEntrySize];
    const off_t at = static_cast<off_t>(g) * static_cast<off_t>(kBlkLineEntrySize);
    if (::pread(::fileno(m_file), bytes, sizeof bytes, at) != static_cast<ssize_t>(sizeof bytes))
        return std::nullopt;
    BlkLineEntry entry;
    // Bytes are stored low first, as Append wrote them; the OR needs ref to start at zero.
    for (std::size_t i = 0; i < 4; ++i)
        entry.ref |= std::uint32_t{bytes[i]} << (8 * i);
    for (std::size_t k = 0; k < kBlkLinks; ++k)
        entry.links[k] = static_cast<std::uint16_t>(bytes[kEntryLinksAt + 2 * k] | bytes[kEntryLinksAt + 2 * k + 1] << 8);
    return entry;
}
