/*
 * Lays out four small dialogs as templates in code and carries their values between the controls
 * and the shared area/volume values of roadModules(). On opening, each dialog attaches its
 * controls to the members of its own Fields struct and fills them. On OK the controls are first
 * read into locals; where numbers are typed, roadFieldsCorrected may then refuse them, and only
 * after that are the shared values and the job's defaults written. The base OnOK comes last, so a
 * refused entry leaves the dialog open and both stores unchanged.
 */
#include "shell/av_details_dlgs.h"

#include <array>
#include <cstdio>
#include <string>

#include "core/defaults.h"
#include "database/points/dialog_help.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "shell/dialog_fields.h"
#include "shell/module_values.h"
#include "shell/template_index_names.h"

namespace {

using B = CAVBatterDetailsDlg;

// Built by a function because the four conditions repeat as columns 45 units apart: x is 100, 145,
// 190 and 235. The last column ends at 235 + 42 = 277, just inside the dialog's width of 285, so a
// further column needs a wider dialog.
DlgTemplate BatterTemplate() {
    DlgTemplate t{B::kResourceId, "Batter Details", {}, 285, 131};
    const char* headings[4] = {"Left Cut", "Left Fill", "Right Cut", "Right Fill"};
    for (int i = 0; i < 4; ++i)
        t.controls.push_back({-1, DlgKind::Static, headings[i], nullptr, 100 + 45 * i, 7, 42, 8});
    t.controls.push_back({-1, DlgKind::Static, "Minimum bank lengths", nullptr, 7, 21, 90, 8});
    t.controls.push_back({-1, DlgKind::Static, "Batters to set  (1 in)", nullptr, 7, 39, 90, 8});
    for (int i = 0; i < 4; ++i) {
        // The column number is added to the first id of the row. The minimums take 1000 to 1003
        // and the slopes 1004 to 1007, directly followed by kCentreLine at 1008, so neither row
        // can grow without renumbering the ids after it.
        t.controls.push_back({B::kMinimum + i, DlgKind::Edit, "", nullptr, 100 + 45 * i, 19, 42, 12});
        t.controls.push_back({B::kSlope + i, DlgKind::Edit, "", nullptr, 100 + 45 * i, 37, 42, 12});
    }
    t.controls.push_back({-1, DlgKind::GroupBox, "Set minimum bank lengths relative to", nullptr, 7, 55, 183, 30});
    t.controls.push_back({B::kCentreLine, DlgKind::RadioButton, "Centre line", "relative", 15, 68, 70, 10});
    t.controls.push_back({B::kShoulders, DlgKind::RadioButton, "Shoulders", "relative", 100, 68, 70, 10});
    t.controls.push_back({B::kStoreBatters, DlgKind::CheckBox, "Store adjusted batters in index", nullptr, 7, 92,
                          180, 10});
    t.controls.push_back({IDOK, DlgKind::DefPushButton, "OK", nullptr, 59, 110, 50, 14});
    t.controls.push_back({IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 117, 110, 50, 14});
    t.controls.push_back({IDHELP, DlgKind::PushButton, "&Help", nullptr, 175, 110, 50, 14});
    return t;
}

// Filled by a function call during static initialisation, after BatterTemplate's own file is
// entered. A dialog constructed from another file's static initialiser could find it still empty.
const DlgTemplate kBatterTemplate = BatterTemplate();

constexpr const char* kMinimumTip = "Enter the minimum distance at which banks should end for the various conditions";
constexpr const char* kSlopeTip =
    "Enter the batter slope (as 1 in ?) that the batter should be set to for the various conditions.";

// The count must follow the list: more than 11 entries do not compile, while a count above the
// number of entries leaves zeroed ones at the end.
constexpr std::array<DbfToolTip, 11> kBatterTips{{
    {B::kMinimum, kMinimumTip},
    {B::kMinimum + 1, kMinimumTip},
    {B::kMinimum + 2, kMinimumTip},
    {B::kMinimum + 3, kMinimumTip},
    {B::kSlope, kSlopeTip},
    {B::kSlope + 1, kSlopeTip},
    {B::kSlope + 2, kSlopeTip},
    {B::kSlope + 3, kSlopeTip},
    {B::kCentreLine, "Select if the minimum bank length should be checked relative to the offset from centreline."},
    {B::kShoulders, "Select if the minimum bank length should be checked relative to the offset from the shoulder."},
    {B::kStoreBatters,
     "Check this box to have the batters as adjusted in order to reach the minimum bank lengths stored"},
}};

// The closing 200 and 49 have to enclose the controls: the Help button, the outermost one, ends at
// 133 + 50 = 183 across and 28 + 14 = 42 down.
const DlgTemplate kDamTemplate{
    CAVDamDetailsDlg::kResourceId,
    "Dam Details",
    {
        {-1, DlgKind::Static, "Water level for dam areas", nullptr, 7, 9, 100, 8},
        {CAVDamDetailsDlg::kWater, DlgKind::Edit, "", nullptr, 110, 7, 60, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 17, 28, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 75, 28, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 133, 28, 50, 14},
    },
    200,
    49,
};

constexpr std::array<DbfToolTip, 1> kDamTips{{
    {CAVDamDetailsDlg::kWater, "Enter the elevation of the theoretical water level"},
}};

using O = CAVOptimumDetailsDlg;

const DlgTemplate kOptimumTemplate{
    O::kResourceId,
    "Optimisation Details",
    {
        {-1, DlgKind::Static, "Depth of topsoil to be stripped", nullptr, 7, 9, 120, 8},
        {O::kStrip, DlgKind::Edit, "", nullptr, 130, 7, 60, 12},
        {-1, DlgKind::Static, "Maximum tolerance for areas (%)", nullptr, 7, 27, 120, 8},
        {O::kTolerance, DlgKind::Edit, "", nullptr, 130, 25, 60, 12},
        {-1, DlgKind::GroupBox, "Apply", nullptr, 7, 43, 183, 26},
        {O::kTemplate, DlgKind::RadioButton, "Template", "apply", 15, 55, 70, 10},
        {O::kBatters, DlgKind::RadioButton, "Batters", "apply", 100, 55, 70, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 15, 76, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 73, 76, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 131, 76, 50, 14},
    },
    197,
    97,
};

const DlgTemplate kTemplateTemplate{
    CAVTemplateDetailsDlg::kResourceId,
    "Add Template Details",
    {
        {-1, DlgKind::Static, "Template to add to section extremities", nullptr, 7, 9, 180, 8},
        {CAVTemplateDetailsDlg::kTemplateList, DlgKind::ComboDropList, "", nullptr, 7, 21, 180, 120},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 14, 40, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 72, 40, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 130, 40, 50, 14},
    },
    194,
    61,
};

}  // namespace

