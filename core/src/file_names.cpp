/*
 * Takes file paths apart and puts them together again as plain text, without looking at the disk.
 * Split cuts a path into views of its four parts, the functions join the parts they want into a
 * new string, and Store writes that to the caller's buffer. Because the string is complete before
 * anything is written, input and output may be the same buffer.
 */
#include "core/file_names.h"

#include <cstring>
#include <string>
#include <string_view>

#include "platform/win/paths.h"

namespace {

struct PathParts {
    std::string_view drive, folder, name, extension;
};

// C:\data\job.txt splits into "C:", "\data\", "job" and ".txt". Only the last point of the file
// name counts, and points in folder names are ignored. The views are valid only while the path is
// unchanged.
PathParts Split(std::string_view path) {
    PathParts parts;
    if (path.size() >= 2 && path[1] == ':') {
        parts.drive = path.substr(0, 2);
        path.remove_prefix(2);
    }
    std::size_t lastSeparator = path.find_last_of("\\/");
    std::size_t nameStart = lastSeparator == std::string_view::npos ? 0 : lastSeparator + 1;
    parts.folder = path.substr(0, nameStart);
    std::string_view file = path.substr(nameStart);
    std::size_t point = file.rfind('.');
    parts.name = file.substr(0, point);
    parts.extension = point == std::string_view::npos ? std::string_view() : file.substr(point);
    return parts;
}

// Writes without a limit, so the buffer must have room for the result: a.c changed to html needs 7
// bytes.
void Store(const std::string& text, char* output) {
    std::memcpy(output, text.c_str(), text.size() + 1);
}

// "hyd" and ".hyd" give the same result, and null or empty text removes the extension.
std::string WithPoint(const char* extension) {
    if (!extension || !*extension)
        return {};
    return extension[0] == '.' ? std::string(extension) : "." + std::string(extension);
}

}  // namespace

void coreChangeFileExt(char* path, const char* extension) {
    PathParts p = Split(path);
    Store(std::string(p.drive) + std::string(p.folder) + std::string(p.name) + WithPoint(extension), path);
}

void coreChangeFileName(char* path, const char* name, const char* extension) {
    PathParts p = Split(path);
    Store(std::string(p.drive) + std::string(p.folder) + (name ? name : "") + WithPoint(extension), path);
}

// The last separator is kept, so a file name can be appended directly.
void coreExtractFilePath(const char* path, char* output) {
    PathParts p = Split(path);
    Store(std::string(p.drive) + std::string(p.folder), output);
}

void coreExtractFileName(const char* path, char* output) {
    PathParts p = Split(path);
    Store(std::string(p.name) + std::string(p.extension), output);
}

void coreExtractFileExtension(const char* path, char* output) {
    PathParts p = Split(path);
    Store(p.extension.empty() ? std::string() : std::string(p.extension.substr(1)), output);
}

// The result is never longer than the given path, so it always fits the same buffer. With a limit
// of 24, C:\Projects\Survey\North\job.hyd becomes C:\Projects\...\job.hyd, 23 characters.
void coreAbbreviateFileName(char* path, int maxLength, int keepName) {
    const std::string full(path);
    const std::size_t max = maxLength < 0 ? 0 : static_cast<std::size_t>(maxLength);
    if (full.size() <= max)
        return;

    const std::size_t nameStart =
        full.find_last_of("\\/:") == std::string::npos ? 0 : full.find_last_of("\\/:") + 1;
    const std::string fileName = full.substr(nameStart);
    // With keepName the whole name is returned even though it exceeds the limit.
    if (fileName.size() > max) {
        Store(keepName ? fileName : std::string(), path);
        return;
    }

    // The kept prefix: the drive ("C:") or the "\\server" of a network path
    // (nothing for a path from the root), and the first folder when the folder
    // part is longer than three characters.
    const bool network = full.size() >= 2 && winIsPathSeparator(full[0]) && winIsPathSeparator(full[1]);
    const bool drive = full.size() >= 2 && full[1] == ':';
    std::size_t prefixEnd = network || drive ? 2 : 0;
    if (network)
        prefixEnd = std::min(full.find_first_of("\\/", 2), nameStart);
    if (nameStart > prefixEnd + 3) {
        std::size_t next = full.find_first_of("\\/", prefixEnd + 1);
        if (next != std::string::npos && next < nameStart)
            prefixEnd = next;
    }
    const std::string prefix = full.substr(0, prefixEnd);
    // The 5 counts the dots and the separators on both sides of them. Passing this test guarantees
    // that the loop below ends with a result that fits.
    if (prefix.size() + 5 + fileName.size() > max) {
        Store(fileName, path);
        return;
    }
    const char separator =
        prefixEnd < full.size() && winIsPathSeparator(full[prefixEnd]) ? full[prefixEnd] : '\\';
    std::string rest = full.substr(prefixEnd);
    // Drops one leading folder per round: \Survey\North\job.hyd, then \North\job.hyd, then
    // \job.hyd.
    while (prefix.size() + 4 + rest.size() > max) {
        std::size_t next = rest.find_first_of("\\/", 1);
        if (next == std::string::npos)
            break;
        rest.erase(0, next);
    }
    Store(prefix + separator + "..." + rest, path);
}
