/*
 * Collects the range, layers and factors for a volume calculation and decides which of them may
 * still be changed. The range and layers live in the shared area/volume values, the rest in the
 * shared volume values, whose mode and continuing flags shape the dialog. In a first pass the base
 * layer is locked or freed by scanning the batter layer's records, again after each change to the
 * range or batter layer. In a continued pass most fields are fixed, and the results button can end
 * the dialog with finish set instead of taking the fields.
 */
#include "shell/av_volume_dlg.h"

#include <array>
#include <cmath>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "database/road/road_layer_names.h"
#include "database/road/section_file.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "shell/dialog_fields.h"
#include "shell/module_values.h"

namespace {

using D = CAVVolumeDetailsDlg;

// Compared with volume.mode; this mode shows a start volume of 0 and does not let it be edited.
constexpr int kCumulative = 113;
// The one areaIndicator above 2 that does not fix the base layer.
constexpr int kAreasState = 6;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Volume Calculation Details",
    {
        {D::kStartLabel, DlgKind::Static, "Start chainage", nullptr, 7, 9, 90, 8},
        {D::kStart, DlgKind::Edit, "", nullptr, 100, 7, 70, 12},
        {-1, DlgKind::Static, "Stop chainage", nullptr, 7, 27, 90, 8},
        {D::kStop, DlgKind::Edit, "", nullptr, 100, 25, 70, 12},
        {D::kStartVolumeLabel, DlgKind::Static, "Start volume", nullptr, 7, 45, 90, 8},
        {D::kStartVolume, DlgKind::Edit, "", nullptr, 100, 43, 70, 12},
        {-1, DlgKind::Static, "Topsoil to strip (m)", nullptr, 7, 63, 90, 8},
        {D::kTopsoil, DlgKind::Edit, "", nullptr, 100, 61, 70, 12},
        {-1, DlgKind::Static, "Bulking/Compaction factor", nullptr, 7, 81, 90, 8},
        {D::kFactor, DlgKind::Edit, "", nullptr, 100, 79, 70, 12},
        {-1, DlgKind::Static, "%", nullptr, 173, 81, 10, 8},
        {D::kBaseLabel, DlgKind::Static, "Base layer", nullptr, 7, 99, 90, 8},
        {D::kBaseLayer, DlgKind::ComboDropList, "", nullptr, 100, 97, 110, 120},
        {D::kBatterLabel, DlgKind::Static, "Batter layer", nullptr, 7, 117, 90, 8},
        {D::kBatterLayer, DlgKind::ComboDropList, "", nullptr, 100, 115, 110, 120},
        {D::kSpreadsheet, DlgKind::CheckBox, "Spreadsheet output", nullptr, 7, 134, 120, 10},
        {D::kResults, DlgKind::PushButton, "Results to Output", nullptr, 7, 150, 80, 14},
        {D::kExplain, DlgKind::PushButton, "?", nullptr, 190, 150, 20, 14},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 25, 172, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 83, 172, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 141, 172, 50, 14},
    },
    217,
    193,
};

constexpr double kChainageLimit = 10000000.0;

constexpr std::array<DbfToolTip, 10> kTips{{
    {D::kStart, "First chainage of the range"},
    {D::kStop, "Last chainage of the range"},
    {D::kSpreadsheet, "Check this option to have the results written out in comma-delimited file"},
    {D::kStartVolume, "Enter the start volume: POSITIVE for Fill and NEGATIVE for Cut"},
    {D::kTopsoil,
     "Enter the depth of topsoil that should be stripped from cross sections before volumes are calculated"},
    {D::kFactor, "Enter the bulking or compaction factor that should be applied to calculated cut volumes"},
    {D::kBatterLayer, "Select the second layer for which volumes should be calculated"},
    {D::kResults, "Click this button to print the final result of the volume calculation"},
    {D::kBaseLayer, "Select the first layer for which volumes should be calculated"},
    {D::kExplain, "Click this button for an explanation of the output"},
}};

