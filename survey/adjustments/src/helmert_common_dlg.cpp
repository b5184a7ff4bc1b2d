/*
 * Gathers pairs of points known in two systems and feeds them to a least squares fit that the
 * caller owns. A pair is held twice, as a node in m_pairs and inside the transform, in the same
 * order, so that one index serves the list box row, the node and the fit. OnAdd and OnRemove
 * change both sides and then call Refresh, which redraws the figures and sets the buttons.
 * ShowStatistics also leaves count, scale and swing in the shared command settings, where the
 * scale and swing dialog finds them. OnOK reports the pairs and collects their old points for the
 * caller.
 */
#include "survey/adjustments/helmert_common_dlg.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/helmert.h"
#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/points/lookup_dlg.h"
#include "database/points/names_edit.h"
#include "database/points/point_dialogs.h"
#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "platform/ui/controls.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"
#include "survey/adjustments/traverse_listing.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey/entry/survey_state.h"

namespace {

using C = CTransformCommonDlg;

// Remove and OK start disabled because there is no pair yet; Refresh switches them by the pair
// count.
const DlgTemplate kTemplate{
    C::kResourceId,
    "Common Points",
    {
        {-1, DlgKind::Static, "Old system", nullptr, 7, 7, 70, 8},
        {C::kOldName, DlgKind::Edit, "", nullptr, 7, 17, 70, 12},
        {-1, DlgKind::Static, "New system", nullptr, 84, 7, 70, 8},
        {C::kNewName, DlgKind::Edit, "", nullptr, 84, 17, 70, 12},
        {C::kAdd, DlgKind::DefPushButton, "Add", nullptr, 162, 16, 50, 14},
        {C::kList, DlgKind::ListBox, "", nullptr, 7, 36, 147, 80},
        {C::kRemove, DlgKind::PushButton, "Remove", nullptr, 162, 36, 50, 14, WS_DISABLED},
        {-1, DlgKind::Static, "Common points", nullptr, 7, 124, 60, 8},
        {C::kCount, DlgKind::Static, "", nullptr, 70, 124, 50, 8},
        {-1, DlgKind::Static, "Scale factor", nullptr, 7, 135, 60, 8},
        {C::kScale, DlgKind::Static, "", nullptr, 70, 135, 50, 8},
        {-1, DlgKind::Static, "Swing (d.mmss)", nullptr, 7, 146, 60, 8},
        {C::kSwing, DlgKind::Static, "", nullptr, 70, 146, 50, 8},
        {-1, DlgKind::Static, "Percentage", nullptr, 7, 157, 60, 8},
        {C::kPercentage, DlgKind::Static, "", nullptr, 70, 157, 50, 8},
        {IDOK, DlgKind::PushButton, "OK", nullptr, 162, 122, 50, 14, WS_DISABLED},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 162, 140, 50, 14},
    },
    219,
    172,
};

constexpr const char* kSoFar = "Transformation parameters thus far";

constexpr std::array<DbfToolTip, 9> kTips{{
    {C::kOldName, "Name of a point with coordinates in the system to be transformed from"},
    {C::kNewName, "Name of a point with coordinates in the system to be transferred to"},
    {C::kAdd, "Incorporate the current entries into the transformation parameters"},
    {C::kRemove, "Remove the selected point pair from the transformation parameters"},
    {C::kCount, kSoFar},
    {C::kScale, kSoFar},
    {C::kSwing, kSoFar},
    {C::kPercentage, kSoFar},
    {C::kList, "List of point pairs defining the transformation parameters"},
}};

HWND Owner() {
    return surveyState().frame != nullptr ? surveyState().frame->m_hWnd : nullptr;
}

// The text is cut at 95 characters. The values go straight to snprintf, so their types must match
// the format, and a name has to be passed as a char pointer.
std::string Printed(const char* format, auto... values) {
    char text[96];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

}  // namespace

CommonPointsEle::CommonPointsEle(const char* oldNameIn, const char* newNameIn, unsigned oldPointIn)
    : oldPoint(oldPointIn) {
    // strncpy stops one short of the field and adds no terminator to a name that long, so the last
    // byte has to be zero already.
    std::strncpy(oldName, oldNameIn, sizeof oldName - 1);
    std::strncpy(newName, newNameIn, sizeof newName - 1);
}

struct CTransformCommonDlg::Controls {
    CNamesEdit oldName;
    CNamesEdit newName;
};

