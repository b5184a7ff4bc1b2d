/*
 * Asks for the chainage range, list type and layers of a cross section listing, starting from the
 * section values shared through roadModules(). OnInitDialog fills the controls held in Fields, and
 * OnOK reads them back. Nothing is stored until OnOK has a range; it then updates the shared
 * values and writes the range and both layers as defaults. The second layer matters only to the
 * double listing, so its controls are enabled with that button alone.
 */
#include "shell/sect_list_detail_dlg.h"

#include <array>
#include <optional>

#include "core/defaults.h"
#include "database/road/road_layer_names.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "shell/chainage_range_fields.h"
#include "shell/module_values.h"

namespace {

using L = CSectListDetailDlg;

const DlgTemplate kTemplate{
    L::kResourceId,
    "Listing Details",
    {
        {-1, DlgKind::Static, "Start chainage", nullptr, 7, 9, 70, 8},
        {L::kStart, DlgKind::Edit, "", nullptr, 80, 7, 70, 12},
        {-1, DlgKind::Static, "Stop chainage", nullptr, 7, 27, 70, 8},
        {L::kStop, DlgKind::Edit, "", nullptr, 80, 25, 70, 12},
        {-1, DlgKind::GroupBox, "List type...", nullptr, 160, 4, 80, 52},
        {L::kNormal, DlgKind::RadioButton, "Normal", "type", 168, 15, 65, 10},
        {L::kDouble, DlgKind::RadioButton, "Double", "type", 168, 28, 65, 10},
        {L::kCompacted, DlgKind::RadioButton, "Compacted", "type", 168, 41, 65, 10},
        {-1, DlgKind::Static, "Layer", nullptr, 7, 63, 70, 8},
        {L::kLayer, DlgKind::ComboDropList, "", nullptr, 80, 61, 160, 120},
        {L::kSecondLabel, DlgKind::Static, "Second layer", nullptr, 7, 81, 70, 8},
        {L::kSecondLayer, DlgKind::ComboDropList, "", nullptr, 80, 79, 160, 120},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 40, 100, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 98, 100, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 156, 100, 50, 14},
    },
    247,
    121,
};

constexpr std::array<DbfToolTip, 7> kTips{{
    {L::kStart, "Enter the first chainage in the range to process"},
    {L::kLayer, "Select the layer from which the cross section should be listed"},
    {L::kStop, "Enter the last chainage in the range to process"},
    {L::kSecondLayer, "Select the other layer from which the cross section should be listed"},
    {L::kNormal, "List a single layer with each offset and elevation pair listed on a new line"},
    {L::kDouble, "Enables the normal cross section listing of two different layers side by side"},
    {L::kCompacted, "List a single layer, but packs multiple offset and elevation pairs per line"},
}};

constexpr double kChainageLimit = 1000000.0;

}  // namespace

// The combo box objects are tied to their controls by SubclassDlgItem and are read again in OnOK,
// so the dialog owns them; locals of OnInitDialog would be gone too early.
struct CSectListDetailDlg::Fields {
    ChainageRangeFields range;
    CComboBox layer;
    CComboBox second;
};

CSectListDetailDlg::CSectListDetailDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Listing_Details_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()) {}

CSectListDetailDlg::~CSectListDetailDlg() = default;

BOOL CSectListDetailDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const SectionValues& v = roadModules().section;
    Fields& f = *m_fields;
    f.range.Show(*this, kStart, kStop, kChainageLimit, v.range);
    f.layer.SubclassDlgItem(kLayer, this);
    dbfRoadLayerBox(&f.layer, v.layer, 0);
    f.second.SubclassDlgItem(kSecondLayer, this);
    dbfRoadLayerBox(&f.second, v.secondLayer, 0);
    // The dialog opens on Normal whatever listType holds from an earlier run. EnableSecondLayer
    // reads the buttons, so it has to follow this call.
    CheckRadioButton(kNormal, kCompacted, kNormal);
    EnableSecondLayer();
    roadEnableDialogTips(*this);
    return TRUE;
}

BOOL CSectListDetailDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // The test takes the three button ids as one unbroken span, kNormal lowest and kCompacted
    // highest; CheckRadioButton clears the rest of that same span.
    if (HIWORD(wParam) == BN_CLICKED && id >= kNormal && id <= kCompacted) {
        CheckRadioButton(kNormal, kCompacted, id);
        EnableSecondLayer();
        return TRUE;
    }
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

void CSectListDetailDlg::EnableSecondLayer() {
    const BOOL pair = IsDlgButtonChecked(kDouble) == BST_CHECKED ? TRUE : FALSE;
    GetDlgItem(kSecondLabel)->EnableWindow(pair);
    GetDlgItem(kSecondLayer)->EnableWindow(pair);
}

void CSectListDetailDlg::OnOK() {
    Fields& f = *m_fields;
    // Without a range the dialog stays open and the shared values are left as they were.
    const std::optional<ChainageRange> range = f.range.Entered();
    if (!range)
        return;
    SectionValues& v = roadModules().section;
    v.range = *range;
    v.layer = static_cast<short>(dbfRoadLayerBox(&f.layer, 0, 0));
    // listType is 0 for normal, 1 for double and 2 for compacted; double is what remains when
    // neither of the other two buttons is checked.
    if (IsDlgButtonChecked(kNormal) == BST_CHECKED)
        v.listType = 0;
    else
        v.listType = IsDlgButtonChecked(kCompacted) == BST_CHECKED ? 2 : 1;
    // For the other list types the earlier second layer is kept, and that kept value is what goes
    // to WorkSurf below.
    if (v.listType == 1)
        v.secondLayer = static_cast<short>(dbfRoadLayerBox(&f.second, 0, 0));
    roadStoreDesignRange(range->start, range->stop);
    coreSetJobDefaultInt("Vazuv", "BaseSurf", v.layer);
    coreSetJobDefaultInt("Vazuv", "WorkSurf", v.secondLayer);
    CDialog::OnOK();
}
