#pragma once
// "Copy to new Theme": the name of the theme the browser's selection is
// copied into and the fields it takes. The theme's key field always goes
// along; the name and its two tables ("<name>_Atr", "<name>_Crd") must be
// new in the project.

#include <cstdint>
#include <string>
#include <vector>

#include "map/database/map_dialog.h"

class CVLTableGeneric;

class CCopySelectionDlg : public CMapDialog {
public:
    static constexpr int kResourceId = 146, kFields = 3116, kName = 3123;
    static constexpr int kLongestName = 80;

    explicit CCopySelectionDlg(CWnd* parent);

    // The theme and the record set whose fields are offered; the set must
    // outlive the dialog.
    void SetSource(const std::string& theme, CVLTableGeneric* records);

    BOOL OnInitDialog() override;
    // Stays open, saying why, without a field, without a name or with a
    // name in use or unfit for the database.
    void OnOK() override;

    // Set by OK.
    const std::string& NewThemeName() const { return m_name; }
    const std::string& NewAttributeTable() const { return m_attributeTable; }
    const std::string& NewCoordinateTable() const { return m_coordinateTable; }
    // Per field of the record set, 1 when it is copied.
    const std::vector<std::uint32_t>& FieldFlags() const { return m_fieldFlags; }

private:
    std::string m_name;
    std::string m_sourceTheme;
    CVLTableGeneric* m_records = nullptr;
    std::string m_attributeTable;
    std::string m_coordinateTable;
    std::vector<std::uint32_t> m_fieldFlags;
    std::string m_keyName;
};
