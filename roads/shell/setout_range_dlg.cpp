/*
 * Lets the user set the range and layers that a setting-out command works on. The command held in
 * the construction values decides which controls are enabled, so it must be set before the dialog
 * opens. On OK the range is checked first; only then are the values in memory and the project's
 * settings updated.
 */
#include "shell/setout_range_dlg.h"

#include <array>
#include <optional>

#include "core/defaults.h"
#include "database/road/road_layer_names.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "shell/chainage_range_fields.h"
#include "shell/module_values.h"
#include "shell/setout_commands.h"

namespace {

using D = CBTRangeDetailsDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Chainage Range",
    {
        {-1, DlgKind::Static, "Start chainage", nullptr, 7, 9, 80, 8},
        {D::kStart, DlgKind::Edit, "", nullptr, 90, 7, 70, 12},
        {-1, DlgKind::Static, "Stop chainage", nullptr, 7, 27, 80, 8},
        {D::kStop, DlgKind::Edit, "", nullptr, 90, 25, 70, 12},
        {-1, DlgKind::Static, "Layer to check", nullptr, 7, 45, 80, 8},
        {D::kCheckLayer, DlgKind::ComboDropList, "", nullptr, 90, 43, 120, 120},
        {D::kCompareLabel, DlgKind::Static, "Compare against", nullptr, 7, 63, 80, 8},
        {D::kCompareLayer, DlgKind::ComboDropList, "", nullptr, 90, 61, 120, 120},
        {D::kSpreadsheet, DlgKind::CheckBox, "Spreadsheet output", nullptr, 7, 80, 120, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 25, 98, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 83, 98, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 141, 98, 50, 14},
    },
    217,
    119,
};

// Passed to the range fields as the limit for both chainages.
constexpr double kChainageLimit = 1000000.0;

constexpr std::array<DbfToolTip, 5> kTips{{
    {D::kStart, "Range Start Chainage"},
    {D::kStop, "Range End Chainage"},
    {D::kSpreadsheet,
     "Check this option to have the results of the function saved in comma-delimited format"},
    {D::kCheckLayer, "Select the layer that should be checked"},
    {D::kCompareLayer, "Select the layer against which to compare "},
}};

}  // namespace

// The two boxes are bound to their controls in OnInitDialog and read again in OnOK.
struct CBTRangeDetailsDlg::Fields {
    ChainageRangeFields range;
    CComboBox check;
    CComboBox compare;
};

CBTRangeDetailsDlg::CBTRangeDetailsDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Construction_Chainage_Range_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()) {}

// Placed after the Fields definition, which the unique_ptr needs in full to delete it.
CBTRangeDetailsDlg::~CBTRangeDetailsDlg() = default;

BOOL CBTRangeDetailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const ConstructionValues& v = roadModules().construction;
    Fields& f = *m_fields;
    f.range.Show(*this, kStart, kStop, kChainageLimit, v.range);
    f.check.SubclassDlgItem(kCheckLayer, this);
    // The same helper serves both directions: here it shows the stored layer, and in OnOK its
    // result is the layer chosen.
    dbfRoadLayerBox(&f.check, v.checkLayer, 0);
    f.compare.SubclassDlgItem(kCompareLayer, this);
    dbfRoadLayerBox(&f.compare, v.compareLayer, 0);
    // Only the cross check and the tolerance check compare two layers.
    const BOOL compares = v.command == kSetOutCrossCheck || v.command == kSetOutToleranceCheck ? TRUE : FALSE;
    // The label is switched together with its box, so that both look unavailable for the other
    // commands.
    GetDlgItem(kCompareLabel)->EnableWindow(compares);
    GetDlgItem(kCompareLayer)->EnableWindow(compares);
    CheckDlgButton(kSpreadsheet, v.spreadsheet != 0 ? BST_CHECKED : BST_UNCHECKED);
    // Disabling leaves the tick as it was set, so a stored choice remains visible under the other
    // commands.
    GetDlgItem(kSpreadsheet)->EnableWindow(v.command == kSetOutProfileBoards ? TRUE : FALSE);
    roadEnableDialogTips(*this);
    return TRUE;
}

void CBTRangeDetailsDlg::OnOK() {
    ConstructionValues& v = roadModules().construction;
    Fields& f = *m_fields;
    // No range means the entry was not accepted: the dialog stays open and nothing has been stored
    // yet.
    const std::optional<ChainageRange> range = f.range.Entered();
    if (!range)
        return;
    v.range = *range;
    v.checkLayer = static_cast<short>(dbfRoadLayerBox(&f.check, 0, 0));
    // Read even when the box is disabled, so a command that does not compare writes back the layer
    // shown. The number is narrowed to 16 bits, as the construction values hold it.
    v.compareLayer = static_cast<short>(dbfRoadLayerBox(&f.compare, 0, 0));
    // Kept in memory only; this method writes no project setting for it.
    v.spreadsheet = IsDlgButtonChecked(kSpreadsheet) == BST_CHECKED ? 1 : 0;
    roadStoreDesignRange(range->start, range->stop);
    // The checked layer belongs to BaseSurf and the compared one to WorkSurf; swapping them would
    // exchange the roles for whatever reads these keys.
    coreSetJobDefaultInt("Vazuv", "BaseSurf", v.checkLayer);
    coreSetJobDefaultInt("Vazuv", "WorkSurf", v.compareLayer);
    CDialog::OnOK();
}
