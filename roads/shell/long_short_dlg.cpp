/*
 * Edits the chainage equations in two parallel stores: the vector m_equations and the list box,
 * where row n shows element n. OnInitDialog fills both from the design file, and Delete and Place
 * then change both together, so that a list selection can serve as a vector index. The edit fields
 * hold one equation, copied from the selection by ShowSelected and read back by Entered. Nothing
 * goes to the design file before OnOK, which checks the whole vector, saves it and then reloads
 * the equations for the road's conversions.
 */
#include "shell/long_short_dlg.h"

#include <cstdio>

#include "core/ini_list.h"
#include "core/number_edit.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "database/road/chainage_names.h"
#include "platform/gdi/gdi_defs.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/window_font.h"

namespace {

using D = CLongShortDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Chainage Equation",
    {
        {D::kList, DlgKind::ListBox, "", nullptr, 7, 7, 150, 100},
        {-1, DlgKind::Static, "Start", nullptr, 164, 9, 60, 8},
        {D::kStart, DlgKind::Edit, "", nullptr, 164, 19, 70, 12},
        {-1, DlgKind::Static, "Stop", nullptr, 164, 35, 60, 8},
        {D::kStop, DlgKind::Edit, "", nullptr, 164, 45, 70, 12},
        {-1, DlgKind::Static, "Chainage constant", nullptr, 164, 61, 70, 8},
        {D::kConstant, DlgKind::Edit, "", nullptr, 164, 71, 70, 12},
        {D::kDelete, DlgKind::PushButton, "&Delete", nullptr, 7, 112, 48, 14},
        {D::kInsert, DlgKind::PushButton, "&Insert", nullptr, 58, 112, 48, 14},
        {D::kUpdate, DlgKind::PushButton, "&Update", nullptr, 109, 112, 48, 14},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 130, 134, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 184, 134, 50, 14},
    },
    241,
    155,
};

// Each limit is used with both signs, so a chainage field runs from -1000000 to 1000000 and the
// constant from -10000 to 10000.
constexpr double kChainageLimit = 1000000.0;
constexpr double kConstantLimit = 10000.0;
// The font's pitch and family value as the list has always asked for it.
constexpr BYTE kListPitchAndFamily = 52;

std::string ListLine(const ChainageEquation& e) {
    // Room for the widest doubles a hand-edited file may hold.
    char line[1024];
    // The widths are minimums that line the columns up, not limits. The largest double takes 309
    // digits, and with sign, point and three decimals 314 characters, so three of them with two
    // spaces and the terminator need 945 bytes.
    std::snprintf(line, sizeof line, "%10.3lf %10.3lf %7.3lf", e.start, e.stop, e.constant);
    return line;
}

}  // namespace

// Defined here so that the header needs no number edit controls. The unique_ptr to it can only be
// destroyed where this type is complete, which is why the destructor is defaulted in this file.
struct CLongShortDlg::Fields {
    CFloatEdit start;
    CFloatEdit stop;
    CFloatEdit constant;
};

CLongShortDlg::CLongShortDlg(CWnd* parent)
    : CDialog(kTemplate, parent), m_fields(std::make_unique<Fields>()) {
    // The negative height asks for a character height of 12 rather than a cell height. The face
    // must be a fixed-pitch one, or the space-padded columns of ListLine would not line up.
    m_font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_TT_ALWAYS,
                      DEFAULT_QUALITY, kListPitchAndFamily, "Courier New");
}

CLongShortDlg::~CLongShortDlg() = default;

// Needs the dialog's window with its list to exist, as the pointer looked up is dereferenced at
// once. It can't be used from the constructor.
CListBox& CLongShortDlg::List() const {
    return *static_cast<CListBox*>(GetDlgItem(kList));
}

BOOL CLongShortDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Fields& f = *m_fields;
    f.start.SubclassDlgItem(kStart, this);
    f.stop.SubclassDlgItem(kStop, this);
    f.constant.SubclassDlgItem(kConstant, this);
    f.start.SetParameters(-kChainageLimit, kChainageLimit, "%.3lf");
    f.stop.SetParameters(-kChainageLimit, kChainageLimit, "%.3lf");
    f.constant.SetParameters(-kConstantLimit, kConstantLimit, "%.3lf");
    SetWindowFont(&List(), m_font.Description());
    m_equations = roadReadChainageEquations(dbfGetDesFile());
    for (const ChainageEquation& e : m_equations)
        List().AddString(ListLine(e).c_str());
    // With no equations, -1 leaves the list without a selection and the fields as they are.
    Select(m_equations.empty() ? -1 : 0);
    dbfSetDialogToolTips(
        *this, {{kList, "List of chainage equations"},
                {kStart, "Enter the Start chainage. The next chainage will be effected"},
                {kStop, "Enter the Stop chainage. This chainage will be effected"},
                {kConstant, "Enter the constant to be added on to all chainages in the effective range"},
                {kDelete, "Delete the selected chainage from the list"},
                {kInsert, "Insert the entered values into the list"},
                {kUpdate, "Update the selected element with the entered values"}});
    return TRUE;
}

