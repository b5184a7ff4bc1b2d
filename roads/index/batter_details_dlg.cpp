/*
 * Asks for a chainage range, a layer and an option, and passes them on through the index settings
 * in roadModules().index. Opening fills the controls from those settings; OK checks the range
 * before it writes anything, so a refused range leaves the settings, the design range and the job
 * default as they were. The dialog is reached through a runner function, which a static
 * initialiser registers under IndexDialog::BatterDetails.
 */
#include "index/batter_details_dlg.h"

#include <array>
#include <optional>

#include "core/defaults.h"
#include "database/road/road_layer_names.h"
#include "index/index_layer_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "runners/dialog_runner.h"
#include "runners/index_runners.h"
#include "shell/chainage_range_fields.h"
#include "shell/module_values.h"

namespace {

using D = CIXBatterDetailsDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Chainage Range Details",
    {
        {-1, DlgKind::Static, "Start chainage", nullptr, 7, 9, 90, 8},
        {D::kStart, DlgKind::Edit, "", nullptr, 100, 7, 80, 12},
        {-1, DlgKind::Static, "Stop chainage", nullptr, 7, 27, 90, 8},
        {D::kStop, DlgKind::Edit, "", nullptr, 100, 25, 80, 12},
        {-1, DlgKind::Static, "Layer for extraction", nullptr, 7, 45, 90, 8},
        {D::kLayer, DlgKind::ComboDropList, "", nullptr, 100, 43, 120, 120},
        {D::kSaveLimits, DlgKind::CheckBox, "Save section limits as minimum offsets", nullptr, 7, 62, 200,
         10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 31, 82, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 89, 82, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 147, 82, 50, 14},
    },
    228,
    103,
};

constexpr double kChainageLimit = 10000000.0;

constexpr std::array<DbfToolTip, 4> kTips{{
    {D::kStart, "Enter the first chainage of the chainages range to process"},
    {D::kStop, "Enter the last chainage of the chainages range to process"},
    {D::kLayer, "Select the layer from which batters should be extracted"},
    {D::kSaveLimits, "Check this option to have the current section limits stored as minimum offsets"},
}};

std::intptr_t RunBatterDetailsDlg() {
    return RunRoadDialog<CIXBatterDetailsDlg>();
}

// The comma expression registers the runner while the file's statics are initialised; the true
// only gives the constant a value to hold.
[[maybe_unused]] const bool kBatterDetailsSet =
    (roadSetIndexDialog(IndexDialog::BatterDetails, &RunBatterDetailsDlg), true);

}  // namespace

// Defined here so that the header needs neither control type. unique_ptr must see the complete
// struct to delete it, which is why the destructor is defaulted below this point and not in the
// class.
struct CIXBatterDetailsDlg::Fields {
    ChainageRangeFields range;
    CComboBox layer;
};

CIXBatterDetailsDlg::CIXBatterDetailsDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Batter_Details_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()) {}

CIXBatterDetailsDlg::~CIXBatterDetailsDlg() = default;

BOOL CIXBatterDetailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const ChainageIndexSettings& v = roadModules().index;
    Fields& f = *m_fields;
    f.range.Show(*this, kStart, kStop, kChainageLimit, v.range);
    // The box has to be attached to its control before ShowIndexLayers can fill it.
    f.layer.SubclassDlgItem(kLayer, this);
    ShowIndexLayers(f.layer, v.workLayer);
    CheckDlgButton(kSaveLimits, v.saveLimitsAsMinimum != 0 ? BST_CHECKED : BST_UNCHECKED);
    roadEnableDialogTips(*this);
    return TRUE;
}

void CIXBatterDetailsDlg::OnOK() {
    ChainageIndexSettings& v = roadModules().index;
    Fields& f = *m_fields;
    // No value means the entries were refused: CDialog::OnOK, which would close the dialog, is not
    // reached, and the user can try again.
    const std::optional<ChainageRange> range = f.range.Entered();
    if (!range)
        return;
    v.range = *range;
    v.workLayer = static_cast<short>(dbfRoadLayerBox(&f.layer, 0, 0));
    v.saveLimitsAsMinimum = IsDlgButtonChecked(kSaveLimits) == BST_CHECKED ? 1 : 0;
    roadStoreDesignRange(range->start, range->stop);
    coreSetJobDefaultInt("Vazuv", "WorkSurf", v.workLayer);
    CDialog::OnOK();
}
