/*
 * Asks for the name of a new string and accepts it only if it is not empty and not yet taken. The
 * field starts blank whatever the settings hold. OnOK does the checking and copies an accepted
 * name into the shared string settings, where the caller finds it once the runner has returned 1.
 */
#include "strings_create_long_dlg.h"

#include <cstdio>

#include "database/points/dialog_help.h"
#include "database/points/string_names_edit.h"
#include "database/strings/strings_file.h"
#include "dialog_tool_tips.h"
#include "platform/ui/ui_defs.h"
#include "analysis_dialog_runners.h"
#include "strings_family_file.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CCreateStringLongDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Create String Long",
    {
        {D::kNameLabel, DlgKind::Static, "String name", nullptr, 7, 9, 50, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 60, 7, 120, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 73, 28, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 130, 28, 50, 14},
    },
    187,
    49,
};

const char* ToolTip(int id, bool /*enabled*/) {
    return id == D::kName ? "Name that will be used to identify this string" : "";
}

}  // namespace

// Complete from here on, which the constructor and the destructor below both rely on.
struct CCreateStringLongDlg::Controls {
    CStringNamesEdit name;
};

CCreateStringLongDlg::CCreateStringLongDlg(CWnd* parent, StringSettings& settings)
    : CDialog(kTemplate, parent), m_settings(settings), m_controls(std::make_unique<Controls>()) {}

CCreateStringLongDlg::~CCreateStringLongDlg() = default;

BOOL CCreateStringLongDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_controls->name.SubclassDlgItem(kName, this);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CCreateStringLongDlg::OnOK() {
    CStringNamesEdit& edit = m_controls->name;
    // Read into a local buffer first, so a rejected name never reaches the settings.
    char name[kStringNameSize] = "";
    edit.GetName(name);
    // A taken name is reported by the check itself; an empty one only keeps
    // the dialog open.
    if (name[0] == '\0' || dbfStringNameExists(name) != 0) {
        GotoDlgCtrl(&edit);
        // Selects the whole text, so that typing replaces the rejected name.
        edit.SetSel(0, -1);
        return;
    }
    // Cuts a name too long for the settings field and always ends it with a null.
    std::snprintf(m_settings.name, sizeof m_settings.name, "%s", name);
    CDialog::OnOK();
}

BOOL CCreateStringLongDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Create_String_Long_Dialog.htm");
    return TRUE;
}

BOOL CCreateStringLongDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

// Returns 1 for OK and 0 otherwise; after a cancel the settings still hold the previous name, so
// callers must test the result before using it.
int terrainStringLongExtractDialog() {
    CCreateStringLongDlg dialog(nullptr, terrainFamilies().strings);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
