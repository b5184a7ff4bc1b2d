/*
 * Runs the node dialog on a working copy: the constructor loads the node and its neighbours into a
 * PipeNodeGrades, the controls show it, and a number field that loses the focus is read back,
 * recalculated there and shown again. ReadFields and ShowFields carry the values between controls
 * and working copy, so a handler reads before it calculates and shows afterwards. The node being
 * edited is written in OnOK alone, so Cancel leaves it as it was. While m_initialising is set,
 * focus messages cause no recalculation.
 */
#include "pipes/pipe_node_dlg.h"

#include <array>

#include "core/messages.h"
#include "pipes/pipe_node.h"
#include "pipes/pipe_node_grades.h"
#include "pipes/pipe_view_state.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "runners/dialog_runner.h"
#include "runners/pipe_runners.h"

namespace {

using D = CPipeNodeDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Node Details",
    {
        {-1, DlgKind::Static, "Chainage", nullptr, 7, 9, 60, 8},
        {D::kChainage, DlgKind::Edit, "", nullptr, 72, 7, 70, 12},
        {-1, DlgKind::Static, "Invert in", nullptr, 7, 25, 60, 8},
        {D::kInvertIn, DlgKind::Edit, "", nullptr, 72, 23, 70, 12},
        {D::kInvertOutLabel, DlgKind::Static, "Invert out", nullptr, 7, 41, 60, 8},
        {D::kInvertOut, DlgKind::Edit, "", nullptr, 72, 39, 70, 12},
        {-1, DlgKind::Static, "In Slope ", nullptr, 7, 57, 60, 8},
        {D::kInSlope, DlgKind::Edit, "", nullptr, 72, 55, 70, 12},
        {-1, DlgKind::Static, "%", nullptr, 146, 57, 10, 8},
        {-1, DlgKind::Static, "Out Slope", nullptr, 7, 73, 60, 8},
        {D::kOutSlope, DlgKind::Edit, "", nullptr, 72, 71, 70, 12},
        {-1, DlgKind::Static, "%", nullptr, 146, 73, 10, 8},
        {-1, DlgKind::Static, "Deflection", nullptr, 7, 89, 60, 8},
        {D::kDeflection, DlgKind::Edit, "", nullptr, 72, 87, 70, 12},
        {-1, DlgKind::Static, "\xc2\xb0", nullptr, 146, 89, 10, 8},
        {-1, DlgKind::GroupBox, "Node type...", nullptr, 162, 5, 90, 44},
        {D::kBend, DlgKind::RadioButton, "Bend", "type", 170, 18, 70, 10},
        {D::kManhole, DlgKind::RadioButton, "Manhole", "type", 170, 32, 70, 10},
        {D::kNameLabel, DlgKind::Static, "Manhole name", nullptr, 162, 57, 90, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 162, 71, 90, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 40, 108, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 98, 108, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 156, 108, 50, 14},
    },
    260,
    129,
};

// Slopes and the deflection take this range too, in per cent and degrees. The chainage box starts
// at 0 instead, which keeps its range clear of the -999 chainage that marks a missing neighbour.
constexpr double kLevelLimit = 10000.0;
constexpr double kChainageLimit = 1000000.0;
// A manhole's name is keyed whole in the design file: the field takes as
// many characters as the sheet keeps.
constexpr int kNameLength = 23;

constexpr std::array<DbfToolTip, 9> kTips{{
    {D::kInvertIn, "Enter the incoming invert level of this node"},
    {D::kInvertOut, "Enter the outgoing invert level of this node"},
    {D::kChainage, "Enter the chainage of this node"},
    {D::kBend, "Select this option it the node is a bend"},
    {D::kManhole, "Select this option it the node is a manhole"},
    {D::kName, "Enter the name of this manhole"},
    {D::kInSlope, "Enter the slope of the pipe entering the manhole or bend"},
    {D::kOutSlope, "Enter the slope of the pipe exiting the manhole or bend"},
    {D::kDeflection, "The deflection angle created by incomming and outgoing pipe"},
}};

