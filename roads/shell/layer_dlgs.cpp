/*
 * Runs three dialogs that edit parts of the shared module values. They follow one course:
 * OnInitDialog attaches the controls and shows the current values, and OnOK reads them back,
 * stores them and closes. Where typed numbers are involved, OnOK first makes sure they were
 * accepted and otherwise returns with the dialog still open. The layerwork and road reserve
 * dialogs also write the job's defaults, while the layer selection changes only the module value.
 */
#include "shell/layer_dlgs.h"

#include <array>
#include <optional>

#include "core/defaults.h"
#include "database/points/dialog_help.h"
#include "database/road/road_layer_names.h"
#include "database/road/road_records.h"
#include "database/road/section_file.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "shell/chainage_range_fields.h"
#include "shell/dialog_fields.h"
#include "shell/module_values.h"

namespace {

const DlgTemplate kLayerSelectTemplate{
    CLayerSelectDlg::kResourceId,
    "Layer Selection",
    {
        {-1, DlgKind::Static, "Layer to edit", nullptr, 7, 9, 50, 8},
        {CLayerSelectDlg::kLayer, DlgKind::ComboDropList, "", nullptr, 60, 7, 110, 120},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 17, 28, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 75, 28, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 133, 28, 50, 14},
    },
    200,
    49,
};

using W = CLayWorkDlg;

// The spreadsheet box is part of the layout, but OnInitDialog clears and disables it.
const DlgTemplate kLayWorkTemplate{
    W::kResourceId,
    "Layerworks",
    {
        {-1, DlgKind::Static, "Start chainage", nullptr, 7, 9, 80, 8},
        {W::kStart, DlgKind::Edit, "", nullptr, 90, 7, 70, 12},
        {-1, DlgKind::Static, "Stop chainage", nullptr, 7, 27, 80, 8},
        {W::kStop, DlgKind::Edit, "", nullptr, 90, 25, 70, 12},
        {-1, DlgKind::Static, "Base layer", nullptr, 7, 45, 80, 8},
        {W::kBaseLayer, DlgKind::ComboDropList, "", nullptr, 90, 43, 120, 120},
        {-1, DlgKind::Static, "Batter layer", nullptr, 7, 63, 80, 8},
        {W::kBatterLayer, DlgKind::ComboDropList, "", nullptr, 90, 61, 120, 120},
        {W::kSpreadsheet, DlgKind::CheckBox, "Spreadsheet output", nullptr, 7, 80, 120, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 25, 98, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 83, 98, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 141, 98, 50, 14},
    },
    217,
    119,
};

constexpr std::array<DbfToolTip, 4> kLayWorkTips{{
    {W::kStart, "Enter the first chainage in the chainage range to process"},
    {W::kStop, "Enter the last chainage in the chainage range to process"},
    {W::kBaseLayer, "Select the ground layer"},
    {W::kBatterLayer, "Select the layer for which volumes must be calculated (must be created with tamplate)"},
}};

using R = CRoadReserveDlg;

// Two rows of three fields, start above stop, each with chainage, left offset and right offset.
// The fields are handled in this order throughout the dialog.
const DlgTemplate kReserveTemplate{
    R::kResourceId,
    "Road Reserve Details",
    {
        {-1, DlgKind::Static, "Chainage", nullptr, 40, 7, 60, 8},
        {-1, DlgKind::Static, "Left offset", nullptr, 105, 7, 60, 8},
        {-1, DlgKind::Static, "Right offset", nullptr, 170, 7, 60, 8},
        {-1, DlgKind::Static, "Start", nullptr, 7, 21, 30, 8},
        {R::kStartChainage, DlgKind::Edit, "", nullptr, 40, 19, 60, 12},
        {R::kStartLeft, DlgKind::Edit, "", nullptr, 105, 19, 60, 12},
        {R::kStartRight, DlgKind::Edit, "", nullptr, 170, 19, 60, 12},
        {-1, DlgKind::Static, "Stop", nullptr, 7, 39, 30, 8},
        {R::kStopChainage, DlgKind::Edit, "", nullptr, 40, 37, 60, 12},
        {R::kStopLeft, DlgKind::Edit, "", nullptr, 105, 37, 60, 12},
        {R::kStopRight, DlgKind::Edit, "", nullptr, 170, 37, 60, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 35, 58, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 93, 58, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 151, 58, 50, 14},
    },
    237,
    79,
};

