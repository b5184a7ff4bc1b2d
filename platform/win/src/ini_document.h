#pragma once
// One INI file as its lines, with Windows' private-profile rules for finding
// sections and keys. Lines are kept exactly as read (comments, blank and
// unknown lines included), so a rewrite changes only the lines it touches.
// Sections and keys are found through an index kept with the lines, so a
// lookup or an added key costs the same however long the file grows.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class IniDocument {
public:
    // Splits text at "\r\n", "\n" or a bare "\r"; the file's line ending (that
    // of its first line) and a leading UTF-8 byte-order mark are kept for
    // Serialize.
    static IniDocument Parse(std::string_view text);
    std::string Serialize() const;

    // The value of the key in the first section of that name (both matched
    // ignoring case), trimmed and without one pair of enclosing quotes;
    // nothing when the section or key is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Names of the sections, and of the keys of the first section so named, in
    // file order.
    std::vector<std::string> SectionNames() const;
    std::vector<std::string> KeyNames(std::string_view section) const;
    // The section's lines as "key=value" (key and value trimmed, quotes kept),
    // other non-comment lines trimmed; comments and blank lines left out.
    std::vector<std::string> SectionLines(std::string_view section) const;
    bool HasSection(std::string_view section) const;
    // True when some section's name begins with prefix (ignoring case).
    bool HasSectionWithPrefix(std::string_view prefix) const;

    // Each returns true when the document changed.
    bool SetValue(std::string_view section, std::string_view key, std::string_view value);
    bool EraseKey(std::string_view section, std::string_view key);
    bool EraseSection(std::string_view section);
    bool AddSection(std::string_view section);

    bool Empty() const { return m_lines.empty(); }

private:
    struct Section {
        std::size_t header;  // index of the "[name]" line
        std::size_t end;     // one past the section's last line
        // The first line of each key (folded to lower case), counted from the
        // header, so lines added to earlier sections do not move them.
        std::unordered_map<std::string, std::size_t> keys;
    };
    // The section's place in m_sections, or nothing.
    std::optional<std::size_t> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(std::size_t section, std::string_view key) const;
    // The index made anew from the lines, after changes it does not follow.
    void Reindex();
    void AddToIndex(std::size_t line);
    void InsertLine(std::size_t section, std::size_t at, std::string line);

    std::vector<std::string> m_lines;
    std::vector<Section> m_sections;                          // in file order
    std::unordered_map<std::string, std::size_t> m_byName;  // the first section of a (folded) name
    std::string m_lineEnd = "\n";
    bool m_byteOrderMark = false;
};

// Blanks (spaces and tabs) removed from both ends.
std::string_view iniTrim(std::string_view text);
bool iniEqualNoCase(std::string_view a, std::string_view b);
