/*
 * Edits a point name and an increment flag. Both come in through the constructor, fill the
 * controls in OnInitDialog, and are read back into the members in OnOK before the base class
 * finishes the dialog.
 */
#include "survey/points/name_change_dlg.h"

#include <array>
#include <utility>

#include "database/points/names_edit.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CNameChangeDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Name Details",
    {
        {-1, DlgKind::Static, "New name for points", nullptr, 7, 9, 80, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 90, 7, 80, 12},
        {D::kIncrement, DlgKind::CheckBox, "Increment", nullptr, 90, 25, 80, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 30, 44, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 98, 44, 50, 14},
    },
    177,
    65,
};

constexpr std::array<DbfToolTip, 1> kTips{{
    {D::kName, "Name to be set for the processed points"},
}};

}  // namespace

struct CNameChangeDlg::Controls {
    CNamesEdit name;
};

CNameChangeDlg::CNameChangeDlg(CWnd* parent, std::string name, bool increment)
    : CSurveyDialog(kTemplate, parent, "Name_Details_Dialog.htm", kTips),
      m_name(std::move(name)),
      m_increment(increment),
      m_controls(std::make_unique<Controls>()) {}

// Placed after the definition of Controls, which unique_ptr must see complete to delete it.
CNameChangeDlg::~CNameChangeDlg() = default;

BOOL CNameChangeDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    // The wrapper has to be attached to the edit control before SetName can fill it.
    m_controls->name.SubclassDlgItem(kName, this);
    m_controls->name.SetName(m_name.c_str());
    CheckDlgButton(kIncrement, m_increment ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CNameChangeDlg::OnOK() {
    // Holds 16 characters and the terminating null.
    char name[17] = "";
    m_controls->name.GetName(name);
    m_name = name;
    m_increment = IsDlgButtonChecked(kIncrement) == BST_CHECKED;
    CSurveyDialog::OnOK();
}
