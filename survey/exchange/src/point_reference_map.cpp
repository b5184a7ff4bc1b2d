#include "survey/exchange/point_reference_map.h"

#include <sys/mman.h>
#include <unistd.h>

#include <bit>

#include "core/file_functions.h"
#include "survey/exchange/import_temp_file.h"

// The database's cross-referencing reads the entries in the host's order.
static_assert(std::endian::native == std::endian::little, "the reference map is little-endian");

PointReferenceMap::PointReferenceMap() : m_file(surveyCreateImportTempFile(m_path)) {}

PointReferenceMap::~PointReferenceMap() {
    if (m_view != nullptr)
        ::munmap(const_cast<unsigned char*>(m_view), m_viewBytes);
    if (m_file == nullptr)
        return;
    std::fclose(m_file);
    ::unlink(m_path.c_str());
}

bool PointReferenceMap::Append(std::uint32_t ref) {
    // Written byte by byte, low byte first, as At reads it back.
    const unsigned char entry[] = {static_cast<unsigned char>(ref), static_cast<unsigned char>(ref >> 8),
                                   static_cast<unsigned char>(ref >> 16), static_cast<unsigned char>(ref >> 24)};
    if (m_file == nullptr || std::fwrite(entry, sizeof entry, 1, m_file) != 1)
        return false;
    ++m_records;
    return true;
}

bool PointReferenceMap::Seal() {
    if (m_file == nullptr || std::fflush(m_file) != 0)
        return false;
    m_sealed = true;
    if (m_records == 0)
        return true;
    // Read through a view of the file: the line pass looks entries up all
    // over it, the page cache holding what it needs. Without one each entry
    // is read from the file.
    const std::size_t bytes = static_cast<std::size_t>(m_records) * sizeof(std::uint32_t);
    void* view = ::mmap(nullptr, bytes, PROT_READ, MAP_SHARED, ::fileno(m_file), 0);
    if (view != MAP_FAILED) {
        m_view = static_cast<const unsigned char*>(view);
        m_viewBytes = bytes;
    }
    return true;
}

std::optional<std::uint32_t> PointReferenceMap::At(long index) const {
    if (!m_sealed || index < 0 || index >= m_records)
        return std::nullopt;
    const std::size_t offset = static_cast<std::size_t>(index) * sizeof(std::uint32_t);
    unsigned char read[sizeof(std::uint32_t)];
    const unsigned char* entry = m_view + offset;
    if (m_view == nullptr) {
        if (coreFileBinReadAt(read, sizeof read, static_cast<std::int64_t>(offset), m_file) != 1)
            return std::nullopt;
        entry = read;
    }
    return std::uint32_t{entry[0]} | std::uint32_t{entry[1]} << 8 | std::uint32_t{entry[2]} << 16 |
           std::uint32_t{entry[3]} << 24;
}
