#pragma once
// "Parent/Pattern Fields": the attribute fields that receive a drawing
// object's own name and, when asked, its parent's name.

#include <string>

#include "map/database/map_dialog.h"

class CVLTable;

class CParentPatternDlg : public CMapDialog {
public:
    static constexpr int kResourceId = 131, kPatternField = 3079, kWithParent = 3081, kParentField = 3082;

    // The table must outlive the dialog; its first field (GG_ID) is never offered.
    CParentPatternDlg(CVLTable* table, CWnd* parent);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Refuses no pattern field and, with parent names, no parent field or
    // the pattern's field again.
    void OnOK() override;

    CVLTable* m_table;
    bool m_withParent = false;
    // After OK, positions in the table's field list; -1 before.
    int m_patternField = -1;
    int m_parentField = -1;
    std::string m_patternFieldName;
    std::string m_parentFieldName;
};
