/*
 * Asks whether points are listed in file order or sorted, and by which key. The choice goes into
 * the shared settings from listCommandSettings() in OnOK, so a cancelled dialog leaves them as
 * they were. The sort keys are enabled only while Sorted is checked; EnableSortKeys keeps that
 * true at the start and after each click.
 */
#include "survey/points/sort_details_dlg.h"

#include <array>

#include "database/points/database_utilities.h"
#include "platform/ui/ui_defs.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/points/listing_kinds.h"

namespace {

using D = CSortDetailsDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Listing Details",
    {
        {-1, DlgKind::GroupBox, "Type of listing", nullptr, 7, 4, 80, 44},
        {D::kFile, DlgKind::RadioButton, "File", "type", 14, 17, 66, 10},
        {D::kSorted, DlgKind::RadioButton, "Sorted", "type", 14, 31, 66, 10},
        {D::kSortGroup, DlgKind::GroupBox, "Sort by", nullptr, 94, 4, 92, 72},
        {D::kName, DlgKind::RadioButton, "Name", "key", 101, 17, 80, 10},
        {D::kY, DlgKind::RadioButton, "Y Coord", "key", 101, 31, 80, 10},
        {D::kX, DlgKind::RadioButton, "X Coord", "key", 101, 45, 80, 10},
        {D::kHeight, DlgKind::RadioButton, "Height", "key", 101, 59, 80, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 38, 84, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 100, 84, 50, 14},
    },
    193,
    105,
};

constexpr std::array<DbfToolTip, 6> kTips{{
    {D::kFile, "Quick listing of points in no particular order"},
    {D::kSorted, "Slower sorted listing of points"},
    {D::kName, "Sort alphabetically by name"},
    {D::kY, "Sort in increasing order of horizontal ordinate"},
    {D::kX, "Sort in increasing order of vertical ordinate"},
    {D::kHeight, "Sort in increasing order of elevation"},
}};

// The group box is in the list as well, so that its caption is greyed together with the four
// buttons.
constexpr int kSortKeyControls[] = {D::kSortGroup, D::kName, D::kY, D::kX, D::kHeight};

}  // namespace

CSortDetailsDlg::CSortDetailsDlg(CWnd* parent)
    : CSurveyDialog(kTemplate, parent, "Listing_Details_Dialog.htm", kTips) {}

BOOL CSortDetailsDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    // The template's captions are placeholders: the buttons take the axis names in use, with index
    // 0 for y, 1 for x and 2 for height.
    SetDlgItemText(kY, dbfAxisName(0));
    SetDlgItemText(kX, dbfAxisName(1));
    SetDlgItemText(kHeight, dbfAxisName(2));
    CheckRadioButton(kFile, kSorted, kFile);
    // CheckRadioButton clears the buttons whose ids lie from the first to the last given, so the
    // ids of the four keys must stay together with kName lowest and kHeight highest.
    CheckRadioButton(kName, kHeight, kName);
    // Must follow the checks above, since it reads the state of Sorted; with File checked the keys
    // start greyed.
    EnableSortKeys();
    return TRUE;
}

BOOL CSortDetailsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if ((id == kFile || id == kSorted) && HIWORD(wParam) == BN_CLICKED) {
        EnableSortKeys();
        return TRUE;
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

void CSortDetailsDlg::EnableSortKeys() {
    const BOOL sorted = IsDlgButtonChecked(kSorted) == BST_CHECKED ? TRUE : FALSE;
    for (const int id : kSortKeyControls)
        GetDlgItem(id)->EnableWindow(sorted);
}

void CSortDetailsDlg::OnOK() {
    ListCommandSettings& s = listCommandSettings();
    s.kind = IsDlgButtonChecked(kSorted) == BST_CHECKED ? kListSorted : kListFileOrder;
    // The key is stored for a file-order listing too, because a greyed button keeps its check.
    // Name is the fallback, so sortKey is set on every path.
    if (IsDlgButtonChecked(kY) == BST_CHECKED)
        s.sortKey = kSortByY;
    else if (IsDlgButtonChecked(kX) == BST_CHECKED)
        s.sortKey = kSortByX;
    else if (IsDlgButtonChecked(kHeight) == BST_CHECKED)
        s.sortKey = kSortByHeight;
    else
        s.sortKey = kSortByName;
    CSurveyDialog::OnOK();
}