// Rounds all three chainages alike and then widens each end by a tiny margin that grows with the
// chainage, so floating-point noise cannot drop a section lying on the limit. For a start of 100
// the margin is 100 * 1e-12 + 1e-12, about 1e-10, so a value 5e-11 below 100 still counts.
bool InRange(double chainage, double start, double stop) {
    constexpr double kTiny = 1e-12;
    const double c = dbfRoundChg(chainage), a = dbfRoundChg(start), b = dbfRoundChg(stop);
    return c >= a - (std::fabs(a) * kTiny + kTiny) && c <= b + (std::fabs(b) * kTiny + kTiny);
}

}  // namespace

// Walks the road's chainages from start and answers true at the first batter-layer record that
// fixes the base. Indicators 3, 4, 5 and 7 upwards do so; 0, 1, 2 and 6 do not. With no such
// record in the range the answer is false.
bool roadBatterRecordsFixBase(double start, double stop, short batterLayer) {
    double at = start;
    // The walk ends on whichever comes first: no record number, the kNoChainage mark, or a
    // chainage outside the range. The lookup calls also move the chainage in "at", which is why it
    // is tested afresh on each pass.
    for (unsigned number = dbfFindChainage(at, 1); number != 0 && at != kNoChainage && InRange(at, start, stop);
         number = dbfNextChainage(at, 1)) {
        LAYBASE record{};
        // A section without this layer is passed over and does not end the search.
        if (dbfGrabLayer(at, batterLayer, &record) == 0)
            continue;
        if (record.areaIndicator > 2 && record.areaIndicator != kAreasState)
            return true;
    }
    return false;
}

struct CAVVolumeDetailsDlg::Fields {
    CFloatEdit start;
    CFloatEdit stop;
    CFloatEdit startVolume;
    CFloatEdit topsoil;
    CFloatEdit factor;
    CComboBox base;
    CComboBox batter;
};

CAVVolumeDetailsDlg::CAVVolumeDetailsDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Volume_Calculation_Details_Dialog.htm", kTips), m_fields(std::make_unique<Fields>()) {}

CAVVolumeDetailsDlg::~CAVVolumeDetailsDlg() = default;

// Fills the fields, then applies the locks, which depend on what the fields and layer boxes now
// hold. LockBaseLayer reads the range and the batter box, so it has to come after they are set up.
BOOL CAVVolumeDetailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const AreaVolValues& v = roadModules().areaVol;
    VolumeValues& volume = roadModules().volume;
    Fields& f = *m_fields;
    // Cleared at each opening, so that a 1 found afterwards can only come from the results button
    // of this showing.
    volume.finish = 0;
    const bool cumulative = volume.mode == kCumulative;
    roadNumberField(f.start, *this, kStart, -kChainageLimit, kChainageLimit, v.range.start);
    roadNumberField(f.stop, *this, kStop, -kChainageLimit, kChainageLimit, v.range.stop);
    // A cumulative run shows 0 whatever start volume is held. OnOK reads the field although it is
    // disabled, so accepting the dialog also sets the held start volume from it.
    roadNumberField(f.startVolume, *this, kStartVolume, -1000000.0, 1000000.0, cumulative ? 0.0 : volume.startVolume);
    roadNumberField(f.topsoil, *this, kTopsoil, 0.0, 10.0, volume.topsoil);
    roadNumberField(f.factor, *this, kFactor, -200.0, 200.0, volume.bulking);
    f.base.SubclassDlgItem(kBaseLayer, this);
    dbfRoadLayerBox(&f.base, v.baseLayer, 0);
    f.batter.SubclassDlgItem(kBatterLayer, this);
    dbfRoadLayerBox(&f.batter, v.batterLayer, 0);
    CheckDlgButton(kSpreadsheet, volume.spreadsheet != 0 ? BST_CHECKED : BST_UNCHECKED);
    if (cumulative)
        for (const int id : {kStartVolume, kStartVolumeLabel})
            GetDlgItem(id)->EnableWindow(FALSE);
    GetDlgItem(kResults)->EnableWindow(volume.continuing != 0 ? TRUE : FALSE);
    // When a calculation continues, only the stop chainage, topsoil and factor remain open for
    // change. LockBaseLayer is left out in this case, since it could enable the base layer again.
    if (volume.continuing != 0)
        for (const int id : {kStart, kStartLabel, kStartVolume, kStartVolumeLabel, kBaseLayer, kBaseLabel,
                             kBatterLayer, kBatterLabel, kSpreadsheet})
            GetDlgItem(id)->EnableWindow(FALSE);
    else
        LockBaseLayer();
    roadEnableDialogTips(*this);
    return TRUE;
}

