/*
 * Builds two pole dialogs from one shared base. Helpers wrap each dialog's own controls and tips
 * in the common ones, and the base binds the edits, shows the values of the module's construction
 * settings and writes them back on OK. The relative dialog joins in through two hooks, one called
 * while the dialog opens and one during OK. On OK everything is read and checked before the shared
 * values are changed, and the results go both to the construction values in memory and to the
 * project's settings.
 */
#include "shell/setout_pole_dlgs.h"

#include <cstdio>
#include <tuple>
#include <vector>

#include "core/defaults.h"
#include "platform/ui/ui_defs.h"
#include "shell/module_values.h"

namespace {

using P = CBTPoleDetailsDlg;
using CL = CBTPoleCLDetailsDlg;
using R = CBTPoleRelativeDetailsDlg;

constexpr const char* kBoningTip = "Enter the boning distance to be used";
constexpr const char* kTargetTip =
    "Enter the target distance for the location of the plane that each string line "
    "will track";
constexpr const char* kDeductionTip = "Enter the layer depth to be deducted from the selected layer";
constexpr const char* kListTip =
    "Output as a basic table of setting out data suitable for total station work";
constexpr const char* kLevel1Tip =
    "Output as a table suitable for use as a fieldbook for direct setting out by "
    "spirit level and tape ";
constexpr const char* kLevel2Tip =
    "Output as spirit levelling, but without field entries and which lists the "
    "height difference between the two nails instead of two elevations";

// A pole dialog's column headings and own controls, then those both show from
// row y down.
std::vector<DlgControl> PoleControls(std::vector<DlgControl> own, int y) {
    // The headings go in front and the shared rows behind, so the caller's rows keep their place
    // in the middle of the control order.
    own.insert(own.begin(), {
                                {-1, DlgKind::Static, "Left", nullptr, 130, 4, 50, 8},
                                {-1, DlgKind::Static, "Right", nullptr, 186, 4, 50, 8},
                            });
    // Here y is the top of the first shared edit; labels sit 2 units lower to line up with the
    // edit text, and edit rows are 18 units apart. The buttons end at y + 102, so y = 32 puts
    // their lower edge at 134 in a dialog 141 high.
    own.insert(own.end(),
               {
                   {-1, DlgKind::Static, "Distance for slope interpolation", nullptr, 7, y + 2, 120, 8},
                   {P::kLeftTarget, DlgKind::Edit, "", nullptr, 130, y, 50, 12},
                   {P::kRightTarget, DlgKind::Edit, "", nullptr, 186, y, 50, 12},
                   {-1, DlgKind::Static, "Boning distance", nullptr, 7, y + 20, 120, 8},
                   {P::kBoning, DlgKind::Edit, "", nullptr, 130, y + 18, 50, 12},
                   {-1, DlgKind::Static, "Layer deduction", nullptr, 7, y + 38, 120, 8},
                   {P::kLayerDeduction, DlgKind::Edit, "", nullptr, 130, y + 36, 50, 12},
                   {-1, DlgKind::GroupBox, "Output ...", nullptr, 7, y + 54, 229, 26},
                   {P::kList, DlgKind::RadioButton, "List", "output", 14, y + 65, 50, 10},
                   {P::kLevel1, DlgKind::RadioButton, "Level 1", "output", 80, y + 65, 60, 10},
                   {P::kLevel2, DlgKind::RadioButton, "Level 2", "output", 156, y + 65, 60, 10},
                   {IDOK, DlgKind::DefPushButton, "OK", nullptr, 30, y + 88, 50, 14},
                   {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 96, y + 88, 50, 14},
                   {IDHELP, DlgKind::PushButton, "&Help", nullptr, 162, y + 88, 50, 14},
               });
    return own;
}

// One own row at 14 puts the shared rows at 14 + 18 = 32. Adding a row means raising this start
// and the dialog height by 18 each.
const DlgTemplate kCLTemplate{
    CL::kResourceId,
    "Poles at Distance from CL",
    PoleControls(
        {
            {-1, DlgKind::Static, "Distance from CL for poles", nullptr, 7, 16, 120, 8},
            {CL::kLeftPole, DlgKind::Edit, "", nullptr, 130, 14, 50, 12},
            {CL::kRightPole, DlgKind::Edit, "", nullptr, 186, 14, 50, 12},
        },
        32),
    243,
    141,
};

// Three own rows at 14, 32 and 50 put the shared part at 68. That is 36 lower than in the other
// dialog, and the height grows by the same amount, from 141 to 177.
const DlgTemplate kRelativeTemplate{
    R::kResourceId,
    "Poles Relative to Edges",
    PoleControls(
        {
            {-1, DlgKind::Static, "Number of points L/R of origin", nullptr, 7, 16, 120, 8},
            {R::kPointsLeft, DlgKind::Edit, "", nullptr, 130, 14, 50, 12},
            {R::kPointsRight, DlgKind::Edit, "", nullptr, 186, 14, 50, 12},
            {-1, DlgKind::Static, "Pole distance from edges", nullptr, 7, 34, 120, 8},
            {R::kLeftPole, DlgKind::Edit, "", nullptr, 130, 32, 50, 12},
            {R::kRightPole, DlgKind::Edit, "", nullptr, 186, 32, 50, 12},
            {-1, DlgKind::Static, "Distance from CL for origin", nullptr, 7, 52, 120, 8},
            {R::kOrigin, DlgKind::Edit, "", nullptr, 130, 50, 50, 12},
        },
        68),
    243,
    177,
};

// A pole dialog's own tips, then those of the fields both show.
std::vector<DbfToolTip> PoleTips(std::vector<DbfToolTip> own) {
    own.insert(own.end(), {
                              {P::kLeftTarget, kTargetTip},
                              {P::kRightTarget, kTargetTip},
                              {P::kBoning, kBoningTip},
                              {P::kLayerDeduction, kDeductionTip},
                              {P::kList, kListTip},
                              {P::kLevel1, kLevel1Tip},
                              {P::kLevel2, kLevel2Tip},
                          });
    return own;
}

// The tips reach the base class as a span, which owns nothing, so the vector is kept at namespace
// scope and outlives each dialog.
const std::vector<DbfToolTip> kCLTips = PoleTips({
    {CL::kLeftPole, "Enter the distance from the centreline at which the Left pole will be placed"},
    {CL::kRightPole, "Enter the distance from the centreline at which the Right pole will be placed"},
});

constexpr const char* kEdgePoleTip =
    "Enter the distance from the determined points at which the poles should be "
    "placed";

const std::vector<DbfToolTip> kRelativeTips = PoleTips({
    {R::kLeftPole, kEdgePoleTip},
    {R::kRightPole, kEdgePoleTip},
    {R::kOrigin, "Enter the distance from the centreline for the origin of the point calculations"},
    {R::kPointsLeft,
     "Enter the number of points left of the origin to be used to determine the placement of the "
     "poles"},
    {R::kPointsRight,
     "Enter the number of points right of the origin to be used to determine the placement of "
     "the poles"},
});

// Both sides share one key, written as a list with the left side first.
void StoreSides(const char* key, const LeftRight& sides) {
    coreSetJobDefault("SetOut", key, roadNumberList({sides.left, sides.right}).c_str());
}

}  // namespace

