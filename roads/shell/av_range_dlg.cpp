/*
 * Shows one dialog in several forms, shaped by two constructor flags and by the process number in
 * the shared area/volume values. Opening fills the controls from those values and then hides or
 * disables what the form does not use. OK reads the range first and gives up if it is not
 * accepted; otherwise the layers and options go to the shared values and the job's defaults. The
 * solidify settings are reached through a registered function pointer, with the range and layers
 * handed over in the shared solidify values.
 */
#include "shell/av_range_dlg.h"

#include <array>
#include <optional>

#include "core/defaults.h"
#include "database/points/dialog_help.h"
#include "database/road/road_layer_names.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "shell/chainage_range_fields.h"
#include "shell/dialog_fields.h"
#include "shell/module_values.h"

namespace {

using D = CAVRangeDetailsDlg;

// Compared with areaVol.process. This is separate from the constructor's manualOptimise flag: the
// process number disables the stop chainage and spreadsheet controls, while the flag hides the
// whole range.
constexpr int kManualOptimise = 107;
constexpr int kRecalculate = 109;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Chainage Range",
    {
        {D::kStartLabel, DlgKind::Static, "Start chainage", nullptr, 7, 9, 80, 8},
        {D::kStart, DlgKind::Edit, "", nullptr, 90, 7, 70, 12},
        {D::kStopLabel, DlgKind::Static, "Stop chainage", nullptr, 7, 27, 80, 8},
        {D::kStop, DlgKind::Edit, "", nullptr, 90, 25, 70, 12},
        {-1, DlgKind::Static, "Base layer", nullptr, 7, 45, 80, 8},
        {D::kBaseLayer, DlgKind::ComboDropList, "", nullptr, 90, 43, 120, 120},
        {-1, DlgKind::Static, "Batter layer", nullptr, 7, 63, 80, 8},
        {D::kBatterLayer, DlgKind::ComboDropList, "", nullptr, 90, 61, 120, 120},
        {D::kSpreadsheet, DlgKind::CheckBox, "Spreadsheet output", nullptr, 7, 80, 120, 10},
        {D::kAutoSolidify, DlgKind::CheckBox, "Generate cross sectons for template layerworks", nullptr, 7, 94,
         203, 10},
        {D::kSolidify, DlgKind::PushButton, "Solidify Settings", nullptr, 7, 108, 80, 14},
        {D::kWarning, DlgKind::Static, "", nullptr, 7, 126, 203, 18},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 25, 150, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 83, 150, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 141, 150, 50, 14},
    },
    217,
    171,
};

constexpr double kChainageLimit = 10000000.0;

constexpr std::array<DbfToolTip, 5> kTips{{
    {D::kStart, "Enter the first chainage of the range to process"},
    {D::kStop, "Enter the last chainage of the range to process"},
    {D::kBaseLayer, "Select the layer to be treated as the base for this function"},
    {D::kBatterLayer, "Select the layer to be treated as the batter for this function"},
    {D::kSpreadsheet, "Check this option to write the results to an ASCII file"},
}};

}  // namespace

namespace {

// Holds the one registered runner, null until it is set. It is returned by reference, so the
// setter below assigns to the same pointer that OnCommand calls.
SolidifySettingsRun& SolidifySettingsRunner() {
    static SolidifySettingsRun run = nullptr;
    return run;
}

}  // namespace

// A later call replaces the runner, and null takes it away again.
void roadSetSolidifySettingsRun(SolidifySettingsRun run) {
    SolidifySettingsRunner() = run;
}

struct CAVRangeDetailsDlg::Fields {
    ChainageRangeFields range;
    CComboBox base;
    CComboBox batter;
};

CAVRangeDetailsDlg::CAVRangeDetailsDlg(CWnd* parent, int manualOptimise, int applyTemplate)
    : CRoadHelpDialog(kTemplate, parent,
                      manualOptimise != 0 ? "Vazuv/Dialogs/Manual_Optimize_Dialog.htm"
                                          : "Vazuv/Dialogs/AreaVol_Chainage_Range_Dialog.htm",
                      kTips),
      m_fields(std::make_unique<Fields>()),
      m_manual(manualOptimise),
      m_apply(applyTemplate) {}

CAVRangeDetailsDlg::~CAVRangeDetailsDlg() = default;

