/*
 * Edits one PI of the alignment: its name, coordinates, offset, radius and transition lengths. The
 * values come from the shared editPI record and return to it only in OnOK, while the curve rows
 * passed in supply the neighbouring PIs and the starting bearings. Leaving a coordinate field
 * recalculates the bearings and deflection, and the curve length shown follows from these. The
 * first and last PI have no curve, so they use the radius field for a chainage and take no
 * transitions.
 */
#include "horizontal/hor_edit_details_dlg.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "horizontal/curve_criteria.h"
#include "horizontal/design_rows.h"
#include "horizontal/hor_dialog_values.h"
#include "horizontal/hor_records.h"
#include "horizontal/hor_state.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CHorEditDetailsDlg;

// Labels have their own id only where the code renames or greys them or, for the curve length,
// rewrites them; the rest use -1.
const DlgTemplate kTemplate{
    D::kResourceId,
    "PI Details",
    {
        {-1, DlgKind::Static, "Name", nullptr, 7, 9, 50, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 65, 7, 80, 12},
        {D::kYLabel, DlgKind::Static, "Y", nullptr, 7, 25, 50, 8},
        {D::kY, DlgKind::Edit, "", nullptr, 65, 23, 80, 12},
        {D::kXLabel, DlgKind::Static, "X", nullptr, 7, 41, 50, 8},
        {D::kX, DlgKind::Edit, "", nullptr, 65, 39, 80, 12},
        {-1, DlgKind::Static, "CL offset", nullptr, 7, 57, 50, 8},
        {D::kOffset, DlgKind::Edit, "", nullptr, 65, 55, 80, 12},
        {D::kAutoTransitions, DlgKind::CheckBox, "Auto calculate Transition Lengths", nullptr, 7, 74, 160, 10},
        {D::kRadiusLabel, DlgKind::Static, "Curve radius", nullptr, 7, 91, 55, 8},
        {D::kRadius, DlgKind::Edit, "", nullptr, 65, 89, 80, 12},
        {D::kTransitionsLabel, DlgKind::Static, "Transition lengths", nullptr, 7, 108, 80, 8},
        {D::kInLabel, DlgKind::Static, "In", nullptr, 15, 122, 20, 8},
        {D::kIn, DlgKind::Edit, "", nullptr, 35, 120, 55, 12},
        {D::kOutLabel, DlgKind::Static, "Out", nullptr, 100, 122, 20, 8},
        {D::kOut, DlgKind::Edit, "", nullptr, 120, 120, 55, 12},
        {D::kCurveLength, DlgKind::Static, "Curve Length:", nullptr, 7, 140, 170, 8},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 7, 158, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 66, 158, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 125, 158, 50, 14},
    },
    184,
    179,
};

// A radius no larger than this counts as not yet set.
constexpr double kTiny = 1e-12;

}  // namespace

struct CHorEditDetailsDlg::Fields {
    CFloatEdit y, x, offset, radius, in, out;
};

// index counts from 1, hence rows[index - 1]. The rows must stay valid while the dialog is open,
// because UpdateBearings reads the neighbours from them again. The deflection and bearings are
// working copies that change with the coordinates typed.
CHorEditDetailsDlg::CHorEditDetailsDlg(CWnd* parent, int index, int startIndex, const HorCurveRec* rows,
                                       int& autoTransitions)
    : CAlignmentDialog(kTemplate, parent, "Vazuv/Dialogs/Horizontal_PI_Details_Dialog.htm"),
      m_fields(std::make_unique<Fields>()),
      m_rows(rows),
      m_index(index),
      m_startIndex(startIndex),
      m_deflection(rows[index - 1].deflection),
      m_backBearing(rows[index - 1].backBearing),
      m_forwardBearing(rows[index - 1].forwardBearing),
      m_autoTransitions(autoTransitions) {}

CHorEditDetailsDlg::~CHorEditDetailsDlg() = default;

// Tests the 1-based index against both ends of the alignment. Other methods rely on it before they
// touch transitions or look at the PI on either side.
bool CHorEditDetailsDlg::IsEnd() const {
    return m_index == 1 || m_index == horState().piCount;
}

