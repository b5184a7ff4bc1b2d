#include "shell/data_folder_setup.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Marks a folder git would not keep empty; not data.
constexpr const char* kFolderKeeper = ".keep";

// A file that cannot be copied is left out; the CAD library then says what
// the user folder lacks.
void CopyMissing(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (!fs::is_directory(from, error))
        return;
    fs::create_directories(to, error);
    for (fs::recursive_directory_iterator entry(from, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path target = to / fs::relative(entry->path(), from);
        std::error_code step;
        if (entry->is_directory(step))
            fs::create_directories(target, step);
        else if (entry->path().filename() != kFolderKeeper && !fs::exists(target, step))
            fs::copy_file(entry->path(), target, step);
    }
}

}  // namespace

std::string ShippedDataFolder(const std::string& programFolder) {
    const fs::path shipped = fs::path(programFolder) / ".." / "share" / "terravane" / "Vellmora Software";
    std::error_code error;
    return fs::is_directory(shipped, error) ? fs::weakly_canonical(shipped, error).string() : std::string();
}

void SetUpDataFolders(const std::string& shipped, const std::string& users, const std::string& examples) {
    if (shipped.empty())
        return;
    CopyMissing(fs::path(shipped) / "Users", users);
    CopyMissing(fs::path(shipped) / "Examples", examples);
}
