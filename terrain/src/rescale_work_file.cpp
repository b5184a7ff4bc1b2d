/*
 * Ties a work file on disk to its object's life; one that never opened is not deleted.
 */
#include "rescale_work_file.h"

#include "core/file_functions.h"

RescaleWorkFile::~RescaleWorkFile() {
    if (m_file == nullptr)
        return;
    // Closed first, because Windows does not delete a file that is still open this way.
    coreFileClose(m_file);
    std::remove(m_path.c_str());
}

bool RescaleWorkFile::Open(const char* path, const char* mode) {
    m_path = path;
    m_file = coreFileOpen(path, mode);
    return m_file != nullptr;
}
