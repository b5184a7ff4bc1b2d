/*
 * Edits the balloon size, arrow and two-row settings of a drawing's balloon record in a dialog.
 * OnInitDialog loads the controls from the record and OnOK writes them back, each fetching the
 * record from the drawing afresh. Until OK nothing in the record changes, and telling the drawing
 * that it changed is left to the caller.
 */
#include "cad/style/balloon_settings_dlg.h"

#include <algorithm>

#include "cad/base/dialog_settings.h"
#include "cad/base/window_services.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/record_types.h"
#include "platform/ui/controls.h"

namespace {

using D = CBalloonSettingsDlg;
using L = TextBalloonLayout;

// Must match the last item added in OnInitDialog, where an item's index is also its size.
constexpr int kLargestSize = 5;

const DlgTemplate kBalloonTemplate{
    D::IDD,
    "Balloon Defaults",
    {
        {-1, DlgKind::Static, "Balloon size", "size"},
        {D::kSize, DlgKind::ComboDropList, "", "size"},
        {-1, DlgKind::Static, "(1, 2 or 3 chars) or variable (0)", "size"},
        {D::kArrows, DlgKind::CheckBox, "Add arrows to balloons"},
        {D::kTwoRows, DlgKind::CheckBox, "Two rows of text on balloon"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

constexpr tDialogToolTip kTips[] = {
    {D::kSize,
     "Specify the width of the balloon in characters (0 to make balloon accomodate any number of "
     "characters)"},
};

}  // namespace

CBalloonSettingsDlg::CBalloonSettingsDlg(tDrawingDocument& engine, CWnd* parent)
    : CDialog(kBalloonTemplate, parent), m_engine(engine) {}

BOOL CBalloonSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const std::uint8_t* balloon = m_engine.GetDrawingState().GetRecord(kRecTextBalloon);
    auto* size = static_cast<CComboBox*>(GetDlgItem(kSize));
    for (const char* item : {"0", "1", "2", "3", "4", "5"})
        size->AddString(item);
    // A size the list does not hold shows no choice.
    const int fixed = cadGet<std::int16_t>(balloon, L::kFixedSize);
    // -1 clears the choice; OnOK then leaves the field alone, so a stored size of 7 is still 7
    // after OK unless another is picked.
    size->SetCurSel(fixed >= 0 && fixed <= kLargestSize ? fixed : -1);
    // Any non-zero field shows as checked, and OnOK stores it as 1.
    CheckDlgButton(kArrows, cadGet<std::int16_t>(balloon, L::kArrows) != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kTwoRows, cadGet<std::int16_t>(balloon, L::kTwoRows) != 0 ? BST_CHECKED : BST_UNCHECKED);
    cadCentreWindow(0, this);
    EnableToolTips(TRUE);
    cadSetToolTips(*this, kTips);
    return TRUE;
}

BOOL CBalloonSettingsDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Balloon_Defaults_Dialog.htm");
    return TRUE;
}

void CBalloonSettingsDlg::OnOK() {
    std::uint8_t* balloon = m_engine.GetDrawingState().GetRecord(kRecTextBalloon);
    cadPut(balloon, L::kArrows,
           static_cast<std::int16_t>(IsDlgButtonChecked(kArrows) == BST_CHECKED ? 1 : 0));
    cadPut(balloon, L::kTwoRows,
           static_cast<std::int16_t>(IsDlgButtonChecked(kTwoRows) == BST_CHECKED ? 1 : 0));
    // GetCurSel gives a negative index when nothing is chosen, and the index needs no conversion,
    // as item 3 reads 3.
    if (const int size = static_cast<CComboBox*>(GetDlgItem(kSize))->GetCurSel(); size >= 0)
        cadPut(balloon, L::kFixedSize, static_cast<std::int16_t>(size));
    CDialog::OnOK();
}
