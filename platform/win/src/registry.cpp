#include "platform/win/registry.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ini_store.h"
#include "platform/win/environment.h"
#include "platform/win/folders.h"
#include "registry_values.h"

struct RegistryKey {
    const char* root;
    std::string subKey;  // below the root, '\\'-separated, no empty parts
    REGSAM access;
    bool predefined;
};

namespace {

constinit RegistryKey g_classesRoot{"HKEY_CLASSES_ROOT", {}, KEY_ALL_ACCESS, true};
constinit RegistryKey g_currentUser{"HKEY_CURRENT_USER", {}, KEY_ALL_ACCESS, true};
constinit RegistryKey g_localMachine{"HKEY_LOCAL_MACHINE", {}, KEY_ALL_ACCESS, true};
constinit RegistryKey g_users{"HKEY_USERS", {}, KEY_ALL_ACCESS, true};

constexpr REGSAM kSetValueRight = 0x0002;  // KEY_SET_VALUE, part of KEY_WRITE

constexpr std::string_view kSzTag = "sz:";
constexpr std::string_view kExpandTag = "expand:";
constexpr std::string_view kDwordTag = "dword:";
constexpr std::string_view kBinaryTag = "hex:";

struct StoredValue {
    DWORD type;
    std::vector<BYTE> data;  // as RegQueryValueEx hands it out
};

std::string JoinKey(std::string_view base, std::string_view more) {
    std::string result(base);
    std::string part;
    auto flush = [&] {
        if (part.empty())
            return;
        if (!result.empty())
            result += '\\';
        result += part;
        part.clear();
    };
    for (char c : more) {
        if (c == '\\')  // '/' is an ordinary character of a key name
            flush();
        else
            part += c;
    }
    flush();
    return result;
}

std::string SectionOf(const RegistryKey& key) {
    return key.subKey.empty() ? std::string(key.root) : std::string(key.root) + "\\" + key.subKey;
}

std::string ValueKeyOf(LPCSTR valueName) {
    return valueName && *valueName ? valueName : "@";
}

bool ValueNameStorable(std::string_view name) {
    return name.find_first_of("=\r\n") == std::string_view::npos && iniTrim(name) == name &&
           name.front() != ';' && name.front() != '[';
}

bool KeyExists(const IniDocument& registry, const RegistryKey& key) {
    if (key.subKey.empty())
        return true;
    std::string section = SectionOf(key);
    return registry.HasSection(section) || registry.HasSectionWithPrefix(section + "\\");
}

std::vector<BYTE> StringBytes(std::string_view text) {
    std::vector<BYTE> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

std::optional<StoredValue> Decode(std::string_view text) {
    if (text.starts_with(kSzTag))
        return StoredValue{REG_SZ, StringBytes(text.substr(kSzTag.size()))};
    if (text.starts_with(kExpandTag))
        return StoredValue{REG_EXPAND_SZ, StringBytes(text.substr(kExpandTag.size()))};
    if (text.starts_with(kDwordTag)) {
        unsigned long number = std::strtoul(std::string(text.substr(kDwordTag.size())).c_str(), nullptr, 10);
        DWORD value = static_cast<DWORD>(number);
        return StoredValue{REG_DWORD, {BYTE(value), BYTE(value >> 8), BYTE(value >> 16), BYTE(value >> 24)}};
    }
    if (text.starts_with(kBinaryTag)) {
        std::vector<BYTE> bytes;
        std::string hex(text.substr(kBinaryTag.size()));
        for (char* at = hex.data(); *at;) {
            char* end = nullptr;
            unsigned long byte = std::strtoul(at, &end, 16);
            if (end == at || byte > 0xFF)
                return std::nullopt;  // damaged by hand
            bytes.push_back(static_cast<BYTE>(byte));
            at = *end == ',' ? end + 1 : end;
        }
        return StoredValue{REG_BINARY, std::move(bytes)};
    }
    return StoredValue{REG_SZ, StringBytes(text)};
}

// The text of the value line; nothing for a value the file cannot hold.
std::optional<std::string> Encode(DWORD type, const BYTE* data, DWORD size) {
    std::string text;
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
        std::string_view value(reinterpret_cast<const char*>(data), data ? size : 0);
        value = value.substr(0, value.find('\0'));
        if (value.find_first_of("\r\n") != std::string_view::npos)
            return std::nullopt;
        bool tagged = type == REG_EXPAND_SZ || value.starts_with(kSzTag) || value.starts_with(kExpandTag) ||
                      value.starts_with(kDwordTag) || value.starts_with(kBinaryTag);
        text = type == REG_EXPAND_SZ ? std::string(kExpandTag) : tagged ? std::string(kSzTag) : std::string();
        text += value;
    } else if (type == REG_DWORD) {
        if (size != 4 || !data)
            return std::nullopt;
        DWORD value = data[0] | (DWORD(data[1]) << 8) | (DWORD(data[2]) << 16) | (DWORD(data[3]) << 24);
        text = std::string(kDwordTag) + std::to_string(value);
    } else if (type == REG_BINARY) {
        if (size > 0 && !data)
            return std::nullopt;
        text = kBinaryTag;
        for (DWORD i = 0; i < size; ++i) {
            char hex[4];
            std::snprintf(hex, sizeof hex, i ? ",%02x" : "%02x", data[i]);
            text += hex;
        }
    } else {
        return std::nullopt;
    }
    // The file trims values and drops one pair of outer quotes on reading;
    // quoting keeps such a value as it was given.
    bool needsQuotes =
        !text.empty() && (iniTrim(text) != text || text.front() == '"' || text.front() == '\'');
    if (needsQuotes)
        text = "\"" + text + "\"";
    return text;
}

std::string RegistryPath() {
    char folder[MAX_PATH];
    if (SHGetFolderPath(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK)
        return {};
    return std::string(folder) + "/terravane/registry.ini";
}

std::optional<StoredValue> ReadValue(const RegistryKey& key, LPCSTR valueName) {
    std::optional<std::string> text = iniLoad(RegistryPath())->Value(SectionOf(key), ValueKeyOf(valueName));
    if (!text)
        return std::nullopt;
    return Decode(*text);
}

}  // namespace

const HKEY HKEY_CLASSES_ROOT = &g_classesRoot;
const HKEY HKEY_CURRENT_USER = &g_currentUser;
const HKEY HKEY_LOCAL_MACHINE = &g_localMachine;
const HKEY HKEY_USERS = &g_users;

const char* winRegistryFile() {
    thread_local std::string path;
    path = RegistryPath();
    return path.c_str();
}

LONG RegOpenKeyEx(HKEY parent, LPCSTR subKey, DWORD /*options*/, REGSAM access, HKEY* result) {
    if (!parent || !result)
        return ERROR_INVALID_HANDLE;
    *result = nullptr;
    auto key = std::make_unique<RegistryKey>(
        RegistryKey{parent->root, JoinKey(parent->subKey, subKey ? subKey : ""), access, false});
    if (!KeyExists(*iniLoad(RegistryPath()), *key))
        return ERROR_FILE_NOT_FOUND;
    *result = key.release();
    return ERROR_SUCCESS;
}

LONG RegCreateKeyEx(HKEY parent, LPCSTR subKey, DWORD /*reserved*/, LPSTR /*keyClass*/, DWORD /*options*/,
                    REGSAM access, void* /*security*/, HKEY* result, DWORD* disposition) {
    if (!parent || !result)
        return ERROR_INVALID_HANDLE;
    *result = nullptr;
    auto key = std::make_unique<RegistryKey>(
        RegistryKey{parent->root, JoinKey(parent->subKey, subKey ? subKey : ""), access, false});
    bool created = false;
    bool written = iniUpdate(
        RegistryPath(),
        [&](IniDocument& registry) {
            if (KeyExists(registry, *key))
                return false;
            created = registry.AddSection(SectionOf(*key));
            return created;
        },
        true);
    if (!written)
        return ERROR_ACCESS_DENIED;
    if (disposition)
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = key.release();
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    if (!key)
        return ERROR_INVALID_HANDLE;
    if (!key->predefined)
        delete key;
    return ERROR_SUCCESS;
}

LONG RegQueryValueEx(HKEY key, LPCSTR valueName, DWORD* /*reserved*/, DWORD* type, BYTE* data,
                     DWORD* dataSize) {
    if (!key)
        return ERROR_INVALID_HANDLE;
    if (data && !dataSize)
        return ERROR_INVALID_PARAMETER;
    std::optional<StoredValue> value = ReadValue(*key, valueName);
    if (!value)
        return ERROR_FILE_NOT_FOUND;
    if (type)
        *type = value->type;
    if (!dataSize)
        return ERROR_SUCCESS;
    DWORD needed = static_cast<DWORD>(value->data.size());
    DWORD room = *dataSize;
    *dataSize = needed;
    if (!data)
        return ERROR_SUCCESS;
    if (room < needed)
        return ERROR_MORE_DATA;
    std::memcpy(data, value->data.data(), needed);
    return ERROR_SUCCESS;
}

LONG RegSetValueEx(HKEY key, LPCSTR valueName, DWORD /*reserved*/, DWORD type, const BYTE* data,
                   DWORD dataSize) {
    if (!key)
        return ERROR_INVALID_HANDLE;
    if (!(key->access & kSetValueRight))
        return ERROR_ACCESS_DENIED;
    std::string name = ValueKeyOf(valueName);
    std::optional<std::string> text = Encode(type, data, dataSize);
    if (!text || !ValueNameStorable(name))
        return ERROR_INVALID_PARAMETER;
    bool written = iniUpdate(
        RegistryPath(),
        [&](IniDocument& registry) { return registry.SetValue(SectionOf(*key), name, *text); }, true);
    return written ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LONG RegDeleteValue(HKEY key, LPCSTR valueName) {
    if (!key)
        return ERROR_INVALID_HANDLE;
    if (!(key->access & kSetValueRight))
        return ERROR_ACCESS_DENIED;
    bool found = false;
    bool written = iniUpdate(RegistryPath(), [&](IniDocument& registry) {
        found = registry.EraseKey(SectionOf(*key), ValueKeyOf(valueName));
        return found;
    });
    if (!written)
        return ERROR_ACCESS_DENIED;
    return found ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

std::optional<std::string> winRegistryString(HKEY root, std::string_view subKey, std::string_view valueName) {
    if (!root)
        return std::nullopt;
    RegistryKey key{root->root, JoinKey(root->subKey, subKey), KEY_READ, false};
    std::optional<StoredValue> value = ReadValue(key, std::string(valueName).c_str());
    if (!value || (value->type != REG_SZ && value->type != REG_EXPAND_SZ))
        return std::nullopt;
    std::string text(reinterpret_cast<const char*>(value->data.data()));
    if (value->type == REG_SZ)
        return text;
    DWORD needed = ExpandEnvironmentStrings(text.c_str(), nullptr, 0);
    std::string expanded(needed, '\0');
    ExpandEnvironmentStrings(text.c_str(), expanded.data(), needed);
    expanded.resize(needed - 1);
    return expanded;
}
