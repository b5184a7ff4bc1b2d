#pragma once
// A cell of the grid kit as a value: its text (numbers are kept as their
// text), and the properties a cell may carry on its own. A property not set
// on a cell comes from its column's default, then from the grid's (the
// heading default for heading cells); GetCell hands out the merged cell.

#include <cstdint>
#include <string>

#include "platform/win/windefs.h"

class CUGCell;

// Results of the kit's operations.
inline constexpr int UG_SUCCESS = 0;
inline constexpr int UG_ERROR = 1;

// Data types of a cell.
inline constexpr short UGCELLDATA_STRING = 1;
inline constexpr short UGCELLDATA_NUMBER = 2;
inline constexpr short UGCELLDATA_BOOL = 3;
inline constexpr short UGCELLDATA_TIME = 4;

// Alignment bits: one across, one up and down.
inline constexpr short UG_ALIGNLEFT = 1;
inline constexpr short UG_ALIGNRIGHT = 2;
inline constexpr short UG_ALIGNCENTER = 4;
inline constexpr short UG_ALIGNTOP = 8;
inline constexpr short UG_ALIGNBOTTOM = 16;
inline constexpr short UG_ALIGNVCENTER = 32;

// Formats what a cell shows and checks what an edit leaves in it. The kit
// calls ApplyDisplayFormat on a copy of the cell before showing it (whatever
// text the copy then holds is shown); ValidateCellInfo before an edit is
// kept: non-zero refuses it and the editor stays open.
class CUGCellFormat {
public:
    virtual ~CUGCellFormat() = default;
    virtual void ApplyDisplayFormat(CUGCell* cell);
    virtual int ValidateCellInfo(CUGCell* cell);
};

class CUGCell {
public:
    // Which properties a cell carries itself (the text is always its own).
    enum Property : std::uint32_t {
        kNumberDecimals = 1u << 0,
        kDataType = 1u << 1,
        kAlignment = 1u << 2,
        kTextColor = 1u << 3,
        kBackColor = 1u << 4,
        kFont = 1u << 5,
        kCellType = 1u << 6,
        kLabelText = 1u << 7,
        kReadOnly = 1u << 8,
        kFormat = 1u << 9,
        kMultiLine = 1u << 10,
        kCellTypeEx = 1u << 11,
    };

    CUGCell() = default;

    // Empties the text and forgets every property.
    void ClearAll();
    // Takes the text and the properties set in source.
    void CopyInfoFrom(const CUGCell& source);
    // Takes the properties set in source that this cell does not set.
    void AddInfoFrom(const CUGCell& source);
    std::uint32_t GetPropertyFlags() const { return m_flags; }
    bool IsPropertySet(std::uint32_t property) const { return (m_flags & property) != 0; }
    void ClearProperty(std::uint32_t property) { m_flags &= ~property; }

    void SetText(LPCSTR text);
    void SetText(const std::string& text) { m_text = text; }
    const char* GetText() const { return m_text.c_str(); }
    const std::string& Text() const { return m_text; }
    int GetTextLength() const { return static_cast<int>(m_text.size()); }

    // The number is kept as its text: with the cell's decimals when it has
    // them, else in the shortest form that reads back the same.
    void SetNumber(double number);
    // The text read as a number (C library); UG_ERROR and 0 when it is none.
    int GetNumber(double* number) const;
    double GetNumber() const;
    void SetNumberDecimals(int decimals);
    int GetNumberDecimals() const { return m_decimals; }

    void SetDataType(short type);
    short GetDataType() const { return m_dataType; }
    void SetAlignment(short alignment);
    short GetAlignment() const { return m_alignment; }
    void SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }
    void SetBackColor(COLORREF color);
    COLORREF GetBackColor() const { return m_backColor; }
    // A font of the grid's font list (CUGCtrl::AddFont); -1 for the default font.
    void SetFontIndex(int index);
    int GetFontIndex() const { return m_font; }
    // A cell type of the grid's list (CUGCtrl::AddCellType, UGCT_...).
    void SetCellType(int index);
    int GetCellType() const { return m_cellType; }
    // Option bits of the cell's type, which each type reads its own way.
    void SetCellTypeEx(long bits);
    long GetCellTypeEx() const { return m_cellTypeEx; }
    // The cell type's extra text: a drop list's entries, each ended by LF.
    void SetLabelText(LPCSTR text);
    const char* GetLabelText() const { return m_label.c_str(); }
    void SetReadOnly(BOOL readOnly);
    BOOL GetReadOnly() const { return m_readOnly; }
    // Not owned; the format must outlive the cells that name it.
    void SetFormatClass(CUGCellFormat* format);
    CUGCellFormat* GetFormatClass() const { return m_format; }
    // Text broken at line ends (CR LF or LF) and shown on several lines.
    void SetMultiLine(BOOL multiLine);
    BOOL GetMultiLine() const { return m_multiLine; }

private:
    std::string m_text;
    std::string m_label;
    CUGCellFormat* m_format = nullptr;
    std::uint32_t m_flags = 0;
    int m_decimals = -1;
    int m_font = -1;
    int m_cellType = 0;
    long m_cellTypeEx = 0;
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_backColor = RGB(255, 255, 255);
    short m_dataType = UGCELLDATA_STRING;
    short m_alignment = UG_ALIGNLEFT | UG_ALIGNVCENTER;
    BOOL m_readOnly = FALSE;
    BOOL m_multiLine = FALSE;
};
