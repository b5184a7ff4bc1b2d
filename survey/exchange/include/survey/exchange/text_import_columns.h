#pragma once
// The columns of a text import's preview lines: the column breaks of a
// fixed-width file, and the text of each column of a line as the wizard's
// pages show it.

#include <string>
#include <string_view>
#include <vector>

#include "survey/exchange/ascii_layout.h"

// The breaks of a fixed-width file in ascending order; break b lies between
// characters b and b + 1 of a line (counted from 1), at most 64 of them,
// each within 1 to 255 as the layout keys hold them.
class ColumnBreakList {
public:
    enum class Added { kAdded, kPresent, kFull, kOutside };

    // kFull when 64 are set; kOutside for a break outside 1 to 255.
    Added Add(int column);
    // False when there is no break at the column.
    bool Remove(int column);
    bool Find(int column) const;
    // Those of breaks within the range, up to the most.
    void Set(const std::vector<int>& breaks);
    const std::vector<int>& Breaks() const { return m_breaks; }
    int Count() const { return static_cast<int>(m_breaks.size()); }

private:
    std::vector<int> m_breaks;
};

// The text of the 0-based column of line. Fixed width: column 0 holds the
// characters up to the first break, column k those after break k up to
// break k + 1, the column after the last break the rest of the line, blanks
// trimmed on both sides; columns beyond are empty. Delimited: field k + 1
// between delimiter characters, untrimmed; empty past the last field.
// Column -1: the whole line.
std::string surveyPreviewCell(std::string_view line, int column, const ASCII_OPTIONS& options,
                              const std::vector<int>& breaks);

// The fixed columns (1-based start and stop) of the 0-based column of a line
// cut at breaks: the last reaching kLayoutColumnMax, the end of any line;
// start and stop 0 for no column (below 0 or beyond the last).
LAYOUT_ITEM surveyBreakColumnItem(int column, const std::vector<int>& breaks);
