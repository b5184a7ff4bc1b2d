#pragma once
// A swap folder of the test's own, where an import keeps its temporary files
// and the database its work copies; the folder before comes back at the end.

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "core/data_folders.h"

class SwapFolder {
public:
    explicit SwapFolder(std::filesystem::path path) : m_path(std::move(path)) {
        std::filesystem::create_directories(m_path);
        char before[4096] = "";
        coreGetVirtualPath(before);
        m_before = before;
        coreSetVirtualPath(m_path.c_str());
    }
    ~SwapFolder() { coreSetVirtualPath(m_before.c_str()); }
    SwapFolder(const SwapFolder&) = delete;
    SwapFolder& operator=(const SwapFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // The temporary files in it.
    std::set<std::filesystem::path> TempFiles() const {
        std::set<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            if (entry.path().extension() == ".tmp")
                files.insert(entry.path());
        return files;
    }

private:
    std::filesystem::path m_path;
    std::string m_before;
};