// Sets the base box both ways, so a new range or batter layer can free a base that an earlier
// choice had locked. Only the box is disabled; the layer selected in it stays and is still read by
// OnOK.
void CAVVolumeDetailsDlg::LockBaseLayer() {
    Fields& f = *m_fields;
    const short batter = static_cast<short>(dbfRoadLayerBox(&f.batter, 0, 0));
    const bool locked = roadBatterRecordsFixBase(f.start.GetValue(), f.stop.GetValue(), batter);
    f.base.EnableWindow(locked ? FALSE : TRUE);
}

BOOL CAVVolumeDetailsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (code == BN_CLICKED && id == kResults) {
        // The totals are asked for: what the fields hold now is not taken.
        roadModules().volume.finish = 1;
        // Ends the dialog without passing through OnOK, so no field is checked and nothing is
        // stored. The result is IDOK as for the OK button, and volume.finish is what tells the two
        // apart.
        EndDialog(IDOK);
        return TRUE;
    }
    if (code == BN_CLICKED && id == kExplain) {
        dbfShowDialogHelp(m_hWnd, "Vazuv/AreaVolume_Menu/Volume_Calculations.htm");
        return TRUE;
    }
    // Only the batter layer and the two chainages enter the lock test, so only their changes call
    // for it. The chainages are looked at when the focus leaves them, which spares a scan of the
    // records at every keystroke.
    if (roadModules().volume.continuing == 0 &&
        ((code == CBN_SELCHANGE && id == kBatterLayer) || (code == EN_KILLFOCUS && (id == kStart || id == kStop)))) {
        LockBaseLayer();
        return TRUE;
    }
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

void CAVVolumeDetailsDlg::OnOK() {
    Fields& f = *m_fields;
    const double start = f.start.GetValue();
    const double stop = f.stop.GetValue();
    const double startVolume = f.startVolume.GetValue();
    const double topsoil = f.topsoil.GetValue();
    const double factor = f.factor.GetValue();
    // All five numbers are read first and checked together; a refusal returns before the shared
    // values are touched.
    if (roadFieldsCorrected({&f.start, &f.stop, &f.startVolume, &f.topsoil, &f.factor}))
        return;
    AreaVolValues& v = roadModules().areaVol;
    VolumeValues& volume = roadModules().volume;
    v.range = {start, stop};
    volume.startVolume = startVolume;
    volume.topsoil = topsoil;
    volume.bulking = factor;
    v.batterLayer = static_cast<short>(dbfRoadLayerBox(&f.batter, 0, 0));
    // Read even while the box is locked, so the base layer shown is the one used.
    v.baseLayer = static_cast<short>(dbfRoadLayerBox(&f.base, 0, 0));
    volume.spreadsheet = IsDlgButtonChecked(kSpreadsheet) == BST_CHECKED ? 1 : 0;
    // The settings are stored in the first pass only. In a continued pass the new stop, topsoil
    // and factor reach the shared values for this calculation, but the job's defaults keep those
    // of the first pass.
    if (volume.continuing == 0) {
        roadStoreDesignRange(v.range.start, v.range.stop);
        coreSetJobDefault("Vazuv", "Volume", roadNumberList({volume.topsoil, volume.bulking}).c_str());
        coreSetJobDefaultInt("Vazuv", "VolWorkSurf", v.batterLayer);
        coreSetJobDefaultInt("Vazuv", "VolBaseSurf", v.baseLayer);
    }
    CDialog::OnOK();
}
