#include "platform/win/paths.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "registry_values.h"

namespace {

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// The folder a drive letter stands for, without a trailing '/': the registry's
// setting for it, else the root.
std::string DriveFolder(char letter) {
    char name[2] = {static_cast<char>(std::toupper(static_cast<unsigned char>(letter))), '\0'};
    std::optional<std::string> folder =
        winRegistryString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vellmora\\Drives", name);
    if (!folder || folder->empty())
        return {};
    std::string result = *folder;
    std::replace(result.begin(), result.end(), '\\', '/');
    while (!result.empty() && result.back() == '/')
        result.pop_back();
    return result;
}

// The one entry of folder whose name equals name ignoring case; the smallest
// such name when several do, so the answer does not depend on listing order.
std::optional<std::string> FindIgnoringCase(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return std::nullopt;
    std::optional<std::string> best;
    while (const dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0 && (!best || *best > entry->d_name))
            best = entry->d_name;
    }
    ::closedir(dir);
    return best;
}

// Rebuilds the path from its deepest existing folder on, taking for each
// missing component the entry that matches it ignoring case. Once a component
// matches nothing the rest cannot exist and stays as spelled.
std::string LookUpIgnoringCase(const std::string& path) {
    // Where the components begin and end.
    std::vector<std::pair<std::size_t, std::size_t>> parts;
    for (std::size_t at = 0; at < path.size();) {
        std::size_t end = path.find('/', at);
        if (end == std::string::npos)
            end = path.size();
        if (end > at)
            parts.emplace_back(at, end);
        at = end + 1;
    }
    // The deepest prefix that exists as spelled.
    std::size_t existing = parts.size();
    while (existing > 0 && !Exists(path.substr(0, parts[existing - 1].second)))
        --existing;

    std::string result = existing > 0 ? path.substr(0, parts[existing - 1].second)
                                      : path.substr(0, parts.empty() ? path.size() : parts[0].first);
    std::size_t done = existing > 0 ? parts[existing - 1].second : result.size();
    for (std::size_t i = existing; i < parts.size(); ++i) {
        std::string separators = path.substr(done, parts[i].first - done);
        std::string name = path.substr(parts[i].first, parts[i].second - parts[i].first);
        std::string folder = result;
        std::optional<std::string> match =
            name == "." || name == ".." ? std::nullopt : FindIgnoringCase(folder, name);
        if (!match)
            return result + path.substr(done);
        result += separators + *match;
        done = parts[i].second;
    }
    return result + path.substr(done);
}

}  // namespace

std::string winLocalPath(std::string_view storedPath) {
    std::string path(storedPath);
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
        std::string rest = path.substr(2);
        if (rest.empty() || rest.front() != '/')
            rest.insert(rest.begin(), '/');
        path = DriveFolder(path[0]) + rest;
    }
    if (path.empty() || Exists(path))
        return path;
    return LookUpIgnoringCase(path);
}

std::string winDriveOfLocalPath(std::string_view localPath, std::string& rest) {
    const std::string path(localPath);
    std::string drive;
    std::size_t longest = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string folder = DriveFolder(letter);
        // An unset drive is the root, which holds everything: only set folders count.
        if (folder.empty() || folder.size() <= longest || path.compare(0, folder.size(), folder) != 0 ||
            (path.size() > folder.size() && path[folder.size()] != '/'))
            continue;
        longest = folder.size();
        drive = std::string(1, letter) + ":";
    }
    rest = drive.empty() ? path : path.substr(longest);
    return drive;
}
