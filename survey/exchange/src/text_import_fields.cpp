/*
 * Keeps which list column each import field is read from. Slot 0 is the "Ignore" choice and slot n
 * stands for layout item n - 1, with -1 for a slot without a column. Load and Assign fill the
 * table, CanFinish tests it, and Layout turns it into the layout the import reads by.
 */
#include "survey/exchange/text_import_fields.h"

#include <algorithm>
#include <utility>

#include "survey/exchange/text_import_columns.h"

std::string surveyImportFieldName(int slot) {
    return kPointImportKind.FieldName(slot);
}

TextImportFields::TextImportFields(const TextImportKind& kind) : m_kind(&kind) {
    m_columns.fill(-1);
}

void TextImportFields::Load(const std::vector<int>& itemColumns) {
    m_columns.fill(-1);
    // Items beyond the kind's slots are dropped: {2, 0} puts slot 1 in column 2 and slot 2 in
    // column 0.
    for (std::size_t i = 0; i < itemColumns.size() && static_cast<int>(i) + 1 < Slots(); ++i)
        m_columns[i + 1] = itemColumns[i];
}

int TextImportFields::Assign(int slot, int column) {
    if (slot < 0 || slot >= Slots() || column < 0 || column >= kImportListColumns)
        return -1;
    const int before = std::exchange(m_columns[static_cast<std::size_t>(slot)], column);
    // A column holds one slot at most, so its former slot loses it. Choosing slot 0 clears a
    // column the same way.
    for (std::size_t other = 0; other < m_columns.size(); ++other) {
        if (static_cast<int>(other) != slot && m_columns[other] == column) {
            m_columns[other] = -1;
            break;
        }
    }
    return before;
}

std::string TextImportFields::Heading(int column) const {
    for (int slot = 1; slot < Slots(); ++slot)
        if (column >= 0 && Column(slot) == column)
            return FieldName(slot);
    return {};
}

bool TextImportFields::CanFinish(int mode) const {
    return std::ranges::all_of(m_kind->RequiredSlots(mode), [&](int slot) { return Column(slot) >= 0; });
}

std::vector<int> TextImportFields::ItemColumns() const {
    return std::vector<int>(m_columns.begin() + 1, m_columns.begin() + Slots());
}

ASCII_LAYOUT TextImportFields::Layout(const ASCII_LAYOUT& loaded, bool fixedWidth,
                                      const std::vector<int>& breaks) const {
    ASCII_LAYOUT layout = loaded;
    for (int item = 0; item < m_kind->fields; ++item) {
        LAYOUT_ITEM& to = layout.items[static_cast<std::size_t>(item)];
        const int column = Column(item + 1);
        // Layout fields count from 1 and 0 means none: column 3 gives 4, and -1 gives 0.
        to.field = static_cast<std::int16_t>(column + 1);
        if (fixedWidth) {
            const LAYOUT_ITEM cut = surveyBreakColumnItem(column, breaks);
            to.start = cut.start;
            to.stop = cut.stop;
        }
    }
    return layout;
}
