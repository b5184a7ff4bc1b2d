#pragma once
// A ZIP archive written with libzip: made at a path, files added from disk
// under entry names, written whole when closed (to a temporary file renamed
// over the path, so an old archive there stays until the new one is complete).

#include <string>

struct zip;

class tZipArchive {
public:
    tZipArchive() = default;
    ~tZipArchive();  // an archive not closed is discarded
    tZipArchive(const tZipArchive&) = delete;
    tZipArchive& operator=(const tZipArchive&) = delete;

    // False when the archive cannot be made there (no such folder, or one the
    // program may not write in).
    bool Create(const char* path);
    // False when the file cannot be read. An entry of that name already in
    // the archive is the same file: true without a second copy.
    bool AddFile(const char* path, const std::string& entryName);
    // Writes the archive; false when that failed. An archive without entries
    // writes no file.
    bool Close();

private:
    zip* m_zip = nullptr;
};
