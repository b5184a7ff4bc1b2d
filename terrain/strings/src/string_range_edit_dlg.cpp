/*
 * Edits the values that a range of string vertices is to be recomputed with, in one of two
 * layouts: grades and offsets for an offset string, or a surface with slopes and a search distance
 * for a toeline string. OnInitDialog loads all fields from the string settings and shows only the
 * rows of the kind at hand. OnOK checks that kind's fields and writes them to the settings only
 * when all are accepted, so a refused OK or a Cancel leaves the settings as they were. Toeline
 * values are also stored as job defaults.
 */
#include "string_range_edit_dlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/number_edit.h"
#include "database/points/dialog_help.h"
#include "database/points/surface_combo.h"
#include "database/points/surfaces.h"
#include "dialog_raise_controls.h"
#include "dialog_tool_tips.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

using D = CStringRangeEditDlg;

// The surface rows stand below the range values; the dialog lifts them onto
// the range values' rows, which a toeline string does not show.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Range Edit",
    {
        {-1, DlgKind::Static, "String:", nullptr, 7, 9, 40, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 50, 7, 140, 12, ES_READONLY},
        {-1, DlgKind::Static, "Type:", nullptr, 7, 25, 40, 8},
        {D::kKind, DlgKind::Edit, "", nullptr, 50, 23, 140, 12, ES_READONLY},
        {-1, DlgKind::GroupBox, "Range values", nullptr, 7, 40, 243, 80},
        {D::kTypeLabel, DlgKind::Static, "Operation type", nullptr, 15, 56, 70, 8},
        {D::kType, DlgKind::ComboDropList, "", nullptr, 90, 54, 120, 14},
        {D::kStartHead, DlgKind::Static, "Start", nullptr, 70, 74, 60, 8},
        {D::kEndHead, DlgKind::Static, "End", nullptr, 180, 74, 60, 8},
        {D::kStartValueLabel, DlgKind::Static, "Grade 1 :", nullptr, 15, 88, 50, 8},
        {D::kStartValue, DlgKind::Edit, "", nullptr, 70, 86, 50, 12},
        {D::kEndValueLabel, DlgKind::Static, "Grade 1 :", nullptr, 125, 88, 50, 8},
        {D::kEndValue, DlgKind::Edit, "", nullptr, 180, 86, 50, 12},
        {D::kStartOffsetLabel, DlgKind::Static, "Offset", nullptr, 15, 104, 50, 8},
        {D::kStartOffset, DlgKind::Edit, "", nullptr, 70, 102, 50, 12},
        {D::kEndOffsetLabel, DlgKind::Static, "Offset", nullptr, 125, 104, 50, 8},
        {D::kEndOffset, DlgKind::Edit, "", nullptr, 180, 102, 50, 12},
        {D::kSurfaceLabel, DlgKind::Static, "Ground surface", nullptr, 15, 136, 70, 8},
        {D::kSurface, DlgKind::ComboDropList, "", nullptr, 90, 134, 120, 14},
        {D::kCutLabel, DlgKind::Static, "Cut slope  1 :", nullptr, 15, 152, 70, 8},
        {D::kCut, DlgKind::Edit, "", nullptr, 90, 150, 60, 12},
        {D::kFillLabel, DlgKind::Static, "Fill slope  1 :", nullptr, 15, 168, 70, 8},
        {D::kFill, DlgKind::Edit, "", nullptr, 90, 166, 60, 12},
        {D::kSearchLabel, DlgKind::Static, "Search distance", nullptr, 15, 184, 70, 8},
        {D::kSearch, DlgKind::Edit, "", nullptr, 90, 182, 60, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 144, 204, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 200, 204, 50, 14},
    },
    257,
    225,
};

// The order matters: the list index is what OnOK stores as childOperation and what OnInitDialog
// selects again, so reordering the names would change the meaning of stored settings.
const char* const kTypeNames[D::kTypes] = {"Grade, Hor Offset", "Grade, Ver Offset",
                                           "Hor Offset, Ver Offset"};

bool g_tipToeline = false;  // the kind the tips describe: the one shown

