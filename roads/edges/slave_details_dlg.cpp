/*
 * Shows one horizontal curve at a time and lets its superelevation and development lengths be
 * edited, recalculated and stepped through. m_curve points into the caller's element list, so
 * saving and recalculating change those elements at once and not when the dialog closes. ShowCurve
 * fills the edits with rounded values and IsCurveChanged compares against the same rounded values,
 * so the two must be kept in step. The flags for recalculating and for saving on a move carry the
 * fact of a change to OnOK, which asks whether the edge levels should follow and answers the
 * caller with IDOK or IDCANCEL.
 */
#include "edges/slave_details_dlg.h"

#include <array>
#include <tuple>
#include <utility>
#include <cmath>
#include <cstdio>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/number_edit.h"
#include "core/record_buttons.h"
#include "core/ui_list.h"
#include "database/points/database_utilities.h"
#include "edges/curve_order.h"
#include "edges/edge_dialog_runners.h"
#include "horizontal/road_elements.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "shell/process_flags.h"
#include "shell/road_state.h"

namespace {

using D = CEdgeSlaveDetailsDlg;

// The road expert's step the curve superelevation completes.
constexpr int kSuperStep = 5;
// Shown and stored values nearer than this are the same.
constexpr double kShownChange = 0.01;

// The Close button carries IDOK, so closing by it runs OnOK and its question. The four move
// buttons are owner-drawn, as the button classes attached in OnInitDialog paint them.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Horizontal Curve No.",
    {
        {-1, DlgKind::Static, "Radius: ", nullptr, 7, 8, 50, 8},
        {D::kRadius, DlgKind::Static, "", nullptr, 60, 8, 60, 8},
        {-1, DlgKind::Static, "Direction:", nullptr, 7, 20, 50, 8},
        {D::kDirection, DlgKind::Static, "", nullptr, 60, 20, 60, 8},
        {-1, DlgKind::Static, "Curve Len: ", nullptr, 7, 32, 50, 8},
        {D::kCurveLength, DlgKind::Static, "", nullptr, 60, 32, 60, 8},

        {-1, DlgKind::Static, "Superelevation for curve (e)", nullptr, 7, 50, 120, 8},
        {D::kRate, DlgKind::Edit, "", nullptr, 130, 48, 50, 12},
        {-1, DlgKind::Static, "Round up to nearest:", nullptr, 190, 50, 75, 8},
        {D::kRateRounding, DlgKind::Edit, "", nullptr, 268, 48, 40, 12},

        {-1, DlgKind::GroupBox, "Into the curve", nullptr, 7, 66, 301, 58},
        {-1, DlgKind::Static, "BCC chainage:", nullptr, 14, 78, 110, 8},
        {D::kBcc, DlgKind::Static, "", nullptr, 130, 78, 60, 8},
        {-1, DlgKind::Static, "Super development length in (L)", nullptr, 14, 92, 114, 8},
        {D::kLengthIn, DlgKind::Edit, "", nullptr, 130, 90, 50, 12},
        {-1, DlgKind::Static, "% development length before BCC", nullptr, 14, 107, 114, 8},
        {D::kBeforeBcc, DlgKind::Edit, "", nullptr, 130, 105, 50, 12},

        {-1, DlgKind::GroupBox, "Out of the curve", nullptr, 7, 128, 301, 58},
        {-1, DlgKind::Static, "ECC chainage:", nullptr, 14, 140, 110, 8},
        {D::kEcc, DlgKind::Static, "", nullptr, 130, 140, 60, 8},
        {-1, DlgKind::Static, "Super runoff length out (L)", nullptr, 14, 154, 114, 8},
        {D::kLengthOut, DlgKind::Edit, "", nullptr, 130, 152, 50, 12},
        {-1, DlgKind::Static, "% runoff length after ECC", nullptr, 14, 169, 114, 8},
        {D::kAfterEcc, DlgKind::Edit, "", nullptr, 130, 167, 50, 12},

        {-1, DlgKind::Static, "Round up to nearest:", nullptr, 190, 92, 75, 8},
        {D::kLengthRounding, DlgKind::Edit, "", nullptr, 268, 90, 40, 12},

        {D::kFirst, DlgKind::PushButton, "First", nullptr, 7, 194, 22, 14, BS_OWNERDRAW},
        {D::kPrevious, DlgKind::PushButton, "Prev", nullptr, 31, 194, 22, 14, BS_OWNERDRAW},
        {D::kNext, DlgKind::PushButton, "Next", nullptr, 55, 194, 22, 14, BS_OWNERDRAW},
        {D::kLast, DlgKind::PushButton, "Last", nullptr, 79, 194, 22, 14, BS_OWNERDRAW},
        {D::kRecalculate, DlgKind::PushButton, "Recalculate", nullptr, 108, 194, 60, 14},
        {D::kSearch, DlgKind::PushButton, "&Search", nullptr, 108, 212, 60, 14},
        {D::kRecalculateAll, DlgKind::PushButton, "Recalculate All", nullptr, 174, 194, 65, 14},
        {IDOK, DlgKind::DefPushButton, "&Close", nullptr, 248, 194, 60, 14},
    },
    315,
    232,
};

