#pragma once
// CNewThemeFieldsGrid: the fields of a new theme, or the fields added to a
// theme, one row each (name, type, size) below one heading row. The last
// row is always the one for the next field: a row is appended as soon as
// the last one holds a whole field, and readers leave the last row out.
// Typing a reserved field's name gives it the type and size the themes
// read it with.

#include <memory>
#include <string>
#include <vector>

#include "core/ui_list.h"
#include "platform/grid/grid_ctrl.h"

// One field of the grid, as it was read.
class FieldElement : public UI_ELEMENT {
public:
    FieldElement(std::string fieldName, std::string fieldType, int fieldSize)
        : name(std::move(fieldName)), type(std::move(fieldType)), size(fieldSize) {}
    ~FieldElement() override = default;

    std::string name;
    std::string type;  // "Text", "Integer", "Double" or "Date"
    int size = 0;
};

class CNewThemeFieldsGrid : public CGridCtrl {
public:
    static constexpr int kName = 0, kType = 1, kSize = 2;
    // The context menu's commands.
    static constexpr UINT kInsertRow = 10000, kDeleteRow = 10001;

    CNewThemeFieldsGrid();

    // The layout the theme dialogs give the grid once it has its place:
    // columns, heading, widths, formats and options, one empty row.
    void SetUpLayout();
    // Appends an empty, formatted row; its index.
    int AddRow();
    // A predefined field put into the first row without a name (a row
    // appended when none is free), an empty row appended after it; 0 and
    // nothing added when a row of that name (case ignored) exists.
    int AddField(const char* name, const char* type, const char* size);
    // The row has a name, a type and a size.
    bool RowIsWhole(int row) const;
    // The first field row is whole: the least a new theme needs.
    bool HasFirstField() const;
    // The fields in grid order, the row for the next field left out, and
    // rows without a name too (inserted, never named), which would be
    // columns of no name; the size read as a whole number.
    std::unique_ptr<UI_LIST> Fields() const;

    void OnEndEditCell(int row, int col, std::string text) override;
    std::unique_ptr<CWnd> CreateInPlaceEditControl(const CRect& rect, DWORD style, UINT id, int row, int col,
                                                   const std::string& initText, UINT firstChar) override;
    // The cell under the button remembered, then the context menu.
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnInsertRow();
    void OnDeleteRow();

private:
    void FormatRow(int row);
    // The size a type gives a row; Text keeps an entered size.
    void ApplyType(int row, const std::string& type);
    // The focus on the remembered row (at least the first data row).
    int FocusRememberedRow();

    const std::vector<std::string> m_types{"Text", "Integer", "Double"};
    int m_rightRow = -1;
    int m_rightCol = -1;
};
