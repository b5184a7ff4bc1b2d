#include "database/points/string_names_edit.h"

#include <cstring>
#include <string>

#include "core/string_functions.h"

namespace {

constexpr int kNameLength = 31;
// With the space: what a string name may not hold.
constexpr char kRefused[] = " `~!@#$%^&*()-+=|\\[]{};:'\",<>/?.";

}  // namespace

void CStringNamesEdit::SetName(const char* name) {
    std::string text = name != nullptr ? name : "";
    SetWindowText(coreTrimStr(text.data()));
}

void CStringNamesEdit::GetName(char* buffer) const {
    GetWindowText(buffer, kNameLength + 1);
}

void CStringNamesEdit::OnChar(UINT character, UINT repeatCount, UINT flags) {
    if (character != 0 && character < 0x80 && std::strchr(kRefused, static_cast<int>(character)) != nullptr) {
        return;
    }
    if (character != VK_BACK && GetWindowTextLength() > kNameLength - 1) {
        return;
    }
    CEdit::OnChar(character, repeatCount, flags);
}
