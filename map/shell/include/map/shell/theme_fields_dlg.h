#pragma once
// The part the theme creation and modification dialogs share: the field
// grid in place of control 3008 and the three buttons that put predefined
// fields into it. Which calculated fields a theme gets is its kind's.

#include <span>

#include "map/database/map_dialog.h"
#include "map/shell/new_theme_fields_grid.h"
#include "map/shell/predefined_fields.h"

class CThemeFieldsDlg : public CMapDialog {
public:
    static constexpr int kGrid = 3008, kAddCalculated = 3009, kAddText = 3010, kAddMultimedia = 3011;

    CThemeFieldsDlg(const DlgTemplate& table, CWnd* parent, const char* page,
                    std::span<const MapToolTip> tips);

    // The grid given its place and layout.
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // A predefined field into the grid; 0 when the name is taken.
    virtual int AddFieldRow(const char* name, const char* type, const char* size);

    CNewThemeFieldsGrid& Grid() { return m_grid; }

protected:
    // 0 point, 1 line, 2 region: the kind the calculated fields are for.
    virtual int FieldsThemeType() const = 0;

private:
    void AddCalculated();
    void AddText();
    void AddMultimedia();
    // AddFieldRow, which a dialog may narrow.
    MapAddField AddStep();

    CNewThemeFieldsGrid m_grid;
};