BOOL CAVRangeDetailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const AreaVolValues& v = roadModules().areaVol;
    Fields& f = *m_fields;
    if (v.process == kRecalculate)
        SetDlgItemText(kWarning, "WARNING: This function might alter the Batter Layer Press F1 for details");
    // The solidify controls belong to the template form alone. There the button follows the check
    // box; in the other forms both are hidden, and OnOK does not read the box.
    if (m_apply != 0) {
        CheckDlgButton(kAutoSolidify, v.autoSolidify != 0 ? BST_CHECKED : BST_UNCHECKED);
        GetDlgItem(kSolidify)->EnableWindow(v.autoSolidify != 0 ? TRUE : FALSE);
    } else {
        GetDlgItem(kAutoSolidify)->ShowWindow(SW_HIDE);
        GetDlgItem(kSolidify)->ShowWindow(SW_HIDE);
    }
    f.range.Show(*this, kStart, kStop, kChainageLimit, v.range);
    f.base.SubclassDlgItem(kBaseLayer, this);
    // Here the second argument is the layer to show. OnCommand and OnOK pass 0 instead and use the
    // layer number the call returns.
    dbfRoadLayerBox(&f.base, v.baseLayer, 0);
    f.batter.SubclassDlgItem(kBatterLayer, this);
    dbfRoadLayerBox(&f.batter, v.batterLayer, 0);
    CheckDlgButton(kSpreadsheet, v.spreadsheet != 0 ? BST_CHECKED : BST_UNCHECKED);
    if (v.process == kManualOptimise) {
        GetDlgItem(kStopLabel)->EnableWindow(FALSE);
        GetDlgItem(kStop)->EnableWindow(FALSE);
        // Clears the box on screen only. OnOK skips the spreadsheet flag for this process, so the
        // choice made for other processes survives a manual optimisation.
        CheckDlgButton(kSpreadsheet, BST_UNCHECKED);
        GetDlgItem(kSpreadsheet)->EnableWindow(FALSE);
    }
    // Hidden is not the same as unused: the fields were filled above, and OnOK still takes the
    // range from them and can still refuse it.
    if (m_manual != 0)
        for (const int id : {kStart, kStartLabel, kStop, kStopLabel, kSpreadsheet})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    roadEnableDialogTips(*this);
    return TRUE;
}

BOOL CAVRangeDetailsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kAutoSolidify) {
        // Only the button changes with the click; areaVol.autoSolidify waits for OK.
        GetDlgItem(kSolidify)->EnableWindow(IsDlgButtonChecked(kAutoSolidify) == BST_CHECKED ? TRUE : FALSE);
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kSolidify) {
        // The solidify settings show this dialog's range and layers, locked.
        Fields& f = *m_fields;
        // The runner receives nothing but the locked flag, so the range and layers have to be in
        // the shared solidify values before it is called.
        SolidifyValues& solidify = roadModules().solidify;
        solidify.baseLayer = static_cast<short>(dbfRoadLayerBox(&f.base, 0, 0));
        solidify.batterLayer = static_cast<short>(dbfRoadLayerBox(&f.batter, 0, 0));
        // Read yields a range at once, where Entered in OnOK may yield none and so stop the dialog
        // from closing.
        solidify.range = f.range.Read();
        if (SolidifySettingsRunner() != nullptr)
            SolidifySettingsRunner()(1);
        return TRUE;
    }
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

void CAVRangeDetailsDlg::OnOK() {
    AreaVolValues& v = roadModules().areaVol;
    Fields& f = *m_fields;
    // Comes before any assignment, so an entry that is not accepted leaves the shared values and
    // settings as they were.
    const std::optional<ChainageRange> range = f.range.Entered();
    if (!range)
        return;
    v.range = *range;
    v.baseLayer = static_cast<short>(dbfRoadLayerBox(&f.base, 0, 0));
    v.batterLayer = static_cast<short>(dbfRoadLayerBox(&f.batter, 0, 0));
    if (v.process != kManualOptimise)
        v.spreadsheet = IsDlgButtonChecked(kSpreadsheet) == BST_CHECKED ? 1 : 0;
    v.verticalMove = 1;
    roadStoreDesignRange(v.range.start, v.range.stop);
    if (m_apply != 0) {
        v.autoSolidify = IsDlgButtonChecked(kAutoSolidify) == BST_CHECKED ? 1 : 0;
        coreSetJobDefaultInt("Vazuv", "ApplyBaseSurf", v.baseLayer);
        coreSetJobDefaultInt("Vazuv", "ApplyWorkSurf", v.batterLayer);
        coreSetJobDefaultInt("Vazuv", "AutoSolidify", v.autoSolidify);
        // With the box clear, the solidify values keep whatever range and layers they already
        // held.
        if (v.autoSolidify != 0) {
            SolidifyValues& solidify = roadModules().solidify;
            solidify.baseLayer = v.baseLayer;
            solidify.batterLayer = v.batterLayer;
            solidify.range = v.range;
        }
    }
    // Written in every form. After a template run the layers therefore stand under two pairs of
    // names, these and the "Apply" pair above; the other forms leave the "Apply" pair alone.
    coreSetJobDefaultInt("Vazuv", "BaseSurf", v.baseLayer);
    coreSetJobDefaultInt("Vazuv", "WorkSurf", v.batterLayer);
    CDialog::OnOK();
}

HBRUSH CAVRangeDetailsDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (ctlColor == CTLCOLOR_STATIC && wnd != nullptr && wnd->GetDlgCtrlID() == kWarning) {
        dc->SetTextColor(RGB(255, 0, 0));
        // Transparent text together with the null brush lets the dialog's own background show
        // behind the red letters. Other controls go to the base class and keep their usual
        // colours.
        dc->SetBkMode(TRANSPARENT);
        return GetStockBrush(NULL_BRUSH);
    }
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}