// Index i means the same condition in both arrays, in the template's headings and in the arrays of
// AreaVolValues: 0 left cut, 1 left fill, 2 right cut, 3 right fill. A new order has to be made in
// all of them together.
struct CAVBatterDetailsDlg::Fields {
    std::array<CFloatEdit, 4> minimums;
    std::array<CFloatEdit, 4> slopes;
};

CAVBatterDetailsDlg::CAVBatterDetailsDlg(CWnd* parent)
    : CRoadHelpDialog(kBatterTemplate, parent, "Vazuv/Dialogs/Batter_Details_Dialog.htm", kBatterTips), m_fields(std::make_unique<Fields>()) {}

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete
// Fields, which only this file defines. The same holds for the other three dialogs.
CAVBatterDetailsDlg::~CAVBatterDetailsDlg() = default;

BOOL CAVBatterDetailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const AreaVolValues& v = roadModules().areaVol;
    Fields& f = *m_fields;
    for (std::size_t i = 0; i < 4; ++i) {
        roadNumberField(f.minimums[i], *this, kMinimum + static_cast<int>(i), 0.0, 10000.0, v.minimumLengths[i]);
        // A slope may be negative, down to -500, whereas a minimum length starts at 0.
        roadNumberField(f.slopes[i], *this, kSlope + static_cast<int>(i), -500.0, 500.0, v.slopes[i]);
    }
    // CheckRadioButton clears every button between the two ids before it checks one, so
    // kCentreLine and kShoulders must stay neighbours with no other button's id between them. Any
    // fromCentreLine other than 0 selects the centre line.
    CheckRadioButton(kCentreLine, kShoulders, v.fromCentreLine != 0 ? kCentreLine : kShoulders);
    CheckDlgButton(kStoreBatters, v.storeBatters != 0 ? BST_CHECKED : BST_UNCHECKED);
    roadEnableDialogTips(*this);
    return TRUE;
}

