#include "platform/win/folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/win/paths.h"

namespace {

// The low byte names the folder; flags such as CSIDL_FLAG_CREATE lie above it.
constexpr int kFolderMask = 0x00FF;

// An empty HOME counts as unset; the user database is asked next, and "/" is the last resort.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return "/";
}

// An XDG base folder: the variable when it holds an absolute path (relative
// ones are ignored, as the XDG rules say), else the fallback under home.
std::string XdgFolder(const char* variable, const char* fallbackUnderHome) {
    if (const char* value = std::getenv(variable); value && value[0] == '/')
        return value;
    return HomeFolder() + "/" + fallbackUnderHome;
}

std::string WithoutTrailingSeparator(std::string path) {
    // Stops at one character, so the root "/" is not trimmed away.
    while (path.size() > 1 && winIsPathSeparator(path.back()))
        path.pop_back();
    return path;
}

// The separator a path already uses, so appended parts match it.
char SeparatorOf(std::string_view path) {
    // The last separator decides where a path mixes both: "a\b/c" gives '/'.
    std::size_t last = path.find_last_of("\\/");
    return last == std::string_view::npos ? '/' : path[last];
}

// Makes each parent before its child: "/home/u/.config" tries "/home", "/home/u", then the whole
// path, where find gives npos. The search starts at 1 to pass over the root. A folder already
// there only makes its mkdir fail, and the loop goes on.
void MakeFolders(const std::string& path) {
    for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
        ::mkdir(path.substr(0, at).c_str(), 0777);
        if (at == std::string::npos)
            break;
    }
}

}  // namespace

HRESULT SHGetFolderPath(void* /*owner*/, int folder, void* /*token*/, DWORD /*flags*/, LPSTR path) {
    if (!path)
        return E_FAIL;
    std::string result;
    switch (folder & kFolderMask) {
        case CSIDL_PERSONAL:
            result = HomeFolder();
            break;
        case CSIDL_APPDATA:
        case CSIDL_LOCAL_APPDATA:
            result = XdgFolder("XDG_CONFIG_HOME", ".config");
            break;
        case CSIDL_COMMON_APPDATA:
        case CSIDL_COMMON_DOCUMENTS:
            result = XdgFolder("XDG_DATA_HOME", ".local/share");
            break;
        default:
            path[0] = '\0';
            return E_FAIL;
    }
    result = WithoutTrailingSeparator(std::move(result));
    // Tested before any folder is made, so a path too long to return creates nothing.
    if (result.size() >= static_cast<std::size_t>(MAX_PATH)) {
        path[0] = '\0';
        return E_FAIL;
    }
    if (folder & CSIDL_FLAG_CREATE)
        MakeFolders(result);
    std::memcpy(path, result.c_str(), result.size() + 1);
    return S_OK;
}

// Joins more to path in place; a result that would not fit leaves path unchanged.
BOOL PathAppend(LPSTR path, LPCSTR more) {
    if (!path || !more)
        return FALSE;
    std::string result = path;
    std::string_view tail = more;
    // Leading separators are dropped, so more is taken as relative: "/a" and "/b" give "/a/b".
    while (!tail.empty() && winIsPathSeparator(tail.front()))
        tail.remove_prefix(1);
    if (!result.empty() && !tail.empty() && !winIsPathSeparator(result.back()))
        result += SeparatorOf(result);
    result += tail;
    if (result.size() >= static_cast<std::size_t>(MAX_PATH))
        return FALSE;
    std::memcpy(path, result.c_str(), result.size() + 1);
    return TRUE;
}

// Returns a pointer to the closing NUL, where a caller can go on writing. An empty path stays
// empty, as a lone separator would turn it into the root.
LPSTR PathAddBackslash(LPSTR path) {
    if (!path)
        return nullptr;
    std::size_t length = std::strlen(path);
    if (length == 0 || winIsPathSeparator(path[length - 1]))
        return path + length;
    // The separator and the NUL both need room, so MAX_PATH - 2 is the longest path that can still
    // grow.
    if (length + 1 >= static_cast<std::size_t>(MAX_PATH))
        return nullptr;
    path[length] = SeparatorOf(path);
    path[length + 1] = '\0';
    return path + length + 1;
}

DWORD GetTempPath(DWORD size, LPSTR buffer) {
    std::string folder = "/tmp";
    for (const char* variable : {"TMPDIR", "TEMP", "TMP"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            folder = value;
            break;
        }
    }
    if (!winIsPathSeparator(folder.back()))
        folder += '/';
    // The two answers count differently: "/tmp/" needs a size of 6, and 6 is returned when it does
    // not fit, but 5, without the NUL, when it does.
    if (!buffer || folder.size() + 1 > size)
        return static_cast<DWORD>(folder.size() + 1);
    std::memcpy(buffer, folder.c_str(), folder.size() + 1);
    return static_cast<DWORD>(folder.size());
}

// A unique other than 0 only builds a name, and no file is touched. With 0 a free number is
// searched for and the empty file is left in place, which keeps the name taken.
UINT GetTempFileName(LPCSTR path, LPCSTR prefix, UINT unique, LPSTR tempFileName) {
    if (!path || !tempFileName)
        return 0;
    std::string folder = path;
    if (!folder.empty() && !winIsPathSeparator(folder.back()))
        folder += SeparatorOf(folder);
    std::string start = folder + std::string(prefix ? prefix : "").substr(0, 3);

    auto nameFor = [&](UINT number) {
        // Numbers stay within 0xFFFF, so four digits and the NUL fit.
        char hex[8];
        std::snprintf(hex, sizeof hex, "%X", number);
        return start + hex + ".TMP";
    };
    auto deliver = [&](const std::string& name, UINT number) -> UINT {
        if (name.size() >= static_cast<std::size_t>(MAX_PATH))
            return 0;
        std::memcpy(tempFileName, name.c_str(), name.size() + 1);
        return number;
    };

    if (unique != 0) {
        unique &= 0xFFFF;
        if (unique == 0)
            unique = 1;  // 0 is the failure answer
        return deliver(nameFor(unique), unique);
    }

    // Numbers start from the clock and the process and move on past names that
    // exist; O_EXCL makes the creation the test, so no two callers share one.
    static std::atomic<UINT> sequence{0};
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // The sequence sets apart calls of one process that fall in the same microsecond.
    UINT first = static_cast<UINT>(now.tv_nsec / 1000) ^ static_cast<UINT>(::getpid()) ^ (sequence++ * 7919u);
    for (UINT step = 0; step < 0xFFFF; ++step) {
        // Maps to 1 through 0xFFFF, as 0 would read as failure.
        UINT number = (first + step) % 0xFFFF + 1;
        std::string name = nameFor(number);
        // Checked before the file is created, so none is left behind under a name the caller never
        // gets.
        if (name.size() >= static_cast<std::size_t>(MAX_PATH))
            return 0;
        int fd = ::open(winLocalPath(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return deliver(name, number);
        }
        // Only a taken name is worth another number; a missing folder, say, would fail for the
        // next one too.
        if (errno != EEXIST)
            return 0;
    }
    return 0;
}
