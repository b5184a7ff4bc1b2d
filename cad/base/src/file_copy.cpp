#include "cad/base/file_copy.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "core/atomic_file.h"
#include "platform/win/paths.h"

bool cadFileExists(const char* path) {
    if (path == nullptr || *path == '\0')
        return false;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(winLocalPath(path), error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

int cadCopyFile(const char* target, const char* source) {
    if (target == nullptr || source == nullptr || !cadFileExists(source))
        return 1;
    std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(winLocalPath(source).c_str(), "rb"), &std::fclose);
    if (!in)
        return 1;
    AtomicFile out(winLocalPath(target));
    FILE* stream = out.Open();
    if (stream == nullptr)
        return 1;
    char buffer[64 * 1024];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) {
        if (std::fwrite(buffer, 1, count, stream) != count)
            return 1;
    }
    if (std::ferror(in.get()))
        return 1;
    return out.Commit() ? 0 : 1;
}
