#include "map/database/multi_select_theme_dlg.h"

#include <array>

#include "core/messages.h"
#include "core/ui_list.h"
#include "map/database/map_app.h"
#include "map/database/map_theme_choice.h"
#include "map/database/map_theme_hooks.h"
#include "map/database/vl_database.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"

namespace {

using S = CMultiSelectThemeDlg;

const DlgTemplate kTemplate{
    S::kResourceId,
    "Select Theme",
    {
        {S::kThemes, DlgKind::ListBox, "", nullptr, 7, 7, 160, 110, LBS_MULTIPLESEL},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 30, 124, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 97, 124, 50, 14},
    },
    174,
    145,
};

constexpr std::array<MapToolTip, 1> kTips{{
    {S::kThemes, "Select the themes to be processed (Use shift- and control-click to select multiple items)"},
}};

CListBox* Themes(CDialog& dialog) {
    return static_cast<CListBox*>(dialog.GetDlgItem(S::kThemes));
}

}  // namespace

CMultiSelectThemeDlg::CMultiSelectThemeDlg(CWnd* parent)
    : CMapDialog(kTemplate, parent, "Select_Theme_Dialog.htm", kTips) {}

BOOL CMultiSelectThemeDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    CListBox* list = Themes(*this);
    const MapThemeHooks& hooks = mapThemeHooks();
    CVLDatabase* database = mapGetDatabase();
    if (database != nullptr && hooks.themeOf != nullptr && hooks.themeName != nullptr)
        for (UI_ELEMENT* e = database->m_ThemeList->First(); e != nullptr; e = e->Next()) {
            const CTheme* theme = hooks.themeOf(e);
            if (mapThemeTableKindSelected(*database, theme, m_tableKinds))
                list->AddString(hooks.themeName(theme));
        }
    if (list->GetCount() == 0) {
        ErrorMessage("No themes to select", m_hWnd);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    SetWindowText(m_caption);
    return TRUE;
}

void CMultiSelectThemeDlg::OnOK() {
    CListBox* list = Themes(*this);
    if (list->GetSelCount() <= 0) {
        ErrorMessage("Must select at least one Theme!", m_hWnd);
        return;
    }
    m_chosen.clear();
    for (int i = 0; i < list->GetCount(); ++i)
        if (list->GetSel(i) > 0) {
            std::string name;
            list->GetText(i, name);
            m_chosen.push_back(name);
        }
    CMapDialog::OnOK();
}

int CMultiSelectThemeDlg::GetSelectedTheme(int index, std::string& name, std::string& attributeTable,
                                           std::string& coordinateTable) const {
    if (index < 0 || index >= GetNumSelected())
        return 0;
    MapThemeTables tables;
    if (!mapThemeTablesByName(m_chosen[static_cast<std::size_t>(index)], tables))
        return 0;
    name = m_chosen[static_cast<std::size_t>(index)];
    attributeTable = tables.attributeTable;
    coordinateTable = tables.coordinateTable;
    return 1;
}
