/*
 * Pairs a buffered file with its path, so that leaving scope closes and deletes it.
 */
#include "rescale_work_file.h"

#include "core/file_functions.h"
#include "core/messages.h"
#include "terrain_state.h"

namespace {

// Returns false so that Write and Flush can chain it after || and fail with the message shown.
bool writeFailed() {
    ErrorMessage("Error writing to file", terrainMainWindow());
    return false;
}

}  // namespace

RescaleWorkFile::~RescaleWorkFile() {
    if (m_file == nullptr)
        return;
    // Closed first, as Windows does not delete an open file.
    coreFileClose(m_file);
    std::remove(m_path.c_str());
}

bool RescaleWorkFile::Open(const char* path, const char* mode) {
    m_path = path;
    m_file = coreFileOpen(path, mode);
    return m_file != nullptr;
}

bool RescaleWorkFile::Write(const void* bytes, std::size_t size) {
    return std::fwrite(bytes, 1, size, m_file) == size || writeFailed();
}

bool RescaleWorkFile::Flush() {
    return std::fflush(m_file) == 0 || writeFailed();
}
