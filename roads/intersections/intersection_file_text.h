#pragma once
// An ".int" file's lines read whole, so a long row stays one row, with the
// file's name kept for the messages that point at a row.

#include <optional>
#include <string>
#include <vector>

// A file larger than this is no intersection file.
inline constexpr long kMaxIntersectionFileBytes = 1 << 20;

class IntersectionFileText {
public:
    // The file's lines without their line ends; none, with the message
    // already shown, when it cannot be opened or read, or is too large.
    static std::optional<IntersectionFileText> Read(const std::string& path);
    // The same from text held in memory.
    static IntersectionFileText FromText(std::string path, const std::string& text);

    const std::string& Path() const { return m_path; }
    // The index of the line after the first line that is the text (blanks
    // around it aside), else after the first line holding it anywhere; none
    // when no line holds it.
    std::optional<int> FindSection(const char* text) const;
    // Line index from 0; none past the last line.
    const std::string* Line(int index) const;

private:
    std::string m_path;
    std::vector<std::string> m_lines;
};

// A row refused: the row, then where it stands ("<file>, [section], line 7").
std::string RowFailure(const std::string& row, const std::string& file, const std::string& section,
                       const std::string& where);
std::string LineNumber(int line);
