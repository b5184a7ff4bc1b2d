/*
 * Lets the user choose a theme from a list given by the caller or from the open project's themes.
 * mapSelectTheme sets the options before DoModal, because OnInitDialog reads them as it fills the
 * list. The OK button, a double click and the automatic choice of a single theme all end in
 * Choose, which stores the name, looks up its tables and closes the dialog. The name is also kept
 * as a job default, which preselects a row the next time.
 */
#include "map/database/select_theme_dlg.h"

#include <array>
#include <sstream>

#include <strings.h>

#include "core/defaults.h"
#include "core/messages.h"
#include "core/ui_list.h"
#include "map/database/map_state.h"
#include "map/database/map_theme_hooks.h"
#include "map/database/vl_database.h"
#include "platform/ui/controls.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"

namespace {

using S = CSelectThemeDlg;

const DlgTemplate kTemplate{
    S::kResourceId,
    "Select Theme",
    {
        {S::kThemes, DlgKind::ListBox, "", nullptr, 7, 7, 160, 110},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 30, 124, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 97, 124, 50, 14},
    },
    174,
    145,
};

constexpr std::array<MapToolTip, 1> kTips{{
    {S::kThemes, "Select the name of the theme to process"},
}};

CListBox* Themes(CDialog& dialog) {
    return static_cast<CListBox*>(dialog.GetDlgItem(S::kThemes));
}

// Bit 1 point, 2 line, 4 region; a damaged THEMES type selects nothing.
int KindBit(int type) {
    // Type 2 gives 4, so a mask of 6 admits lines and regions but not points. The range check also
    // keeps the shift valid for a negative or very large type.
    return type >= 0 && type <= 2 ? 1 << type : 0;
}

bool BeginsWithIgnoringCase(const std::string& text, const std::string& start) {
    return text.size() >= start.size() && strncasecmp(text.c_str(), start.c_str(), start.size()) == 0;
}

}  // namespace

CSelectThemeDlg::CSelectThemeDlg(CWnd* parent)
    : CMapDialog(kTemplate, parent, "Select_Theme_Dialog.htm", kTips) {}

// Adds the themes that pass the table kind, theme type and visibility filters. If a filter is in
// use but its hook is missing, no theme passes; without the database or the hooks for theme and
// name, nothing is listed.
void CSelectThemeDlg::ListProjectThemes() {
    const MapThemeHooks& hooks = mapThemeHooks();
    CVLDatabase* database = mapState().database.get();
    if (database == nullptr || hooks.themeOf == nullptr || hooks.themeName == nullptr)
        return;
    for (UI_ELEMENT* e = database->m_ThemeList->First(); e != nullptr; e = e->Next()) {
        const CTheme* theme = hooks.themeOf(e);
        if (!mapThemeTableKindSelected(*database, theme, m_tableKinds))
            continue;
        // A mask of 0 means no filter by type.
        if (m_themeKinds != 0 &&
            (hooks.themeType == nullptr || (KindBit(hooks.themeType(theme)) & m_themeKinds) == 0))
            continue;
        if (m_visibleOnly && (hooks.themeVisible == nullptr || !hooks.themeVisible(theme)))
            continue;
        Themes(*this)->AddString(hooks.themeName(theme));
    }
}

BOOL CSelectThemeDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    CListBox* list = Themes(*this);
    if (m_themeList.empty()) {
        ListProjectThemes();
    } else {
        // Names are separated by semicolons, and one at the end adds no entry: "A;B;" lists A and
        // B. The type, table and visibility filters are not applied to a list given by the caller.
        std::istringstream names(m_themeList);
        for (std::string name; std::getline(names, name, ';');)
            list->AddString(name.c_str());
    }
    if (list->GetCount() == 0) {
        ErrorMessage("No themes to select !", m_hWnd);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // Choose ends the dialog while it is still being set up, so the user is not asked.
    if (list->GetCount() == 1 && m_autoSelectSingle) {
        std::string only;
        list->GetText(0, only);
        Choose(only);
        return TRUE;
    }
    char last[256] = "";
    coreGetJobDefault("MAP", "LastSelectedTheme", "", last, sizeof last);
    int preselected = 0;
    for (int i = 0; i < list->GetCount(); ++i) {
        std::string name;
        list->GetText(i, name);
        // The stored name needs to match only the beginning of an entry: "Road" preselects the
        // first entry such as "Roads". An empty default matches the first row, and without a match
        // row 0 is taken as well.
        if (BeginsWithIgnoringCase(name, last)) {
            preselected = i;
            break;
        }
    }
    list->SetCurSel(preselected);
    SetWindowText(m_caption);
    return TRUE;
}

BOOL CSelectThemeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kThemes && HIWORD(wParam) == LBN_DBLCLK) {
        OnOK();
        return TRUE;
    }
    return CMapDialog::OnCommand(wParam, lParam);
}

void CSelectThemeDlg::OnOK() {
    CListBox* list = Themes(*this);
    // Without a selection the dialog stays open after the message.
    if (list->GetCurSel() < 0) {
        ErrorMessage("You MUST select a theme!", m_hWnd);
        return;
    }
    std::string name;
    list->GetText(list->GetCurSel(), name);
    Choose(name);
}

// Closes the dialog itself, which is why OnOK does not go on to the base class.
void CSelectThemeDlg::Choose(const std::string& name) {
    m_chosen = name;
    mapThemeTablesByName(name, m_tables);
    coreSetJobDefault("MAP", "LastSelectedTheme", name.c_str());
    EndDialog(IDOK);
}

// The bits of themeKinds are those of KindBit. Returns 0 on a cancel or when there are no themes
// to show, and chosen then keeps its value.
int mapSelectTheme(const std::string& caption, const std::string& themeList, int themeKinds, int tableKinds,
                   std::string& chosen, bool visibleOnly, bool autoSelectSingle) {
    CSelectThemeDlg dialog(mapState().frame);
    dialog.SetCaption(caption);
    dialog.SetThemeList(themeList);
    dialog.SetThemeKinds(themeKinds);
    dialog.SetTableKinds(tableKinds);
    dialog.SetVisibleOnly(visibleOnly);
    dialog.SetAutoSelectSingle(autoSelectSingle);
    if (dialog.DoModal() != IDOK)
        return 0;
    chosen = dialog.Chosen();
    return 1;
}
