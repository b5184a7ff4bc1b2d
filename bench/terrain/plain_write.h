#pragma once
// The least a command's file costs: the old file deleted and the same bytes
// written with one call, synced to the disk or not, or committed whole as
// the commands commit their files.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/atomic_file.h"

inline bool WritePlainly(const std::string& bytes, const std::string& path, bool sync) {
    std::filesystem::remove(path);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (sync)
        ok = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0 && ok;
    return std::fclose(file) == 0 && ok;
}

// Through the atomic file the exports commit with: its temporary, the
// write-back and background sync its stream starts, one large write, and
// the sync and rename of its commit.
inline bool WriteDurably(const std::string& bytes, const std::string& path) {
    std::filesystem::remove(path);
    AtomicFile file(path);
    FILE* out = file.Open();
    if (out == nullptr)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return file.Commit() && ok;
}

// A file's bytes, empty when it cannot be read.
inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