// Setting the selection from code sends no LBN_SELCHANGE, so OnCommand would not hear of it and
// the fields have to be filled here.
void CLongShortDlg::Select(int index) {
    List().SetCurSel(index);
    ShowSelected();
}

// Without a selection GetCurSel gives a negative index, and the fields then keep what they show,
// for instance after the last equation is deleted.
void CLongShortDlg::ShowSelected() {
    const int index = List().GetCurSel();
    if (index < 0 || index >= static_cast<int>(m_equations.size()))
        return;
    const ChainageEquation& e = m_equations[index];
    m_fields->start.SetValue(e.start);
    m_fields->stop.SetValue(e.stop);
    m_fields->constant.SetValue(e.constant);
}

bool CLongShortDlg::Entered(ChainageEquation& equation) {
    Fields& f = *m_fields;
    equation = {f.start.GetValue(), f.stop.GetValue(), f.constant.GetValue()};
    // Each correction is taken into its own variable first. Joined directly with ||, the first
    // true one would skip the other calls and leave their corrections to be reported by a later,
    // unrelated command. The equation is filled in even when the result is false.
    const bool start = f.start.TakeCorrection();
    const bool stop = f.stop.TakeCorrection();
    const bool constant = f.constant.TakeCorrection();
    return !(start || stop || constant);
}

// A null refusal means the equations are accepted; any other text is shown and stops the caller.
bool CLongShortDlg::Refused(const char* refusal) {
    if (refusal == nullptr)
        return false;
    MessageBox(m_hWnd, refusal, "Chainage Equation", MB_OK | MB_ICONERROR);
    return true;
}

void CLongShortDlg::Delete() {
    CListBox& list = List();
    const int index = list.GetCurSel();
    if (index >= 0 && index < static_cast<int>(m_equations.size())) {
        m_equations.erase(m_equations.begin() + index);
        list.DeleteString(index);
        const int count = static_cast<int>(m_equations.size());
        // The line that moved up into the gap is selected, or the new last one. Deleting index 2
        // of three leaves a count of 2 and selects 1; deleting the only line selects -1.
        Select(index < count ? index : count - 1);
    }
    list.SetFocus();
}

// Update without a selection turns into an insertion at index 0. Both the field check and the
// refusal come before any change, so an equation turned down leaves the vector and the list
// untouched.
void CLongShortDlg::Place(bool replace) {
    CListBox& list = List();
    ChainageEquation equation;
    if (Entered(equation)) {
        const int selected = list.GetCurSel();
        const int index = selected < 0 ? 0 : selected;
        const bool replacing = replace && selected >= 0;
        // The check is given the row about to be replaced, or -1 when the equation is an addition.
        if (!Refused(roadChainageEquationRefusal(m_equations, equation, replacing ? index : -1))) {
            if (replacing) {
                m_equations[index] = equation;
                // A list box can't change a line's text in place, so the old line goes and the
                // InsertString below, shared with the insertion branch, puts the new one at the
                // same index.
                list.DeleteString(index);
            } else {
                m_equations.insert(m_equations.begin() + index, equation);
            }
            list.InsertString(index, ListLine(equation).c_str());
            // SetCurSel is enough here, without Select, because the fields already hold this
            // equation.
            list.SetCurSel(index);
        }
    }
    list.SetFocus();
}

BOOL CLongShortDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kList && code == LBN_SELCHANGE) {
        ShowSelected();
        return TRUE;
    }
    // Other commands, OK and Cancel among them, go on to the base class.
    if (code == BN_CLICKED && (id == kDelete || id == kInsert || id == kUpdate)) {
        if (id == kDelete)
            Delete();
        else
            Place(id == kUpdate);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CLongShortDlg::OnOK() {
    // Read only to learn whether a field was corrected, in which case the dialog stays open. The
    // values themselves are not stored: only equations put in the list by Insert or Update are.
    ChainageEquation entered;
    if (!Entered(entered))
        return;
    // A list read from a hand-edited file may hold what the fields refuse.
    if (Refused(roadChainageEquationsRefusal(m_equations)))
        return;
    INI_LIST& design = *dbfGetDesFile();
    roadWriteChainageEquations(design, m_equations);
    // A file that could not be written keeps the dialog open: the equations
    // are not stored yet. Stored, the road's conversions take them at once.
    if (!design.Save())
        return;
    // Must follow the successful save, so that the conversions don't take up equations the file
    // lacks.
    dbfLoadChgEquations();
    CDialog::OnOK();
}

BOOL CLongShortDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Chainage_Equation_Dialog.htm");
    return TRUE;
}