// The neighbours come from the caller, while the node and its row come from the shared view state.
// The dialog's constructor takes the node by reference, for OnOK to write into.
std::intptr_t RunNodeDetails(const PIPE_NODE& previous, const PIPE_NODE& next) {
    PipeViewState& state = pipeViewState();
    return RunRoadDialog<CPipeNodeDlg>(state.currentNode, previous, next, state.row);
}

// Registers the runner during static initialisation; the comma expression only gives the bool a
// value, and the variable has no other use.
[[maybe_unused]] const bool kDialogSet = (roadSetPipeNodeDialog(&RunNodeDetails), true);

}  // namespace

// The header only declares this type, so the destructor is defaulted in this file, where
// unique_ptr sees the complete type it has to delete.
struct CPipeNodeDlg::Fields {
    PipeNodeGrades node;
    CFloatEdit chainage;
    CFloatEdit invertIn;
    CFloatEdit invertOut;
    CFloatEdit inSlope;
    CFloatEdit outSlope;
    CFloatEdit deflection;
};

CPipeNodeDlg::CPipeNodeDlg(CWnd* parent, PIPE_NODE& current, const PIPE_NODE& previous, const PIPE_NODE& next,
                           int row)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Node_Details_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()),
      m_current(current),
      m_row(row) {
    PipeNodeGrades& node = m_fields->node;
    node.previous = previous;
    node.next = next;
    node.type = current.type;
    node.chainage = current.chainage;
    node.invertIn = current.invertIn;
    node.invertOut = current.invertOut;
}

CPipeNodeDlg::~CPipeNodeDlg() = default;

// The order matters: controls are attached before values are put in them, the slopes are worked
// out before the first ShowFields, and the radio button is set before ShowTypeFields reads it.
BOOL CPipeNodeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_initialising = true;
    Fields& f = *m_fields;
    f.chainage.SubclassDlgItem(kChainage, this);
    f.chainage.SetParameters(0.0, kChainageLimit, "%.3lf");
    for (auto [edit, id] : {std::pair{&f.invertIn, kInvertIn}, {&f.invertOut, kInvertOut}}) {
        edit->SubclassDlgItem(id, this);
        edit->SetParameters(-kLevelLimit, kLevelLimit, "%.3lf");
    }
    for (auto [edit, id] : {std::pair{&f.inSlope, kInSlope}, {&f.outSlope, kOutSlope}}) {
        edit->SubclassDlgItem(id, this);
        edit->SetParameters(-kLevelLimit, kLevelLimit, "%.5f");
    }
    f.deflection.SubclassDlgItem(kDeflection, this);
    f.deflection.SetParameters(-kLevelLimit, kLevelLimit, "%.3f");
    f.deflection.SetReadOnly();
    f.node.SlopesFromLevels();
    ShowFields();
    // A grade only towards a neighbour there is.
    const bool previous = m_row != 1 && pipeNodeExists(f.node.previous);
    GetDlgItem(kInSlope)->EnableWindow(previous ? TRUE : FALSE);
    GetDlgItem(kOutSlope)->EnableWindow(pipeNodeExists(f.node.next) ? TRUE : FALSE);
    // CheckRadioButton clears every button from the first id to the second, so no id of another
    // group may come between these two.
    CheckRadioButton(kBend, kManhole, m_current.type != 0 ? kManhole : kBend);
    auto* name = static_cast<CEdit*>(GetDlgItem(kName));
    name->SetLimitText(kNameLength);
    name->SetWindowText(m_current.name.c_str());
    ShowTypeFields();
    roadEnableDialogTips(*this);
    m_initialising = false;
    return TRUE;
}

void CPipeNodeDlg::ReadFields() {
    Fields& f = *m_fields;
    f.node.chainage = f.chainage.GetValue();
    f.node.invertIn = f.invertIn.GetValue();
    f.node.invertOut = f.invertOut.GetValue();
    f.node.inSlope = f.inSlope.GetValue();
    f.node.outSlope = f.outSlope.GetValue();
}

