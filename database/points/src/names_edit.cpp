#include "database/points/names_edit.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/utf8_text.h"

namespace {

constexpr unsigned char kAllowCommas = 1;
constexpr unsigned char kAllowSuffixes = 2;
constexpr unsigned char kAllowWildcards = 4;
constexpr std::size_t kNameLength = 16;

// The bytes a typed character takes in the name (a UTF-16 unit: a
// surrogate stands for half of a letter of four bytes).
std::size_t Utf8Bytes(UINT character) {
    if (character < 0x80)
        return 1;
    if (character < 0x800)
        return 2;
    if (character >= 0xD800 && character < 0xE000)
        return 2;
    return 3;
}

// The byte at which the text's position (in UTF-16 units, as the
// selection counts) begins.
std::size_t ByteAt(const std::string& text, int position) {
    std::size_t at = 0;
    for (int units = 0; at < text.size() && units < position;) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units += size == 4 ? 2 : 1;
        at += size;
    }
    return std::min(at, text.size());
}

bool IsOneOf(UINT character, const char* set) {
    return character != 0 && character < 0x80 && std::strchr(set, static_cast<int>(character)) != nullptr;
}

}  // namespace

void CNamesEdit::SetName(const char* name) {
    SetWindowText(coreUtf8Within(name != nullptr ? name : "", kNameLength));
}

void CNamesEdit::GetName(char* buffer) const {
    std::string text;
    GetWindowText(text);
    const std::size_t length = coreUtf8WithinSize(text, kNameLength);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

void CNamesEdit::SetPermission(unsigned char bit, bool allow) {
    m_permissions = allow ? (m_permissions | bit) : (m_permissions & ~bit);
}

void CNamesEdit::SetAllowCommas(bool allow) {
    SetPermission(kAllowCommas, allow);
}

void CNamesEdit::SetAllowSuffixes(bool allow) {
    SetPermission(kAllowSuffixes, allow);
}

void CNamesEdit::SetAllowWildcards(bool allow) {
    SetPermission(kAllowWildcards, allow);
}

void CNamesEdit::OnChar(UINT character, UINT repeatCount, UINT flags) {
    if ((character == ',' && !(m_permissions & kAllowCommas)) ||
        (IsOneOf(character, "#*?") && !(m_permissions & kAllowWildcards)) ||
        (IsOneOf(character, "!@$%^&") && !(m_permissions & kAllowSuffixes))) {
        return;
    }
    // The name holds 16 bytes: a letter that would not fit whole is refused,
    // unless the selection it replaces makes room for it.
    if (character != VK_BACK) {
        std::string text;
        GetWindowText(text);
        int start = 0;
        int end = 0;
        GetSel(start, end);
        const std::size_t selected = ByteAt(text, std::max(start, end)) - ByteAt(text, std::min(start, end));
        if (text.size() - selected + Utf8Bytes(character) > kNameLength)
            return;
    }
    CEdit::OnChar(character, repeatCount, flags);
}
