#include "platform/win/profile.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "ini_store.h"
#include "platform/win/paths.h"

namespace {

// Copies text cut to size - 1 characters; returns the count copied.
DWORD CopyString(std::string_view text, LPSTR buffer, DWORD size) {
    if (!buffer || size == 0)
        return 0;
    std::size_t n = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<DWORD>(n);
}

// The strings, each ended by a terminator.
std::string Terminated(const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& item : items) {
        list += item;
        list += '\0';
    }
    return list;
}

// A list that does not fit is cut, its last string ending in two terminators,
// and size - 2 is returned.
DWORD CutList(const std::string& list, LPSTR buffer, DWORD size) {
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
}

// Copies the strings each terminated and the list ended by one more terminator.
DWORD CopyList(const std::vector<std::string>& items, LPSTR buffer, DWORD size) {
    if (!buffer || size == 0)
        return 0;
    std::string list = Terminated(items);
    list += '\0';
    if (list.size() == 1)
        list += '\0';  // an empty list reads as "\0\0" where it fits
    if (list.size() <= size) {
        std::memcpy(buffer, list.data(), list.size());
        return static_cast<DWORD>(items.empty() ? 0 : list.size() - 1);
    }
    return CutList(list, buffer, size);
}

// Section names as Windows hands them out: each name terminated and the list
// ended by one more terminator; without names a single terminator. A list
// that needs the whole buffer counts as cut: the result is then size - 2.
DWORD CopyNames(const std::vector<std::string>& names, LPSTR buffer, DWORD size) {
    if (!buffer || size == 0)
        return 0;
    const std::string list = Terminated(names);
    if (list.size() + 1 < size) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        return static_cast<DWORD>(list.size());
    }
    return CutList(list, buffer, size);
}

std::shared_ptr<const IniDocument> Load(LPCSTR fileName) {
    return iniLoad(winLocalPath(fileName));
}

// Windows cuts trailing blanks off the default it hands back.
std::string_view DefaultText(LPCSTR defaultValue) {
    std::string_view text = defaultValue ? defaultValue : "";
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                              LPCSTR fileName) {
    if (!buffer || size == 0)
        return 0;
    if (!fileName)
        return CopyString(DefaultText(defaultValue), buffer, size);
    std::shared_ptr<const IniDocument> document = Load(fileName);
    if (!section)
        return CopyNames(document->SectionNames(), buffer, size);
    if (!key) {
        std::vector<std::string> keys = document->KeyNames(section);
        if (keys.empty())
            return CopyString(DefaultText(defaultValue), buffer, size);
        return CopyList(keys, buffer, size);
    }
    std::optional<std::string> value = document->Value(section, key);
    return CopyString(value ? std::string_view(*value) : DefaultText(defaultValue), buffer, size);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName) {
    if (!section || !key || !fileName)
        return static_cast<UINT>(defaultValue);
    std::optional<std::string> value = Load(fileName)->Value(section, key);
    if (!value || value->empty())
        return static_cast<UINT>(defaultValue);

    // Leading blanks, a sign, then decimal digits or "0x" and hexadecimal
    // digits; reading stops at the first other character.
    std::string_view text = iniTrim(*value);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    UINT base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    UINT result = 0;
    for (char c : text) {
        UINT digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<UINT>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<UINT>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<UINT>(c - 'A' + 10);
        else
            break;
        result = result * base + digit;
    }
    return negative ? 0u - result : result;
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (!fileName)
        return FALSE;
    std::string path = winLocalPath(fileName);
    if (!section) {
        if (key || value)
            return FALSE;
        // Outside a batch writes reach the disk at once; flushing then only
        // drops the cached copy.
        return iniFlush(path) ? TRUE : FALSE;
    }
    // Copies, as a batch keeps the change to make it again.
    std::string sectionName = section;
    std::optional<std::string> keyName = key ? std::optional<std::string>(key) : std::nullopt;
    std::optional<std::string> valueText = value ? std::optional<std::string>(value) : std::nullopt;
    bool written = iniUpdateKept(path, [sectionName, keyName, valueText](IniDocument& document) {
        if (!keyName)
            return document.EraseSection(sectionName);
        if (!valueText)
            return document.EraseKey(sectionName, *keyName);
        return document.SetValue(sectionName, *keyName, *valueText);
    });
    return written ? TRUE : FALSE;
}

tProfileWriteBatch::tProfileWriteBatch(LPCSTR fileName) : m_path(winLocalPath(fileName ? fileName : "")) {
    iniBeginBatch(m_path);
}

tProfileWriteBatch::~tProfileWriteBatch() {
    iniEndBatch(m_path);
}

BOOL tProfileWriteBatch::Flush() {
    return iniFlush(m_path) ? TRUE : FALSE;
}

DWORD GetPrivateProfileSection(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR fileName) {
    if (!buffer || size == 0)
        return 0;
    if (!section || !fileName)
        return CopyList({}, buffer, size);
    return CopyList(Load(fileName)->SectionLines(section), buffer, size);
}

DWORD GetPrivateProfileSectionNames(LPSTR buffer, DWORD size, LPCSTR fileName) {
    if (!buffer || size == 0)
        return 0;
    if (!fileName)
        return CopyNames({}, buffer, size);
    return CopyNames(Load(fileName)->SectionNames(), buffer, size);
}