void CPipeNodeDlg::ShowFields() {
    Fields& f = *m_fields;
    f.chainage.SetValue(f.node.chainage);
    f.invertIn.SetValue(f.node.invertIn);
    f.invertOut.SetValue(f.node.invertOut);
    f.inSlope.SetValue(f.node.inSlope);
    f.outSlope.SetValue(f.node.outSlope);
    f.deflection.SetValue(f.node.Deflection());
}

// Follows the radio buttons and not the working copy's type, so a click greys or frees the manhole
// fields at once while the grade rules stay as they were. Greyed boxes keep their text.
void CPipeNodeDlg::ShowTypeFields() {
    const BOOL manhole = IsDlgButtonChecked(kManhole) == BST_CHECKED ? TRUE : FALSE;
    for (const int id : {kInvertOutLabel, kInvertOut, kNameLabel, kName})
        GetDlgItem(id)->EnableWindow(manhole);
}

// A refusal comes only from a bend whose grade lines do not meet between its neighbours; the box
// then gets back the slope saved when it took the focus. The working copy keeps the refused slope
// until the next ReadFields.
void CPipeNodeDlg::SlopeLeft(int id) {
    Fields& f = *m_fields;
    const bool placed = id == kInSlope ? f.node.InSlopeChanged() : f.node.OutSlopeChanged();
    if (placed) {
        ShowFields();
        return;
    }
    // The message box takes the focus, and without the flag the resulting focus messages could
    // start another recalculation or overwrite the saved slope.
    m_initialising = true;
    ErrorMessage("Invalid Grade", m_hWnd);
    (id == kInSlope ? f.inSlope : f.outSlope).SetValue(id == kInSlope ? m_focusInSlope : m_focusOutSlope);
    m_initialising = false;
}

BOOL CPipeNodeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (code == BN_CLICKED && (id == kBend || id == kManhole)) {
        const BOOL handled = CRoadHelpDialog::OnCommand(wParam, lParam);
        ShowTypeFields();
        return handled;
    }
    if (!m_initialising && code == EN_SETFOCUS && (id == kInSlope || id == kOutSlope)) {
        if (id == kInSlope)
            m_focusInSlope = m_fields->inSlope.GetValue();
        else
            m_focusOutSlope = m_fields->outSlope.GetValue();
    } else if (!m_initialising && code == EN_KILLFOCUS) {
        // Windows sends this whenever an edit box loses the focus, changed or not, so the
        // recalculation also runs when the user merely tabs through.
        ReadFields();
        PipeNodeGrades& node = m_fields->node;
        if (id == kChainage) {
            node.SlopesFromLevels();
            ShowFields();
        } else if (id == kInvertIn || id == kInvertOut) {
            id == kInvertIn ? node.InvertInChanged() : node.InvertOutChanged();
            ShowFields();
        } else if (id == kInSlope || id == kOutSlope) {
            SlopeLeft(id);
        }
    }
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

// The fields are read before the check but reach the node only after it passes; on the early
// return the dialog stays open because CDialog::OnOK has not run.
void CPipeNodeDlg::OnOK() {
    Fields& f = *m_fields;
    ReadFields();
    if (roadFieldsCorrected({&f.chainage, &f.invertIn, &f.invertOut, &f.inSlope, &f.outSlope}))
        return;
    const bool manhole = IsDlgButtonChecked(kManhole) == BST_CHECKED;
    GetDlgItemText(kName, m_current.name);
    m_current.chainage = f.node.chainage;
    m_current.invertIn = f.node.invertIn;
    m_current.type = manhole ? 1 : 0;
    // A bend is stored with 0 here, which makes PreviousLevel fall back on its invert in when it
    // is the previous node of another.
    m_current.invertOut = manhole ? f.node.invertOut : 0.0;
    CDialog::OnOK();
}
