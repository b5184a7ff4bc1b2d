/*
 * Asks where a new PI goes and passes the answer on through the shared horizontal state, not
 * through members of its own. OnInitDialog reads the PI count and current PI from that state to
 * preset the number and pick a radio button; OnOK writes the insert state and current PI back and
 * copies the name into the dialog values. Numbers on screen include the start index and numbers in
 * the state do not, so it is added on the way in and taken off on the way out.
 */
#include "horizontal/hor_insert_details_dlg.h"

#include <cstdio>
#include <string>

#include "database/points/dialog_help.h"
#include "horizontal/design_rows.h"
#include "horizontal/hor_dialog_values.h"
#include "horizontal/hor_state.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CHorInsertDetailsDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Insert Details",
    {
        {-1, DlgKind::Static, "PI Name", nullptr, 7, 9, 50, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 65, 7, 80, 12},
        {D::kFirst, DlgKind::RadioButton, "Insert as first point", "where", 7, 27, 150, 10},
        {D::kAtNumber, DlgKind::RadioButton, "Insert as PI number", "where", 7, 41, 95, 10},
        {D::kNumber, DlgKind::Edit, "", nullptr, 105, 40, 40, 12},
        {D::kLast, DlgKind::RadioButton, "Insert as next PI, or last point", "where", 7, 55, 150, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 75, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 62, 75, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 117, 75, 50, 14},
    },
    174,
    96,
};

}  // namespace

CHorInsertDetailsDlg::CHorInsertDetailsDlg(CWnd* parent, int startIndex)
    : CAlignmentDialog(kTemplate, parent, "Vazuv/Dialogs/Hor_Insert_Details_Dialog.htm"),
      m_number(std::make_unique<CIntEdit>()),
      m_startIndex(startIndex) {}

CHorInsertDetailsDlg::~CHorInsertDetailsDlg() = default;

BOOL CHorInsertDetailsDlg::OnInitDialog() {
    CAlignmentDialog::OnInitDialog();
    const HorizontalState& state = horState();
    // Without a current PI the last one is offered: with five PIs and a start index of 10,
    // currentPI 0 shows 15 and currentPI 3 shows 13.
    const int shown = (state.currentPI != 0 ? state.currentPI : state.piCount) + m_startIndex;
    ShowNumber(*m_number, kNumber, m_startIndex + 1, state.piCount + m_startIndex, shown, "%d");
    if (state.piCount > 0) {
        CheckItem(kLast, 1);
    } else {
        // Nothing to insert before or after yet.
        CheckItem(kFirst, 1);
        EnableItems({kAtNumber, kLast}, false);
    }
    char name[32];
    std::snprintf(name, sizeof name, "PI%d", state.piCount);
    SetDlgItemText(kName, name);
    static_cast<CEdit*>(GetDlgItem(kName))->SetLimitText(kPINameLength);
    // Has to follow the choice of radio button above, which it reads to decide whether the number
    // field is open.
    EnableNumber();
    dbfSetDialogToolTips(
        *this,
        {{kFirst, "Select this option to have the new PI inserted at the beginning of the current alignment"},
         {kAtNumber, "Select this option and enter a PI number to have the new PI inserted at that position in the "
                     "current alignment"},
         {kLast, "Select this option to have the new PI inserted at the end of the current alignment"},
         {kNumber, "Specify the position where new PI must be inserted"},
         {kName, "Enter the name for the new PI"}});
    return TRUE;
}

void CHorInsertDetailsDlg::EnableNumber() {
    EnableItems({kNumber}, Checked(kAtNumber));
}

BOOL CHorInsertDetailsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && (id == kFirst || id == kAtNumber || id == kLast)) {
        EnableNumber();
        return TRUE;
    }
    return CAlignmentDialog::OnCommand(wParam, lParam);
}

void CHorInsertDetailsDlg::OnOK() {
    HorizontalState& state = horState();
    if (Checked(kAtNumber)) {
        // Tested before the state is touched, so a number sent back for correction leaves the
        // insert state and current PI as they were.
        if (Corrected(*m_number))
            return;
        state.insertState = 1;
        // Undoes the start index added for display: 13 on screen with a start index of 10 becomes
        // 3.
        state.currentPI = m_number->GetValue() - m_startIndex;
    } else if (Checked(kLast)) {
        state.insertState = 2;
        state.currentPI = state.piCount;
    } else {
        state.insertState = 0;
        state.currentPI = 0;
    }
    std::string name;
    GetDlgItemText(kName, name);
    // The size comes from sizeof, so insertName has to stay an array; for a pointer this would
    // give the pointer's own size.
    roadCopyName(horDialogValues().insertName, sizeof horDialogValues().insertName, name.c_str());
    CAlignmentDialog::OnOK();
}
