#pragma once
// "Select Table Field": one field of a table, shown as users see its name
// and handed back as stored with its position among the table's fields.

#include <string>

#include "map/database/map_dialog.h"

class CVLTable;

class CSelectFieldDlg : public CMapDialog {
public:
    static constexpr int kResourceId = 140, kFields = 3114;

    // Without includeFirstField the table's first field, a theme's key
    // (GG_ID), is not offered. The table must outlive the dialog.
    CSelectFieldDlg(const std::string& caption, const CVLTable* table, bool includeFirstField, CWnd* parent);

    // Ends as cancelled when there is no field to offer.
    BOOL OnInitDialog() override;
    // Without a selection nothing happens.
    void OnOK() override;

    // The field chosen on OK, its name as stored and its position; -1
    // until then.
    const std::string& FieldName() const { return m_name; }
    int FieldIndex() const { return m_index; }

private:
    int FirstListed() const { return m_includeFirstField ? 0 : 1; }

    std::string m_caption;
    const CVLTable* m_table;
    bool m_includeFirstField;
    std::string m_name;
    int m_index = -1;
};

// The chooser over the main frame, the table's first field left out: 1 on
// OK with name and index set; 0 on Cancel or when there was no field to
// choose, both unchanged.
int mapSelectField(const std::string& caption, const CVLTable* table, std::string& name, int& index);