// The count is part of the type: a tip added here needs a larger number, and a number that is too
// large would leave entries with a null text at the end.
const std::array<DbfToolTip, 14> kTips{{
    {D::kLengthIn, "Enter the Superelevation attainment length in"},
    {D::kBeforeBcc, "Specify the % development that must happen before the BCC"},
    {D::kLengthOut, "Enter the Superelevation attainment length out"},
    {D::kAfterEcc, "Specify the % development that must happen after the ECC"},
    {D::kRate, "Enter the superelevation rate for this curve"},
    {D::kRecalculate, "Recalculate (e) and (L) for this curve, according to Design Criteria"},
    {D::kRecalculateAll, "Recalculate (e) and (L) for ALL the curves, according to Design Criteria"},
    {D::kLengthRounding, "Round attainment length to the highest x"},
    {D::kRateRounding, "Round superelevation rate to the highest x"},
    {D::kFirst, "Move to the First Horizontal curve"},
    {D::kLast, "Move to the Last Horizontal curve"},
    {D::kPrevious, "Move to the Previous Horizontal curve"},
    {D::kNext, "Move to the Next Horizontal curve"},
    {D::kSearch, "Move to a specified horizontal curve"},
}};

// The format must take exactly one double. Text beyond 63 characters is cut.
std::string Formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Without a CAD window there is no status line to write to, and the call does nothing.
void StatusText(const char* text) {
    if (CCadWindow* cad = roadState().cad)
        cad->gsSetStatus(text);
}

}  // namespace

// The members are attached to the dialog's controls in OnInitDialog and live as long as the dialog
// does.
struct CEdgeSlaveDetailsDlg::Fields {
    CFloatEdit rate, lengthIn, beforeBcc, lengthOut, afterEcc, rateRounding, lengthRounding;
    CFirstButton first;
    CPrevButton previous;
    CNextButton next;
    CLastButton last;
};

// The start curve is only noted here and looked up in OnInitDialog. The number offset serves the
// title: element number 3 with a HorStartIndex of 100 is shown as curve 103.
CEdgeSlaveDetailsDlg::CEdgeSlaveDetailsDlg(CWnd* parent, UI_LIST* elements, int startCurve)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Slave_Details_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()),
      m_elements(elements),
      m_startCurve(startCurve),
      m_numberOffset(dbfGetRoadDefaultInt("Vazuv", "HorStartIndex", 0)) {}

CEdgeSlaveDetailsDlg::~CEdgeSlaveDetailsDlg() = default;

BOOL CEdgeSlaveDetailsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Fields& f = *m_fields;
    // Each row gives an edit, its id and its range. The rate may be negative, while lengths,
    // percentages and rounding steps start at 0. The rows hold pointers, so the loop sets up the
    // real edits and not copies.
    for (auto [edit, id, low, high] : {std::tuple{&f.rate, kRate, -1000.0, 1000.0},
                                       {&f.lengthIn, kLengthIn, 0.0, 1000.0},
                                       {&f.beforeBcc, kBeforeBcc, 0.0, 100.0},
                                       {&f.lengthOut, kLengthOut, 0.0, 1000.0},
                                       {&f.afterEcc, kAfterEcc, 0.0, 100.0},
                                       {&f.rateRounding, kRateRounding, 0.0, 100.0},
                                       {&f.lengthRounding, kLengthRounding, 0.0, 100.0}}) {
        edit->SubclassDlgItem(id, this);
        edit->SetParameters(low, high, "%.3lf");
    }
    f.first.SubclassDlgItem(kFirst, this);
    f.previous.SubclassDlgItem(kPrevious, this);
    f.next.SubclassDlgItem(kNext, this);
    f.last.SubclassDlgItem(kLast, this);
    // The rounding steps are shown even without elements, since Close
    // stores them again.
    if (m_elements == nullptr || m_elements->Count() == 0) {
        LoadSuperRounding(m_criteria);
    } else {
        // A start curve of 0 means the first curve. The result may be null, for instance when the
        // list has no curve; ShowCurve then leaves the fields empty and the move buttons do
        // nothing.
        m_curve = m_startCurve != 0 ? CurveNumbered(*m_elements, m_startCurve) : FirstCurve(*m_elements);
        m_criteria = LoadCurveSuperCriteria();
    }
    // The criteria must be loaded by now: these edits show the steps, but ShowCurve below rounds
    // with m_criteria and does not read the edits.
    f.rateRounding.SetValue(m_criteria.rateRounding);
    f.lengthRounding.SetValue(m_criteria.lengthRounding);
    ShowCurve();
    roadEnableDialogTips(*this);
    return TRUE;
}

// Rounding affects only what is shown; the element keeps its exact values until SaveCurve copies
// the edits back. The two percentages are shown as stored.
void CEdgeSlaveDetailsDlg::ShowCurve() {
    if (m_curve == nullptr)
        return;
    const HorElement& c = *m_curve;
    char title[64];
    std::snprintf(title, sizeof title, "Horizontal Curve No. %d", c.number + m_numberOffset);
    SetWindowText(title);
    // The radius is shown without its sign, which appears as the direction instead.
    SetDlgItemText(kRadius, Formatted("%.3f", std::fabs(c.radius)).c_str());
    SetDlgItemText(kDirection, c.radius > 0.0 ? "Right" : "Left");
    SetDlgItemText(kCurveLength, Formatted("%.3f", c.endChainage - c.startChainage).c_str());
    SetDlgItemText(kBcc, Formatted("%.3lf", c.startChainage).c_str());
    SetDlgItemText(kEcc, Formatted("%.3lf", c.endChainage).c_str());
    Fields& f = *m_fields;
    f.rate.SetValue(RoundUpTo(c.superelevation, m_criteria.rateRounding));
    f.lengthIn.SetValue(RoundUpTo(c.developmentIn, m_criteria.lengthRounding));
    f.beforeBcc.SetValue(c.developmentBeforeCurve);
    f.lengthOut.SetValue(RoundUpTo(c.runOffOut, m_criteria.lengthRounding));
    f.afterEcc.SetValue(c.runOffAfterCurve);
}

