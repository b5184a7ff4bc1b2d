/*
 * Maps a regular file read-only and hands out pointers into the mapping without copying. Each
 * request first flushes the stream and compares sizes, because a mapping does not follow a file
 * that grows, and touching pages beyond the end of a shortened one would fault.
 */
#include "file_view.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>

namespace {

// The file's size once what its stream holds is written, -1 when unknown.
long long flushedSize(FILE* file) {
    struct stat status{};
    if (std::fflush(file) != 0 || ::fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    return status.st_size;
}

}  // namespace

CFileView::~CFileView() {
    Unmap();
}

bool CFileView::Map(FILE* file) {
    Unmap();
    const long long size = flushedSize(file);
    if (size <= 0)
        return false;
    void* bytes = ::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_SHARED, fileno(file), 0);
    if (bytes == MAP_FAILED)
        return false;
    m_bytes = static_cast<unsigned char*>(bytes);
    m_size = static_cast<std::size_t>(size);
    return true;
}

void CFileView::Unmap() {
    if (m_bytes != nullptr)
        ::munmap(m_bytes, m_size);
    m_bytes = nullptr;
    m_size = 0;
}

const unsigned char* CFileView::Bytes(FILE* file, std::uint64_t position, std::size_t size, std::size_t& got) {
    got = 0;
    if (m_bytes == nullptr || flushedSize(file) != static_cast<long long>(m_size))
        return nullptr;
    if (position < m_size)
        got = std::min<std::size_t>(size, m_size - position);
    // In a file of 1000 bytes, 64 bytes asked for at 990 give 10. A position past the end gives
    // the end pointer with got at 0, so null is kept for a missing mapping or a changed size.
    return m_bytes + std::min<std::uint64_t>(position, m_size);
}
