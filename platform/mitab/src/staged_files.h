#pragma once
// A file of several parts (a table's .tab, .map, .dat and .id) written in a
// folder of its own beside its place and moved there when complete, so that
// an old file of the same name is replaced only by a finished one, never
// mixed with it.

#include <string>
#include <vector>

class tStagedFiles {
public:
    tStagedFiles() = default;
    tStagedFiles(const tStagedFiles&) = delete;
    tStagedFiles& operator=(const tStagedFiles&) = delete;
    ~tStagedFiles();

    // The path to write in place of finalPath, in a new folder beside it;
    // empty, with the reason in error, when that folder cannot be made.
    std::string Begin(const std::string& finalPath, std::string& error);
    // Moves every file written to its place. The old file's parts named in
    // partExtensions that were not written again are removed, so none of
    // them is left to go with the new ones.
    bool Commit(const std::vector<std::string>& partExtensions, std::string& error);
    // Removes what was written.
    void Discard();

private:
    std::string m_folder;
    std::string m_finalPath;
};
