/*
 * Replaces references to environment variables in a text, written %NAME%, ${NAME} or $NAME, with
 * their values. One pass runs from left to right and a value goes straight to the output, so
 * references inside a value are not expanded in turn. A reference to a variable that is not set
 * stays as written.
 */
#include "platform/win/environment.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Appends the variable's value and returns true when it is set.
bool AppendVariable(std::string& out, std::string_view name) {
    // An empty name, as in "%%" or a lone "$", is no reference, so its characters stay.
    if (name.empty())
        return false;
    const char* value = std::getenv(std::string(name).c_str());
    if (!value)
        return false;
    out += value;
    return true;
}

std::string Expand(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '%') {
            std::size_t close = text.find('%', i + 1);
            if (close != std::string_view::npos && AppendVariable(out, text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        } else if (c == '$' && i + 1 < text.size() && text[i + 1] == '{') {
            std::size_t close = text.find('}', i + 2);
            if (close != std::string_view::npos && AppendVariable(out, text.substr(i + 2, close - i - 2))) {
                i = close + 1;
                continue;
            }
        } else if (c == '$') {
            std::size_t end = i + 1;
            while (end < text.size() && IsNameChar(text[end]))
                ++end;
            if (AppendVariable(out, text.substr(i + 1, end - i - 1))) {
                i = end;
                continue;
            }
        }
        // Copies just this one character, so what follows is read anew: in "%A%B%" with A unset,
        // the second % can still open %B%.
        out += c;
        ++i;
    }
    return out;
}

}  // namespace

DWORD ExpandEnvironmentStrings(LPCSTR source, LPSTR buffer, DWORD size) {
    if (!source)
        return 0;
    std::string expanded = Expand(source);
    // Counts the closing NUL, as both answers below do: "abc" gives 4.
    DWORD needed = static_cast<DWORD>(expanded.size() + 1);
    if (!buffer || needed > size) {
        if (buffer && size > 0)
            buffer[0] = '\0';
        return needed;
    }
    std::memcpy(buffer, expanded.c_str(), needed);
    return needed;
}
