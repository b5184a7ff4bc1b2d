#include "core/whole_file_text.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>

namespace {

// Room for a temporary copy and a backup's copy of bytes, each of whole
// blocks, with a block and a file to spare for the folder's growth.
bool HasRoomForTwoCopies(const std::string& folder, std::size_t bytes) {
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) != 0 || disk.f_frsize == 0)
        return false;
    const unsigned long long block = disk.f_frsize;
    const unsigned long long blocks = 2 * ((bytes + block - 1) / block) + 1;
    // A file system that counts no files (f_files 0) has no limit on them.
    return disk.f_bavail >= blocks && (disk.f_files == 0 || disk.f_favail >= 3);
}

}  // namespace

bool coreReadWholeStream(FILE* stream, std::string& text) {
    char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0)
        text.append(chunk, got);
    return std::ferror(stream) == 0;
}

bool coreFileHoldsText(const std::string& localPath, const std::string& text) {
    FILE* file = std::fopen(localPath.c_str(), "rb");
    if (file == nullptr)
        return false;
    std::string held;
    // One byte more than the text is enough to tell a longer file.
    held.reserve(text.size() + 1);
    const bool read = coreReadWholeStream(file, held);
    std::fclose(file);
    return read && held == text;
}

bool coreRewriteChangesNothing(const std::string& localPath, const std::string& text) {
    const std::filesystem::path parent = std::filesystem::path(localPath).parent_path();
    const std::string folder = parent.empty() ? std::string(".") : parent.native();
    return ::access(localPath.c_str(), W_OK) == 0 && ::access(folder.c_str(), W_OK | X_OK) == 0 &&
           HasRoomForTwoCopies(folder, text.size()) && coreFileHoldsText(localPath, text);
}
