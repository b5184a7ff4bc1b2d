/*
 * Lets the user pick one of four chainage fields and a value for it, both left in the shared index
 * settings for ListChainageRecords to apply over a range. IndexFieldValue ties the radio buttons
 * to the value box and swaps the limits as the choice changes. OK also rebuilds the road's skew
 * flags from the stored records, with a walk that stops at the first skew.
 */
#include "index/index_chainage_field_dlg.h"

#include <array>
#include <optional>

#include "database/points/database_utilities.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "index/chainage_index.h"
#include "index/index_field_value.h"
#include "platform/ui/ui_defs.h"
#include "runners/dialog_runner.h"
#include "runners/index_runners.h"

namespace {

using D = CChgFieldDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Chainage Field Editing",
    {
        {-1, DlgKind::GroupBox, "Field to set", nullptr, 7, 7, 110, 74},
        {D::kFirstField, DlgKind::RadioButton, "Y Coord", "field", 14, 19, 95, 10},
        {D::kFirstField + 1, DlgKind::RadioButton, "X coord", "field", 14, 33, 95, 10},
        {D::kFirstField + 2, DlgKind::RadioButton, "Section skew", "field", 14, 47, 95, 10},
        {D::kFirstField + 3, DlgKind::RadioButton, "Off flag", "field", 14, 61, 95, 10},
        {-1, DlgKind::Static, "Value to set", nullptr, 125, 9, 70, 8},
        {D::kValue, DlgKind::Edit, "", nullptr, 125, 20, 80, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 88, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 65, 88, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 123, 88, 50, 14},
    },
    215,
    109,
};

// The two ordinates, the skew, the off flag.
constexpr std::array<IndexFieldLimits, 4> kLimits{{
    {-1000000.0, 1000000.0, "%.3lf"},
    {-10000000.0, 10000000.0, "%.3lf"},
    {-45.0, 45.0, "%.3lf"},
    {0.0, 1.0, "%.0lf"},
}};

// Indexes the table unchecked; IndexFieldValue clamps the field to 0 to 3 before it calls this.
IndexFieldLimits Limits(int field) {
    return kLimits[field];
}

constexpr std::array<DbfToolTip, 5> kTips{{
    {D::kFirstField, "Select this option to alter the Y-Coordinate"},
    {D::kFirstField + 1, "Select this option to alter the X-Coordinate"},
    {D::kFirstField + 2, "Select this option to alter the skew angle"},
    {D::kFirstField + 3, "Select this option to alter the On/Off flag"},
    {D::kValue, "Enter the value to which the selected field should be set"},
}};

std::intptr_t RunChainageField() {
    return RunRoadDialog<CChgFieldDlg>();
}

[[maybe_unused]] const bool kDialogSet = (roadSetIndexDialog(IndexDialog::ChainageField, &RunChainageField), true);

}  // namespace

void RefreshRoadSkewFlags() {
    // The flags are cleared first, so a road whose last skew has gone ends with them down. The
    // walk then has to find just one skewed record to raise them again.
    dbfRoadSetSkewFlags(0, 0);
    double chainage = kFirstChainage;
    CHGBASE record{};
    // The find and next calls move chainage along as they go. The walk ends on record number 0 or
    // on the kNoChainage marker, which also covers a road with no chainages.
    for (unsigned number = dbfFindChainage(chainage, 0); number != 0 && chainage != kNoChainage;
         number = dbfNextChainage(chainage, 0)) {
        // The skew is tested after a successful read, since a failed one could leave the previous
        // record's values in the buffer.
        if (dbfGrabChg(number, &record) != 0 && record.skew != 0) {
            dbfRoadSetSkewFlags(1, 1);
            return;
        }
    }
}

struct CChgFieldDlg::Fields {
    IndexFieldValue field{kFirstField, static_cast<int>(kLimits.size()), kValue, &Limits};
};

CChgFieldDlg::CChgFieldDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Chainage_Field_Editing_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()) {}

CChgFieldDlg::~CChgFieldDlg() = default;

BOOL CChgFieldDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const ChainageIndexSettings& v = chainageIndexSettings();
    // The captions in the template are placeholders: the first two buttons take the names of the
    // axes in use.
    SetDlgItemText(kFirstField, dbfAxisName(0));
    SetDlgItemText(kFirstField + 1, dbfAxisName(1));
    m_fields->field.Show(*this, v.chainageField, v.fieldValue);
    roadEnableDialogTips(*this);
    return TRUE;
}

BOOL CChgFieldDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (m_fields->field.FieldClicked(wParam)) {
        // Zero lies within the limits of all four fields. An ordinate of 5000 carried over to the
        // off flag would be outside its 0 to 1.
        m_fields->field.SetValue(0.0);
        return TRUE;
    }
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

void CChgFieldDlg::OnOK() {
    ChainageIndexSettings& v = chainageIndexSettings();
    const std::optional<double> value = m_fields->field.EnteredValue();
    if (!value)
        return;
    v.chainageField = m_fields->field.CheckedField(*this);
    v.fieldValue = *value;
    // The new value is still just in the settings here, so the flags follow the records as stored.
    // ListChainageRecords raises them itself when it stores a skew.
    RefreshRoadSkewFlags();
    CDialog::OnOK();
}
