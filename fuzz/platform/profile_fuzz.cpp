// An INI file read through the private-profile functions: the section list,
// each section's lines and key list, and every key's value as text and number,
// into buffers both roomy and tight; then a write into it.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/win/profile.h"

namespace {

// The first names of a terminated list ("a\0b\0\0"): every look-up reads the
// whole document, so a bounded number keeps a run short.
std::vector<std::string> Names(const char* list, DWORD length) {
    std::vector<std::string> names;
    for (DWORD at = 0; at < length && list[at] != '\0' && names.size() < 32;) {
        names.emplace_back(list + at);
        at += static_cast<DWORD>(names.back().size()) + 1;
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("profile.ini", data, size);
    const char* file = path.c_str();
    // The cache keys on the file's time and size, which a rewrite within the
    // same clock tick may not change.
    WritePrivateProfileString(nullptr, nullptr, nullptr, file);
    static char big[1 << 16];
    char tight[8];
    DWORD n = GetPrivateProfileSectionNames(big, sizeof big, file);
    GetPrivateProfileSectionNames(tight, sizeof tight, file);
    for (const std::string& section : Names(big, n)) {
        static char keys[1 << 16];
        DWORD k = GetPrivateProfileString(section.c_str(), nullptr, "", keys, sizeof keys, file);
        GetPrivateProfileString(section.c_str(), nullptr, "", tight, sizeof tight, file);
        GetPrivateProfileSection(section.c_str(), big, sizeof big, file);
        GetPrivateProfileSection(section.c_str(), tight, sizeof tight, file);
        for (const std::string& key : Names(keys, k)) {
            char value[256];
            GetPrivateProfileString(section.c_str(), key.c_str(), "default", value, sizeof value, file);
            GetPrivateProfileString(section.c_str(), key.c_str(), nullptr, tight, 2, file);
            GetPrivateProfileInt(section.c_str(), key.c_str(), 7, file);
        }
    }
    if (WritePrivateProfileString("Fuzz", "Key", "value", file)) {
        char value[16];
        if (GetPrivateProfileString("fuzz", "KEY", "", value, sizeof value, file) != 5 ||
            std::strcmp(value, "value") != 0)
            std::abort();  // a write that succeeded does not read back
    }
    return 0;
}
