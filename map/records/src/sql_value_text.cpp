#include "sql_value_text.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "map/database/sql_literal.h"

namespace {

// The text without one quote at its start and one at its end, where typed.
std::string Unquoted(std::string_view typed) {
    if (!typed.empty() && typed.front() == '\'')
        typed.remove_prefix(1);
    if (!typed.empty() && typed.back() == '\'')
        typed.remove_suffix(1);
    return std::string(typed);
}

// The pattern inside a literal the dialogs made: its doubled quotes single.
std::string LiteralText(std::string_view literal) {
    if (literal.size() >= 2 && literal.front() == '\'' && literal.back() == '\'')
        literal = literal.substr(1, literal.size() - 2);
    std::string text;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        text += literal[i];
        if (literal[i] == '\'' && i + 1 < literal.size() && literal[i + 1] == '\'')
            ++i;
    }
    return text;
}

// Where the range opened at "[" closes, as GLOB reads it (a "]" first, after
// an optional "^", is a member); npos when it does not.
std::size_t RangeEnd(const std::string& pattern, std::size_t open) {
    std::size_t at = open + 1;
    if (at < pattern.size() && pattern[at] == '^')
        ++at;
    if (at < pattern.size() && pattern[at] == ']')
        ++at;
    return pattern.find(']', at);
}

// One character of UTF-8 text: a lead byte and its continuation bytes.
std::size_t CharLength(const std::string& text, std::size_t at) {
    std::size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

struct Member {
    std::string low, high;  // high empty for a single character
};

std::vector<Member> Members(const std::string& range) {
    std::vector<Member> members;
    for (std::size_t at = 0; at < range.size();) {
        Member member{range.substr(at, CharLength(range, at)), {}};
        at += member.low.size();
        if (at + 1 < range.size() && range[at] == '-') {
            member.high = range.substr(at + 1, CharLength(range, at + 1));
            at += 1 + member.high.size();
        }
        members.push_back(member);
    }
    return members;
}

// The part of [low, high] among the letters from first to last, in the other case.
void AddOtherCase(std::vector<Member>& members, char low, char high, char first, char last) {
    const char from = low > first ? low : first, to = high < last ? high : last;
    if (from > to)
        return;
    const auto swap = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return static_cast<char>(std::isupper(byte) != 0 ? std::tolower(byte) : std::toupper(byte));
    };
    members.push_back(from == to ? Member{std::string(1, swap(from)), {}}
                                 : Member{std::string(1, swap(from)), std::string(1, swap(to))});
}

// A range's members and their letters' other case, placed so that GLOB
// reads each as meant: "]" first, "^" not first, "-" last. A range that
// begins or ends at "]" keeps "]" as a member of its own.
std::string GlobRange(const std::string& range) {
    std::vector<Member> members = Members(range);
    const std::size_t given = members.size();
    for (std::size_t i = 0; i < given; ++i) {
        const Member member = members[i];
        if (member.low.size() != 1 || member.high.size() > 1)
            continue;
        const char low = member.low[0], high = member.high.empty() ? low : member.high[0];
        AddOtherCase(members, low, high, 'a', 'z');
        AddOtherCase(members, low, high, 'A', 'Z');
    }
    bool closing = false, caret = false, hyphen = false;
    std::vector<std::string> body;
    for (Member member : members) {
        if (member.low == "]" || member.high == "]") {
            closing = true;
            if (member.high.empty())
                continue;
            // "]" lies between "\\" and "^".
            if (member.low == "]")
                member.low = "^";
            else
                member.high = "\\";
            if (member.high < member.low)
                continue;
        }
        if (member.high.empty() && member.low == "^")
            caret = true;
        else if (member.high.empty() && member.low == "-")
            hyphen = true;
        else
            body.push_back(member.high.empty() ? member.low : member.low + "-" + member.high);
    }
    if (!closing && !body.empty() && body.front()[0] == '^')
        std::rotate(body.begin(), body.begin() + 1, body.end());
    std::string text = closing ? "]" : "";
    for (const std::string& part : body)
        text += part;
    if (text.empty() && caret && hyphen)
        return "-^";  // "-" first is no range, and "^" after it no negation
    return text + (caret ? "^" : "") + (hyphen ? "-" : "");
}

std::string GlobPattern(const std::string& pattern) {
    std::string glob;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '[') {
            const std::size_t end = RangeEnd(pattern, at);
            if (end == std::string::npos) {
                glob += "[[]";
                continue;
            }
            const bool negated = pattern[at + 1] == '^';
            const std::size_t from = at + 1 + (negated ? 1 : 0);
            const std::string members = GlobRange(pattern.substr(from, end - from));
            // A range of "^" alone: GLOB would read it as a negation.
            glob += !negated && members == "^" ? "^" : std::string("[") + (negated ? "^" : "") + members + "]";
            at = end;
        } else if (c == '%') {
            glob += '*';
        } else if (c == '_') {
            glob += '?';
        } else if (c == '*' || c == '?') {
            glob += std::string("[") + c + "]";
        } else if (byte < 0x80 && std::isalpha(byte) != 0) {
            glob += std::string("[") + static_cast<char>(std::tolower(byte)) +
                    static_cast<char>(std::toupper(byte)) + "]";
        } else {
            glob += c;
        }
    }
    return glob;
}

}  // namespace

std::string mapSqlStringValue(const std::string& typed) {
    return mapSqlLiteral(Unquoted(typed));
}

std::string mapSqlLikeValue(const std::string& typed) {
    std::string pattern = Unquoted(typed);
    if (!pattern.empty() && pattern.back() != '%')
        pattern += '%';
    return mapSqlLiteral(pattern);
}

bool mapLikeNeedsGlob(const std::string& likeLiteral) {
    const std::string pattern = LiteralText(likeLiteral);
    if (pattern.find('^') != std::string::npos)
        return true;
    for (std::size_t at = pattern.find('['); at != std::string::npos; at = pattern.find('[', at + 1))
        if (RangeEnd(pattern, at) != std::string::npos)
            return true;
    return false;
}

std::string mapLikeAsGlob(const std::string& likeLiteral) {
    return mapSqlLiteral(GlobPattern(LiteralText(likeLiteral)));
}