// Takes all eight numbers or none. They wait in local arrays until the fields have been accepted,
// so one refused slope cannot leave the shared values half changed.
void CAVBatterDetailsDlg::OnOK() {
    Fields& f = *m_fields;
    BatterSides minimums{};
    BatterSides slopes{};
    for (std::size_t i = 0; i < 4; ++i) {
        minimums[i] = f.minimums[i].GetValue();
        slopes[i] = f.slopes[i].GetValue();
    }
    // Asked only after GetValue has been called on each field. When it answers true the method
    // returns before the base OnOK, and the user stays in the dialog.
    if (roadFieldsCorrected({&f.minimums[0], &f.minimums[1], &f.minimums[2], &f.minimums[3], &f.slopes[0],
                             &f.slopes[1], &f.slopes[2], &f.slopes[3]}))
        return;
    AreaVolValues& v = roadModules().areaVol;
    v.minimumLengths = minimums;
    v.slopes = slopes;
    v.fromCentreLine = IsDlgButtonChecked(kCentreLine) == BST_CHECKED ? 1 : 0;
    v.storeBatters = IsDlgButtonChecked(kStoreBatters) == BST_CHECKED ? 1 : 0;
    char batter[32];
    // Both flags share one setting, the reference first: centre line chosen with the store box
    // clear gives "1,0", shoulders with the box checked gives "0,1".
    std::snprintf(batter, sizeof batter, "%d,%d", v.fromCentreLine, v.storeBatters);
    coreSetJobDefault("Areas", "Batter", batter);
    // Written in column order, left cut to right fill. The list carries no names, so position
    // alone tells which condition a slope belongs to; the minimum lengths below follow the same
    // rule.
    coreSetJobDefault("Areas", "Slopes",
                      roadNumberList({v.slopes[0], v.slopes[1], v.slopes[2], v.slopes[3]}).c_str());
    coreSetJobDefault("Areas", "MinOffs",
                      roadNumberList({v.minimumLengths[0], v.minimumLengths[1], v.minimumLengths[2],
                                      v.minimumLengths[3]})
                          .c_str());
    CDialog::OnOK();
}

struct CAVDamDetailsDlg::Fields {
    CFloatEdit water;
};

CAVDamDetailsDlg::CAVDamDetailsDlg(CWnd* parent) : CRoadHelpDialog(kDamTemplate, parent, "Vazuv/Dialogs/Dam_Details_Dialog.htm", kDamTips), m_fields(std::make_unique<Fields>()) {}

CAVDamDetailsDlg::~CAVDamDetailsDlg() = default;

BOOL CAVDamDetailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    roadNumberField(m_fields->water, *this, kWater, 0.0, 10000.0, roadModules().areaVol.waterLevel);
    roadEnableDialogTips(*this);
    return TRUE;
}