constexpr std::array<DbfToolTip, 6> kReserveTips{{
    {R::kStartChainage, "Enter the chainages at which the defined road reserve starts"},
    {R::kStartLeft, "Enter the offset from the CL of the left edge of the road reserve at the start of the range"},
    {R::kStartRight, "Enter the offset from the CL of the right edge of the road reserve at the start of the range"},
    {R::kStopChainage, "Enter the chainages at which the defined road reserve ends"},
    {R::kStopLeft, "Enter the offset from the CL of the left edge of the road reserve at the end of the range"},
    {R::kStopRight, "Enter the offset from the CL of the right edge of the road reserve at the end of the range"},
}};

// Bounds the chainage fields of both the layerwork and the road reserve dialogs.
constexpr double kChainageLimit = 1000000.0;
// Offsets are accepted on both sides of zero, from -1000 to 1000.
constexpr double kOffsetLimit = 1000.0;

// The road's chainage the section file finds for a chainage; the chainage
// itself when the road has none.
double RoadChainage(double chainage) {
    // The lookup works on a copy, so the chainage asked for is still there to fall back on. The
    // call must stand first in the condition, because the second test looks at what it left in
    // found; a nonzero return with kNoChainage still counts as no match.
    double found = chainage;
    return dbfFindChainage(found, 1) != 0 && found != kNoChainage ? found : chainage;
}

}  // namespace

// Kept out of the header, which therefore needs no control classes; the same goes for the other
// two Fields below.
struct CLayerSelectDlg::Fields {
    CComboBox layer;
};

CLayerSelectDlg::CLayerSelectDlg(CWnd* parent)
    : CRoadHelpDialog(kLayerSelectTemplate, parent, "Vazuv/Dialogs/Layer_Selection_Dialog.htm"), m_fields(std::make_unique<Fields>()) {}

// The destructors in this file are defaulted after their Fields are defined, as unique_ptr needs
// the complete type to delete it.
CLayerSelectDlg::~CLayerSelectDlg() = default;

BOOL CLayerSelectDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The box is attached to the control first, since the next call fills it with the road layers.
    m_fields->layer.SubclassDlgItem(kLayer, this);
    dbfRoadLayerBox(&m_fields->layer, roadModules().section.layer, 0);
    return TRUE;
}

void CLayerSelectDlg::OnOK() {
    // There is nothing to check here, so the choice goes straight into the module values. The
    // layer number is narrowed to short, the type kept there.
    roadModules().section.layer = static_cast<short>(dbfRoadLayerBox(&m_fields->layer, 0, 0));
    CDialog::OnOK();
}

struct CLayWorkDlg::Fields {
    ChainageRangeFields range;
    CComboBox base;
    CComboBox batter;
};

CLayWorkDlg::CLayWorkDlg(CWnd* parent) : CRoadHelpDialog(kLayWorkTemplate, parent, "Vazuv/Dialogs/Layerworks_Dialog.htm", kLayWorkTips), m_fields(std::make_unique<Fields>()) {}

CLayWorkDlg::~CLayWorkDlg() = default;

BOOL CLayWorkDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const AreaVolValues& v = roadModules().areaVol;
    Fields& f = *m_fields;
    // Both ends are shown as the road's own chainages where it has them. The module values keep
    // the old range until OK, so Cancel leaves them as they were.
    f.range.Show(*this, kStart, kStop, kChainageLimit, {RoadChainage(v.range.start), RoadChainage(v.range.stop)});
    f.base.SubclassDlgItem(kBaseLayer, this);
    dbfRoadLayerBox(&f.base, v.baseLayer, 0);
    f.batter.SubclassDlgItem(kBatterLayer, this);
    dbfRoadLayerBox(&f.batter, v.batterLayer, 0);
    // The layerwork volumes write no file.
    CheckDlgButton(kSpreadsheet, BST_UNCHECKED);
    GetDlgItem(kSpreadsheet)->EnableWindow(FALSE);
    roadEnableDialogTips(*this);
    return TRUE;
}

