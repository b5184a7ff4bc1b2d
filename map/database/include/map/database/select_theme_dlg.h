#pragma once
// "Select Theme": one theme of the open project, or of a list of names the
// caller gives, to work on. The last theme chosen is kept in the project
// ([MAP] LastSelectedTheme) and offered first next time.

#include <string>

#include "map/database/map_dialog.h"
#include "map/database/map_theme_choice.h"

class CSelectThemeDlg : public CMapDialog {
public:
    static constexpr int kResourceId = 133, kThemes = 3031;

    explicit CSelectThemeDlg(CWnd* parent);

    void SetCaption(const std::string& caption) { m_caption = caption; }
    // Names each followed by ";", listed in place of the project's themes.
    void SetThemeList(const std::string& list) { m_themeList = list; }
    // Bit 1 point, 2 line, 4 region themes; 0 all.
    void SetThemeKinds(int kinds) { m_themeKinds = kinds; }
    // Bit 1 "TABLE", 2 "VIEW", 4 "SYNONYM" attribute tables; 0 all.
    void SetTableKinds(int kinds) { m_tableKinds = kinds; }
    void SetVisibleOnly(bool on) { m_visibleOnly = on; }
    // One theme listed: taken without showing the dialog.
    void SetAutoSelectSingle(bool on) { m_autoSelectSingle = on; }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

    // The theme chosen on OK, and its tables (empty for a listed name that
    // is no loaded theme).
    const std::string& Chosen() const { return m_chosen; }
    const std::string& AttributeTable() const { return m_tables.attributeTable; }
    const std::string& CoordinateTable() const { return m_tables.coordinateTable; }
    const std::string& AttributeTableType() const { return m_tables.attributeTableType; }

private:
    void ListProjectThemes();
    void Choose(const std::string& name);

    std::string m_caption = "Select Theme";
    std::string m_themeList;
    int m_themeKinds = 0;
    int m_tableKinds = 0;
    bool m_visibleOnly = false;
    bool m_autoSelectSingle = false;
    std::string m_chosen;
    MapThemeTables m_tables;
};

// The chooser over the main frame: 1 on OK with chosen set; 0 on Cancel or
// when there was no theme to choose, chosen unchanged.
int mapSelectTheme(const std::string& caption, const std::string& themeList, int themeKinds, int tableKinds,
                   std::string& chosen, bool visibleOnly, bool autoSelectSingle);
