#pragma once
// "Select Theme" for several themes at once: the commands that remove or
// write out themes ask for them here, then fetch each chosen theme's tables
// with GetSelectedTheme.

#include <string>
#include <vector>

#include "map/database/map_dialog.h"

class CMultiSelectThemeDlg : public CMapDialog {
public:
    static constexpr int kResourceId = 111, kThemes = 3031;

    explicit CMultiSelectThemeDlg(CWnd* parent);

    void SetCaption(const std::string& caption) { m_caption = caption; }
    // Bit 1 "TABLE", 2 "VIEW", 4 "SYNONYM" attribute tables; 0 all.
    void SetTableKinds(int kinds) { m_tableKinds = kinds; }

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The names chosen on OK, in list order.
    const std::vector<std::string>& Chosen() const { return m_chosen; }
    int GetNumSelected() const { return static_cast<int>(m_chosen.size()); }
    // 1 with the index-th chosen theme's name and tables; 0 when index is
    // out of range or the name no longer names a loaded theme.
    int GetSelectedTheme(int index, std::string& name, std::string& attributeTable,
                         std::string& coordinateTable) const;

private:
    std::string m_caption = "Select Theme";
    int m_tableKinds = 0;
    std::vector<std::string> m_chosen;
};
