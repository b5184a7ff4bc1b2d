#pragma once
// The lines of the check-level table, every one 84 characters wide: rules,
// a full-width heading row, and a row of a label and six cells.

#include <array>
#include <string>

inline constexpr int kCheckTableWidth = 84;
inline constexpr int kCheckTableCells = 6;
using CheckTableCells = std::array<std::string, kCheckTableCells>;

// Kind 1 one rule across the table; kinds 2 to 4 the rule of the label and
// the six cells.
std::string FormatRule(int kind);
// Kind 1 the label across the table (cut in front of the closing bar to the
// width); kind 2 the label in 16 characters and each cell in 10.
std::string FormatTableRow(const std::string& label, const CheckTableCells& cells, int kind);
