#pragma once
// Which column of the text import wizard's list each value of a point is
// taken from, and the layout that makes of them. Slot 0 is "Ignore", slots
// 1 on the items of ASCII_LAYOUT in their order, as many as the wizard's
// kind fills (text_import_kind.h); a slot holds a 0-based list column or -1.

#include <array>
#include <string>
#include <vector>

#include "survey/exchange/ascii_layout.h"
#include "survey/exchange/text_import_kind.h"

constexpr int kFieldSlots = kLayoutItems + 1;
constexpr int kImportListColumns = 64;

// The menu text of a slot of the point imports: "Ignore", "Name", the Y and
// X axis names, "Height", "Surface", "Line 1" to "Line 8".
std::string surveyImportFieldName(int slot);

class TextImportFields {
public:
    explicit TextImportFields(const TextImportKind& kind = kPointImportKind);

    // "Ignore" and the kind's fields.
    int Slots() const { return m_kind->fields + 1; }
    std::string FieldName(int slot) const { return m_kind->FieldName(slot); }
    // The columns of the kind's items in their order (ColumnFields); "Ignore" none.
    void Load(const std::vector<int>& itemColumns);
    // Slot chosen for column: the column that held the slot before (its
    // heading to be emptied) or -1; the first other slot on column is freed,
    // so "Ignore" frees the column.
    int Assign(int slot, int column);
    int Column(int slot) const { return m_columns[static_cast<std::size_t>(slot)]; }
    // The name of the item on column, empty when none.
    std::string Heading(int column) const;
    // The values the kind needs assigned: of the point imports Y and X, and
    // the height too for a height update.
    bool CanFinish(int mode) const;
    std::vector<int> ItemColumns() const;
    // Field c + 1 of the kind's item on column c (0 for none) and, for a
    // fixed-width file, the columns the breaks give it; a delimited file keeps
    // loaded's columns, and the items beyond the kind's stay as loaded.
    ASCII_LAYOUT Layout(const ASCII_LAYOUT& loaded, bool fixedWidth, const std::vector<int>& breaks) const;

private:
    const TextImportKind* m_kind;
    std::array<int, kFieldSlots> m_columns;
};
