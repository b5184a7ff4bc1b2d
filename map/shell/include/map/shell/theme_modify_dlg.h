#pragma once
// "Modify theme": attribute fields of one theme chosen for deletion and new
// ones defined in the field grid; OK changes the attribute table at once,
// reporting each statement that fails and going on with the next.

#include <string>
#include <vector>

#include "map/shell/theme_fields_dlg.h"

class CThemeModifyDlg : public CThemeFieldsDlg {
public:
    static constexpr int kResourceId = 129, kFields = 3069;

    CThemeModifyDlg(CWnd* parent, std::string themeName);

    // Cancelled, after saying why, when the theme or its attribute table is missing.
    BOOL OnInitDialog() override;
    void OnOK() override;
    // Also refuses the name of a field the table has.
    int AddFieldRow(const char* name, const char* type, const char* size) override;

protected:
    int FieldsThemeType() const override { return m_type; }

private:
    void DropSelectedFields();
    void AddGridFields();

    std::string m_themeName;
    std::string m_table;
    int m_type = 2;                    // the theme's kind once read
    std::vector<std::string> m_fields;  // the table's fields after the key, as SQL names them
};
