#pragma once
// A work file of the rescale or rebuild: open while the operation runs,
// closed and deleted however it ends. Its records are written buffered, as
// a flush after each would cost a system call per point; a failed write
// shows when the buffer goes out, at the latest at Flush.

#include <cstddef>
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

    // False, with Core's message, when the bytes cannot be written.
    bool Write(const void* bytes, std::size_t size);
    // Everything written reaches the file before it is read again.
    bool Flush();

private:
    std::FILE* m_file = nullptr;
    std::string m_path;
};