// The single level still goes through roadNumberList, so it is written in the same number form as
// the batter lists.
void CAVDamDetailsDlg::OnOK() {
    const double water = m_fields->water.GetValue();
    if (roadFieldsCorrected({&m_fields->water}))
        return;
    roadModules().areaVol.waterLevel = water;
    coreSetJobDefault("Areas", "Water", roadNumberList({water}).c_str());
    CDialog::OnOK();
}

struct CAVOptimumDetailsDlg::Fields {
    CFloatEdit strip;
    CFloatEdit tolerance;
};

CAVOptimumDetailsDlg::CAVOptimumDetailsDlg(CWnd* parent)
    : CRoadHelpDialog(kOptimumTemplate, parent, "Vazuv/Dialogs/Optimisation_Details_Dialog.htm"), m_fields(std::make_unique<Fields>()) {}

CAVOptimumDetailsDlg::~CAVOptimumDetailsDlg() = default;

BOOL CAVOptimumDetailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const AreaVolValues& v = roadModules().areaVol;
    roadNumberField(m_fields->strip, *this, kStrip, 0.0, 1000.0, v.stripDepth);
    roadNumberField(m_fields->tolerance, *this, kTolerance, 0.0, 100.0, v.areaTolerance);
    // Here a set flag picks the second button, unlike the batter dialog, where it picks the first.
    // The ids 1017 and 1018 must stay adjacent for the same reason as there.
    CheckRadioButton(kTemplate, kBatters, v.optimiseBatters != 0 ? kBatters : kTemplate);
    roadEnableDialogTips(*this);
    return TRUE;
}

void CAVOptimumDetailsDlg::OnOK() {
    Fields& f = *m_fields;
    const double strip = f.strip.GetValue();
    const double tolerance = f.tolerance.GetValue();
    if (roadFieldsCorrected({&f.strip, &f.tolerance}))
        return;
    AreaVolValues& v = roadModules().areaVol;
    v.stripDepth = strip;
    v.areaTolerance = tolerance;
    v.optimiseBatters = IsDlgButtonChecked(kBatters) == BST_CHECKED ? 1 : 0;
    char text[96];
    // The stored order is not the order on screen: the choice comes first, then depth and
    // tolerance. Batters with a depth of 0.15 and a tolerance of 2.5 give "1,0.150,2.500". The
    // setting keeps three decimals, while the shared values keep the numbers as read.
    std::snprintf(text, sizeof text, "%d,%.3lf,%.3lf", v.optimiseBatters, v.stripDepth, v.areaTolerance);
    coreSetJobDefault("Areas", "Optimize", text);
    CDialog::OnOK();
}

struct CAVTemplateDetailsDlg::Fields {
    CComboBox names;
};

CAVTemplateDetailsDlg::CAVTemplateDetailsDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplateTemplate, parent, "Vazuv/Dialogs/Add_Template_Details_Dialog.htm"), m_fields(std::make_unique<Fields>()) {}

CAVTemplateDetailsDlg::~CAVTemplateDetailsDlg() = default;

BOOL CAVTemplateDetailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CComboBox& names = m_fields->names;
    names.SubclassDlgItem(kTemplateList, this);
    for (const std::string& name : roadIndexedTemplateNames())
        names.AddString(name.c_str());
    // With no indexed templates this selects nothing, which is the case OnOK meets as a negative
    // selection.
    names.SetCurSel(0);
    roadEnableDialogTips(*this);
    return TRUE;
}

// There is no number to check here, so OK is never refused. The setting goes under "Vazuv", while
// the other three dialogs of this file write under "Areas".
void CAVTemplateDetailsDlg::OnOK() {
    CComboBox& names = m_fields->names;
    std::string name;
    // GetCurSel gives a negative number when nothing is selected. The name then stays empty, and
    // the empty name is what both the shared values and the job's setting receive.
    if (const int chosen = names.GetCurSel(); chosen >= 0)
        names.GetLBText(chosen, name);
    roadModules().areaVol.templateName = name;
    coreSetJobDefault("Vazuv", "Template", name.c_str());
    CDialog::OnOK();
}
