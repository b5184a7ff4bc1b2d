/*
 * Reads and writes small settings as registry values, one key per section under the current user.
 * The tvui functions do the work: each builds the path from the application object as it is at
 * that moment, opens the key, makes its calls and closes the key again, so no handle outlives a
 * call. Reads fall back to the caller's default, while writes report failure as false. The CWinApp
 * methods at the end only forward to them and convert the types.
 */
#include "app_profile.h"

#include <cstdlib>
#include <vector>

#include "platform/ui/win_app.h"
#include "platform/win/registry.h"

namespace {

// Works without an application object too: the built-in names then stand in for the missing parts.
// A null section gives a path that ends in the backslash after the program name.
std::string ProfileSectionPath(LPCSTR section) {
    const CWinApp* app = AfxGetApp();
    const std::string company =
        app != nullptr && !app->m_registryKey.empty() ? app->m_registryKey : "Terravane";
    const std::string program =
        app != nullptr && app->m_pszAppName != nullptr ? app->m_pszAppName : "terravane";
    return "Software\\" + company + "\\" + program + "\\" + (section != nullptr ? section : "");
}

// Opens (or, to write, creates) the section's key; null when there is none.
HKEY OpenSection(LPCSTR section, bool write) {
    const std::string path = ProfileSectionPath(section);
    HKEY key = nullptr;
    const LONG status = write ? RegCreateKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                               nullptr, &key, nullptr)
                              : RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key);
    return status == ERROR_SUCCESS ? key : nullptr;
}

}  // namespace

namespace tvui {

int ProfileInt(LPCSTR section, LPCSTR entry, int defaultValue) {
    HKEY key = OpenSection(section, false);
    if (key == nullptr) {
        return defaultValue;
    }
    DWORD type = 0;
    DWORD size = 0;
    int result = defaultValue;
    // The first query passes no buffer and only learns type and size; the second fetches the
    // bytes.
    if (RegQueryValueEx(key, entry, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        // The extra zero byte lies beyond the size passed to the query, so text stored without a
        // terminator still ends inside the buffer.
        std::vector<BYTE> data(size + 1, 0);
        if (RegQueryValueEx(key, entry, nullptr, &type, data.data(), &size) == ERROR_SUCCESS) {
            if (type == REG_DWORD && size == 4) {
                // Lowest byte first, matching WriteProfileInt: 258 is stored as 2, 1, 0, 0 and
                // read back as 2 + 1 * 256.
                result = static_cast<int>(data[0] | (data[1] << 8) | (data[2] << 16) | (data[3] << 24));
            } else if (type == REG_SZ) {
                // A number kept as text counts too: "12" gives 12, but text that does not start
                // with a number gives 0, not the default.
                result = std::atoi(reinterpret_cast<const char*>(data.data()));
            }
        }
    }
    RegCloseKey(key);
    return result;
}

std::string ProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultValue) {
    std::string result = defaultValue != nullptr ? defaultValue : "";
    HKEY key = OpenSection(section, false);
    if (key == nullptr) {
        return result;
    }
    DWORD type = 0;
    DWORD size = 0;
    // Only text is accepted: an entry written by WriteProfileInt yields the default here.
    if (RegQueryValueEx(key, entry, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
        std::vector<BYTE> data(size + 1, 0);
        if (RegQueryValueEx(key, entry, nullptr, &type, data.data(), &size) == ERROR_SUCCESS) {
            result = reinterpret_cast<const char*>(data.data());
        }
    }
    RegCloseKey(key);
    return result;
}

bool WriteProfileInt(LPCSTR section, LPCSTR entry, int value) {
    HKEY key = OpenSection(section, true);
    if (key == nullptr) {
        return false;
    }
    const auto word = static_cast<DWORD>(value);
    const BYTE data[4] = {static_cast<BYTE>(word), static_cast<BYTE>(word >> 8),
                          static_cast<BYTE>(word >> 16), static_cast<BYTE>(word >> 24)};
    const bool written = RegSetValueEx(key, entry, 0, REG_DWORD, data, 4) == ERROR_SUCCESS;
    RegCloseKey(key);
    return written;
}

bool WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR value) {
    HKEY key = OpenSection(section, true);
    if (key == nullptr) {
        return false;
    }
    // Null deletes the entry, whereas an empty string is stored as an empty value. The length
    // includes the terminator, so "abc" is written as 4 bytes.
    const bool written =
        value == nullptr
            ? RegDeleteValue(key, entry) == ERROR_SUCCESS
            : RegSetValueEx(key, entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                            static_cast<DWORD>(std::char_traits<char>::length(value) + 1)) == ERROR_SUCCESS;
    RegCloseKey(key);
    return written;
}

}  // namespace tvui

void CWinApp::SetRegistryKey(LPCSTR registryKey) {
    m_registryKey = registryKey != nullptr ? registryKey : "";
}

UINT CWinApp::GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue) const {
    // A negative setting comes back as a large unsigned value, -1 as 0xFFFFFFFF; casting it to int
    // restores it.
    return static_cast<UINT>(tvui::ProfileInt(section, entry, defaultValue));
}

std::string CWinApp::GetProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultValue) const {
    return tvui::ProfileString(section, entry, defaultValue);
}

BOOL CWinApp::WriteProfileInt(LPCSTR section, LPCSTR entry, int value) {
    return tvui::WriteProfileInt(section, entry, value) ? TRUE : FALSE;
}

BOOL CWinApp::WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR value) {
    return tvui::WriteProfileString(section, entry, value) ? TRUE : FALSE;
}
