/*
 * Keeps an INI file as a list of lines and answers lookups through an index of sections and keys
 * built over it. Parse splits the text and indexes it; lookups find a line's number in the index
 * and read that line again with ParseLine, so the lines alone hold the values. Every edit must
 * leave the index in step with the lines: appended lines go through AddToIndex, inserted ones
 * through InsertLine, and erasures call Reindex.
 */
#include "ini_document.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Other is a line with text but no '=', which only SectionLines hands out.
enum class LineKind { Header, Key, Comment, Blank, Other };

// The views point into the line that was parsed and last only until that line is changed or moved.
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
        // Text after the ']' is ignored, and without a ']' the name runs to the line's end: "[a]b"
        // and "[a" both read as "a".
        name = name.substr(0, name.find(']'));
        return {LineKind::Header, iniTrim(name), {}};
    }
    // Only the first '=' divides, so "a=b=c" is the key "a" with the value "b=c".
    std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return {LineKind::Other, text, {}};
    return {LineKind::Key, iniTrim(text.substr(0, equals)), iniTrim(text.substr(equals + 1))};
}

std::string_view Unquote(std::string_view value) {
    // In a lone quote character the front and the back are the same one; the size test keeps it
    // from passing as a pair.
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

// Names as the index holds them: trimmed and in lower case, as they are
// matched.
std::string Folded(std::string_view name) {
    std::string folded(iniTrim(name));
    for (char& c : folded)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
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
    // Sizes are compared first, as std::equal reads as many characters of b as a has.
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
    // Text that ends in a line break adds no empty line after it, as nothing is left to read.
    while (!text.empty()) {
        std::size_t end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        std::string_view lineEnd;
        if (end == std::string_view::npos) {
            text = {};
        } else {
            // CR LF is taken as one ending; otherwise its LF would read as an empty line. In
            // "a\r\nb" the line is "a", the ending takes 2, and "b" is left.
            lineEnd = text.substr(end, text[end] == '\r' && text.substr(end + 1).starts_with('\n') ? 2 : 1);
            text.remove_prefix(end + lineEnd.size());
        }
        // A file whose only line has no ending keeps the default "\n".
        if (firstLine && !lineEnd.empty())
            doc.m_lineEnd = std::string(lineEnd);
        firstLine = false;
        doc.m_lines.emplace_back(line);
    }
    doc.Reindex();
    return doc;
}

// Puts the one kept ending after each line, the last included, so mixed endings come out alike.
std::string IniDocument::Serialize() const {
    std::string text;
    std::size_t size = m_byteOrderMark ? kByteOrderMark.size() : 0;
    for (const std::string& line : m_lines)
        size += line.size() + m_lineEnd.size();
    text.reserve(size);
    if (m_byteOrderMark)
        text = kByteOrderMark;
    for (const std::string& line : m_lines) {
        text += line;
        text += m_lineEnd;
    }
    return text;
}

// Both tables are cleared together, as m_byName holds places in m_sections.
void IniDocument::Reindex() {
    m_sections.clear();
    m_byName.clear();
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        AddToIndex(i);
}

// Indexes line i, the last line indexed so far.
void IniDocument::AddToIndex(std::size_t i) {
    const ParsedLine line = ParseLine(m_lines[i]);
    if (line.kind == LineKind::Header) {
        // The place is taken before push_back, when the size is still the new section's index.
        // emplace keeps an entry already there, so a repeated section is listed in m_sections but
        // found by name only at its first occurrence.
        m_byName.emplace(Folded(line.name), m_sections.size());
        m_sections.push_back({i, i + 1, {}});
        return;
    }
    if (m_sections.empty())
        return;  // before the first section: never found
    Section& section = m_sections.back();
    // Comments, blank and unknown lines belong to the section as well, so its end moves with every
    // line.
    section.end = i + 1;
    if (line.kind == LineKind::Key)
        section.keys.emplace(Folded(line.name), i - section.header);
}

// Inserts a line into the section before line at, where only blank lines
// follow within it; a line that reads as a header starts a section of its
// own, which only a new index shows.
void IniDocument::InsertLine(std::size_t section, std::size_t at, std::string text) {
    const ParsedLine line = ParseLine(text);
    // Kind and name are copied out now, as the view in line may not outlive the move of text
    // below.
    const LineKind kind = line.kind;
    const std::string name = kind == LineKind::Key ? Folded(line.name) : std::string();
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(text));
    if (kind == LineKind::Header) {
        Reindex();
        return;
    }
    Section& into = m_sections[section];
    ++into.end;
    if (kind == LineKind::Key)
        into.keys.emplace(name, at - into.header);
    // Later sections move down by one line. Their keys count from the header and m_byName counts
    // sections, so neither needs a change.
    for (std::size_t later = section + 1; later < m_sections.size(); ++later) {
        ++m_sections[later].header;
        ++m_sections[later].end;
    }
}

std::optional<std::size_t> IniDocument::FindSection(std::string_view section) const {
    const auto found = m_byName.find(Folded(section));
    if (found == m_byName.end())
        return std::nullopt;
    return found->second;
}