// The transform is borrowed: the dialog changes it but does not free it, and pairs added before a
// Cancel stay in it.
CTransformCommonDlg::CTransformCommonDlg(CWnd* parent, void* transform, int capacity)
    : CSurveyDialog(kTemplate, parent, "Common_Points_Dialog.htm", kTips),
      m_transform(transform),
      m_capacity(capacity),
      m_controls(std::make_unique<Controls>()) {}

// Defined here because unique_ptr can delete Controls only where the struct is complete.
CTransformCommonDlg::~CTransformCommonDlg() = default;

BOOL CTransformCommonDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.oldName.SubclassDlgItem(kOldName, this);
    c.oldName.SetAllowSuffixes(true);
    c.newName.SubclassDlgItem(kNewName, this);
    c.newName.SetAllowSuffixes(true);
    TransformCommandSettings& state = transformCommandSettings();
    state.commonCount = 0;
    state.scale = 0;
    ShowStatistics();
    // The heading is written as the dialog opens, so it stays in the report even when the user
    // cancels.
    surveyOutputNewLine();
    surveyOutputLine("  Common Points");
    surveyOutputLine("  =============");
    surveyOutputNewLine();
    return TRUE;
}

BOOL CTransformCommonDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kAdd) {
        OnAdd();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kRemove) {
        OnRemove();
        return TRUE;
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

CListBox& CTransformCommonDlg::List() const {
    return *static_cast<CListBox*>(GetDlgItem(kList));
}

// The index is a position in m_pairs, which matches the list box row because FillList adds the
// rows in that order.
CommonPointsEle* CTransformCommonDlg::Pair(int index) const {
    return static_cast<CommonPointsEle*>(m_pairs.Get(index));
}

void CTransformCommonDlg::OnAdd() {
    Controls& c = *m_controls;
    char oldName[17] = {};
    char newName[17] = {};
    c.oldName.GetName(oldName);
    c.newName.GetName(newName);
    if (oldName[0] == '\0') {
        ReturnToOldName();
        return;
    }
    // The caller keeps the old-system points of as many pairs as it has room for.
    if (m_pairs.Count() >= m_capacity) {
        // A capacity of 0, which the runner passes when it has no array to fill, refuses even the
        // first pair, since 0 >= 0.
        ErrorMessage(Printed("No more than %d common points can be used", m_capacity).c_str(), Owner());
        ReturnToOldName();
        return;
    }
    // When AddPair has moved the focus to the new name, calling ReturnToOldName would take it away
    // again.
    if (AddPair(oldName, newName))
        ReturnToOldName();
}

// False when the focus went to the name still to be typed.
bool CTransformCommonDlg::AddPair(const char* oldNameIn, const char* newNameIn) {
    char oldName[17] = {};
    std::strncpy(oldName, oldNameIn, 16);
    SURVCOORD from{};
    // The old point is settled before the new name is looked at, so a user can type the old name,
    // press Enter for the default Add button, and only then type the new one.
    const unsigned oldPoint = dbfLookup(kLookupAsk, oldName, from);
    // A point entered on asking is read back as it was stored.
    if (oldPoint == 0 || !dbfGrabCoord(from, oldPoint)) {
        // Failures return true as well: the result says where the focus belongs, not whether a
        // pair was added.
        ErrorMessage("Base point not found", Owner());
        return true;
    }
    if (newNameIn[0] == '\0') {
        GotoDlgCtrl(&m_controls->newName);
        return false;
    }
    char newName[17] = {};
    std::strncpy(newName, newNameIn, 16);
    SURVCOORD to{};
    // A new name that is not found is packed with the old point's surface and offered for entry;
    // if that gives nothing, no pair is made.
    if (dbfLookup(kLookupFind, newName, to) == 0) {
        dbfPackStruct(newName, 0, 0, 0, from.surface, to);
        if (dbfEnterCoord(to, CLookupDlg::kFocusY) == 0) {
            ErrorMessage("Target point not found", Owner());
            return true;
        }
    }
    // The fit comes first, so a pair it refuses never reaches m_pairs and the two counts stay
    // equal, as FillList requires.
    if (helmertAddCommonPoint(m_transform, from.y, from.x, to.y, to.x, 1) == 0)
        return true;
    // The names are taken from the records, not from what was typed. The node lives on the heap,
    // and OnRemove deletes it after unlinking.
    m_pairs.Add(new CommonPointsEle(from.name, to.name, oldPoint));
    Refresh();
    return true;
}

void CTransformCommonDlg::OnRemove() {
    CListBox& list = List();
    const int selected = list.GetCurSel();
    if (selected < 0) {
        InfoMessage("Nothing selected", Owner());
        return;
    }
    CommonPointsEle* pair = Pair(selected);
    // The node carries the list's own link, so it must leave the list before it is deleted.
    m_pairs.Subtract(pair);
    delete pair;
    list.DeleteString(static_cast<UINT>(selected));
    // The fit drops the same index that was just taken from m_pairs; otherwise later residuals
    // would stand beside the wrong names.
    helmertRemoveCommonPoint(m_transform, selected, 1);
    Refresh();
    if (list.GetCount() == 0) {
        ReturnToOldName();
        return;
    }
    // Refresh has refilled the list and lost the selection, so it is set last. With three rows,
    // removing row 2 leaves a count of 2 and selects row 1, while removing row 0 selects the new
    // row 0.
    list.SetCurSel(selected < list.GetCount() ? selected : list.GetCount() - 1);
}

void CTransformCommonDlg::Refresh() {
    ShowStatistics();
    FillList();
    const int count = m_pairs.Count();
    GetDlgItem(IDOK)->EnableWindow(count >= kLeastPairs ? TRUE : FALSE);
    GetDlgItem(kRemove)->EnableWindow(count > 0 ? TRUE : FALSE);
}

void CTransformCommonDlg::ShowStatistics() {
    int count = 0;
    double scale = 0, swing = 0, change = 0;
    if (m_transform != nullptr)
        helmertGetAccumulators(m_transform, count, scale, swing, change);
    // The settings are updated even for a null transform or a single pair, so they follow the fit
    // after each change.
    TransformCommandSettings& state = transformCommandSettings();
    state.commonCount = count;
    state.scale = scale;
    state.swing = swing;
    SetDlgItemText(kCount, Printed("%d", count).c_str());
    // One pair fits nothing: what an earlier fit showed goes with it.
    if (count < 2) {
        SetDlgItemText(kScale, "0");
        SetDlgItemText(kSwing, "0");
        SetDlgItemText(kPercentage, "0.000%");
        return;
    }
    SetDlgItemText(kScale, Printed("%.6f", scale).c_str());
    // The swing is held in radians and shown as packed degrees and minutes: half a degree, about
    // 0.0087266, reads 0.3000.
    SetDlgItemText(kSwing, Printed("%.4f", coreRadDms(swing, 1)).c_str());
    SetDlgItemText(kPercentage, Printed("%.3lf%c", change, '%').c_str());
}

void CTransformCommonDlg::FillList() {
    // Residuals are fetched by index, so if the two sides differ in length the rows are left as
    // they were.
    if (m_pairs.Count() != helmertGetPointCount(m_transform))
        return;
    CListBox& list = List();
    list.ResetContent();
    int index = 0;
    for (auto* pair = static_cast<CommonPointsEle*>(m_pairs.First()); pair != nullptr;
         pair = static_cast<CommonPointsEle*>(pair->Next()), ++index) {
        double residual = 0;
        helmertCalcResidual(m_transform, index, residual);
        list.AddString(Printed("%-16s %-16s (%.3f)", pair->oldName, pair->newName, residual).c_str());
    }
}

void CTransformCommonDlg::ReturnToOldName() {
    GotoDlgCtrl(&m_controls->oldName);
    // The whole name is selected so that the next one typed replaces it.
    m_controls->oldName.SetSel(0, -1);
}

void CTransformCommonDlg::OnOK() {
    // Fewer pairs leave the fit unable to move a point.
    if (m_pairs.Count() < kLeastPairs)
        return;
    m_oldPoints.clear();
    int index = 0;
    for (auto* pair = static_cast<CommonPointsEle*>(m_pairs.First()); pair != nullptr;
         pair = static_cast<CommonPointsEle*>(pair->Next()), ++index) {
        // The points are stored in fit order, because the listing later pairs points[index] with
        // the residual at the same index.
        m_oldPoints.push_back(pair->oldPoint);
        double oldY = 0, oldX = 0, newY = 0, newX = 0;
        // The coordinates come from the fit itself, so the report shows what was actually used.
        helmertGetCommonPoint(m_transform, index, oldY, oldX, newY, newX);
        double oldFirst = 0, oldSecond = 0, newFirst = 0, newSecond = 0;
        surveyTraverseListOrder(oldY, oldX, oldFirst, oldSecond);
        surveyTraverseListOrder(newY, newX, newFirst, newSecond);
        surveyOutputLine("  %-16s %11.3lf %13.3lf - %-16s %11.3lf %13.3lf", pair->oldName, oldFirst,
                         oldSecond, pair->newName, newFirst, newSecond);
    }
    surveyOutputNewLine();
    CSurveyDialog::OnOK();
}
