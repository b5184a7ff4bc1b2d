#pragma once
// What every fuzz target shares: a private folder of this process, removed
// when it ends, and the input written whole to one file of it. Readers that
// take a path read the same name on every run, so a run leaves nothing behind
// but that file. The process is headless, so a message box takes its default
// at once and never waits for a person.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace tvfuzz {

inline const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::error_code ec;
        // Memory-backed when there is one: every run writes its input.
        std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "tv_fuzz_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        static const std::string made = pattern;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(made, ignored);
        });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

inline std::string PathOf(const std::string& name) { return (Folder() / name).string(); }

// Writes the bytes as the named file of the folder; its path.
inline std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::string path = PathOf(name);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr || (size && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
    return path;
}

// How many lines a text reader takes from the bytes: one for each line
// break, and one for what follows the last unless that is nothing but
// carriage returns (a line end cut short).
inline std::size_t TextLineCount(const std::uint8_t* data, std::size_t size) {
    std::size_t breaks = 0, last = 0;
    for (std::size_t i = 0; i < size; ++i)
        if (data[i] == '\n') {
            ++breaks;
            last = i + 1;
        }
    bool tail = false;
    for (std::size_t i = last; i < size; ++i)
        tail = tail || data[i] != '\r';
    return breaks + (tail ? 1 : 0);
}

// Whether the file holds exactly these bytes (a refused input must be left so).
inline bool FileHolds(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return false;
    std::string bytes(size + 1, '\0');
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return read == size && (size == 0 || std::memcmp(bytes.data(), data, size) == 0);
}

}  // namespace tvfuzz
