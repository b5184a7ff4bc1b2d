/*
 * Asks for a new display name for a theme and leaves it in m_newName; the dialog itself changes no
 * theme. Both boxes start with the current name, so the user can edit it instead of typing it
 * anew. OnOK trims the entry and ends with IDOK only if the name really differs.
 */
#include "map/shell/theme_rename_dlg.h"

#include <array>

#include "core/messages.h"
#include "core/text_fields.h"
#include "platform/ui/controls.h"

namespace {

using D = CThemeRenameDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Rename Theme",
    {
        {-1, DlgKind::Static, "Current name:", nullptr, 7, 9, 50, 8},
        {D::kCurrentName, DlgKind::Edit, "", nullptr, 60, 7, 150, 12, ES_READONLY},
        {-1, DlgKind::Static, "New name:", nullptr, 7, 27, 50, 8},
        {D::kNewName, DlgKind::Edit, "", nullptr, 60, 25, 150, 12},
        {-1, DlgKind::Static,
         "NOTE: Only the displayed name of the theme will be changed. The attribute and coordinate table names "
         "will not be affected as they might be part of another view theme.",
         nullptr, 7, 44, 203, 26},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 50, 76, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 117, 76, 50, 14},
    },
    217,
    97,
};

constexpr std::array<MapToolTip, 2> kTips{{
    {D::kCurrentName, "Displays the current name of the theme"},
    {D::kNewName, "Enter the new name of the theme"},
}};

}  // namespace

CThemeRenameDlg::CThemeRenameDlg(CWnd* parent, std::string currentName)
    : CMapDialog(kTemplate, parent, "", kTips), m_currentName(std::move(currentName)) {}

BOOL CThemeRenameDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    SetDlgItemText(kCurrentName, m_currentName.c_str());
    SetDlgItemText(kNewName, m_currentName.c_str());
    return TRUE;
}

void CThemeRenameDlg::OnOK() {
    std::string typed;
    GetDlgItemText(kNewName, typed);
    // Blanks around a name do not tell two themes apart (the load finds its
    // row without them): kept, " Wells " would pass as a theme beside Wells.
    const std::string name(coreTrimmedText(typed));
    // An entry of blanks only is empty after trimming. The current name is put back and the dialog
    // stays open for another try.
    if (name.empty()) {
        ErrorMessage("You must supply a name for the theme", m_hWnd);
        SetDlgItemText(kNewName, m_currentName.c_str());
        return;
    }
    m_newName = name;
    // An unchanged name ends as a cancel, so the caller has no rename to carry out. The comparison
    // heeds case: from "Wells", " Wells " cancels, while "wells" counts as a new name.
    EndDialog(name != m_currentName ? IDOK : IDCANCEL);
}