// The edits live behind a pointer so that the header needs only the struct's name.
struct CBTPoleDetailsDlg::Fields {
    CFloatEdit leftPole;
    CFloatEdit rightPole;
    CFloatEdit leftTarget;
    CFloatEdit rightTarget;
    CFloatEdit boning;
    CFloatEdit deduction;
};

// The pole edits have different control numbers in the two dialogs (1046 and 1047, or 1055 and
// 1056), so the derived class passes them in; the other shared edits have fixed numbers.
CBTPoleDetailsDlg::CBTPoleDetailsDlg(const DlgTemplate& table, CWnd* parent, const char* helpTopic,
                                     std::span<const DbfToolTip> tips, int leftPole, int rightPole)
    : CRoadHelpDialog(table, parent, helpTopic, tips),
      m_fields(std::make_unique<Fields>()),
      m_leftPole(leftPole),
      m_rightPole(rightPole) {}

// Defined here because destroying the unique_ptr needs the complete Fields type, which the header
// does not have.
CBTPoleDetailsDlg::~CBTPoleDetailsDlg() = default;

// The base call comes first, then the edits are bound and filled from the construction values. The
// project's settings are not read here, so those values must be loaded before the dialog opens.
BOOL CBTPoleDetailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const ConstructionValues& v = roadModules().construction;
    Fields& f = *m_fields;
    roadNumberField(f.leftPole, *this, m_leftPole, 0.0, 1000.0, v.poleOffsets.left);
    roadNumberField(f.rightPole, *this, m_rightPole, 0.0, 1000.0, v.poleOffsets.right);
    roadNumberField(f.leftTarget, *this, kLeftTarget, 0.0, 1000.0, v.poleTargets.left);
    roadNumberField(f.rightTarget, *this, kRightTarget, 0.0, 1000.0, v.poleTargets.right);
    roadNumberField(f.boning, *this, kBoning, 0.0, 100.0, v.boneDistance);
    roadNumberField(f.deduction, *this, kLayerDeduction, 0.0, 100.0, v.layerDepth);
    // A stored form outside the three leaves every button clear.
    for (int type = 0; type < 3; ++type)
        CheckDlgButton(kList + type, v.listType == type ? BST_CHECKED : BST_UNCHECKED);
    // A virtual call is sound here because the dialog is fully constructed by now; from the base
    // constructor it would not reach the derived version.
    ShowOwnFields();
    roadEnableDialogTips(*this);
    return TRUE;
}

