/*
 * Runs the dialog that edits a polyline's line style: line type, pen, spline, closing, width and
 * fill. It works on its own copy of the caller's style, which is written back only by OK. Pen,
 * closing and fill changes reach the copy as they are made, while width, line type and spline are
 * read from the controls by ReadControls on Apply or OK. ShowCopy goes the other way and fills the
 * controls from the copy, for instance after the style of a selected element has been taken.
 */
#include "cad/window/polyline_style_dlg.h"

#include <algorithm>

#include "cad/base/cad_library.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/window_services.h"
#include "cad/draw/hatch_commands.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/render/line_types.h"
#include "cad/render/pen_colours.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/polyline_records.h"
#include "cad/store/record_stream.h"
#include "cad/style/line_type_combo.h"
#include "cad/window/colour_button.h"
#include "core/number_edit.h"
#include "platform/ui/controls.h"
#include "prim_list.h"
#include "shown_paper_length.h"

namespace {

using P = CPolyLineStyleDlg;

// The view defaults' width-unit index (int16).
constexpr std::int32_t kViewWidthUnit = 54;
constexpr double kMaxWidth = 216;

const DlgTemplate kTemplate{
    P::IDD,
    "Poly LineStyle",
    {
        {-1, DlgKind::Static, "Line &Type", "type"},
        {P::kLineTypeList, DlgKind::ComboDropList, "", "type", 0, 0, 0, 0, CBS_OWNERDRAWFIXED},
        {P::kPen, DlgKind::PushButton, "&Pen", "type", 0, 0, 0, 0, BS_OWNERDRAW},
        {-1, DlgKind::Static, "&Spline", "spline"},
        {P::kSpline, DlgKind::ComboDropList, "", "spline"},
        {P::kClosed, DlgKind::CheckBox, "&Closed", "spline"},
        {-1, DlgKind::Static, "&Width", "width"},
        {P::kWidth, DlgKind::Edit, "", "width"},
        {P::kUnits, DlgKind::ComboDropList, "", "width"},
        {-1, DlgKind::GroupBox, "Fill Settings", "fill"},
        {P::kEmpty, DlgKind::RadioButton, "E&mpty", "fill"},
        {P::kFilled, DlgKind::RadioButton, "&Hatch or Solid Fill", "fill"},
        {P::kSetHatch, DlgKind::PushButton, "&Set Hatch or Solid Color", "fill"},
        {P::kTakeFrom, DlgKind::PushButton, "&Take From", "buttons"},
        {P::kApply, DlgKind::PushButton, "&Apply", "buttons"},
        {IDOK, DlgKind::DefPushButton, "OK", "buttons"},
        {IDCANCEL, DlgKind::PushButton, "Cancel", "buttons"},
    },
};

// The hatch button isn't listed because its tip depends on the fill choice; ShowFill sets it.
constexpr tDialogToolTip kTips[] = {
    {P::kWidth, "Enter the line width. '0' allows you to assign each pen a width when you print"},
    {P::kTakeFrom, "Match the line attributes to a currently selected entity"},
    {P::kApply, "Apply the line attributes to selected entities"},
};

}  // namespace

// Keeps both a reference to the caller's style and a copy to edit, so the caller's object has to
// outlive the dialog. Cancel needs no undoing for that reason.
CPolyLineStyleDlg::CPolyLineStyleDlg(tCadView* window, tLineStyle& style, int layerPen, CWnd* parent)
    : CDialog(kTemplate, parent),
      m_window(window),
      m_caller(style),
      m_style(style),
      m_layerPen(layerPen),
      m_width(std::make_unique<CFloatEdit>()),
      m_lineTypes(std::make_unique<CLineTypeCombo>()),
      m_pen(std::make_unique<CColourButton>()),
      m_shownWidth(std::make_unique<tShownPaperLength>()) {}

// The window goes first, while the control objects attached to its children still exist. The
// members are destroyed only after this body.
CPolyLineStyleDlg::~CPolyLineStyleDlg() {
    if (m_hWnd != nullptr)
        DestroyWindow();
}

