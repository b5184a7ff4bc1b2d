/*
 * Edits the ordinates, skew and off flag of chainage records on top of the shared stepping dialog.
 * The base class reads a record and calls ShowFields to fill the edits, and StepAllowed checks
 * those edits before Find, Previous and Save. Save writes to the road at once and leaves the
 * dialog open, so Close takes back nothing already saved. The road's skew flags are set when a
 * skew is saved and settled again on closing.
 */
#include "index/record_editor_chainage_dlg.h"

#include <array>

#include "database/points/database_utilities.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "index/index_chainage_field_dlg.h"
#include "index/record_editor_fields.h"
#include "platform/ui/ui_defs.h"

namespace {

using ChgRec = CIXChgRecDlg;

const DlgTemplate kChgRecTable{
    ChgRec::kResourceId,
    "Chainage Record Edit",
    {
        {-1, DlgKind::Static, "Chainage", nullptr, 7, 9, 40, 8},
        {ChgRec::kChainage, DlgKind::Edit, "", nullptr, 50, 7, 80, 12},
        {ChgRec::kFind, DlgKind::PushButton, "&Find", nullptr, 138, 6, 60, 14},
        {ChgRec::kPrevious, DlgKind::PushButton, "&Previous chainage", nullptr, 7, 26, 92, 14},
        {ChgRec::kNext, DlgKind::PushButton, "&Next chainage", nullptr, 106, 26, 92, 14},
        {ChgRec::kScroll, DlgKind::ScrollBar, nullptr, nullptr, 7, 46, 191, 10},
        {-1, DlgKind::GroupBox, "Chainage record", nullptr, 7, 62, 191, 82},
        {ChgRec::kYLabel, DlgKind::Static, "Y coord", nullptr, 15, 78, 60, 8},
        {ChgRec::kHorizontal, DlgKind::Edit, "", nullptr, 80, 76, 90, 12},
        {ChgRec::kXLabel, DlgKind::Static, "X coord", nullptr, 15, 95, 60, 8},
        {ChgRec::kVertical, DlgKind::Edit, "", nullptr, 80, 93, 90, 12},
        {-1, DlgKind::Static, "Section skew", nullptr, 15, 112, 60, 8},
        {ChgRec::kSkew, DlgKind::Edit, "", nullptr, 80, 110, 40, 12},
        {ChgRec::kSwitchedOff, DlgKind::CheckBox, "Switch chainage off", nullptr, 15, 127, 120, 10},
        {IDOK, DlgKind::DefPushButton, "Save", nullptr, 208, 6, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Close", nullptr, 208, 24, 50, 14},
    },
    265,
    151,
};

constexpr std::array<DbfToolTip, 11> kChgRecTips{{
    {ChgRec::kChainage, "Enter the chainage to search for"},
    {ChgRec::kFind, "Click this button to search for the current Chainage entry"},
    {ChgRec::kPrevious, "Click this option to move to the previous chainage"},
    {ChgRec::kNext, "Click this option to move to the next chainage"},
    {ChgRec::kScroll, "Use the scrollbar to scroll through the chainage records"},
    {ChgRec::kHorizontal, "Enter the horizontal ordinate of the chainage record"},
    {ChgRec::kVertical, "Enter the vertical ordinate of the chainage record"},
    {ChgRec::kSkew, "Enter the skew angle: + clockwise; - anti-clockwise"},
    {ChgRec::kSwitchedOff, "Check this option to make this chainage invisible to normal section processing functions"},
    {IDOK, "Click this button to save the current settings for the chainage record"},
    {IDCANCEL, "Click this button to end the function"},
}};

}  // namespace

struct CIXChgRecDlg::Fields {
    CFloatEdit horizontal;
    CFloatEdit vertical;
    CIntEdit skew;
};

CIXChgRecDlg::CIXChgRecDlg(CWnd* parent)
    : CIXRecordEditDlg(kChgRecTable, parent, "Vazuv/Dialogs/Chainage_Record_Edit_Dialog.htm", kChgRecTips),
      m_fields(std::make_unique<Fields>()) {}

// Defined here, where Fields is complete, because the unique_ptr has to be able to delete it.
CIXChgRecDlg::~CIXChgRecDlg() = default;

// The edits are attached before the base class runs, since its OnInitDialog shows the first record
// and thereby calls ShowFields on them. Its FALSE is passed on so that the focus set there stays.
BOOL CIXChgRecDlg::OnInitDialog() {
    Fields& f = *m_fields;
    SetDlgItemText(kYLabel, dbfAxisName(0));
    SetDlgItemText(kXLabel, dbfAxisName(1));
    RecordNumberField(f.horizontal, *this, kHorizontal, -10000000.0, 10000000.0);
    RecordNumberField(f.vertical, *this, kVertical, -100000000.0, 100000000.0);
    // These limits fit the record's 16-bit skew, so the narrowing cast in OnOK loses nothing.
    RecordNumberField(f.skew, *this, kSkew, -89, 89);
    return CIXRecordEditDlg::OnInitDialog();
}

void CIXChgRecDlg::ShowFields() {
    Fields& f = *m_fields;
    const CHGBASE& record = ChainageRecord();
    // The drawing's horizontal axis holds the plan's y, its vertical axis x.
    f.horizontal.SetValue(record.y);
    f.vertical.SetValue(record.x);
    f.skew.SetValue(record.skew);
    CheckDlgButton(kSwitchedOff, record.switchedOff != 0 ? BST_CHECKED : BST_UNCHECKED);
    GotoDlgCtrl(&f.horizontal);
}

// The chainage edit is checked along with the data fields, because Find searches from it and Save
// stores at it.
bool CIXChgRecDlg::StepAllowed() {
    Fields& f = *m_fields;
    return RecordFieldsValid({&ChainageEdit(), &f.horizontal, &f.vertical}, {&f.skew});
}

void CIXChgRecDlg::OnOK() {
    // A field that had to be corrected stops the save. The check also takes the correction, so
    // pressing Save again stores the corrected value the user has now seen.
    if (!StepAllowed())
        return;
    Fields& f = *m_fields;
    CHGBASE record{};
    // The record is filled through the pointer before the edits go in, so members this dialog does
    // not show keep what the insertion left there. A number of 0 means there is no record to
    // write, and the store is skipped.
    const unsigned number = dbfInsertChainage(ChainageEdit().GetValue(), &record);
    if (number != 0) {
        record.y = f.horizontal.GetValue();
        record.x = f.vertical.GetValue();
        record.skew = static_cast<std::int16_t>(f.skew.GetValue());
        record.switchedOff = IsDlgButtonChecked(kSwitchedOff) == BST_CHECKED ? 1 : 0;
        if (dbfStoreChg(number, &record) != 0) {
            // The shown record is replaced only after the store succeeded; Previous and Next step
            // from it, so they continue from the record just saved.
            Record() = record;
            // The flags are only set here. A skew of zero says nothing about the road's other
            // chainages, so clearing them is left to OnCancel.
            if (record.skew != 0)
                dbfRoadSetSkewFlags(1, 1);
        }
    }
    // CDialog::OnOK is not called, which keeps the dialog open; the focus returns to the chainage,
    // ready for the next one to be typed.
    GotoDlgCtrl(&ChainageEdit());
}

void CIXChgRecDlg::OnCancel() {
    // Runs on closing because a skew saved earlier may since have been set back to zero or its
    // chainage switched off.
    RefreshRoadSkewFlags();
    CIXRecordEditDlg::OnCancel();
}