// Only the tip of the kind field depends on the string; it reads g_tipToeline because this
// function is not handed the dialog.
const char* ToolTip(int id, bool /*enabled*/) {
    switch (id) {
        case D::kCut:
            return "Slope at start of range when string is in cut";
        case D::kFill:
            return "Slope at start of range when string is in fill";
        case D::kSearch:
            return "Radius in which lines and points will contribute to the toeline calculation";
        case D::kSurface:
            return "Surface onto which to grade";
        case D::kEndValue:
            return "Required grade (1:x) from parent at end of range";
        case D::kEndOffset:
            return "Required offset (m) from parent at end of range";
        case D::kName:
            return "Name of the currently selected string";
        case D::kKind:
            return g_tipToeline
                       ? "Vertices of toeline strings are always based on cut/fill slopes to a surface "
                       : "Vertices of offset strings are at a hor. and ver. offset from a parent";
        case D::kStartValue:
            return "Required grade (1:x) from parent at start of range";
        case D::kStartOffset:
            return "Required offset (m) from parent at start of range";
        case D::kType:
            return "Manner of determining new vertex positions";
        default:
            return "";
    }
}

// The rows shown for an offset string; kSurfaceRows holds those for a toeline string. A new
// control that belongs to one kind must be added to its list, or it shows for both.
constexpr int kRangeRows[] = {D::kTypeLabel,        D::kType,        D::kStartHead,      D::kEndHead,
                              D::kStartValueLabel,  D::kStartValue,  D::kEndValueLabel,  D::kEndValue,
                              D::kStartOffsetLabel, D::kStartOffset, D::kEndOffsetLabel, D::kEndOffset};
// LineUpSurfaceRows also moves these, so a control missing here would stay behind at its place in
// the template.
constexpr int kSurfaceRows[] = {D::kSurfaceLabel, D::kSurface, D::kCutLabel,    D::kCut,
                                D::kFillLabel,    D::kFill,    D::kSearchLabel, D::kSearch};

}  // namespace

// The typed controls behind the template's ids, defined here so that the destructor below sees the
// complete type.
struct CStringRangeEditDlg::Controls {
    CComboBox type;
    CSurfaceCombo surface;
    CFloatEdit startValue, endValue, startOffset, endOffset, cut, fill, search;
    // What the command handed in and how its field shows it: a field left
    // alone gives the whole value back, not its three decimals.
    struct Shown {
        // Serves only to recognise the field. It points at a member of this same heap-held
        // Controls, so it stays valid for as long as the list does.
        CFloatEdit* edit;
        double value;
        // The field's text read back right after the value was set, hence exactly what an
        // untouched field still holds.
        std::string text;
    };
    std::vector<Shown> shown;

    // Compares texts, not a modified flag: 3.14159 shows as "3.142" and comes back as 3.14159 if
    // the text is unchanged, or was retyped the same. Any other text is read from the field.
    // Without this, each OK would round the values to three decimals.
    double Taken(CFloatEdit& edit) const {
        std::string text;
        edit.GetWindowText(text);
        for (const Shown& s : shown)
            if (s.edit == &edit && s.text == text)
                return s.value;
        return edit.GetValue();
    }
};

CStringRangeEditDlg::CStringRangeEditDlg(const char* name, bool toeline, StringSettings& settings,
                                         CWnd* parent)
    : CDialog(kTemplate, parent),
      m_toeline(toeline),
      m_settings(settings),
      m_controls(std::make_unique<Controls>()) {
    // A null name becomes an empty one, and a name too long for the buffer is cut.
    std::snprintf(m_name, sizeof m_name, "%s", name != nullptr ? name : "");
}

CStringRangeEditDlg::~CStringRangeEditDlg() = default;

