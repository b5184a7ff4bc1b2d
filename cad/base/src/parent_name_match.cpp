#include "cad/base/parent_name_match.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The next blank-separated word from pos on (empty when none is left).
std::string_view NextWord(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && !IsBlank(text[pos]))
        ++pos;
    return text.substr(start, pos - start);
}

bool NameMatches(std::string_view pattern, std::string_view name) {
    std::size_t i = 0;
    for (; i < pattern.size(); ++i) {
        if (pattern[i] == '*')
            return true;
        if (i >= name.size() || (pattern[i] != '?' && pattern[i] != name[i]))
            return false;
    }
    return i == name.size();
}

}  // namespace

bool cadMatchParentName(std::string_view parentName, std::string_view objectName, std::string_view selection,
                        std::string_view defaultParent) {
    std::size_t pos = 0;
    const std::string_view first = NextWord(selection, pos);
    const std::string_view second = NextWord(selection, pos);
    if (first.empty())
        return false;
    if (second.empty())
        return NameMatches(defaultParent, parentName) && NameMatches(first, objectName);
    return NameMatches(first, parentName) && NameMatches(second, objectName);
}