int CPolyLineStyleDlg::LineTypeCount() const {
    return cadLineTypes().GetCount();
}

int CPolyLineStyleDlg::ListPosition() const {
    return cadLineTypeListPosition(m_style.lineType, LineTypeCount());
}

// Gives the highest spline type among the selected polylines, or 0. OnInitDialog uses it to decide
// whether the spline list may be changed.
int CPolyLineStyleDlg::LargestSelectedSpline() const {
    tCadEngine& engine = m_window->Engine();
    int largest = 0;
    // The counter spares a walk through the drawing when no polyline is selected.
    if (engine.selectionCounters.perKind[kRecPolyline] > 0) {
        tPrimFilter filter;
        filter.kind = kRecPolyline;
        filter.selectedOnly = 1;
        tPrimList list(engine, filter);
        std::uint8_t* object = nullptr;
        for (std::uint8_t* r = list.Next(object); r != nullptr; r = list.Next(object))
            if (r != object && cadRecordType(r) == kRecPolyline)
                largest = std::max(largest, cadPolylineSplineType(r));
    }
    // Also reached when polylines are selected but all of them have spline type 0, not only when
    // none is selected.
    if (largest == 0) {
        // The polyline being drawn decides when none is selected.
        std::uint8_t* current = engine.GetVirtualDrawing().CurrentObject();
        // The last element is asked for only when the object has elements; otherwise last stays
        // null and the result stays 0.
        std::uint8_t* last = tPatternHeader(current).HasElements() ? cadLastElement(current) : nullptr;
        if (last != nullptr && cadRecordType(last) == kRecPolyline)
            largest = cadPolylineSplineType(last);
    }
    return largest;
}

BOOL CPolyLineStyleDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Without a window there is no drawing to read, so the dialog ends with 0 before any control
    // is set up.
    if (m_window == nullptr) {
        EndDialog(0);
        return TRUE;
    }
    tCadEngine& engine = m_window->Engine();
    const std::uint8_t* view = engine.GetDrawingState().GetViewDefaults();
    // The stored index is limited to the known units, so an odd value in the drawing can't point
    // outside the list of unit names.
    m_unit = std::clamp<int>(cadGet<std::int16_t>(view, kViewWidthUnit), 0, kPaperUnitCount - 1);
    m_width->SubclassDlgItem(kWidth, this);
    m_width->SetParameters(0, kMaxWidth, "%lg");
    m_lineTypes->SubclassDlgItem(kLineTypeList, this);
    m_lineTypes->SetSymbolIndex(m_style.symbol);

    const int spline = LargestSelectedSpline();
    // The list is disabled for types 1 to 3 and enabled otherwise: a largest type of 2 locks it,
    // while 0 or 4 leaves it open.
    GetDlgItem(kSpline)->EnableWindow(spline < 1 || spline > 3);
    auto* splines = static_cast<CComboBox*>(GetDlgItem(kSpline));
    for (const char* name : kCadSplineKinds)
        splines->AddString(name);

    m_lineTypes->Setup(ListPosition() + 1);

    const auto& perKind = engine.selectionCounters.perKind;
    // Lines, arcs and polylines count alike. With two lines and an arc selected the sum is 3, so
    // Apply is enabled, but Take From is not because it needs exactly one source.
    const std::int32_t selected = perKind[kRecLine] + perKind[kRecArc] + perKind[kRecPolyline];
    GetDlgItem(kApply)->EnableWindow(selected != 0);
    GetDlgItem(kTakeFrom)->EnableWindow(selected == 1);

    auto* units = static_cast<CComboBox*>(GetDlgItem(kUnits));
    for (const char* name : kPaperUnitNames)
        units->AddString(name);
    units->SetCurSel(m_unit);
    m_pen->SubclassDlgItem(kPen, this);
    // Kept apart from m_style.fill because the fill button can be on before a hatch has been
    // chosen, when fill is still 0.
    m_fillOn = m_style.fill != 0;

    if (cadToolTips)
        EnableToolTips(TRUE);
    cadSetToolTips(*this, kTips);
    // Comes after the lists are filled and the controls attached, since it selects entries and
    // writes through those objects.
    ShowCopy();
    cadCentreWindow(0, this);
    return TRUE;
}

