/*
 * Begin makes a temporary folder beside the target and gives the path to write to, Commit moves
 * the files from there into place, and Discard removes the folder. Discard also runs on
 * destruction and before a new Begin, so files not committed by then are dropped.
 */
#include "staged_files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

tStagedFiles::~tStagedFiles() {
    Discard();
}

std::string tStagedFiles::Begin(const std::string& finalPath, std::string& error) {
    Discard();
    const fs::path target(finalPath);
    const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // mkdtemp fills in the six X in place, so it needs the string's own buffer. Being beside the
    // target keeps the folder on the same file system, where a rename works.
    std::string folder = (parent / ("." + target.filename().string() + ".XXXXXX")).string();
    if (mkdtemp(folder.data()) == nullptr) {
        error = std::strerror(errno);
        return {};
    }
    m_folder = folder;
    m_finalPath = finalPath;
    return (fs::path(m_folder) / target.filename()).string();
}

bool tStagedFiles::Commit(const std::vector<std::string>& partExtensions, std::string& error) {
    const fs::path target(m_finalPath);
    const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code failure;
    std::set<std::string> written;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder, failure)) {
        written.insert(entry.path().extension().string());
        fs::rename(entry.path(), parent / entry.path().filename(), failure);
        if (failure)
            break;
    }
    if (failure) {
        error = failure.message();
        Discard();
        return false;
    }
    for (const std::string& extension : partExtensions) {
        fs::path old = target;
        old.replace_extension(extension);
        // The extension is taken from the path, where replace_extension has put the dot, so "ind"
        // and ".ind" both match.
        if (written.count(old.extension().string()) == 0)
            fs::remove(old, failure);
    }
    Discard();
    return true;
}

void tStagedFiles::Discard() {
    // An empty name means no folder is held, which makes repeated calls harmless.
    if (m_folder.empty())
        return;
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
    m_folder.clear();
}
