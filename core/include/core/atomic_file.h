#pragma once
// Writing a file whole or not at all: the text goes to a temporary file beside
// the target, which replaces the target only when complete, so a failure or
// crash mid-way leaves the old file as it was.

#include <cstdio>
#include <string>

class AtomicFile {
public:
    // localPath: the target on this system.
    explicit AtomicFile(std::string localPath);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // The stream to write to, or null when no temporary file could be made.
    FILE* Open();
    // Flushes, syncs and closes the temporary file without replacing the
    // target, so that the caller can check what was written first; false
    // (temporary removed) on any failure, errno telling why.
    bool Close();
    // Where the text is written until Commit.
    const std::string& TemporaryPath() const { return m_tempPath; }
    // Closes (unless Close did) and renames over the target; false
    // (temporary removed) on any failure, errno telling why.
    bool Commit();

private:
    std::string m_path;
    std::string m_tempPath;
    FILE* m_stream = nullptr;
    bool m_closed = false;
};
