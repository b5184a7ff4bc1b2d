#include "survey/exchange/text_import_fields.h"

#include <algorithm>
#include <utility>

#include "database/points/database_utilities.h"
#include "survey/exchange/text_import_columns.h"

std::string surveyImportFieldName(int slot) {
    switch (slot) {
        case 0:
            return "Ignore";
        case 1 + kLayoutName:
            return "Name";
        case 1 + kLayoutY:
            return dbfAxisName(0);
        case 1 + kLayoutX:
            return dbfAxisName(1);
        case 1 + kLayoutHeight:
            return "Height";
        case 1 + kLayoutSurface:
            return "Surface";
        default:
            return "Line " + std::to_string(slot - kLayoutLine1);
    }
}

TextImportFields::TextImportFields() {
    m_columns.fill(-1);
}

void TextImportFields::Load(const std::vector<int>& itemColumns) {
    m_columns.fill(-1);
    for (std::size_t i = 0; i < itemColumns.size() && i + 1 < m_columns.size(); ++i)
        m_columns[i + 1] = itemColumns[i];
}

int TextImportFields::Assign(int slot, int column) {
    if (slot < 0 || slot >= kFieldSlots || column < 0 || column >= kImportListColumns)
        return -1;
    const int before = std::exchange(m_columns[static_cast<std::size_t>(slot)], column);
    for (std::size_t other = 0; other < m_columns.size(); ++other) {
        if (static_cast<int>(other) != slot && m_columns[other] == column) {
            m_columns[other] = -1;
            break;
        }
    }
    return before;
}

std::string TextImportFields::Heading(int column) const {
    for (int slot = 1; slot < kFieldSlots; ++slot)
        if (column >= 0 && Column(slot) == column)
            return surveyImportFieldName(slot);
    return {};
}

bool TextImportFields::CanFinish(int mode) const {
    const bool plan = Column(1 + kLayoutY) >= 0 && Column(1 + kLayoutX) >= 0;
    return plan && (mode != kImportHeights || Column(1 + kLayoutHeight) >= 0);
}

std::vector<int> TextImportFields::ItemColumns() const {
    return std::vector<int>(m_columns.begin() + 1, m_columns.end());
}

ASCII_LAYOUT TextImportFields::Layout(const ASCII_LAYOUT& loaded, bool fixedWidth,
                                      const std::vector<int>& breaks) const {
    ASCII_LAYOUT layout = loaded;
    for (int item = 0; item < kLayoutItems; ++item) {
        LAYOUT_ITEM& to = layout.items[static_cast<std::size_t>(item)];
        const int column = Column(item + 1);
        to.field = static_cast<std::int16_t>(column + 1);
        if (fixedWidth) {
            const LAYOUT_ITEM cut = surveyBreakColumnItem(column, breaks);
            to.start = cut.start;
            to.stop = cut.stop;
        }
    }
    return layout;
}
