/*
 * Lets the user pick one of kSuffixCharacters from a list. The dialog works on a reference to the
 * point family's autoSuffix, so OnOK changes the program's current suffix directly and also stores
 * it as a default. List positions stand for positions in kSuffixCharacters, both when showing and
 * when reading the choice, so the entries must stay in that order.
 */
#include "auto_suffix_dlg.h"

#include <cstring>

#include "core/defaults.h"
#include "database/points/dialog_help.h"
#include "platform/ui/controls.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "point_identify_state.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

const DlgTemplate kTemplate{
    CAutoSuffix::kResourceId,
    "Autosuffix Settings",
    {
        {-1, DlgKind::Static, "Select suffix", "suffix"},
        {CAutoSuffix::kSuffix, DlgKind::ComboDropList, "", "suffix"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

}  // namespace

struct CAutoSuffix::Controls {
    CComboBox suffix;
};

CAutoSuffix::CAutoSuffix(CWnd* parent, char& suffix)
    : CDialog(kTemplate, parent), m_suffix(suffix), m_controls(std::make_unique<Controls>()) {}

CAutoSuffix::~CAutoSuffix() = default;

BOOL CAutoSuffix::OnInitDialog() {
    CDialog::OnInitDialog();
    CComboBox& list = m_controls->suffix;
    list.SubclassDlgItem(kSuffix, this);
    for (const char* c = kSuffixCharacters; *c != '\0'; ++c) {
        const char entry[2] = {*c, '\0'};
        list.AddString(entry);
    }
    // A character that is none of them (the setting's default) shows the first.
    const char* current = m_suffix != '\0' ? std::strchr(kSuffixCharacters, m_suffix) : nullptr;
    // The test for '\0' above is needed because strchr would find the string's terminator, giving
    // an index one past the last entry. Otherwise the pointer difference is the list index: the
    // third character gives 2.
    list.SetCurSel(current != nullptr ? static_cast<int>(current - kSuffixCharacters) : 0);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CAutoSuffix::OnOK() {
    const int chosen = m_controls->suffix.GetCurSel();
    // GetCurSel is negative when nothing is selected; the suffix and the stored default then stay,
    // yet the dialog still closes with OK.
    if (chosen >= 0 && chosen < static_cast<int>(std::strlen(kSuffixCharacters))) {
        m_suffix = kSuffixCharacters[chosen];
        const char setting[2] = {m_suffix, '\0'};
        coreSetDefault("Terrain", "AutoSufx", setting);
    }
    CDialog::OnOK();
}

BOOL CAutoSuffix::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Autosuffix_Settings_Dialog.htm");
    return TRUE;
}

int terrainAutoSuffixDialog() {
    CAutoSuffix dialog(terrainState().frame, terrainFamilies().point.autoSuffix);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
