/*
 * Lists the orienting observations of a station, lets them be edited or switched off, and settles
 * the orientation correction. The dialog works on its own copy, m_set. Each change to an entry
 * goes through Propose, which computes a new proposal, refills the list and overwrites the
 * correction field. Row i of the list is entry i of the set, which the handlers rely on when they
 * use the selection as an index. OnOK takes the field as it stands, so a typed value counts until
 * the next proposal replaces it.
 */
#include "survey/adjustments/tache_orient_dlg.h"

#include <array>
#include <string>

#include "core/number_edit.h"
#include "core/survey_functions.h"
#include "platform/gdi/gdi_defs.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/window_font.h"
#include "survey/adjustments/tache_dialog_runners.h"

namespace {

using O = CTacheOrientDlg;

const DlgTemplate kTemplate{
    O::kResourceId,
    "Orientation Details",
    {
        {-1, DlgKind::Static, "Name", nullptr, 9, 7, 40, 8},
        {-1, DlgKind::Static, "Observed", nullptr, 79, 7, 40, 8},
        {-1, DlgKind::Static, "Join", nullptr, 129, 7, 40, 8},
        {-1, DlgKind::Static, "Correction", nullptr, 176, 7, 40, 8},
        {-1, DlgKind::Static, "Distance", nullptr, 228, 7, 40, 8},
        {O::kList, DlgKind::ListBox, "", nullptr, 7, 18, 268, 110},
        {O::kEdit, DlgKind::PushButton, "&Edit", nullptr, 7, 134, 50, 14},
        {O::kDisable, DlgKind::PushButton, "&Disable", nullptr, 62, 134, 50, 14},
        {-1, DlgKind::Static, "Orientation Correction", nullptr, 130, 137, 80, 8},
        {O::kCorrection, DlgKind::Edit, "", nullptr, 215, 134, 60, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 165, 156, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 225, 156, 50, 14},
    },
    282,
    177,
};

constexpr std::array<DbfToolTip, 4> kTips{{
    {O::kCorrection, "Final value to use for orientation correction"},
    {O::kList, "List of orienting observations"},
    {O::kEdit, "Edit the observed value of the highlighted item"},
    {O::kDisable, "Remove the highlighted item from the calculation"},
}};

constexpr double kDegreesLimit = 360.0;
// The list lines are columns padded with spaces, which line up only in a fixed pitch font.
constexpr BYTE kListPitchAndFamily = FIXED_PITCH | FF_MODERN;

}  // namespace

CTacheOrientDlg::CTacheOrientDlg(CWnd* parent, const TacheOrientSet& set)
    : CSurveyDialog(kTemplate, parent, "Tache_Orientation_Corrections_Dialog.htm", kTips),
      m_set(set),
      m_correction(std::make_unique<CFloatEdit>()) {
    // A negative height asks for the character height rather than the cell height. The font is
    // made here so that it is ready when OnInitDialog gives it to the list.
    m_font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_TT_ALWAYS,
                      DEFAULT_QUALITY, kListPitchAndFamily, "Courier New");
}

CTacheOrientDlg::~CTacheOrientDlg() = default;

CListBox& CTacheOrientDlg::List() const {
    return *static_cast<CListBox*>(GetDlgItem(kList));
}

BOOL CTacheOrientDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    SetWindowText(("Orientation corrections from " + std::string(m_set.station)).c_str());
    SetWindowFont(&List(), m_font.Description());
    m_correction->SubclassDlgItem(kCorrection, this);
    m_correction->SetParameters(-kDegreesLimit, kDegreesLimit, "%.4lf");
    // Every entry starts enabled, whatever flag it came with. Propose then switches off those
    // whose station is not found.
    for (int i = 0; i < m_set.count && i < kTacheMaxOrientations; ++i)
        m_set.entries[i].enabled = 1;
    Propose(0);
    return TRUE;
}

BOOL CTacheOrientDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == kList && code == LBN_SELCHANGE) {
        ShowToggleCaption();
        return TRUE;
    }
    if (id == kDisable && code == BN_CLICKED) {
        OnToggle();
        return TRUE;
    }
    if (id == kEdit && code == BN_CLICKED) {
        OnEditEntry();
        return TRUE;
    }
    return CSurveyDialog::OnCommand(wParam, lParam);
}

void CTacheOrientDlg::Propose(int selected) {
    // This call may clear enabled flags in m_set, so the button caption is set only after it.
    const TacheOrientProposal proposal = surveyTacheProposeOrientation(m_set);
    CListBox& list = List();
    list.ResetContent();
    for (const std::string& line : proposal.lines)
        list.AddString(line.c_str());
    // Emptying the list also drops the selection, so the row is selected again. An empty set
    // leaves nothing selected.
    if (selected >= 0 && selected < list.GetCount())
        list.SetCurSel(selected);
    // The set keeps radians, while the field shows degrees, minutes and seconds packed in one
    // number: 12.3456 is 12 degrees 34 minutes 56 seconds.
    m_correction->SetValue(coreRadDms(proposal.correction, 1));
    ShowToggleCaption();
}

void CTacheOrientDlg::ShowToggleCaption() {
    const int selected = List().GetCurSel();
    // Without a selection the index is negative, and the caption falls back to Disable.
    const bool disabled = selected >= 0 && selected < m_set.count && m_set.entries[selected].enabled == 0;
    SetDlgItemText(kDisable, disabled ? "&Enable" : "&Disable");
}

void CTacheOrientDlg::OnToggle() {
    const int selected = List().GetCurSel();
    if (selected < 0 || selected >= m_set.count)
        return;
    // Enabling an entry whose station cannot be found does not last, as Propose clears the flag
    // again.
    int& enabled = m_set.entries[selected].enabled;
    enabled = enabled == 0 ? 1 : 0;
    Propose(selected);
}

void CTacheOrientDlg::OnEditEntry() {
    const int selected = List().GetCurSel();
    if (selected < 0 || selected >= m_set.count)
        return;
    // The edit dialog finds its entry through current, so this has to be set before the call.
    m_set.current = selected;
    // Any result other than 1 leaves the list and a typed correction as they are.
    if (surveyTacheOrientEditDialog(m_set) == 1)
        Propose(selected);
}

void CTacheOrientDlg::OnOK() {
    const double packed = m_correction->GetValue();
    // A corrected value keeps the dialog open, so that it can be seen before it is taken.
    if (surveyFieldsCorrected({m_correction.get()}))
        return;
    m_set.correction = coreDmsRad(packed);
    CSurveyDialog::OnOK();
}