void CLayWorkDlg::OnOK() {
    Fields& f = *m_fields;
    // Entered gives no range when the chainages are not accepted. Returning here keeps the dialog
    // open, with neither the module values nor the job's defaults changed.
    const std::optional<ChainageRange> range = f.range.Entered();
    if (!range)
        return;
    AreaVolValues& v = roadModules().areaVol;
    v.range = *range;
    v.batterLayer = static_cast<short>(dbfRoadLayerBox(&f.batter, 0, 0));
    v.baseLayer = static_cast<short>(dbfRoadLayerBox(&f.base, 0, 0));
    // The box is cleared and disabled in OnInitDialog, so this sets the shared volume setting to 0
    // and drops an earlier 1.
    roadModules().volume.spreadsheet = IsDlgButtonChecked(kSpreadsheet) == BST_CHECKED ? 1 : 0;
    roadStoreDesignRange(v.range.start, v.range.stop);
    // The batter layer goes under WorkSurf and the base layer under BaseSurf. This BaseSurf
    // belongs to the Vazuv section and is separate from the Terrain key of the same name, which
    // holds a surface.
    coreSetJobDefaultInt("Vazuv", "WorkSurf", v.batterLayer);
    coreSetJobDefaultInt("Vazuv", "BaseSurf", v.baseLayer);
    CDialog::OnOK();
}

// The index gives the meaning: 0 to 2 are the start chainage, left and right offset, 3 to 5 the
// same for the stop.
struct CRoadReserveDlg::Fields {
    std::array<CFloatEdit, 6> edits;
};

CRoadReserveDlg::CRoadReserveDlg(CWnd* parent)
    : CRoadHelpDialog(kReserveTemplate, parent, "Vazuv/Dialogs/Road_Reserve_Details_Dialog.htm", kReserveTips), m_fields(std::make_unique<Fields>()) {}

CRoadReserveDlg::~CRoadReserveDlg() = default;

BOOL CRoadReserveDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const RoadReserve& r = roadModules().areaVol.reserve;
    auto& e = m_fields->edits;
    // Each call ties one field to its control, its limits and its present value. The indices must
    // match the order in which OnOK hands the values on.
    roadNumberField(e[0], *this, kStartChainage, -kChainageLimit, kChainageLimit, r.startChainage);
    roadNumberField(e[1], *this, kStartLeft, -kOffsetLimit, kOffsetLimit, r.startLeft);
    roadNumberField(e[2], *this, kStartRight, -kOffsetLimit, kOffsetLimit, r.startRight);
    roadNumberField(e[3], *this, kStopChainage, -kChainageLimit, kChainageLimit, r.stopChainage);
    roadNumberField(e[4], *this, kStopLeft, -kOffsetLimit, kOffsetLimit, r.stopLeft);
    roadNumberField(e[5], *this, kStopRight, -kOffsetLimit, kOffsetLimit, r.stopRight);
    roadEnableDialogTips(*this);
    return TRUE;
}

void CRoadReserveDlg::OnOK() {
    auto& e = m_fields->edits;
    // All six fields are read before roadFieldsCorrected is asked about them, and a correction in
    // one of them is enough to keep the dialog open with nothing stored.
    std::array<double, 6> values{};
    for (std::size_t i = 0; i < e.size(); ++i)
        values[i] = e[i].GetValue();
    if (roadFieldsCorrected({&e[0], &e[1], &e[2], &e[3], &e[4], &e[5]}))
        return;
    // The values are assigned by position, so their order must follow the members of RoadReserve:
    // values[3], for instance, is the stop chainage. A field added or moved needs the same change
    // in the fields above and in the stored list below.
    roadModules().areaVol.reserve = {values[0], values[1], values[2], values[3], values[4], values[5]};
    // The reserve is stored as one list under a single key, in the same order as the fields.
    coreSetJobDefault("Areas", "Reserve",
                      roadNumberList({values[0], values[1], values[2], values[3], values[4], values[5]}).c_str());
    CDialog::OnOK();
}
