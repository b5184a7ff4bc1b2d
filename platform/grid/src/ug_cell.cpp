/*
 * Holds a cell as text plus optional properties, each property paired with a bit in m_flags that
 * says it was set. Setters store the value and raise the bit, and the two merge methods go by
 * these bits, which lets cells be layered over one another. Text has no bit and is treated apart:
 * CopyInfoFrom always overwrites it.
 */
#include "platform/grid/ug_cell.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

void CUGCellFormat::ApplyDisplayFormat(CUGCell* /*cell*/) {}

int CUGCellFormat::ValidateCellInfo(CUGCell* /*cell*/) {
    return 0;
}

void CUGCell::ClearAll() {
    *this = CUGCell();
}

void CUGCell::CopyInfoFrom(const CUGCell& source) {
    m_text = source.m_text;
    const std::uint32_t f = source.m_flags;
    if (f & kNumberDecimals)
        m_decimals = source.m_decimals;
    if (f & kDataType)
        m_dataType = source.m_dataType;
    if (f & kAlignment)
        m_alignment = source.m_alignment;
    if (f & kTextColor)
        m_textColor = source.m_textColor;
    if (f & kBackColor)
        m_backColor = source.m_backColor;
    if (f & kFont)
        m_font = source.m_font;
    if (f & kCellType)
        m_cellType = source.m_cellType;
    if (f & kLabelText)
        m_label = source.m_label;
    if (f & kReadOnly)
        m_readOnly = source.m_readOnly;
    if (f & kFormat)
        m_format = source.m_format;
    if (f & kMultiLine)
        m_multiLine = source.m_multiLine;
    if (f & kCellTypeEx)
        m_cellTypeEx = source.m_cellTypeEx;
    m_flags |= f;
}

// Layers this cell over source, so values set here win and source only fills gaps. With colour A
// here and colour B plus font 3 in source, the result has colour A and font 3, and keeps this
// cell's text.
void CUGCell::AddInfoFrom(const CUGCell& source) {
    CUGCell merged = source;
    merged.CopyInfoFrom(*this);
    *this = merged;
}

void CUGCell::SetText(LPCSTR text) {
    m_text = text != nullptr ? text : "";
}

void CUGCell::SetNumber(double number) {
    char buffer[64];
    // The decimals in force now shape the text; changing them later does not reformat it.
    if (m_decimals >= 0) {
        std::snprintf(buffer, sizeof buffer, "%.*f", m_decimals, number);
    } else {
        // The shortest text that reads back as the same number.
        for (int digits = 15; digits <= 17; ++digits) {
            // 0.1 passes at 15 digits and 1.0/3 at 16; 17 digits are enough for any finite double.
            std::snprintf(buffer, sizeof buffer, "%.*g", digits, number);
            if (std::strtod(buffer, nullptr) == number) {
                break;
            }
        }
    }
    m_text = buffer;
}

int CUGCell::GetNumber(double* number) const {
    char* end = nullptr;
    const double value = std::strtod(m_text.c_str(), &end);
    // A leading number suffices: "12abc" reads as 12, while "abc" and empty text fail and give 0.
    const bool read = end != m_text.c_str();
    if (number != nullptr) {
        *number = read ? value : 0.0;
    }
    return read ? UG_SUCCESS : UG_ERROR;
}

double CUGCell::GetNumber() const {
    double number = 0;
    GetNumber(&number);
    return number;
}

void CUGCell::SetNumberDecimals(int decimals) {
    m_decimals = decimals;
    m_flags |= kNumberDecimals;
}

void CUGCell::SetDataType(short type) {
    m_dataType = type;
    m_flags |= kDataType;
}

void CUGCell::SetAlignment(short alignment) {
    m_alignment = alignment;
    m_flags |= kAlignment;
}

void CUGCell::SetTextColor(COLORREF color) {
    m_textColor = color;
    m_flags |= kTextColor;
}

void CUGCell::SetBackColor(COLORREF color) {
    m_backColor = color;
    m_flags |= kBackColor;
}

void CUGCell::SetFontIndex(int index) {
    m_font = index;
    m_flags |= kFont;
}

void CUGCell::SetCellType(int index) {
    m_cellType = index;
    m_flags |= kCellType;
}

void CUGCell::SetLabelText(LPCSTR text) {
    m_label = text != nullptr ? text : "";
    m_flags |= kLabelText;
}

void CUGCell::SetReadOnly(BOOL readOnly) {
    // FALSE raises the bit too, so it can override a TRUE when cells are merged.
    m_readOnly = readOnly ? TRUE : FALSE;
    m_flags |= kReadOnly;
}

void CUGCell::SetFormatClass(CUGCellFormat* format) {
    // Only the pointer is kept, so copies of the cell share one format object.
    m_format = format;
    m_flags |= kFormat;
}

void CUGCell::SetMultiLine(BOOL multiLine) {
    m_multiLine = multiLine ? TRUE : FALSE;
    m_flags |= kMultiLine;
}

void CUGCell::SetCellTypeEx(long bits) {
    m_cellTypeEx = bits;
    m_flags |= kCellTypeEx;
}
