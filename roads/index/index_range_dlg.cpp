/*
 * Asks for the chainage range the index commands work over and, where the command needs them, for
 * a current and a destination layer. The function code in the shared settings decides which layer
 * lists are enabled; the rest of the dialog is the same for all. OK writes the range and both
 * layers back to the settings and keeps them as defaults for later use.
 */
#include "index/index_range_dlg.h"

#include <array>
#include <optional>

#include "core/defaults.h"
#include "database/road/road_layer_names.h"
#include "index/chainage_index.h"
#include "index/index_layer_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "runners/dialog_runner.h"
#include "runners/index_runners.h"
#include "shell/chainage_range_fields.h"

namespace {

using D = CIXRangeDetailsDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Chainage Range Details",
    {
        {-1, DlgKind::Static, "Start chainage", nullptr, 7, 9, 80, 8},
        {D::kStart, DlgKind::Edit, "", nullptr, 90, 7, 70, 12},
        {-1, DlgKind::Static, "Stop chainage", nullptr, 7, 27, 80, 8},
        {D::kStop, DlgKind::Edit, "", nullptr, 90, 25, 70, 12},
        {D::kWorkLabel, DlgKind::Static, "Current layer", nullptr, 7, 45, 80, 8, WS_DISABLED},
        {D::kWorkLayer, DlgKind::ComboDropList, "", nullptr, 90, 43, 120, 120, WS_DISABLED},
        {D::kDestinationLabel, DlgKind::Static, "Destination layer", nullptr, 7, 63, 80, 8, WS_DISABLED},
        {D::kDestinationLayer, DlgKind::ComboDropList, "", nullptr, 90, 61, 120, 120, WS_DISABLED},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 25, 82, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 83, 82, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 141, 82, 50, 14},
    },
    217,
    103,
};

constexpr double kChainageLimit = 10000000.0;

constexpr std::array<DbfToolTip, 4> kTips{{
    {D::kStart, "Enter the first chainage of the chainage range to process"},
    {D::kStop, "Enter the second chainage of the chainage range to process"},
    {D::kWorkLayer, "Select the layer from which batters should be extracted"},
    {D::kDestinationLayer, "Select the destenation layer for the batters"},
}};

// A command added to the index that reads the work layer must be named here, or its user cannot
// change the layer in this dialog.
bool UsesWorkLayer(int functionCode) {
    return functionCode == kIndexListSurfaces || functionCode == kIndexSetSurfaceField ||
           functionCode == kIndexTransferSurfaceFields || functionCode == kIndexBatterAdjustment;
}

std::intptr_t RunRangeDetails() {
    return RunRoadDialog<CIXRangeDetailsDlg>();
}

// Registered during static initialisation, so that the commands can open the dialog by its
// IndexDialog code without including its header.
[[maybe_unused]] const bool kDialogSet = (roadSetIndexDialog(IndexDialog::RangeDetails, &RunRangeDetails), true);

}  // namespace

struct CIXRangeDetailsDlg::Fields {
    ChainageRangeFields range;
    CComboBox work;
    CComboBox destination;
};

CIXRangeDetailsDlg::CIXRangeDetailsDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Layer_Chainage_Range_Details_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()) {}

CIXRangeDetailsDlg::~CIXRangeDetailsDlg() = default;

BOOL CIXRangeDetailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const ChainageIndexSettings& v = chainageIndexSettings();
    Fields& f = *m_fields;
    f.range.Show(*this, kStart, kStop, kChainageLimit, v.range);
    f.work.SubclassDlgItem(kWorkLayer, this);
    // Both lists are filled even when they stay disabled, because OnOK reads both back. The list
    // has to be attached to its control before it can be filled.
    ShowIndexLayers(f.work, v.workLayer);
    f.destination.SubclassDlgItem(kDestinationLayer, this);
    ShowIndexLayers(f.destination, v.destinationLayer);
    const BOOL work = UsesWorkLayer(v.functionCode) ? TRUE : FALSE;
    // The transfer is the one command with a destination. It is also among those that use the work
    // layer, so both lists are enabled for it.
    const BOOL destination = v.functionCode == kIndexTransferSurfaceFields ? TRUE : FALSE;
    // The template creates labels and lists disabled; a label is switched together with its list
    // so that the pair looks alike.
    GetDlgItem(kWorkLabel)->EnableWindow(work);
    GetDlgItem(kWorkLayer)->EnableWindow(work);
    GetDlgItem(kDestinationLabel)->EnableWindow(destination);
    GetDlgItem(kDestinationLayer)->EnableWindow(destination);
    roadEnableDialogTips(*this);
    return TRUE;
}

void CIXRangeDetailsDlg::OnOK() {
    ChainageIndexSettings& v = chainageIndexSettings();
    Fields& f = *m_fields;
    const std::optional<ChainageRange> range = f.range.Entered();
    // Without an accepted range the dialog stays open, and the settings and defaults keep their
    // former values.
    if (!range)
        return;
    v.range = *range;
    // A layer of 0 here reads the selection back instead of filling the list. Since
    // ShowIndexLayers clamps what it shows, a held layer of 0 appears as layer 1, and OK then
    // stores 1 even if the list was disabled.
    v.workLayer = static_cast<short>(dbfRoadLayerBox(&f.work, 0, 0));
    v.destinationLayer = static_cast<short>(dbfRoadLayerBox(&f.destination, 0, 0));
    roadStoreDesignRange(range->start, range->stop);
    // The layers are kept under the job's defaults as well as in the settings, for disabled lists
    // too, where they are the layers shown on opening.
    coreSetJobDefaultInt("Vazuv", "WorkSurf", v.workLayer);
    coreSetJobDefaultInt("Vazuv", "BaseSurf", v.destinationLayer);
    CDialog::OnOK();
}
