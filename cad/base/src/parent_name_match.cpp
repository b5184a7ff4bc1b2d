/*
 * Tests a parent and object name against a typed selection of one or two blank-separated patterns.
 * Two words stand for parent and object; a single word is the object, and the parent is then
 * matched against a default name that callers can change.
 */
#include "cad/base/parent_name_match.h"

#include <algorithm>

namespace {

constexpr std::size_t kMostPatternChars = 19;
constexpr std::size_t kMostParentChars = 15;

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
    // The word is cut to 19 characters, but pos has passed all of it, so the rest is not taken for
    // the next word.
    return text.substr(start, std::min(pos - start, kMostPatternChars));
}

std::string& DefaultParent() {
    static std::string name = "A";
    return name;
}

}  // namespace

// 0 means a match, and the callers here test for nothing else.
std::int16_t cadMatchName(std::string_view pattern, std::string_view name) {
    std::size_t i = 0;
    for (; i < pattern.size(); ++i) {
        // A star accepts the rest of the name, and pattern text after it is not looked at: "A*Z"
        // matches "AB".
        if (pattern[i] == '*')
            return 0;
        // The end of the name compares as a zero character.
        const auto n = static_cast<unsigned char>(i < name.size() ? name[i] : '\0');
        const auto p = static_cast<unsigned char>(pattern[i]);
        // A '?' needs a real character, so "A?" does not match "A".
        if (p == '?' && n != 0)
            continue;
        if (p != n)
            return p < n ? -1 : 1;
    }
    return i < name.size() ? 1 : 0;
}

bool cadMatchParentName(std::string_view parentName, std::string_view objectName, std::string_view selection,
                        std::string_view defaultParent) {
    std::size_t pos = 0;
    const std::string_view first = NextWord(selection, pos);
    const std::string_view second = NextWord(selection, pos);
    if (first.empty())
        return false;
    // With the default parent "A", the selection "P?" accepts object "P1" in parent "A"; "B* P?"
    // accepts it in "B2".
    if (second.empty())
        return cadMatchName(defaultParent, parentName) == 0 && cadMatchName(first, objectName) == 0;
    return cadMatchName(first, parentName) == 0 && cadMatchName(second, objectName) == 0;
}

bool cadMatchParentName(std::string_view parentName, std::string_view objectName,
                        std::string_view selection) {
    return cadMatchParentName(parentName, objectName, selection, DefaultParent());
}

const std::string& cadDefaultParentName() {
    return DefaultParent();
}

void cadSetDefaultParentName(std::string_view name) {
    DefaultParent() = std::string(name.substr(0, kMostParentChars));
}