// Gives the radius to show at first: the stored one if there is one, zero at an end, otherwise one
// derived from the design criteria.
double CHorEditDetailsDlg::SuggestedRadius() const {
    const HorizontalState& state = horState();
    const double radius = horDialogValues().editPI.radius;
    if (std::fabs(radius) > kTiny)
        return radius;
    if (state.currentPI == 1 || state.currentPI == state.rowsRead)
        return 0.0;
    // No radius yet: the least the criteria allow, made long enough for the
    // shortest curve they allow.
    const HorDesignSettings& criteria = horDesignSettings();
    const double least = criteria.minRadius;
    // Deflection in radians times radius is the arc length. With a deflection of 0.3, a least
    // radius of 200 and a least length of 100, the arc would be only 60, so the radius becomes 100
    // / 0.3 rounded up, 334. A straight line through the PI has no such radius and gives zero,
    // which also avoids dividing by zero.
    if (criteria.minCurveLength > m_deflection * least)
        return m_deflection != 0.0 ? std::ceil(criteria.minCurveLength / m_deflection) : 0.0;
    return least;
}

BOOL CHorEditDetailsDlg::OnInitDialog() {
    // Filling the edits can send notifications; while this is set, OnCommand and UpdateBearings do
    // not recalculate from half-filled fields.
    m_settingUp = true;
    CAlignmentDialog::OnInitDialog();
    SetDlgItemText(kYLabel, dbfAxisName(0));
    SetDlgItemText(kXLabel, dbfAxisName(1));
    const int pis = horState().piCount;
    char caption[64];
    if (m_index == 1)
        std::snprintf(caption, sizeof caption, "Start Point Details");
    else if (m_index == pis)
        std::snprintf(caption, sizeof caption, "End Point Details");
    else
        std::snprintf(caption, sizeof caption, "Curve %d PI Details", m_index + m_startIndex - 1);
    SetWindowText(caption);

    const HorPIRow& pi = horDialogValues().editPI;
    Fields& f = *m_fields;
    SetDlgItemText(kName, pi.name);
    if (CEdit* name = static_cast<CEdit*>(GetDlgItem(kName)))
        name->SetLimitText(kPINameLength);
    ShowNumber(f.y, kY, -10000000.0, 10000000.0, pi.y);
    ShowNumber(f.x, kX, -100000000.0, 100000000.0, pi.x);
    ShowNumber(f.offset, kOffset, -10000.0, 10000.0, pi.offset);
    // At the first PI the field holds the start chainage, which may be negative.
    ShowNumber(f.radius, kRadius, m_index == 1 ? -1000000.0 : 0.0, 1000000.0, SuggestedRadius());
    ShowNumber(f.in, kIn, 0.0, 1000000.0, pi.trIn);
    ShowNumber(f.out, kOut, 0.0, 100000.0, pi.trOut);
    // Reads the radius and both transition edits, so it has to come after they are filled.
    ShowCurveLength();
    if (IsEnd()) {
        EnableItems({kTransitionsLabel, kInLabel, kOutLabel, kIn, kOut}, false);
        SetDlgItemText(kRadiusLabel, m_index == 1 ? "Start chainage" : "End chainage");
    }
    CheckItem(kAutoTransitions, dbfGetRoadDefaultInt("DesignCriteria", "AutoRecalcTrlen", 0));
    // Without design criteria in use the box is cleared and greyed, which leaves the transition
    // edits open for typing.
    if (horDesignSettings().designOn == 0) {
        CheckItem(kAutoTransitions, 0);
        EnableItems({kAutoTransitions}, false);
    }
    // Works from the state of the check box, so it must follow both places that set it.
    ApplyAutomaticRule();
    dbfSetDialogToolTips(
        *this,
        {{kOffset, "Enter the offset of the coordinates from the actual PI position"},
         {kRadius, "Enter the radius of the curve through this PI"},
         {kIn, "Enter the tangent lengths of the transition curves into this curve"},
         {kOut, "Enter the tangent lengths of the transition curves out of this curve"},
         {kY, "Enter the horizontal ordinate of the PI coordinate"},
         {kX, "Enter the vertical ordinate of the PI coordinate"},
         {kName, "Enter the PI name"},
         {kAutoTransitions,
          "Check this option to automatically calculate transition lengths according to Design Criteria"}});
    m_settingUp = false;
    return TRUE;
}

