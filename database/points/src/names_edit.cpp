#include "database/points/names_edit.h"

#include <cstring>
#include <string>

namespace {

constexpr unsigned char kAllowCommas = 1;
constexpr unsigned char kAllowSuffixes = 2;
constexpr unsigned char kAllowWildcards = 4;
constexpr std::size_t kNameLength = 16;

bool IsOneOf(UINT character, const char* set) {
    return character != 0 && character < 0x80 && std::strchr(set, static_cast<int>(character)) != nullptr;
}

}  // namespace

void CNamesEdit::SetName(const char* name) {
    SetWindowText(std::string(name != nullptr ? name : "").substr(0, kNameLength));
}

void CNamesEdit::GetName(char* buffer) const {
    GetWindowText(buffer, static_cast<int>(kNameLength) + 1);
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
    if (character != VK_BACK && static_cast<std::size_t>(GetWindowTextLength()) > kNameLength - 1) {
        int start = 0;
        int end = 0;
        GetSel(start, end);
        if (start == end) {
            return;
        }
        ReplaceSel("");
    }
    CEdit::OnChar(character, repeatCount, flags);
}
