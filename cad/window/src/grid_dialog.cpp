/*
 * Edits the grid settings of a drawing in a dialog and redraws the grid when they are accepted.
 * The command hands the dialog a copy of the grid record, and the dialog writes to that copy only
 * in OnOK. The drawing's own record thus keeps the old grid until it has been erased from the
 * window. After that the copy replaces it, the new grid is drawn and the drawing is marked as
 * changed.
 */
#include "cad/window/grid_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cad/base/cad_library.h"
#include "cad/base/message_boxes.h"
#include "cad/base/window_services.h"
#include "cad/render/draw_modes.h"
#include "cad/render/pen_colours.h"
#include "cad/render/symbol_lines.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/style/pen_dialog.h"
#include "cad/window/button_colour.h"
#include "cad/window/cad_window.h"

namespace {

using G = GridDefaultsLayout;

const DlgTemplate kGridTemplate{
    0,
    "Grid Settings",
    {
        {-1, DlgKind::Static, "&X Grid Spacing", "x"},
        {CGridDefDlg::kSpacingX, DlgKind::Edit, "", "x"},
        {-1, DlgKind::Static, "&Y Grid Spacing", "y"},
        {CGridDefDlg::kSpacingY, DlgKind::Edit, "", "y"},
        {-1, DlgKind::Static, "Grid &Display Density", "d"},
        {CGridDefDlg::kDensity, DlgKind::Edit, "", "d"},
        {CGridDefDlg::kGridOn, DlgKind::CheckBox, "&Grid On"},
        {CGridDefDlg::kPen, DlgKind::PushButton, "&Pen"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

// A decimal number as typed (at most 99 characters); 0 when none.
double ReadNumber(const CWnd& dialog, int id) {
    char text[100] = {};
    dialog.GetDlgItemText(id, text, sizeof text);
    return std::strtod(text, nullptr);
}

}  // namespace

// The dialog keeps a pointer to the record, which must outlive it, but holds the pen in a member
// until OK.
CGridDefDlg::CGridDefDlg(std::uint8_t* record, tCadView* view, CWnd* parent)
    : CDialog(kGridTemplate, parent),
      m_record(record),
      m_view(view),
      m_pen(cadGet<std::int32_t>(record, G::kPen)) {}

BOOL CGridDefDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    cadCentreWindow(0, this);
    char text[64];
    std::snprintf(text, sizeof text, "%lg", cadGet<double>(m_record, G::kSpacingX));
    SetDlgItemText(kSpacingX, text);
    std::snprintf(text, sizeof text, "%lg", cadGet<double>(m_record, G::kSpacingY));
    SetDlgItemText(kSpacingY, text);
    SetDlgItemInt(kDensity, static_cast<UINT>(cadGet<std::int16_t>(m_record, G::kDensity)), TRUE);
    CheckDlgButton(kGridOn, cadGet<std::int16_t>(m_record, G::kShown) != 0 ? 1 : 0);
    cadSubclassColourButton(*GetDlgItem(kPen), PenColour());
    return TRUE;
}

// Without a view there is no layer table to look the pen up in, so the button turns black.
COLORREF CGridDefDlg::PenColour() const {
    return m_view != nullptr ? cadGetPenRGB(m_view->Engine().GetLayerTable(), m_pen, -1) : RGB(0, 0, 0);
}

BOOL CGridDefDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kPen) {
        // The choice goes to m_pen and the button colour only; Cancel therefore leaves the pen in
        // the record untouched.
        m_pen = cadChoosePen(this, m_view, true, m_pen, false);
        cadSetButtonColour(*GetDlgItem(kPen), PenColour());
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CGridDefDlg::OnOK() {
    const double x = ReadNumber(*this, kSpacingX), y = ReadNumber(*this, kSpacingY);
    // Written as a negated test so that NaN, which strtod can read, is refused along with zero and
    // negative values. An empty box reads as 0 and is refused too. Nothing has been stored yet,
    // and the dialog stays open for another try.
    if (!(x > 0) || !(y > 0)) {
        cadWarningBox(m_hWnd, "Grid spacing too small");
        return;
    }
    cadPut(m_record, G::kSpacingX, x);
    cadPut(m_record, G::kSpacingY, y);
    BOOL number = FALSE;
    const int density = static_cast<int>(GetDlgItemInt(kDensity, &number, TRUE));
    cadPut<std::int16_t>(m_record, G::kDensity, static_cast<std::int16_t>(density));
    cadPut<std::int16_t>(m_record, G::kShown, IsDlgButtonChecked(kGridOn) != 0 ? 1 : 0);
    cadPut(m_record, G::kPen, m_pen);
    CDialog::OnOK();
}

// Returns 0 when the settings were accepted and -1 when the dialog was left any other way.
std::int32_t cadGridDefCommand(tDrawingDocument& engine) {
    std::uint8_t* grid = engine.GetPrototype(kRecGridDefaults);
    std::uint8_t copy[kGridDefaultsLength];
    std::copy(grid, grid + kGridDefaultsLength, copy);
    CCadWindow* window = cadWindowOf(engine);
    CGridDefDlg dialog(copy, window, cadLibrary().frame);
    if (dialog.DoModal() != IDOK)
        return -1;
    // The grid as it was is erased from the view and drawn again as it is now.
    if (window != nullptr) {
        // Has to happen before the copy is written back: once the record holds the new spacing,
        // the old grid can no longer be drawn over. Normal mode is restored before the new grid is
        // drawn.
        cadSetEraseMode();
        DrawGrid(window->Renderer());
        cadSetNormalMode();
    }
    std::copy(copy, copy + kGridDefaultsLength, grid);
    if (window != nullptr)
        DrawGrid(window->Renderer());
    // The settings belong to the drawing, so accepting them counts as a change even when no window
    // shows it.
    engine.SetDataDirty(true);
    return 0;
}