void CPolyLineStyleDlg::ShowCopy() {
    static_cast<CComboBox*>(GetDlgItem(kLineTypeList))->SetCurSel(ListPosition());
    static_cast<CComboBox*>(GetDlgItem(kSpline))->SetCurSel(m_style.spline);
    m_shownWidth->Show(*m_width, m_style.width, m_unit);
    ShowPen();
    CheckDlgButton(kClosed, m_style.closed != 0 ? BST_CHECKED : BST_UNCHECKED);
    ShowFill();
    GetDlgItem(kLineTypeList)->Invalidate();
}

void CPolyLineStyleDlg::ShowPen() {
    m_pen->SetPen(m_style.pen, cadPenCaption(m_style.pen), m_layerPen);
}

// Changes the copy as well as the controls: with the fill off, m_style.fill becomes 0. Whoever
// sets m_style.fill must therefore set m_fillOn before calling this.
void CPolyLineStyleDlg::ShowFill() {
    if (!m_fillOn)
        m_style.fill = 0;
    GetDlgItem(kSetHatch)->EnableWindow(m_fillOn);
    CheckDlgButton(kEmpty, m_fillOn ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(kFilled, m_fillOn ? BST_CHECKED : BST_UNCHECKED);
    if (cadToolTips)
        GetDlgItem(kSetHatch)->SetToolTip(m_fillOn
                                              ? "Select a hatch or solid fill for the polyline"
                                              : "Select the 'Hatch or Solid Fill' button to enable this");
}

// Brings the unit, width, line type, spline and pen into the copy. It returns false when the width
// had to be corrected, and Apply and OK then stop so that the user sees the corrected value.
// Closing and fill are not read here because OnCommand keeps them current.
bool CPolyLineStyleDlg::ReadControls() {
    std::uint8_t* view = m_window->Engine().GetDrawingState().GetViewDefaults();
    // The unit goes into the drawing's view defaults, where OnInitDialog finds it next time. This
    // happens even when the width is then refused.
    cadPut(view, kViewWidthUnit, static_cast<std::int16_t>(m_unit));
    // Start and end get the same width, so a style read from this dialog never tapers.
    m_style.width = m_style.endWidth = m_shownWidth->Read(*m_width, m_unit);
    const int position = static_cast<CComboBox*>(GetDlgItem(kLineTypeList))->GetCurSel();
    cadLineTypeOfListPosition(position, LineTypeCount(), m_style.lineType);
    // With no entry selected GetCurSel is negative, and the copy keeps its spline type.
    const int spline = static_cast<CComboBox*>(GetDlgItem(kSpline))->GetCurSel();
    if (spline >= 0)
        m_style.spline = static_cast<std::int16_t>(spline);
    m_style.pen = m_pen->GetPen();
    return !m_width->TakeCorrection();
}

// The width must be read with the old unit before m_unit changes. Showing the same length in the
// new unit then changes the number in the field but not the width.
void CPolyLineStyleDlg::UnitsChosen() {
    const double tenths = m_shownWidth->Read(*m_width, m_unit);
    const int chosen = static_cast<CComboBox*>(GetDlgItem(kUnits))->GetCurSel();
    if (chosen >= 0 && chosen < kPaperUnitCount)
        m_unit = chosen;
    m_shownWidth->Show(*m_width, tenths, m_unit);
}

void CPolyLineStyleDlg::ChooseHatch() {
    tHatchDialogValues values;
    values.style = m_style.fill;
    values.pen = m_style.fillDetail;
    values.penOverride = m_style.fillOn;
    // The hatch dialog shows and answers the scale through the hatch table;
    // the polyline's scale must not become the current hatch scale.
    tHatchTable* table = cadHatchTable();
    // The 1.0 is only a placeholder: without a table nothing is written back.
    const double currentScale = table != nullptr ? table->scale : 1.0;
    if (table != nullptr)
        table->scale = m_style.fillScale;
    const bool chosen = cadHatchDialog(m_window->Engine(), "Hatch for Polyline", values) != -1;
    // -1 means the hatch dialog was dismissed, and the copy keeps its fill. The new scale has to
    // be taken from the table here, before the old one is put back below.
    if (chosen) {
        m_style.fill = values.style;
        m_style.fillDetail = values.pen;
        m_style.fillOn = values.penOverride;
        if (table != nullptr)
            m_style.fillScale = static_cast<float>(table->scale);
    }
    // Done after a cancelled dialog too, because the polyline's scale was put in the table before
    // it opened.
    if (table != nullptr)
        table->scale = currentScale;
}

// Handled ids return TRUE whatever the notification code. OK and Cancel have no case here and go
// to CDialog.
BOOL CPolyLineStyleDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (m_window == nullptr)
        return CDialog::OnCommand(wParam, lParam);
    tCadEngine& engine = m_window->Engine();
    switch (id) {
        case kUnits:
            if (code == CBN_SELCHANGE)
                UnitsChosen();
            return TRUE;
        case kClosed:
            if (code == BN_CLICKED)
                m_style.closed = IsDlgButtonChecked(kClosed) == BST_CHECKED ? 1 : 0;
            return TRUE;
        case kEmpty:
            if (code == BN_CLICKED) {
                m_fillOn = false;
                ShowFill();
            }
            return TRUE;
        // The fill is switched on before the hatch dialog opens, and cancelling that dialog
        // doesn't switch it off again.
        case kFilled:
            if (code == BN_CLICKED) {
                m_fillOn = true;
                ShowFill();
                ChooseHatch();
            }
            return TRUE;
        case kSetHatch:
            if (code == BN_CLICKED)
                ChooseHatch();
            return TRUE;
        case kTakeFrom:
            if (code == BN_CLICKED) {
                cadCollectSelectedLineStyle(engine, m_style);
                // Must precede ShowCopy. If the flag were still false, ShowFill would clear the
                // fill that has just been taken over.
                m_fillOn = m_style.fill != 0;
                ShowCopy();
            }
            return TRUE;
        // Works on the selected elements with the edited copy and leaves the caller's style alone,
        // so a later Cancel still gives the caller its old values.
        case kApply:
            if (code == BN_CLICKED && ReadControls()) {
                cadApplyLineStyle(engine, m_style, 1);
                ShowCopy();
            }
            return TRUE;
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
}

// The pen button reports a new pen by its own message and not through WM_COMMAND. The pen is read
// back and the button shown again with the matching caption.
LRESULT CPolyLineStyleDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == CColourButton::kPenChangedMessage && m_window != nullptr) {
        m_style.pen = m_pen->GetPen();
        ShowPen();
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CPolyLineStyleDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Polyline_Defaults_Dialog.htm");
    return TRUE;
}

// A corrected width keeps the dialog open. Otherwise the copy goes to the caller and the data is
// marked as changed before the dialog closes.
void CPolyLineStyleDlg::OnOK() {
    if (m_window != nullptr) {
        if (!ReadControls())
            return;
        m_caller = m_style;
        m_window->SetDataDirty(true);
    }
    CDialog::OnOK();
}

// The style is changed only if the dialog ended with OK, so callers can use the returned DoModal
// result to tell whether to go on with it.
int cadRunPolylineStyleDialog(tCadView* window, tLineStyle& style, int layerPen) {
    CPolyLineStyleDlg dialog(window, style, layerPen, cadParentWindow(window));
    return static_cast<int>(dialog.DoModal());
}

// Hands the function over as a pointer, so the parameters of cadRunPolylineStyleDialog have to
// keep matching what cadSetPolylineStyleDialog takes.
void cadRegisterPolylineStyleDialog() {
    cadSetPolylineStyleDialog(cadRunPolylineStyleDialog);
}