// Compares the edits with what ShowCurve would put there, not with the raw element. If rounding
// turns a stored 42.3 into 45, the edit starts at 45, and a comparison with 42.3 would report a
// change that nobody made.
bool CEdgeSlaveDetailsDlg::IsCurveChanged() {
    if (m_curve == nullptr)
        return false;
    const HorElement& c = *m_curve;
    Fields& f = *m_fields;
    const double length = m_criteria.lengthRounding;
    // Each value must be rounded here exactly as in ShowCurve. The tolerance absorbs the edits'
    // three decimals: against 45, an edit of 45.005 is unchanged and one of 45.02 is a change.
    for (auto [stored, edit] : {std::pair{RoundUpTo(c.developmentIn, length), &f.lengthIn},
                                {c.developmentBeforeCurve, &f.beforeBcc},
                                {RoundUpTo(c.runOffOut, length), &f.lengthOut},
                                {c.runOffAfterCurve, &f.afterEcc},
                                {RoundUpTo(c.superelevation, m_criteria.rateRounding), &f.rate}})
        if (std::fabs(stored - edit->GetValue()) > kShownChange)
            return true;
    return false;
}

// Takes the numbers as the edits show them, so rounded values replace the exact ones in the
// element even where the user typed nothing.
void CEdgeSlaveDetailsDlg::SaveCurve() {
    if (m_curve == nullptr)
        return;
    HorElement& c = *m_curve;
    Fields& f = *m_fields;
    c.developmentIn = f.lengthIn.GetValue();
    c.developmentBeforeCurve = f.beforeBcc.GetValue();
    c.runOffOut = f.lengthOut.GetValue();
    c.runOffAfterCurve = f.afterEcc.GetValue();
    c.superelevation = f.rate.GetValue();
    c.edited = 1;
    // Comes last, when the element already holds the new lengths and percentages.
    SplitRunout(c);
}

// Called before leaving a curve. After a No the element stays as it was, and the typed values are
// lost once ShowCurve fills the edits for another curve.
void CEdgeSlaveDetailsDlg::OfferSave() {
    if (IsCurveChanged() && MessageBox(m_hWnd, "Do you want to save changes to this curve?", "Save Changes",
                                       MB_YESNO | MB_ICONQUESTION) == IDYES) {
        // Once saved, the curve no longer differs from its edits, so without this flag OnOK could
        // not tell that anything had changed.
        m_savedOnMove = 1;
        SaveCurve();
    }
}

// An unknown number leaves the current curve and its edits alone. The list is not tested for null,
// because OnCommand gets here only with a current curve, which comes from that list.
void CEdgeSlaveDetailsDlg::GoToCurve(int number) {
    if (HorElement* curve = CurveNumbered(*m_elements, number)) {
        m_curve = curve;
        ShowCurve();
    }
}

// The save is offered before the neighbour is looked up, so the question also comes at either end
// of the list. There the message is shown and the curve stays, with the edits not refilled.
void CEdgeSlaveDetailsDlg::Step(bool forward) {
    HorElement* const remembered = m_curve;
    OfferSave();
    HorElement* to = forward ? CurveAfter(*m_elements, m_curve) : CurveBefore(*m_elements, m_curve);
    if (to == nullptr) {
        MessageBox(m_hWnd, forward ? "You are at the last Horizontal curve" : "You are at the first Horizontal curve",
                   "Horizontal Curve", MB_OK | MB_ICONINFORMATION);
        m_curve = remembered;
        return;
    }
    m_curve = to;
    ShowCurve();
}

