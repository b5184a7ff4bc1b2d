#pragma once
// An ASCII file a point command writes its points to: chosen by the user
// ("Data", ".dat"), written beside the target and put in place whole when the
// command ends, so that a failed write leaves the old file as it was.

#include <cstdio>
#include <memory>
#include <string>

class AtomicFile;

class PointAsciiFile {
public:
    PointAsciiFile();
    ~PointAsciiFile();
    PointAsciiFile(const PointAsciiFile&) = delete;
    PointAsciiFile& operator=(const PointAsciiFile&) = delete;

    // False when the choice is cancelled or the file cannot be made (told).
    bool Choose(const char* title);
    // The file at path; false when it cannot be made (told).
    bool Open(const std::string& path);
    // One line; false once it could not be written (told).
    bool Line(const char* text);
    // What was written replaces the chosen file; false (told) when it could
    // not. A file never committed leaves the target as it was.
    bool Commit();

private:
    void Tell(const char* what) const;

    std::string m_path;
    std::unique_ptr<AtomicFile> m_file;
    FILE* m_stream = nullptr;
};
