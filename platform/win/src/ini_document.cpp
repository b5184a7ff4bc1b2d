#include "ini_document.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

enum class LineKind { Header, Key, Comment, Blank, Other };

struct ParsedLine {
    LineKind kind;
    std::string_view name;   // section name or key, trimmed
    std::string_view value;  // key lines: the text after the first '=', trimmed
};

ParsedLine ParseLine(std::string_view line) {
    // Windows reads a line as text, which ends at a NUL byte; the bytes after
    // it are kept in the file but not read.
    std::string_view text = iniTrim(line.substr(0, line.find('\0')));
    if (text.empty())
        return {LineKind::Blank, {}, {}};
    if (text.front() == ';')
        return {LineKind::Comment, {}, {}};
    if (text.front() == '[') {
        std::string_view name = text.substr(1);
        name = name.substr(0, name.find(']'));
        return {LineKind::Header, iniTrim(name), {}};
    }
    std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return {LineKind::Other, text, {}};
    return {LineKind::Key, iniTrim(text.substr(0, equals)), iniTrim(text.substr(equals + 1))};
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// A line break inside a name or value would start a new line of the file and
// could forge other keys or sections; it is written as a blank instead.
std::string OneLine(std::string_view text) {
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

}  // namespace

std::string_view iniTrim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool iniEqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

IniDocument IniDocument::Parse(std::string_view text) {
    IniDocument doc;
    if (text.starts_with(kByteOrderMark)) {
        doc.m_byteOrderMark = true;
        text.remove_prefix(kByteOrderMark.size());
    }
    // Lines end at CR LF, LF or a bare CR, as Windows breaks them.
    bool firstLine = true;
    while (!text.empty()) {
        std::size_t end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        std::string_view lineEnd;
        if (end == std::string_view::npos) {
            text = {};
        } else {
            lineEnd = text.substr(end, text[end] == '\r' && text.substr(end + 1).starts_with('\n') ? 2 : 1);
            text.remove_prefix(end + lineEnd.size());
        }
        if (firstLine && !lineEnd.empty())
            doc.m_lineEnd = std::string(lineEnd);
        firstLine = false;
        doc.m_lines.emplace_back(line);
    }
    return doc;
}

std::string IniDocument::Serialize() const {
    std::string text;
    if (m_byteOrderMark)
        text = kByteOrderMark;
    for (const std::string& line : m_lines) {
        text += line;
        text += m_lineEnd;
    }
    return text;
}

std::optional<IniDocument::Range> IniDocument::FindSection(std::string_view section) const {
    section = iniTrim(section);
    std::size_t i = 0;
    for (; i < m_lines.size(); ++i) {
        ParsedLine line = ParseLine(m_lines[i]);
        if (line.kind == LineKind::Header && iniEqualNoCase(line.name, section))
            break;
    }
    if (i == m_lines.size())
        return std::nullopt;
    Range range{i, i + 1};
    while (range.end < m_lines.size() && ParseLine(m_lines[range.end]).kind != LineKind::Header)
        ++range.end;
    return range;
}

std::optional<std::size_t> IniDocument::FindKey(const Range& range, std::string_view key) const {
    key = iniTrim(key);
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        ParsedLine line = ParseLine(m_lines[i]);
        if (line.kind == LineKind::Key && iniEqualNoCase(line.name, key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::Value(std::string_view section, std::string_view key) const {
    std::optional<Range> range = FindSection(section);
    if (!range)
        return std::nullopt;
    std::optional<std::size_t> index = FindKey(*range, key);
    if (!index)
        return std::nullopt;
    return std::string(Unquote(ParseLine(m_lines[*index]).value));
}

std::vector<std::string> IniDocument::SectionNames() const {
    std::vector<std::string> names;
    for (const std::string& text : m_lines) {
        ParsedLine line = ParseLine(text);
        if (line.kind == LineKind::Header)
            names.emplace_back(line.name);
    }
    return names;
}

std::vector<std::string> IniDocument::KeyNames(std::string_view section) const {
    std::vector<std::string> names;
    if (std::optional<Range> range = FindSection(section)) {
        for (std::size_t i = range->header + 1; i < range->end; ++i) {
            ParsedLine line = ParseLine(m_lines[i]);
            if (line.kind == LineKind::Key)
                names.emplace_back(line.name);
        }
    }
    return names;
}

std::vector<std::string> IniDocument::SectionLines(std::string_view section) const {
    std::vector<std::string> lines;
    if (std::optional<Range> range = FindSection(section)) {
        for (std::size_t i = range->header + 1; i < range->end; ++i) {
            ParsedLine line = ParseLine(m_lines[i]);
            if (line.kind == LineKind::Key)
                lines.push_back(std::string(line.name) + "=" + std::string(line.value));
            else if (line.kind == LineKind::Other)
                lines.emplace_back(line.name);
        }
    }
    return lines;
}

bool IniDocument::HasSection(std::string_view section) const {
    return FindSection(section).has_value();
}

bool IniDocument::HasSectionWithPrefix(std::string_view prefix) const {
    for (const std::string& text : m_lines) {
        ParsedLine line = ParseLine(text);
        if (line.kind == LineKind::Header && line.name.size() >= prefix.size() &&
            iniEqualNoCase(line.name.substr(0, prefix.size()), prefix))
            return true;
    }
    return false;
}

bool IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    std::string keyText = OneLine(iniTrim(key));
    std::string valueText = OneLine(value);
    std::optional<Range> range = FindSection(section);
    if (!range) {
        m_lines.push_back("[" + OneLine(iniTrim(section)) + "]");
        m_lines.push_back(keyText + "=" + valueText);
        return true;
    }
    if (std::optional<std::size_t> index = FindKey(*range, keyText)) {
        // The key keeps the spelling it has in the file.
        std::string line = std::string(ParseLine(m_lines[*index]).name) + "=" + valueText;
        if (line == m_lines[*index])
            return false;
        m_lines[*index] = std::move(line);
        return true;
    }
    // After the section's last non-blank line, so blank lines that separate it
    // from the next section stay in place.
    std::size_t at = range->end;
    while (at > range->header + 1 && ParseLine(m_lines[at - 1]).kind == LineKind::Blank)
        --at;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), keyText + "=" + valueText);
    return true;
}

bool IniDocument::EraseKey(std::string_view section, std::string_view key) {
    std::optional<Range> range = FindSection(section);
    if (!range)
        return false;
    std::optional<std::size_t> index = FindKey(*range, key);
    if (!index)
        return false;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*index));
    return true;
}

bool IniDocument::EraseSection(std::string_view section) {
    std::optional<Range> range = FindSection(section);
    if (!range)
        return false;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(range->header),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(range->end));
    return true;
}

bool IniDocument::AddSection(std::string_view section) {
    if (HasSection(section))
        return false;
    m_lines.push_back("[" + OneLine(iniTrim(section)) + "]");
    return true;
}