// section must be a place in m_sections, as FindSection gives; the answer is a line number in the
// whole document.
std::optional<std::size_t> IniDocument::FindKey(std::size_t section, std::string_view key) const {
    const Section& s = m_sections[section];
    const auto found = s.keys.find(Folded(key));
    if (found == s.keys.end())
        return std::nullopt;
    return s.header + found->second;
}

std::optional<std::string> IniDocument::Value(std::string_view section, std::string_view key) const {
    std::optional<std::size_t> found = FindSection(section);
    if (!found)
        return std::nullopt;
    std::optional<std::size_t> index = FindKey(*found, key);
    if (!index)
        return std::nullopt;
    // Quotes come off only here; SectionLines returns them. "key=" gives an empty string, which
    // differs from the nothing of a missing key.
    return std::string(Unquote(ParseLine(m_lines[*index]).value));
}

std::vector<std::string> IniDocument::SectionNames() const {
    std::vector<std::string> names;
    for (const Section& section : m_sections)
        names.emplace_back(ParseLine(m_lines[section.header]).name);
    return names;
}

std::vector<std::string> IniDocument::KeyNames(std::string_view section) const {
    std::vector<std::string> names;
    if (std::optional<std::size_t> found = FindSection(section)) {
        const Section& range = m_sections[*found];
        // Walks the lines, not the index, which has no order and holds a repeated key once; here
        // each repeat is listed.
        for (std::size_t i = range.header + 1; i < range.end; ++i) {
            ParsedLine line = ParseLine(m_lines[i]);
            if (line.kind == LineKind::Key)
                names.emplace_back(line.name);
        }
    }
    return names;
}

std::vector<std::string> IniDocument::SectionLines(std::string_view section) const {
    std::vector<std::string> lines;
    if (std::optional<std::size_t> found = FindSection(section)) {
        const Section& range = m_sections[*found];
        for (std::size_t i = range.header + 1; i < range.end; ++i) {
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

// Reads every header in turn, as the index finds whole names only. An empty prefix matches as soon
// as there is one section.
bool IniDocument::HasSectionWithPrefix(std::string_view prefix) const {
    for (const Section& section : m_sections) {
        std::string_view name = ParseLine(m_lines[section.header]).name;
        if (name.size() >= prefix.size() && iniEqualNoCase(name.substr(0, prefix.size()), prefix))
            return true;
    }
    return false;
}

bool IniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    std::string keyText = OneLine(iniTrim(key));
    std::string valueText = OneLine(value);
    std::optional<std::size_t> found = FindSection(section);
    if (!found) {
        m_lines.push_back("[" + OneLine(iniTrim(section)) + "]");
        // The header is indexed before the key line, which AddToIndex adds to the last section it
        // knows.
        AddToIndex(m_lines.size() - 1);
        m_lines.push_back(keyText + "=" + valueText);
        AddToIndex(m_lines.size() - 1);
        return true;
    }
    if (std::optional<std::size_t> index = FindKey(*found, keyText)) {
        // The key keeps the spelling it has in the file.
        std::string line = std::string(ParseLine(m_lines[*index]).name) + "=" + valueText;
        // Compares the whole line, so setting 1 over "a = 1" still counts as a change and leaves
        // "a=1".
        if (line == m_lines[*index])
            return false;
        // Replaced in place under the same name, so the index still holds.
        m_lines[*index] = std::move(line);
        return true;
    }
    // After the section's last non-blank line, so blank lines that separate it
    // from the next section stay in place.
    const Section& range = m_sections[*found];
    // With the header at 4, a key at 5 and blanks at 6 and 7, the end is 8 and at goes back to 6.
    // It never passes the line after the header.
    std::size_t at = range.end;
    while (at > range.header + 1 && ParseLine(m_lines[at - 1]).kind == LineKind::Blank)
        --at;
    InsertLine(*found, at, keyText + "=" + valueText);
    return true;
}

bool IniDocument::EraseKey(std::string_view section, std::string_view key) {
    std::optional<std::size_t> found = FindSection(section);
    if (!found)
        return false;
    std::optional<std::size_t> index = FindKey(*found, key);
    if (!index)
        return false;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*index));
    // Besides moving the lines below, the erasure may uncover a later line with the same key,
    // which lookups must find from now on.
    Reindex();
    return true;
}

bool IniDocument::EraseSection(std::string_view section) {
    std::optional<std::size_t> found = FindSection(section);
    if (!found)
        return false;
    const Section& range = m_sections[*found];
    // Takes the header and everything up to the next one, comments and blank lines included. Only
    // the first section of the name goes; a later one is then found in its place.
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(range.header),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(range.end));
    Reindex();
    return true;
}

bool IniDocument::AddSection(std::string_view section) {
    if (HasSection(section))
        return false;
    // A header appended at the end moves no other line, so indexing it alone is enough.
    m_lines.push_back("[" + OneLine(iniTrim(section)) + "]");
    AddToIndex(m_lines.size() - 1);
    return true;
}
