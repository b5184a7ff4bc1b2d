/*
 * Builds the E80 calculator dialog from a template made in code, ties its controls to member
 * objects and runs the traffic calculation on what they hold. The template, the tips and the
 * control objects are linked only by the control ids declared in the class. Initialisation
 * attaches the controls, sets limits and start values, fills the lists and then calculates once,
 * so results show on opening. After that, results change only through the recalculate button; a
 * new lane count just rebuilds the lane list. The positions picked in the two lists serve directly
 * as indexes into the lane tables of e80_traffic.
 */
#include "templates/e80_dlg.h"

#include <array>
#include <cstdio>
#include <string>

#include "core/spin_controls.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "templates/e80_traffic.h"

namespace {

using D = CE80Dlg;

constexpr int kLabelX = 14, kFieldX = 130, kUnitX = 192;

// A labelled number field at row y of a group, with its up-down buttons
// when spin is a control id.
void AddField(DlgTemplate& t, int y, const char* label, int id, int spin = 0) {
    // Labels are 8 high and edits 12, so the 2 added to y centres the label on its field.
    t.controls.push_back({-1, DlgKind::Static, label, nullptr, kLabelX, y + 2, 112, 8});
    t.controls.push_back({id, DlgKind::Edit, "", nullptr, kFieldX, y, 50, 12});
    if (spin != 0)
        t.controls.push_back({spin, DlgKind::Spin, nullptr, nullptr, kFieldX + 50, y, 10, 12});
}

// A result is a static text with its own id, so Calculate can write to it but the user cannot.
void AddResult(DlgTemplate& t, int y, const char* label, int id) {
    t.controls.push_back({-1, DlgKind::Static, label, nullptr, kLabelX, y + 2, 112, 8});
    t.controls.push_back({id, DlgKind::Static, "", nullptr, kFieldX, y + 2, 60, 8});
    t.controls.push_back({-1, DlgKind::Static, "E80's", nullptr, kUnitX, y + 2, 30, 8});
}

DlgTemplate MakeTemplate() {
    DlgTemplate t{D::kResourceId, "Cumulative E80 Calculator", {}, 240, 290};
    t.controls.push_back({-1, DlgKind::GroupBox, "Load equivalence of traffic (E)", nullptr, 7, 7, 226, 74});
    AddField(t, 20, "Axle load (kN)", D::kAxleLoad);
    AddField(t, 35, "No. of axles", D::kAxles, D::kAxlesSpin);
    AddField(t, 50, "n Factor", D::kFactor, D::kFactorSpin);
    AddResult(t, 65, "Equivalent daily traffic", D::kDaily);

    t.controls.push_back(
        {-1, DlgKind::GroupBox, "Traffic projection over design period (Ei)", nullptr, 7, 85, 226, 60});
    AddField(t, 98, "Time - x (years)", D::kYearsBefore);
    AddField(t, 113, "Growth (% p.a.)", D::kGrowthBefore, D::kGrowthBeforeSpin);
    AddResult(t, 128, "Equivalent traffic in the initial year", D::kInitialYear);

    t.controls.push_back({-1, DlgKind::GroupBox, "Lane distribution factor (Be)", nullptr, 7, 149, 226, 46});
    t.controls.push_back({-1, DlgKind::Static, "No. of lanes", nullptr, kLabelX, 164, 112, 8});
    // As in a Win32 template, a drop list's height includes its opened part, which is why this
    // one, 162 + 60, reaches past the lane row at 178.
    t.controls.push_back({D::kLaneCount, DlgKind::ComboDropList, "", nullptr, kFieldX, 162, 90, 60});
    t.controls.push_back({-1, DlgKind::Static, "Lane under consideration", nullptr, kLabelX, 180, 112, 8});
    t.controls.push_back({D::kLane, DlgKind::ComboDropList, "", nullptr, kFieldX, 178, 90, 70});

    t.controls.push_back(
        {-1, DlgKind::GroupBox, "Design cumulative traffic (Ei x Be)", nullptr, 7, 199, 226, 70});
    AddField(t, 212, "Time - y (years)", D::kDesignYears);
    AddField(t, 227, "Growth (% p.a.)", D::kGrowthAfter, D::kGrowthAfterSpin);
    AddResult(t, 242, "Design traffic", D::kDesign);
    t.controls.push_back({D::kLaneFactor, DlgKind::Static, "", nullptr, kFieldX, 254, 100, 8});

    t.controls.push_back({D::kRecalculate, DlgKind::PushButton, "&Recalculate", nullptr, 7, 272, 60, 14});
    t.controls.push_back({IDOK, DlgKind::DefPushButton, "OK", nullptr, 123, 272, 53, 14});
    t.controls.push_back({IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 180, 272, 53, 14});
    return t;
}

// Built on the first call and kept as a static, so the reference handed to the base class stays
// valid for every later dialog.
const DlgTemplate& Template() {
    static const DlgTemplate t = MakeTemplate();
    return t;
}

const std::array<DbfToolTip, 10> kTips{{
    {D::kAxleLoad, "Enter the single axle load in kN"},
    {D::kAxles, "Enter the number of axles being considered"},
    {D::kFactor, "Enter the factor to be applied for calculating the load equivalency factor"},
    {D::kYearsBefore, "Enter the time in years between axle load determination and opening of the road"},
    {D::kGrowthBefore, "Enter the growth in traffic as an annual percentage"},
    {D::kLaneCount, "Select the number of lanes in the road"},
    {D::kLane, "Select a lane for which the design distribution factor should be determined"},
    {D::kDesignYears, "Enter the structural design period in years"},
    {D::kGrowthAfter, "Enter the growth in traffic over the design period as an annual percentage"},
    {D::kRecalculate, "Click this button to calculate the design traffic"},
}};

// The format must consume exactly one double. Text beyond 63 characters is cut off, not overrun.
std::string Printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

// Defined here so that the header needs no control headers. The objects have no window until
// OnInitDialog attaches them by id.
struct CE80Dlg::Fields {
    CFloatEdit axleLoad, factor, yearsBefore, growthBefore, designYears, growthAfter;
    CIntEdit axles;
    CIntSpinCtrl axlesSpin;
    CFloatSpinCtrl factorSpin, growthBeforeSpin, growthAfterSpin;
    CComboBox laneCount, lane;
};

CE80Dlg::CE80Dlg(CWnd* parent)
    : CRoadHelpDialog(Template(), parent, "Vazuv/Dialogs/Cumulative_E80_Calculator_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()) {}

// Defaulted here, where Fields is complete; unique_ptr could not delete it from the header.
CE80Dlg::~CE80Dlg() = default;

BOOL CE80Dlg::OnInitDialog() {
    CRoadHelpDialog::OnInitDialog();
    Fields& f = *m_fields;
    // The rows hold references to the members, so the table can be walked twice: once to attach
    // and limit the edits, and again for the start values once the buddies are set.
    const struct {
        CFloatEdit& edit;
        int id;
        double low, high;
        const char* format;
        double start;
    } reals[] = {
        {f.axleLoad, kAxleLoad, 0, 500, "%.3lf", 0},       {f.factor, kFactor, 2, 6, "%.3lf", 2},
        {f.yearsBefore, kYearsBefore, 1, 50, "%.1lf", 1},  {f.growthBefore, kGrowthBefore, 1, 50, "%.1lf", 1},
        {f.designYears, kDesignYears, 1, 100, "%.1lf", 1}, {f.growthAfter, kGrowthAfter, 1, 50, "%.1lf", 1},
    };
    for (const auto& r : reals) {
        r.edit.SubclassDlgItem(r.id, this);
        r.edit.SetParameters(r.low, r.high, r.format);
    }
    f.axles.SubclassDlgItem(kAxles, this);
    f.axles.SetParameters(2, 12, "%d");
    // A buddy shows 0 as it is attached: the start values come after.
    f.axlesSpin.SubclassDlgItem(kAxlesSpin, this);
    f.axlesSpin.SetBuddy(&f.axles);
    // Steps of 2 from the start value 2 give 2, 4, 6 and so on to 12.
    f.axlesSpin.SetDelta(2);
    const struct {
        CFloatSpinCtrl& spin;
        int id;
        CFloatEdit& buddy;
    } spins[] = {{f.factorSpin, kFactorSpin, f.factor},
                 {f.growthBeforeSpin, kGrowthBeforeSpin, f.growthBefore},
                 {f.growthAfterSpin, kGrowthAfterSpin, f.growthAfter}};
    for (const auto& s : spins) {
        s.spin.SubclassDlgItem(s.id, this);
        s.spin.SetBuddy(&s.buddy);
        s.spin.SetDelta(0.1);
    }
    for (const auto& r : reals)
        r.edit.SetValue(r.start);
    f.axles.SetValue(2);

    f.laneCount.SubclassDlgItem(kLaneCount, this);
    for (const E80LaneList& list : kE80LaneLists)
        f.laneCount.AddString(list.countText);
    // Selecting from code sends no CBN_SELCHANGE, so OnLaneCountChanged does not run and the lane
    // list is filled by hand below.
    f.laneCount.SetCurSel(0);
    // Until the lane count is first changed the list keeps a blank third entry.
    f.lane.SubclassDlgItem(kLane, this);
    f.lane.AddString("Slow shoulder");
    f.lane.AddString("Lane 1");
    f.lane.AddString("");
    f.lane.SetCurSel(0);

    roadEnableDialogTips(*this);
    // Must come last, since it reads the start values and both selections. The axle load starts at
    // 0, so the first results are all 0.
    Calculate();
    return TRUE;
}

// Keeps the chosen lane by its text, because positions shift: "Fast shoulder" is position 3 of
// four lanes but 4 of six. A lane the new list lacks, such as "Lane 3" on going from six lanes to
// four, falls back to position 0. The results stay as they were until the next Calculate.
void CE80Dlg::OnLaneCountChanged() {
    Fields& f = *m_fields;
    std::string shown;
    // The text has to be read before ResetContent empties the list.
    const bool hadLane = f.lane.GetCurSel() >= 0 && f.lane.GetLBText(f.lane.GetCurSel(), shown) >= 0;
    f.lane.ResetContent();
    const int count = f.laneCount.GetCurSel();
    if (count < 0 || count >= kE80LaneCounts)
        return;
    const E80LaneList& list = kE80LaneLists[static_cast<std::size_t>(count)];
    int again = 0;
    // Stops at list.count because the remaining entries are null pointers, which must not be
    // compared with a string.
    for (int i = 0; i < list.count; ++i) {
        f.lane.AddString(list.lanes[static_cast<std::size_t>(i)]);
        if (hadLane && shown == list.lanes[static_cast<std::size_t>(i)])
            again = i;
    }
    f.lane.SetCurSel(again);
}

// With 100 kN, 2 axles and the other start values, daily is 2 x 1.25^2 = 3.125, the initial year
// 3.125 x 1.01 = 3.15625, and the design 3.15625 x 365 x 1.01 x 1.0, shown as 1163.6.
void CE80Dlg::Calculate() {
    Fields& f = *m_fields;
    E80Inputs in;
    in.axleLoad = f.axleLoad.GetValue();
    in.exponent = f.factor.GetValue();
    in.axles = f.axles.GetValue();
    in.growthBefore = f.growthBefore.GetValue();
    in.yearsToOpening = f.yearsBefore.GetValue();
    in.growthAfter = f.growthAfter.GetValue();
    in.designYears = f.designYears.GetValue();
    const int lanes = f.laneCount.GetCurSel();
    const int lane = f.lane.GetCurSel();
    // GetCurSel is negative when nothing is selected; the factor 0 then makes the design traffic
    // 0, while the daily and initial-year figures still show.
    in.laneFactor = lanes < 0 || lane < 0 ? 0.0 : e80LaneFactor(lanes, lane);

    const E80Traffic out = e80Calculate(in);
    // Stored unrounded, so the caller gets more digits than the one decimal displayed.
    m_designTraffic = out.design;
    SetDlgItemText(kDaily, Printed("%.1lf", out.daily).c_str());
    SetDlgItemText(kInitialYear, Printed("%.1lf", out.initialYear).c_str());
    // Shows the factor from the result, not the input: with no axle load it reads 0.00 whatever
    // lane is selected.
    SetDlgItemText(kLaneFactor, Printed("(with Be = %.2lf)", out.laneFactor).c_str());
    SetDlgItemText(kDesign, Printed("%.1lf", out.design).c_str());
}

// The low word of wParam is the control id, the high word the notification. Everything not handled
// here, OK and Cancel included, goes on to the base class.
BOOL CE80Dlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (id == kRecalculate && HIWORD(wParam) == BN_CLICKED) {
        Calculate();
        return TRUE;
    }
    if (id == kLaneCount && HIWORD(wParam) == CBN_SELCHANGE) {
        OnLaneCountChanged();
        return TRUE;
    }
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}
