#include "zip_archive.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>

tZipArchive::~tZipArchive() {
    if (m_zip != nullptr)
        zip_discard(m_zip);
}

bool tZipArchive::Create(const char* path) {
    if (m_zip != nullptr || path == nullptr || *path == '\0')
        return false;
    // libzip writes only when closing: the folder must take the new file now.
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty())
        folder = ".";
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return false;
    int error = 0;
    m_zip = zip_open(path, ZIP_CREATE | ZIP_TRUNCATE, &error);
    return m_zip != nullptr;
}

bool tZipArchive::AddFile(const char* path, const std::string& entryName) {
    if (m_zip == nullptr || entryName.empty())
        return false;
    if (zip_name_locate(m_zip, entryName.c_str(), ZIP_FL_ENC_RAW) >= 0)
        return true;
    // libzip reads the file when closing; a file that cannot be read now fails
    // here, so that it does not spoil the whole archive later.
    const int probe = ::open(path, O_RDONLY);
    if (probe < 0)
        return false;
    ::close(probe);
    if (std::filesystem::is_directory(path))
        return false;
    zip_source_t* source = zip_source_file(m_zip, path, 0, -1);
    if (source == nullptr)
        return false;
    if (zip_file_add(m_zip, entryName.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(source);
        return false;
    }
    return true;
}

bool tZipArchive::Close() {
    if (m_zip == nullptr)
        return false;
    if (zip_close(m_zip) != 0) {
        zip_discard(m_zip);
        m_zip = nullptr;
        return false;
    }
    m_zip = nullptr;
    return true;
}