// Needs a current curve, which OnCommand has checked. The results go into the element, and
// ShowCurve then replaces whatever was typed in the edits.
void CEdgeSlaveDetailsDlg::Recalculate() {
    if (MessageBox(m_hWnd, "Recalculate current Curve?", "Recalculate", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    StartSuperWarnings();
    m_recalculated = 1;
    // The flag is only ever set here, never cleared, so a later run without warnings does not hide
    // an earlier one.
    if (RecalculateCurve(*m_curve, m_criteria))
        m_warningsWritten = 1;
    ShowCurve();
}

// Unlike Recalculate this needs no current curve: it tests the list itself and walks it from the
// first curve until CurveAfter returns null.
void CEdgeSlaveDetailsDlg::RecalculateAll() {
    if (MessageBox(m_hWnd, "Are you sure you want to recalculate all the curves?", "Recalculate All",
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    StartSuperWarnings();
    m_recalculatedAll = 1;
    if (m_elements == nullptr || m_elements->Count() == 0)
        return;
    StatusText("Calculating Super: Please wait");
    for (HorElement* c = FirstCurve(*m_elements); c != nullptr; c = CurveAfter(*m_elements, c))
        if (RecalculateCurve(*c, m_criteria))
            m_warningsWritten = 1;
    StatusText("");
    // The display goes back to the first curve, whichever was shown before. Null here means that
    // the list has elements but no curve among them, which the message then tells the user.
    m_curve = FirstCurve(*m_elements);
    ShowCurve();
    MessageBox(m_hWnd, m_curve != nullptr ? "Recalculation complete." : "No horizontal curves, nothing to be done.",
               "Recalculate All", MB_OK | MB_ICONINFORMATION);
}

BOOL CEdgeSlaveDetailsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // New steps take effect when either rounding edit loses the focus; both are read, so it does
    // not matter which one it was. A new step alone does not count as a changed curve, since
    // IsCurveChanged rounds with the same criteria.
    if (code == EN_KILLFOCUS && (id == kRateRounding || id == kLengthRounding)) {
        m_criteria.rateRounding = m_fields->rateRounding.GetValue();
        m_criteria.lengthRounding = m_fields->lengthRounding.GetValue();
        ShowCurve();
        return TRUE;
    }
    if (code != BN_CLICKED)
        return CRoadHelpDialog::OnCommand(wParam, lParam);
    // Handled before the test for a current curve, so it also works when none is shown.
    if (id == kRecalculateAll) {
        RecalculateAll();
        return TRUE;
    }
    // The others need a curve to start from.
    if (id != kFirst && id != kPrevious && id != kNext && id != kLast && id != kRecalculate && id != kSearch)
        return CRoadHelpDialog::OnCommand(wParam, lParam);
    // Without a curve the click is treated as handled, so nothing further down has to deal with a
    // null curve or list.
    if (m_curve == nullptr)
        return TRUE;
    if (id == kPrevious || id == kNext) {
        Step(id == kNext);
    } else if (id == kFirst || id == kLast) {
        OfferSave();
        m_curve = id == kFirst ? FirstCurve(*m_elements) : LastCurve(*m_elements);
        ShowCurve();
    } else if (id == kRecalculate) {
        // A search result of 0 means there is no curve to go to, and the dialog stays as it is.
        Recalculate();
    } else if (const int number = DisplayEdgeCurveSearch(); number != 0) {
        GoToCurve(number);
    }
    return TRUE;
}

// The question comes if the shown curve has unsaved edits, or if an earlier recalculation or save
// on a move has already changed elements.
void CEdgeSlaveDetailsDlg::OnOK() {
    const bool changed = IsCurveChanged() || m_recalculated || m_recalculatedAll || m_savedOnMove;
    char rounding[64];
    // Stored whatever the answer below, with the rate step before the length step: 0.5 and 5
    // become "0.500, 5.000".
    std::snprintf(rounding, sizeof rounding, "%.3f, %.3f", m_criteria.rateRounding, m_criteria.lengthRounding);
    coreSetJobDefault("Vazuv", "SuperRounding", rounding);
    if (changed && MessageBox(m_hWnd, "Do you want to update the Edge levels with the new values?", "Save Changes",
                              MB_YESNO | MB_ICONQUESTION) == IDYES) {
        // Also runs when only a recalculation led here, so the shown curve takes its rounded
        // values and is marked as edited.
        SaveCurve();
        SetProcessDone(kSuperStep);
        EndDialog(IDOK);
        return;
    }
    // Reached when nothing changed or the answer was No. It tells the caller to leave the edge
    // levels alone; it does not undo curves that were already saved or recalculated.
    EndDialog(IDCANCEL);
}
