#pragma once
// A work file of the rescale or rebuild: open while the operation runs,
// closed and deleted however it ends.

#include <cstdio>
#include <string>

class RescaleWorkFile {
public:
    RescaleWorkFile() = default;
    RescaleWorkFile(const RescaleWorkFile&) = delete;
    RescaleWorkFile& operator=(const RescaleWorkFile&) = delete;
    ~RescaleWorkFile();

    // Through Core, which reports a failure; false then.
    bool Open(const char* path, const char* mode);
    std::FILE* Handle() const { return m_file; }
    const std::string& Path() const { return m_path; }

private:
    std::FILE* m_file = nullptr;
    std::string m_path;
};