// Reads into locals first, so that a refused entry leaves the shared values untouched. The dialog
// stays open on each early return, because only the base OnOK at the end closes it.
void CBTPoleDetailsDlg::OnOK() {
    Fields& f = *m_fields;
    const LeftRight poles{f.leftPole.GetValue(), f.rightPole.GetValue()};
    const LeftRight targets{f.leftTarget.GetValue(), f.rightTarget.GetValue()};
    const double boning = f.boning.GetValue();
    const double deduction = f.deduction.GetValue();
    // The order matters: ReadOwnFields also stores what it reads, and the short circuit keeps it
    // from running while a shared field was corrected. Called first, it could store the relative
    // values although the dialog is then refused.
    if (roadFieldsCorrected(
            {&f.leftPole, &f.rightPole, &f.leftTarget, &f.rightTarget, &f.boning, &f.deduction}) ||
        !ReadOwnFields())
        return;
    ConstructionValues& v = roadModules().construction;
    v.poleOffsets = poles;
    v.poleTargets = targets;
    v.boneDistance = boning;
    v.layerDepth = deduction;
    // The form is numbered as the buttons are: 0, 1, 2. The last case also covers no button being
    // set, so a stored form of 5 shows no choice and becomes 2 on OK unless the user picks
    // another.
    v.listType = IsDlgButtonChecked(kList) == BST_CHECKED     ? 0
                 : IsDlgButtonChecked(kLevel1) == BST_CHECKED ? 1
                                                              : 2;
    // The project's settings are written from the same locals as the values in memory, so both
    // hold the same entry.
    StoreSides("Target", targets);
    StoreSides("Offset", poles);
    coreSetJobDefaultDouble("SetOut", "Layer", deduction, 3);
    coreSetJobDefaultInt("SetOut", "ListType", v.listType);
    coreSetJobDefaultDouble("SetOut", "BoneDist", boning, 3);
    CDialog::OnOK();
}

// Adds no fields of its own, so the base's empty hooks apply and reading and storing happen
// entirely in the base.
CBTPoleCLDetailsDlg::CBTPoleCLDetailsDlg(CWnd* parent)
    : CBTPoleDetailsDlg(kCLTemplate, parent, "Vazuv/Dialogs/Offset_Poles_Dialog.htm", kCLTips, kLeftPole,
                        kRightPole) {}

// Kept apart from the base's fields, which are private to it; the origin has a single value, while
// the point counts come in a pair.
struct CBTPoleRelativeDetailsDlg::OwnFields {
    CIntEdit pointsLeft;
    CIntEdit pointsRight;
    CFloatEdit origin;
};

// The own fields are created after the base constructor has run. That is early enough, since
// ShowOwnFields is first called from OnInitDialog.
CBTPoleRelativeDetailsDlg::CBTPoleRelativeDetailsDlg(CWnd* parent)
    : CBTPoleDetailsDlg(kRelativeTemplate, parent, "Vazuv/Dialogs/Relative_Poles_Dialog.htm", kRelativeTips,
                        kLeftPole, kRightPole),
      m_own(std::make_unique<OwnFields>()) {}

CBTPoleRelativeDetailsDlg::~CBTPoleRelativeDetailsDlg() = default;

// Called from the base's OnInitDialog, when the controls exist and can be bound.
void CBTPoleRelativeDetailsDlg::ShowOwnFields() {
    const ConstructionValues& v = roadModules().construction;
    OwnFields& f = *m_own;
    // The two counts differ only in edit, control number and value, so one loop gives both the
    // same limits of 0 to 99.
    for (auto [edit, id, value] : {std::tuple{&f.pointsLeft, kPointsLeft, v.pointsLeft},
                                   std::tuple{&f.pointsRight, kPointsRight, v.pointsRight}}) {
        edit->SubclassDlgItem(id, this);
        edit->SetParameters(0, 99, "%d");
        edit->SetValue(value);
    }
    roadNumberField(f.origin, *this, kOrigin, 0.0, 1000.0, v.originOffset);
}

// Either stores all three values or none: a correction in one field returns false before anything
// is written, and the base then keeps the dialog open.
bool CBTPoleRelativeDetailsDlg::ReadOwnFields() {
    OwnFields& f = *m_own;
    const int left = f.pointsLeft.GetValue();
    const int right = f.pointsRight.GetValue();
    const double origin = f.origin.GetValue();
    // Both counts are asked before the test, because inside the || a correction in an earlier
    // field would skip the later ones.
    const bool leftCorrected = f.pointsLeft.TakeCorrection();
    const bool rightCorrected = f.pointsRight.TakeCorrection();
    if (roadFieldsCorrected({&f.origin}) || leftCorrected || rightCorrected)
        return false;
    ConstructionValues& v = roadModules().construction;
    v.pointsLeft = left;
    v.pointsRight = right;
    v.originOffset = origin;
    char relative[64];
    // The origin comes first, then left and right: an origin of 5 with 3 and 4 points gives
    // "5.000,3,4". The field limits keep the text to 14 characters at most, well within the
    // buffer.
    std::snprintf(relative, sizeof relative, "%.3lf,%d,%d", origin, left, right);
    coreSetJobDefault("SetOut", "Relative", relative);
    return true;
}
