/*
 * Runs the details dialogs of section import and export from one shared body. A single template
 * function lays out the controls for both, and a form joins each template to its help page, tips,
 * defaults section and chainage limit. OnInitDialog fills the controls from the exchange values in
 * roadModules(), and OnOK writes them back there and to the stored defaults once the entries pass.
 * Both dialogs start from and overwrite the same exchange values. Runners for the two are
 * registered while the program's static objects are initialised.
 */
#include "exchange/transfer_details_dlg.h"

#include <array>
#include <cstdio>
#include <optional>

#include "core/defaults.h"
#include "index/index_layer_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "runners/dialog_runner.h"
#include "runners/exchange_runners.h"
#include "shell/chainage_range_fields.h"
#include "shell/module_values.h"

namespace {

using D = CSectionTransferDlg;

// Bounds the elevation constant in both directions for both dialogs; the chainage limit differs
// between them and so comes from the form.
constexpr double kElevationLimit = 10000.0;

// The labels of one dialog's controls.
struct TransferTexts {
    int id;
    const char* caption;
    const char* start;
    const char* stop;
    const char* group;
    const char* chainage;
    const char* elevation;
};

// Labels that are never addressed again share the id -1. The group box and the two constant labels
// have ids of their own because EnableConstants looks them up to grey them with their fields.
DlgTemplate MakeTemplate(const TransferTexts& t) {
    return DlgTemplate{
        t.id,
        t.caption,
        {
            {-1, DlgKind::Static, t.start, nullptr, 7, 9, 70, 8},
            {D::kStart, DlgKind::Edit, "", nullptr, 80, 7, 70, 12},
            {-1, DlgKind::Static, t.stop, nullptr, 7, 25, 70, 8},
            {D::kStop, DlgKind::Edit, "", nullptr, 80, 23, 70, 12},
            {-1, DlgKind::Static, "Layer", nullptr, 7, 41, 70, 8},
            {D::kLayer, DlgKind::ComboDropList, "", nullptr, 80, 39, 120, 120},
            {D::kAddConstants, DlgKind::CheckBox, "Add constants to sections", nullptr, 7, 57, 150, 10},
            {D::kConstantsGroup, DlgKind::GroupBox, t.group, nullptr, 7, 70, 193, 46},
            {D::kChainageLabel, DlgKind::Static, t.chainage, nullptr, 14, 84, 60, 8},
            {D::kChainageConstant, DlgKind::Edit, "", nullptr, 80, 82, 70, 12},
            {D::kElevationLabel, DlgKind::Static, t.elevation, nullptr, 14, 100, 60, 8},
            {D::kElevationConstant, DlgKind::Edit, "", nullptr, 80, 98, 70, 12},
            {IDOK, DlgKind::DefPushButton, "OK", nullptr, 46, 124, 50, 14},
            {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 104, 124, 50, 14},
        },
        207,
        145,
    };
}

// Initialised at run time in order of definition, so both templates must stay above the forms made
// from them.
const DlgTemplate kImportTemplate =
    MakeTemplate({CRoadImportDetailDlg::kResourceId, "ASCII Cross Section Import Details", "Start Chainage",
                  "Stop Chainage", "Constant Details", "Chainages", "Elevations"});
const DlgTemplate kExportTemplate =
    MakeTemplate({CExportDetailsDlg::kResourceId, "ASCII Cross Section Export", "Start chainage",
                  "Stop chainage", "Constants", "Chainage", "Elevation"});

constexpr std::array<DbfToolTip, 5> kImportTips{{
    {D::kStart, "Enter the First chainage of the chainage range to process"},
    {D::kStop, "Enter the Last chainage of the chainage range to process"},
    {D::kLayer, "Select the layer on which to store the imported cross sections"},
    {D::kChainageConstant, "Enter the constant to be added to chainages as data is imported"},
    {D::kElevationConstant, "Enter the constant to be added to elevations as data is imported"},
}};
constexpr std::array<DbfToolTip, 6> kExportTips{{
    {D::kStart, "First chainage in the chainage for which cross or long sections should be exported"},
    {D::kStop, "Last chainage in the chainage for which cross or long sections should be exported"},
    {D::kLayer, "The layer containing the cross or long section points to be exported"},
    {D::kAddConstants, "Check this option to have the entered constants added to the data as it is exported"},
    {D::kChainageConstant, "Enter the constant to be added to chainages"},
    {D::kElevationConstant, "Enter the constant to be added to elevations"},
}};

// The last two values are the defaults section OnOK writes the constants to and the chainage
// limit, which bounds the range fields and, with either sign, the chainage constant.
const TransferDialogForm kImportForm{kImportTemplate,
                                     "Vazuv/Dialogs/ASCII_Cross_Section_Import_Details_Dialog.htm",
                                     kImportTips, "RoadImport", 1000000.0};
const TransferDialogForm kExportForm{kExportTemplate, "Vazuv/Dialogs/ASCII_Cross_Section_Export_Dialog.htm",
                                     kExportTips, "RoadExport", 10000000.0};

// The argument is ignored: the same dialog runs whatever value is passed.
std::intptr_t RunImportDetail(int /*cards*/) {
    return RunRoadDialog<CRoadImportDetailDlg>();
}

std::intptr_t RunExportDetails(int /*cards*/) {
    return RunRoadDialog<CExportDetailsDlg>();
}

// The comma expression registers the runner as a side effect and yields true. Nothing reads the
// constant; it exists so that its initialisation makes the call.
[[maybe_unused]] const bool kImportSet =
    (roadSetExchangeDialog(ExchangeDialog::ImportDetail, &RunImportDetail), true);
[[maybe_unused]] const bool kExportSet =
    (roadSetExchangeDialog(ExchangeDialog::ExportDetails, &RunExportDetails), true);

}  // namespace

