#pragma once
// Which column of the text import wizard's list each value of a point is
// taken from, and the layout that makes of them. Slot 0 is "Ignore", slots
// 1 to 13 the items of ASCII_LAYOUT in their order; a slot holds a 0-based
// list column or -1.

#include <array>
#include <string>
#include <vector>

#include "survey/exchange/ascii_layout.h"

constexpr int kFieldSlots = kLayoutItems + 1;
constexpr int kImportListColumns = 64;

// The menu text of a slot: "Ignore", "Name", the Y and X axis names,
// "Height", "Surface", "Line 1" to "Line 8".
std::string surveyImportFieldName(int slot);

class TextImportFields {
public:
    TextImportFields();

    // The columns of the 13 items in their order (ColumnFields); "Ignore" none.
    void Load(const std::vector<int>& itemColumns);
    // Slot chosen for column: the column that held the slot before (its
    // heading to be emptied) or -1; the first other slot on column is freed,
    // so "Ignore" frees the column.
    int Assign(int slot, int column);
    int Column(int slot) const { return m_columns[static_cast<std::size_t>(slot)]; }
    // The name of the item on column, empty when none.
    std::string Heading(int column) const;
    // Y and X assigned, and the height too for a height update.
    bool CanFinish(int mode) const;
    std::vector<int> ItemColumns() const;
    // Field c + 1 of the item on column c (0 for none) and, for a fixed-width
    // file, the columns the breaks give it; a delimited file keeps loaded's
    // columns.
    ASCII_LAYOUT Layout(const ASCII_LAYOUT& loaded, bool fixedWidth, const std::vector<int>& breaks) const;

private:
    std::array<int, kFieldSlots> m_columns;
};
