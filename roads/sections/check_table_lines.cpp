/*
 * Builds the text lines of a fixed-width table, padding or cutting the pieces so that rules and
 * rows line up whatever the length of the text.
 */
#include "sections/check_table_lines.h"

namespace {

constexpr std::size_t kLabelWidth = 16;
constexpr std::size_t kCellWidth = 10;

// The text cut to the width and filled out to it with blanks.
std::string Fitted(const std::string& text, std::size_t width) {
    std::string fitted = text.substr(0, width);
    fitted.resize(width, ' ');
    return fitted;
}

}  // namespace

std::string FormatRule(int kind) {
    if (kind == 1)
        return "+" + std::string(kCheckTableWidth - 2, '-') + "+";
    // The widths add up as 1 + 16 + 6 * 11 + 1 = 84; changing a column width means changing
    // kCheckTableWidth too.
    std::string rule = "+" + std::string(kLabelWidth, '-');
    for (int i = 0; i < kCheckTableCells; ++i)
        rule += "+" + std::string(kCellWidth, '-');
    return rule + "+";
}

std::string FormatTableRow(const std::string& label, const CheckTableCells& cells, int kind) {
    if (kind == 1) {
        std::string row = "|" + label;
        if (row.size() < kLabelWidth + 1)
            row.resize(kLabelWidth + 1, ' ');
        // A long label makes the row too long here; the resize trims it to 83, leaving room for
        // the bar.
        row += std::string(kCheckTableWidth - 2 - kLabelWidth, ' ');
        row.resize(kCheckTableWidth - 1, ' ');
        return row + "|";
    }
    std::string row = "|" + Fitted(label, kLabelWidth);
    for (const std::string& cell : cells)
        row += "|" + Fitted(cell, kCellWidth);
    return row + "|";
}