// Control objects kept out of the class definition. They are tied to the dialog's windows in
// OnInitDialog, so OnOK can only use them after that.
struct CSectionTransferDlg::Fields {
    ChainageRangeFields range;
    CComboBox layer;
    CFloatEdit chainage;
    CFloatEdit elevation;
};

CSectionTransferDlg::CSectionTransferDlg(CWnd* parent, const TransferDialogForm& form)
    : CRoadHelpDialog(form.table, parent, form.helpTopic, form.tips),
      m_fields(std::make_unique<Fields>()),
      m_form(form) {}

// Defaulted here, where Fields is a complete type, because the unique_ptr has to be able to delete
// it.
CSectionTransferDlg::~CSectionTransferDlg() = default;

CRoadImportDetailDlg::CRoadImportDetailDlg(CWnd* parent) : CSectionTransferDlg(parent, kImportForm) {}

CExportDetailsDlg::CExportDetailsDlg(CWnd* parent) : CSectionTransferDlg(parent, kExportForm) {}

BOOL CSectionTransferDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const ExchangeValues& v = roadModules().exchange;
    Fields& f = *m_fields;
    f.range.Show(*this, kStart, kStop, m_form.chainageLimit, v.range);
    f.layer.SubclassDlgItem(kLayer, this);
    ShowIndexLayers(f.layer, v.layer);
    roadNumberField(f.chainage, *this, kChainageConstant, -m_form.chainageLimit, m_form.chainageLimit,
                    v.chainageConstant);
    roadNumberField(f.elevation, *this, kElevationConstant, -kElevationLimit, kElevationLimit,
                    v.elevationConstant);
    CheckDlgButton(kAddConstants, v.addConstants != 0 ? BST_CHECKED : BST_UNCHECKED);
    // Reads the check box, so it must follow the line that sets it; otherwise the constants could
    // open enabled with the box clear.
    EnableConstants();
    roadEnableDialogTips(*this);
    return TRUE;
}

BOOL CSectionTransferDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kAddConstants)
        EnableConstants();
    // The click is passed on as well, so the base class still sees every command, OK and Cancel
    // included.
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

void CSectionTransferDlg::EnableConstants() {
    const BOOL on = IsDlgButtonChecked(kAddConstants) == BST_CHECKED ? TRUE : FALSE;
    for (int id : {kConstantsGroup, kChainageLabel, kChainageConstant, kElevationLabel, kElevationConstant})
        GetDlgItem(id)->EnableWindow(on);
}

void CSectionTransferDlg::OnOK() {
    Fields& f = *m_fields;
    const std::optional<ChainageRange> range = f.range.Entered();
    const double chainage = f.chainage.GetValue();
    const double elevation = f.elevation.GetValue();
    // roadFieldsCorrected stands first so that it is called even when the range is missing. Either
    // failure returns with the dialog open and nothing stored, which is why the shared values are
    // touched only below this point.
    if (roadFieldsCorrected({&f.chainage, &f.elevation}) || !range)
        return;
    ExchangeValues& v = roadModules().exchange;
    v.range = *range;
    v.layer = static_cast<short>(dbfRoadLayerBox(&f.layer, 0, 0));
    // The constants are stored even with the box clear; this flag alone tells whether they apply,
    // and the numbers are there again when the dialog next opens.
    v.addConstants = IsDlgButtonChecked(kAddConstants) == BST_CHECKED ? 1 : 0;
    v.chainageConstant = chainage;
    v.elevationConstant = elevation;
    roadStoreDesignRange(range->start, range->stop);
    coreSetJobDefaultInt("Vazuv", "BaseSurf", v.layer);
    char constants[96];
    // With the box checked, 1000 and 10 become "1,1000.000,10.000". The text goes to the form's
    // own section, so import and export keep separate stored constants although they share the
    // values in memory.
    std::snprintf(constants, sizeof constants, "%d,%.3lf,%.3lf", v.addConstants, chainage, elevation);
    coreSetDefault(m_form.constantsSection, "Constant", constants);
    CDialog::OnOK();
}
