#pragma once
// The where-clause builder: a multi-line edit holding an SQL condition and
// the buttons that insert brackets, field names, comparison operators, typed
// values and logical operators at its caret. The query, join and plain where
// dialogs are built on it; they differ only in how a text goes into the
// edit (Insert). The condition is free SQL: nothing here parses or runs it.

#include <span>
#include <string>
#include <vector>

#include "map/database/map_dialog.h"
#include "platform/ui/popup_menu.h"

class CEdit;
class CVLTable;

// The builder's menus, each one pop-up under a menu: 118 the fields (a
// placeholder until a table is given), 119 the comparisons, 120 the logical
// operators, 121 the kinds of value, 122 the joined table's fields.
void mapLoadBuilderMenu(CMenu& menu, int resource);
// The field pop-up of a table in place of the menu's first item: its first
// 100 fields by their display names, commands firstCommand + the field's
// position, a new column after every 10. The fields' names in order, as
// stored, are handed back.
std::vector<std::string> mapSetFieldPopup(CMenu& menu, const CVLTable* table, UINT firstCommand);
// The text a comparison or logical operator command inserts; null for any
// other command.
const char* mapBuilderInsertion(UINT command);

class CWhereBuilderDlg : public CMapDialog {
public:
    // Controls.
    static constexpr int kOpenBracket = 3044, kField = 3045, kComparison = 3046, kValue = 3047,
                         kCloseBracket = 3048, kOperator = 3049, kWhere = 3050, kTableField = 3060;
    // Menu commands.
    static constexpr UINT kFirstFieldCommand = 12770, kFirstTableFieldCommand = 12870, kEquals = 12970,
                          kIn = 12978, kAnd = 12979, kNot = 12981, kNumericValue = 12982, kStringValue = 12983,
                          kLikeValue = 12984, kInValue = 12985;
    static constexpr int kMostFields = 100;

    // Loads menus 118 to 121, and 122 with tableFields.
    CWhereBuilderDlg(const DlgTemplate& table, CWnd* parent, const char* page, std::span<const MapToolTip> tips,
                     bool tableFields);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CMenu& FieldMenu() { return m_fieldMenu; }
    CMenu& TableFieldMenu() { return m_tableFieldMenu; }

protected:
    // The field pop-ups rebuilt from a table (null: none); qualifier, when
    // not empty, is the table name each inserted field is qualified by.
    void SetFields(const CVLTable* table, const std::string& qualifier);
    void SetTableFields(const CVLTable* table, const std::string& qualifier);
    // The text put in place of the edit's selection.
    virtual void Insert(const std::string& text);
    CEdit* WhereEdit() const;
    // The condition without the blanks at its ends.
    std::string WhereText() const;

private:
    void TrackPopup(int button, CMenu& menu);
    bool InsertField(const std::vector<std::string>& names, const std::string& qualifier, UINT index);
    void InsertValue(UINT command);
    // A LIKE value that only GLOB can match: the LIKE just before the caret
    // made GLOB, the value inserted as a GLOB pattern, the user told.
    void InsertGlobValue(const std::string& likeValue);

    CMenu m_fieldMenu, m_comparisonMenu, m_operatorMenu, m_valueMenu, m_tableFieldMenu;
    std::vector<std::string> m_fieldNames, m_tableFieldNames;
    std::string m_fieldQualifier, m_tableFieldQualifier;
};
