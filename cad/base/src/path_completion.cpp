#include "cad/base/path_completion.h"

#include <strings.h>

#include "cad/base/file_copy.h"
#include "cad/base/all_paths.h"
#include "platform/win/paths.h"

namespace {

constexpr const char* kCancelMarker = "<CANCEL>";

// Without a folder the name stays relative rather than become one at the root.
std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    return winIsPathSeparator(folder.back()) ? folder + name : folder + "/" + name;
}

bool HoldsFolder(const std::string& name) {
    for (char c : name) {
        if (c == ':' || winIsPathSeparator(c))
            return true;
    }
    return false;
}

}  // namespace

void cadMakePath(std::string& name, const char* folder) {
    if (folder == nullptr)
        return;
    // The paths object is not made here: completing a name must not start
    // the login and its boxes. Without one, names stay relative.
    const AllPaths* paths = cadFindAllPaths();
    const std::string userFolder = paths ? paths->userFolder : std::string();
    const std::string programFolder = paths ? paths->programFolder : std::string();
    // Only ".\" marks a name relative to the user's folder; ".cfg" is a name.
    if (name.size() >= 2 && name[0] == '.' && winIsPathSeparator(name[1])) {
        const std::string rest = name.substr(2);
        const std::string inUserFolder = Join(userFolder, rest);
        name = cadFileExists(inUserFolder.c_str()) ? inUserFolder : Join(programFolder, rest);
        return;
    }
    if (HoldsFolder(name) || strcasecmp(name.c_str(), kCancelMarker) == 0)
        return;
    const std::string given = folder;
    const bool blank = given.empty() || given == " ";
    if (!blank) {
        const char last = given.back();
        name = (last == ':' || winIsPathSeparator(last)) ? given + name : given + "/" + name;
    }
    if (blank || (given.find(':') == std::string::npos && !winIsPathSeparator(given.front())))
        name = Join(userFolder, name);
}

// A lone separator is the root, not an empty (current) folder, so it stays.
void cadStripTrailingBackslash(std::string& path) {
    while (path.size() > 1 && winIsPathSeparator(path.back()))
        path.pop_back();
}
