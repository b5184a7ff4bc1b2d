#include "map/database/map_field_names.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "map/database/vl_table.h"

namespace {

// A name SQL reads as it stands: letters (of any script), digits and
// underscores, not beginning with a digit. Any other character would end the
// name or begin a token of its own (a comma a second column).
bool BareName(const std::string& name) {
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && std::isalnum(byte) == 0 && c != '_')
            return false;
    }
    return name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) == 0;
}

bool Between(const std::string& name, char first, char last) {
    return name.size() >= 2 && name.front() == first && name.back() == last;
}

// Bracketed parts joined by dots, as a qualified name comes out of the
// check ("[Roads].[Name]"), each part without a "]" of its own.
bool BracketedParts(std::string_view name) {
    for (;;) {
        if (name.empty() || name.front() != '[')
            return false;
        const std::size_t close = name.find(']');
        if (close == std::string_view::npos)
            return false;
        name.remove_prefix(close + 1);
        if (name.empty())
            return true;
        if (name.front() != '.')
            return false;
        name.remove_prefix(1);
    }
}

// Already quoted: bracketed parts, or double or back quotes whose inner
// quotes of the same kind are doubled.
bool AlreadyQuoted(const std::string& name) {
    if (name.size() < 2)
        return false;
    const std::string_view inner = std::string_view(name).substr(1, name.size() - 2);
    if (Between(name, '[', ']'))
        return BracketedParts(name);
    if (!Between(name, '"', '"') && !Between(name, '`', '`'))
        return false;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] != name.front())
            continue;
        if (i + 1 == inner.size() || inner[i + 1] != name.front())
            return false;
        ++i;
    }
    return true;
}

// Between two of the quote, each of its own doubled.
std::string DoubledQuotes(const std::string& name, char quote) {
    std::string quoted(1, quote);
    for (const char c : name) {
        quoted += c;
        if (c == quote)
            quoted += quote;
    }
    return quoted + quote;
}

}  // namespace

std::string mapQuotedName(const std::string& name) {
    // The SQLite driver counts a statement's parameter markers knowing quotes
    // but not brackets: a quote between brackets would hide the markers after
    // it, and a question mark would be one. A double quote of the name is
    // doubled between double quotes, which the driver reads as literals
    // that close where SQL's identifier does.
    if (name.find('"') != std::string::npos)
        return DoubledQuotes(name, '"');
    if (name.find_first_of("'?") != std::string::npos)
        return '"' + name + '"';
    return name.find(']') == std::string::npos ? "[" + name + "]" : mapBackQuotedName(name);
}

std::string mapBackQuotedName(const std::string& name) {
    return DoubledQuotes(name, '`');
}

std::string mapViewName(const std::string& view) {
    if (view.find_first_of("'?") != std::string::npos && view.find('"') == std::string::npos)
        return '"' + view + '"';
    return mapBackQuotedName(view);
}

void mapCheckFieldName(std::string& name) {
    if (AlreadyQuoted(name))
        return;
    // A "]" cannot stand inside brackets, nor can what the driver reads there
    // as a literal's or a quoted name's start or a parameter: such a name is
    // quoted whole, its dots kept, so that no text of it reaches the
    // statement unquoted.
    if (name.find_first_of("]'\"?") != std::string::npos) {
        name = mapQuotedName(name);
        return;
    }
    if (std::string_view(CVLTable::m_ReservedFieldNames).find(name) != std::string_view::npos) {
        name = "[" + name + "]";
        return;
    }
    std::string dotted;
    for (const char c : name)
        dotted += c == '.' ? std::string("].[") : std::string(1, c);
    name = dotted;
    if (!BareName(name))
        name = "[" + name + "]";
}

std::string mapDisplayFieldName(const std::string& name) {
    // The whole-name quotings undone exactly: their inner text may hold
    // brackets, a back quote or a single quote of the name itself.
    if (AlreadyQuoted(name) && (Between(name, '"', '"') || Between(name, '`', '`'))) {
        std::string shown;
        for (std::size_t i = 1; i + 1 < name.size(); ++i) {
            shown += name[i];
            if (name[i] == name.front())
                ++i;
        }
        return shown;
    }
    std::string shown = name;
    std::erase_if(shown, [](char c) { return c == '`' || c == '[' || c == ']'; });
    return shown;
}