// Typed transition lengths are locked while the box is ticked. Greying does not clear them, and
// OnOK still stores what they hold. The ends are skipped so that their transition edits stay
// disabled whatever the box says.
void CHorEditDetailsDlg::ApplyAutomaticRule() {
    if (!IsEnd())
        EnableItems({kIn, kOut}, !Checked(kAutoTransitions));
}

void CHorEditDetailsDlg::ShowCurveLength() {
    Fields& f = *m_fields;
    const double radius = f.radius.GetValue();
    const double in = f.in.GetValue();
    const double out = f.out.GetValue();
    // Between transitions only the part of the turn they leave is circular.
    const double length = in == 0.0 && out == 0.0
                              ? radius * m_deflection
                              : radius * (m_deflection - in / (2 * radius + 1e-21) - out / (2 * radius + 1e-21));
    char text[64];
    std::snprintf(text, sizeof text, "Curve Length: %.3f m", length);
    SetDlgItemText(kCurveLength, text);
}

void CHorEditDetailsDlg::UpdateBearings() {
    // An end PI lacks a neighbour on one side, so going on would read outside the rows.
    if (m_settingUp || IsEnd())
        return;
    Fields& f = *m_fields;
    const double y = f.y.GetValue();
    const double x = f.x.GetValue();
    // With the index counting from 1, m_index - 2 is the PI before this one and m_index the PI
    // after it.
    const HorCurveRec& previous = m_rows[m_index - 2];
    const HorCurveRec& next = m_rows[m_index];
    double distance = 0.0;
    coreSurvJoin(previous.y, previous.x, y, x, distance, m_backBearing);
    coreSurvJoin(y, x, next.y, next.x, distance, m_forwardBearing);
    m_deflection = std::fabs(m_forwardBearing - m_backBearing);
    // Bearings either side of north: the turn is the short way round.
    if (m_deflection >= std::numbers::pi)
        m_deflection = 2 * std::numbers::pi - m_deflection;
    ShowCurveLength();
}

// Recalculates when a field loses focus, not at each keystroke, so partly typed numbers are not
// used. Whatever is not handled here goes on to the base class.
BOOL CHorEditDetailsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (code == EN_KILLFOCUS && !m_settingUp && (id == kRadius || id == kIn || id == kOut)) {
        ShowCurveLength();
        return TRUE;
    }
    if (code == EN_KILLFOCUS && (id == kY || id == kX)) {
        // No separate call for the length is needed, as UpdateBearings ends by showing it.
        UpdateBearings();
        return TRUE;
    }
    if (code == BN_CLICKED && id == kAutoTransitions) {
        ApplyAutomaticRule();
        return TRUE;
    }
    return CAlignmentDialog::OnCommand(wParam, lParam);
}

// Stores nothing until the numeric fields pass Corrected, so a refused entry leaves editPI
// untouched and the dialog open.
void CHorEditDetailsDlg::OnOK() {
    Fields& f = *m_fields;
    if (Corrected(f.y, f.x, f.offset, f.radius, f.in, f.out))
        return;
    HorPIRow& pi = horDialogValues().editPI;
    pi.y = f.y.GetValue();
    pi.x = f.x.GetValue();
    pi.offset = f.offset.GetValue();
    // Ends always store zero transitions, whatever the greyed edits hold; the radius below is
    // stored for them too, as it carries their chainage.
    pi.trIn = IsEnd() ? 0.0 : f.in.GetValue();
    pi.trOut = IsEnd() ? 0.0 : f.out.GetValue();
    pi.radius = f.radius.GetValue();
    std::string name;
    GetDlgItemText(kName, name);
    roadCopyName(pi.name, kPINameLength + 1, name.c_str());
    m_autoTransitions = Checked(kAutoTransitions) ? 1 : 0;
    // Saved as the default that OnInitDialog reads for the check box the next time.
    dbfSetRoadDefaultInt("DesignCriteria", "AutoRecalcTrlen", m_autoTransitions);
    CAlignmentDialog::OnOK();
}