BOOL CStringRangeEditDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    StringSettings& s = m_settings;
    GetDlgItem(kName)->SetWindowText(m_name);
    GetDlgItem(kKind)->SetWindowText(m_toeline ? "Toeline string" : "Offset string");
    c.type.SubclassDlgItem(kType, this);
    for (const char* name : kTypeNames)
        c.type.AddString(name);
    // A stored type outside the list falls back to the first one, so that there is always a
    // selection.
    const int type = s.childOperation >= 0 && s.childOperation < kTypes ? s.childOperation : 0;
    // The command hands in grades; vertical offsets show as such.
    const double startOffset = std::fabs(s.secondChildValue), endOffset = std::fabs(s.endSecondChildValue);
    // For vertical offsets the grade is multiplied by the horizontal offset: 0.5 over an offset of
    // 10 shows as 5.000. The offsets were made positive first, because their fields start at 0, so
    // the sign of the result is that of the grade.
    const double startValue = type == kVerticalOffsets ? s.firstChildValue * startOffset : s.firstChildValue;
    const double endValue =
        type == kVerticalOffsets ? s.endFirstChildValue * endOffset : s.endFirstChildValue;
    const struct {
        CFloatEdit& edit;
        int id;
        double low, high, value;
    } edits[] = {
        {c.startValue, kStartValue, -200, 200, startValue},
        {c.endValue, kEndValue, -200, 200, endValue},
        {c.startOffset, kStartOffset, 0, 10000, startOffset},
        {c.endOffset, kEndOffset, 0, 10000, endOffset},
        {c.cut, kCut, 0, 10000, s.cutSlope},
        {c.fill, kFill, 0, 10000, s.fillSlope},
        // The shared key may hold less (its fresh default): shown in range, so
        // that reading it raises no box.
        {c.search, kSearch, 100, 10000, std::clamp(s.bankSearch, 100.0, 10000.0)},
    };
    // Emptied first so that the list holds only entries from this filling of the fields.
    c.shown.clear();
    for (const auto& e : edits) {
        // All seven fields are set up whatever the kind; the rows not wanted are merely hidden
        // further down.
        e.edit.SubclassDlgItem(e.id, this);
        e.edit.SetParameters(e.low, e.high, "%.3lf");
        e.edit.SetValue(e.value);
        // Only a value within its field's limits is remembered. A grade of 250, past the limit of
        // 200, is left out, so Taken cannot hand it back around the range check.
        if (e.value >= e.low && e.value <= e.high) {
            std::string text;
            e.edit.GetWindowText(text);
            c.shown.push_back({&e.edit, e.value, text});
        }
    }
    c.surface.SubclassDlgItem(kSurface, this);
    c.surface.SetSurface(s.surface);
    c.type.SetCurSel(type);
    // These two loops are exact opposites, so one set of rows is visible and the other hidden.
    for (int id : kSurfaceRows)
        GetDlgItem(id)->ShowWindow(m_toeline ? SW_SHOW : SW_HIDE);
    for (int id : kRangeRows)
        GetDlgItem(id)->ShowWindow(m_toeline ? SW_HIDE : SW_SHOW);
    // Done for both kinds: with an offset string the surface rows are hidden, but the buttons and
    // the bottom edge still have to come up to close the gap.
    LineUpSurfaceRows();
    c.type.EnableWindow(TRUE);
    // Selecting an entry from code sends no CBN_SELCHANGE, so the labels have to be matched to the
    // type here.
    if (!m_toeline)
        OnSelChangeType();
    g_tipToeline = m_toeline;
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

// The surface rows end on the start offset's row; the buttons and the
// dialog's bottom come up by as much.
void CStringRangeEditDlg::LineUpSurfaceRows() {
    RECT search{}, offset{};
    GetDlgItem(kSearch)->GetWindowRect(&search);
    GetDlgItem(kStartOffset)->GetWindowRect(&offset);
    // Both rectangles are in screen coordinates, so the difference does not depend on where the
    // dialog stands. In template units it is 194 - 114 = 80, which lifts the surface label from
    // 136 to 56, the row of the operation type, and the buttons from 204 to 124.
    const int shift = search.bottom - offset.bottom;
    std::vector<int> moved(std::begin(kSurfaceRows), std::end(kSurfaceRows));
    moved.push_back(IDOK);
    moved.push_back(IDCANCEL);
    terrainRaiseControls(*this, moved, shift);
}

// Only the labels change with the type; numbers already in the fields are not converted between
// grade and vertical offset.
void CStringRangeEditDlg::OnSelChangeType() {
    const bool vertical = m_controls->type.GetCurSel() == kVerticalOffsets;
    GetDlgItem(kStartOffsetLabel)->SetWindowText(vertical ? "Hor. Offset" : "Offset");
    GetDlgItem(kEndOffsetLabel)->SetWindowText(vertical ? "Hor. Offset" : "Offset");
    GetDlgItem(kStartValueLabel)->SetWindowText(vertical ? "Ver. Offset" : "Grade 1:");
    GetDlgItem(kEndValueLabel)->SetWindowText(vertical ? "Ver. Offset" : "Grade 1");
}

