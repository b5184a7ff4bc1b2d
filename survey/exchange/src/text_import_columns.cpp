/*
 * Keeps the column breaks of a fixed-width layout sorted and free of duplicates, and cuts preview
 * cells from a line by them or by a delimiter. The searches rely on that order, so changes go
 * through the list's own methods.
 */
#include "survey/exchange/text_import_columns.h"

#include <algorithm>

#include "core/string_functions.h"
#include "survey/exchange/ascii_layout_settings.h"

ColumnBreakList::Added ColumnBreakList::Add(int column) {
    if (column < 1 || column > kColumnBreakLast)
        return Added::kOutside;
    // One search serves both the duplicate test and the insertion place that keeps the order.
    const auto at = std::ranges::lower_bound(m_breaks, column);
    if (at != m_breaks.end() && *at == column)
        return Added::kPresent;
    // Tested after presence, so a break already in a full list is reported as present.
    if (Count() >= kColumnBreaksMax)
        return Added::kFull;
    m_breaks.insert(at, column);
    return Added::kAdded;
}

bool ColumnBreakList::Remove(int column) {
    const auto at = std::ranges::lower_bound(m_breaks, column);
    if (at == m_breaks.end() || *at != column)
        return false;
    m_breaks.erase(at);
    return true;
}

bool ColumnBreakList::Find(int column) const {
    return std::ranges::binary_search(m_breaks, column);
}

void ColumnBreakList::Set(const std::vector<int>& breaks) {
    m_breaks.clear();
    // Going through Add sorts the input and drops duplicates, columns out of range and breaks
    // beyond the maximum.
    for (const int column : breaks)
        Add(column);
}

LAYOUT_ITEM surveyBreakColumnItem(int column, const std::vector<int>& breaks) {
    const int count = static_cast<int>(breaks.size());
    if (column < 0 || column > count)
        return {};
    // Each break is the last column of its cell: breaks 10 and 20 give 1 to 10, 11 to 20, and 21
    // to kLayoutColumnMax.
    const int start = column == 0 ? 1 : breaks[static_cast<std::size_t>(column - 1)] + 1;
    const int stop = column == count ? kLayoutColumnMax : breaks[static_cast<std::size_t>(column)];
    return LAYOUT_ITEM{static_cast<std::int16_t>(start), static_cast<std::int16_t>(stop), 0};
}

namespace {

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string surveyPreviewCell(std::string_view line, int column, const ASCII_OPTIONS& options,
                              const std::vector<int>& breaks) {
    if (column < 0)
        return std::string(line);
    // Columns count from 0 here but delimited fields from 1; a missing field gives an empty cell.
    if (options.delimited)
        return std::string(
            coreFindField(line, column + 1, static_cast<char>(options.delimiter)).value_or(""));
    const LAYOUT_ITEM item = surveyBreakColumnItem(column, breaks);
    const std::size_t first = static_cast<std::size_t>(item.start) - 1;
    if (item.start == 0 || first >= line.size())
        return {};
    // The last cell runs to the end of the line, even past kLayoutColumnMax.
    const std::size_t stop =
        item.stop >= kLayoutColumnMax ? line.size() : static_cast<std::size_t>(item.stop);
    return std::string(TrimBlanks(line.substr(first, stop - first)));
}
