/*
 * Answers who and what this machine is: its host name, the login name, a stable 32-bit number and
 * the version text of a library. The two name calls share one buffer contract, where the size goes
 * in as capacity and comes back as a length. The machine number is a hash of the machine id or,
 * failing that, of the host name.
 */
#include "platform/win/system_info.h"

#include <dlfcn.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "machine_number.h"

namespace {

// Copies text cut to size - 1 characters; returns the count copied.
std::size_t CopyCut(const std::string& text, LPSTR buffer, DWORD size) {
    // Callers turn away a size of 0 first, since size - 1 would then wrap round to a huge count.
    std::size_t n = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return n;
}

std::string HostName() {
    char name[256] = {};
    // The last byte is withheld from the call and stays zero, so a name cut short is still
    // terminated.
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

std::string LoginName() {
    for (const char* variable : {"LOGNAME", "USER"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    // The password entry counts only when both variables are unset or empty.
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_name)
        return entry->pw_name;
    return {};
}

}  // namespace

DWORD winMachineNumberOf(std::string_view identity) {
    // White space at either end is cut, so "ab12\n" and "ab12" give the same number.
    while (!identity.empty() && std::isspace(static_cast<unsigned char>(identity.front())))
        identity.remove_prefix(1);
    while (!identity.empty() && std::isspace(static_cast<unsigned char>(identity.back())))
        identity.remove_suffix(1);
    // FNV-1a: stable across builds and runs, unlike std::hash.
    DWORD hash = 2166136261u;
    for (char c : identity) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

BOOL GetComputerName(LPSTR buffer, DWORD* size) {
    if (!buffer || !size || *size == 0)
        return FALSE;
    std::string name = HostName();
    if (name.empty())
        return FALSE;
    *size = static_cast<DWORD>(CopyCut(name, buffer, *size));
    return TRUE;
}

// Unlike GetComputerName, the length handed back counts the terminator: "ann" gives 4 here and 3
// there.
BOOL GetUserName(LPSTR buffer, DWORD* size) {
    if (!buffer || !size || *size == 0)
        return FALSE;
    std::string name = LoginName();
    if (name.empty())
        return FALSE;
    *size = static_cast<DWORD>(CopyCut(name, buffer, *size) + 1);
    return TRUE;
}

DWORD winMachineSerialNumber() {
    // Worked out on the first call and kept, so a later change of host name does not alter the
    // number within a run.
    static const DWORD number = [] {
        std::ifstream file("/etc/machine-id");
        std::string id;
        if (file && std::getline(file, id) && !id.empty())
            return winMachineNumberOf(id);
        return winMachineNumberOf(HostName());
    }();
    return number;
}

std::string winLibraryFileVersion(const char* libraryName) {
    if (!libraryName || !*libraryName)
        return "Unknown";
    // Only names a symbol can carry, so no other symbol is reached.
    for (const char* c = libraryName; *c; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c)) && *c != '_')
            return "Unknown";
    }
    std::string symbol = std::string("tv_file_version_") + libraryName;
    // The symbol's own address is read as the text, so it must be a character array and not a
    // pointer to one.
    const char* version = static_cast<const char*>(::dlsym(RTLD_DEFAULT, symbol.c_str()));
    return version && *version ? std::string(version) : std::string("Unknown");
}
