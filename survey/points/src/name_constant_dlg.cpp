/*
 * Asks for a name constant and what to do with it: add to the start, add to the end, or remove.
 * The constant passed to the constructor fills the edit box, and OnOK stores the edited text and
 * turns the checked button into an action value. The action is not carried over from an earlier
 * run, as the dialog opens with the first choice checked.
 */
#include "survey/points/name_constant_dlg.h"

#include <array>
#include <utility>

#include "database/points/names_edit.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CNameConstantDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Constant Details",
    {
        {-1, DlgKind::Static, "Name constant", nullptr, 7, 9, 70, 8},
        {D::kConstant, DlgKind::Edit, "", nullptr, 80, 7, 80, 12},
        {-1, DlgKind::GroupBox, "Action to carry out...", nullptr, 7, 26, 153, 56},
        {D::kAddToStart, DlgKind::RadioButton, "Add to start of name", "action", 15, 38, 120, 10},
        {D::kAddToEnd, DlgKind::RadioButton, "Add to end of name", "action", 15, 52, 120, 10},
        {D::kRemove, DlgKind::RadioButton, "Remove from name", "action", 15, 66, 120, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 25, 90, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 92, 90, 50, 14},
    },
    170,
    111,
};

constexpr std::array<DbfToolTip, 4> kTips{{
    {D::kConstant, "characters to be applied to the selected points"},
    {D::kAddToStart, "The characters will be prefixed to the selected points"},
    {D::kAddToEnd, "The characters will be suffixed to the selected points"},
    {D::kRemove, "The characters will be deleted from the selected points"},
}};

}  // namespace

struct CNameConstantDlg::Controls {
    CNamesEdit constant;
};

CNameConstantDlg::CNameConstantDlg(CWnd* parent, std::string constant)
    : CSurveyDialog(kTemplate, parent, "Name_Constant_Details_Dialog.htm", kTips),
      m_constant(std::move(constant)),
      m_controls(std::make_unique<Controls>()) {}

// Stands below the definition of Controls because unique_ptr needs the complete type here.
CNameConstantDlg::~CNameConstantDlg() = default;

BOOL CNameConstantDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    // Attach first: the suffix setting and the text both go through this wrapper.
    m_controls->constant.SubclassDlgItem(kConstant, this);
    m_controls->constant.SetAllowSuffixes(true);
    m_controls->constant.SetName(m_constant.c_str());
    // Works on the id range from kAddToStart to kRemove, so kAddToEnd has to lie between them and
    // no unrelated button may.
    CheckRadioButton(kAddToStart, kRemove, kAddToStart);
    return TRUE;
}

void CNameConstantDlg::OnOK() {
    char constant[17] = "";
    m_controls->constant.GetName(constant);
    m_constant = constant;
    // kRemove is the button's id and kRemoval the action value, so the two must not be swapped. If
    // neither of the tested buttons is checked, the action is kStart.
    if (IsDlgButtonChecked(kAddToEnd) == BST_CHECKED)
        m_action = kEnd;
    else if (IsDlgButtonChecked(kRemove) == BST_CHECKED)
        m_action = kRemoval;
    else
        m_action = kStart;
    CSurveyDialog::OnOK();
}