// Returns true when it refused the offset, with the message shown and the field selected for
// retyping. Anything within 1e-12 of zero counts as zero; 0.001, the smallest step shown, passes.
bool CStringRangeEditDlg::RefuseZeroOffset(int id, double offset, const char* message) {
    if (std::fabs(offset) > 1e-12)
        return false;
    auto* edit = static_cast<CFloatEdit*>(GetDlgItem(id));
    MessageBox(m_hWnd, message, "Range Edit", MB_OK | MB_ICONERROR);
    GotoDlgCtrl(edit);
    edit->SetSel(0, -1);
    return true;
}

// Reads each field; true when one was put back into its range, which the
// user is to see before OK takes it.
bool CStringRangeEditDlg::Corrected(std::initializer_list<CFloatEdit*> fields) {
    bool corrected = false;
    for (CFloatEdit* field : fields) {
        // Called for its effect on the field, not for its result: reading is what puts a value
        // back into range, and TakeCorrection then tells whether that happened.
        field->GetValue();
        // TakeCorrection stands on the left so that it runs for every field. With the operands
        // swapped, the first correction would short-circuit the rest and leave their corrections
        // untaken.
        corrected = field->TakeCorrection() || corrected;
    }
    return corrected;
}

// The two kinds take separate paths, and each leaves the other's settings alone.
void CStringRangeEditDlg::OnOK() {
    Controls& c = *m_controls;
    StringSettings& s = m_settings;
    if (m_toeline) {
        if (Corrected({&c.cut, &c.fill, &c.search}))
            return;
        const unsigned short surface = c.surface.GetSurface();
        // Checked before the first assignment, so that an invalid surface leaves the settings
        // unchanged; the focus goes to the list and the dialog stays open.
        if (dbfValidSurface(surface) == 0) {
            GotoDlgCtrl(&c.surface);
            return;
        }
        s.surface = surface;
        s.cutSlope = c.cut.GetValue();
        s.fillSlope = c.fill.GetValue();
        s.bankSearch = c.search.GetValue();
        // Besides this dialog's settings, the values go to the job defaults; the offset path below
        // writes to the settings alone.
        coreSetJobDefaultInt("Terrain", "WorkSurf", s.surface);
        coreSetJobDefaultDouble("Banks", "CutSlope", s.cutSlope, 3);
        coreSetJobDefaultDouble("Banks", "FillSlope", s.fillSlope, 3);
        coreSetJobDefaultDouble("Banks", "SearchDist", s.bankSearch, 3);
        CDialog::OnOK();
        return;
    }
    if (Corrected({&c.startValue, &c.endValue, &c.startOffset, &c.endOffset}))
        return;
    // No selection is reported as -1, which becomes type 0 here.
    const int type = std::max(c.type.GetCurSel(), 0);
    const double startOffset = c.Taken(c.startOffset), endOffset = c.Taken(c.endOffset);
    // The command divides a vertical offset by its horizontal one.
    if (type == kVerticalOffsets &&
        (RefuseZeroOffset(kStartOffset, startOffset, "The start offset may not be 0 for this type") ||
         RefuseZeroOffset(kEndOffset, endOffset, "The end offset may not be 0 for this type")))
        return;
    // From here on nothing can refuse, so the five values are stored together.
    s.childOperation = type;
    s.secondChildValue = startOffset;
    s.endSecondChildValue = endOffset;
    // For vertical offsets this stores the offset itself, not the grade that came in: a grade of
    // 0.5 over 10 was shown as 5, and 5 is what goes out. The command then makes the grade again
    // as 5 / 10, which is why a zero horizontal offset was refused above.
    s.firstChildValue = c.Taken(c.startValue);
    s.endFirstChildValue = c.Taken(c.endValue);
    CDialog::OnOK();
}

// Only a new choice in the type list is handled here; all other commands, the buttons included, go
// to the base class.
BOOL CStringRangeEditDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == kType) {
        OnSelChangeType();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CStringRangeEditDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/String_Range_Edit_Dialog.htm");
    return TRUE;
}

// Tool tip requests are answered first, and whatever terrainAnswerToolTip does not take goes on to
// the base class.
BOOL CStringRangeEditDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}
