/*
 * Edits one text-defaults record in a modal dialog, working on a private copy that reaches the
 * caller's record only through OK. ShowCopy carries the copy to the controls and ReadControls
 * carries the controls back; the font, apply and unit actions read before they show, so that typed
 * values survive the redraw. Lengths are shown in the unit held in m_unit, which ReadControls also
 * stores in the drawing's view defaults. Without a current view the dialog closes at once and
 * leaves the record alone.
 */
#include "cad/window/text_default_dlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "cad/base/cad_library.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/window_services.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/text_defaults_dialog.h"
#include "cad/render/pen_colours.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/text_default.h"
#include "cad/style/text_attributes.h"
#include "cad/window/cad_window.h"
#include "cad/window/colour_button.h"
#include "core/number_edit.h"
#include "platform/ui/controls.h"
#include "shown_paper_length.h"

namespace {

using D = CWinGetTextDefaultDlg;
using T = TextDefaultLayout;

// The view defaults' text-unit index (int16).
constexpr std::int32_t kViewTextUnit = 52;
// Both bits live in the one byte at T::kFrame, so fill and frame together give 3.
constexpr std::uint8_t kFillBit = 1;
constexpr std::uint8_t kFrameBit = 2;
// The label origins without a button: 5 is shown as 15, 10 as nothing.
constexpr int kHiddenOrigin = 5;
constexpr int kInnerMiddle = 15;

// The label-origin radios stand where their origin lies on a text: two
// three-by-three grids (outer and inner) in columns left, centre, right and
// rows bottom, middle, top; 5 and 10 have none.
struct tOriginPlace {
    int x, y;
};
// Origins run bottom to top within a column, then on to the next column. Origin 14 gives inner 1
// and k 3, so column 1 and row 2, which lands at x 16 + 95 + 30 = 141 and y 114 + 48 = 162. Dialog
// y grows downwards, hence the reversed row. Callers must leave out 10, whose k of 9 would fall in
// a fourth column.
tOriginPlace OriginPlace(int origin) {
    if (origin == 0)
        return {200, 138};
    const int inner = origin > 10 ? 1 : 0;
    const int k = origin - 10 * inner - 1;  // 0 .. 8
    const int column = k / 3, row = 2 - k % 3;
    return {16 + 95 * inner + 30 * column, 114 + 24 * row};
}

DlgTemplate MakeTemplate() {
    DlgTemplate t{D::IDD, "Set Text Defaults", {}, 297, 222};
    auto add = [&t](int id, DlgKind kind, const char* text, int x, int y, int cx, int cy, DWORD style = 0) {
        t.controls.push_back({id, kind, text, nullptr, x, y, cx, cy, style});
    };
    add(D::kFont, DlgKind::PushButton, "&Font...", 7, 7, 168, 14);
    add(-1, DlgKind::Static, "&Height", 7, 30, 68, 8);
    add(D::kHeight, DlgKind::Edit, "", 77, 28, 44, 12);
    add(D::kUnits, DlgKind::ComboDropList, "", 124, 28, 51, 12);
    add(-1, DlgKind::Static, "Character &width", 7, 46, 68, 8);
    add(D::kWidth, DlgKind::Edit, "", 77, 44, 44, 12);
    add(-1, DlgKind::Static, "&Angle", 7, 62, 68, 8);
    add(D::kAngle, DlgKind::Edit, "", 77, 60, 44, 12);
    add(-1, DlgKind::Static, "&Linespacing", 7, 78, 68, 8);
    add(D::kSpacing, DlgKind::Edit, "", 77, 76, 44, 12);
    add(D::kPen, DlgKind::PushButton, "&Pen...", 124, 59, 51, 14, BS_OWNERDRAW);
    add(-1, DlgKind::GroupBox, "Text Alignment", 185, 4, 105, 48);
    add(D::kLeft, DlgKind::RadioButton, "L&eft", 192, 15, 90, 10);
    add(D::kCentre, DlgKind::RadioButton, "Center", 192, 27, 90, 10);
    add(D::kRight, DlgKind::RadioButton, "&Right", 192, 39, 90, 10);
    add(-1, DlgKind::GroupBox, "Text Frame", 185, 56, 105, 36);
    add(D::kFrame, DlgKind::CheckBox, "&Frame", 192, 67, 90, 10);
    add(D::kBackgroundFill, DlgKind::CheckBox, "&Background Fill", 192, 79, 90, 10);
    add(-1, DlgKind::GroupBox, "Text Label &origin", 7, 98, 283, 76);
    // Static, so the character pointers handed to add stay valid after this function returns,
    // whether or not the template copies the text.
    static const std::array<std::string, 20> kNames = [] {
        std::array<std::string, 20> names;
        names[0] = "0 (decimal point)";
        for (int i = 1; i < 20; ++i)
            names[i] = std::to_string(i);
        return names;
    }();
    for (int origin = 0; origin < 20; ++origin) {
        if (origin == kHiddenOrigin || origin == 10)
            continue;
        const tOriginPlace at = OriginPlace(origin);
        add(D::kOrigin0 + origin, DlgKind::RadioButton, kNames[origin].c_str(), at.x, at.y,
            origin == 0 ? 86 : 26, 10);
    }
    // One radio group: the table's groups make radios exclude each other.
    for (DlgControl& c : t.controls)
        if (c.kind == DlgKind::RadioButton)
            c.group = c.id >= D::kOrigin0 ? "origin" : "align";
    add(D::kTakeFrom, DlgKind::PushButton, "&Take From", 7, 182, 56, 14);
    add(D::kApply, DlgKind::PushButton, "Appl&y", 68, 182, 56, 14);
    add(IDOK, DlgKind::DefPushButton, "OK", 180, 182, 52, 14);
    add(IDCANCEL, DlgKind::PushButton, "Cancel", 238, 182, 52, 14);
    // Replaces the height given at the top: the bottom buttons end at 182 + 14 = 196, and 7 more
    // units match the margin on the left.
    t.cy = 203;
    return t;
}

const DlgTemplate& Template() {
    static const DlgTemplate t = MakeTemplate();
    return t;
}

constexpr tDialogToolTip kTips[] = {
    {D::kHeight, "Enter the height of the text in this field in current units (points, mm, inches)"},
    {D::kSpacing, "Enter the linespacing value where linespace = 1.1 x linespacing x font height"},
    {D::kWidth, "Enter the character width. '0' indicates Windows character default"},
    {D::kAngle, "Enter the text angle. Measured in degrees, anticlockwise from 3'o clock"},
    {D::kLeft, "Select this for left-justified text (default)"},
};

// Tenths of a degree from degrees, cut towards zero; the tiny nudge keeps a
// typed 2.3 from becoming 22.999... tenths.
std::int16_t AngleTenths(double degrees) {
    // The nudge takes the sign of the value, so both directions cut alike: 12.37 is stored as 123
    // and -12.37 as -123. A full turn of 360 degrees makes 3600, which fits the 16-bit field
    // easily.
    const double tenths = degrees * 10;
    return static_cast<std::int16_t>(std::trunc(tenths + (tenths < 0 ? -1e-7 : 1e-7)));
}

std::uint16_t StyleWord(const std::uint8_t* td) {
    return cadGet<std::uint16_t>(td, T::kStyle);
}

}  // namespace

// The record pointer is kept for OnOK to write through, so the record must outlive the dialog and
// hold at least as many bytes as m_copy.
CWinGetTextDefaultDlg::CWinGetTextDefaultDlg(std::uint8_t* record, CWnd* parent)
    : CDialog(Template(), parent),
      m_record(record),
      m_height(std::make_unique<CFloatEdit>()),
      m_width(std::make_unique<CFloatEdit>()),
      m_angle(std::make_unique<CFloatEdit>()),
      m_spacing(std::make_unique<CFloatEdit>()),
      m_pen(std::make_unique<CColourButton>()),
      m_shownHeight(std::make_unique<tShownPaperLength>()),
      m_shownWidth(std::make_unique<tShownPaperLength>()) {
    std::memcpy(m_copy.data(), record, m_copy.size());
}

CWinGetTextDefaultDlg::~CWinGetTextDefaultDlg() {
    // The window goes while the control objects subclassed onto its children still exist; they are
    // members and are destroyed only after this body.
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CWinGetTextDefaultDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_window = cadGetCurrentView();
    if (m_window == nullptr) {
        // EndDialog does not pass through OnOK, so the record stays as it was, although the caller
        // sees the IDOK answer. The other handlers test m_window because messages can still arrive
        // before the dialog is gone.
        EndDialog(IDOK);
        return TRUE;
    }
    m_height->SubclassDlgItem(kHeight, this);
    m_height->SetParameters(0.001, 99999999.999, "%lg");
    m_width->SubclassDlgItem(kWidth, this);
    m_width->SetParameters(0, 216, "%lg");
    m_angle->SubclassDlgItem(kAngle, this);
    m_angle->SetParameters(-360, 360, "%lg");
    m_spacing->SubclassDlgItem(kSpacing, this);
    m_spacing->SetParameters(0, 216, "%lg");

    const std::uint8_t* view = m_window->Engine().GetDrawingState().GetViewDefaults();
    // A stored index outside the list is pulled to the nearest end, so -1 becomes 0. The same
    // index selects the combo entry, so the order of kPaperUnitNames must match the stored unit
    // numbers.
    m_unit = std::clamp<int>(cadGet<std::int16_t>(view, kViewTextUnit), 0, kPaperUnitCount - 1);
    auto* units = static_cast<CComboBox*>(GetDlgItem(kUnits));
    for (const char* name : kPaperUnitNames)
        units->AddString(name);
    units->SetCurSel(m_unit);
    m_pen->SubclassDlgItem(kPen, this);

    if (cadToolTips)
        EnableToolTips(TRUE);
    cadSetToolTips(*this, kTips);
    // Needs the subclassed edits, the pen button and m_unit, so it has to follow all of the set-up
    // above.
    ShowCopy();
    cadCentreWindow(0, this);
    return TRUE;
}

void CWinGetTextDefaultDlg::EnableSelectionButtons() {
    // Apply works on one or more selected texts, Take From on exactly one: with three selected,
    // Apply is enabled and Take From is not.
    const std::int32_t texts = m_window->Engine().selectionCounters.perKind[kRecText];
    GetDlgItem(kApply)->EnableWindow(texts > 0);
    GetDlgItem(kTakeFrom)->EnableWindow(texts == 1);
    if (!cadToolTips)
        return;
    GetDlgItem(kApply)->SetToolTip(texts > 0 ? "Click this to apply current text defaults to selected text"
                                             : "To enable this button select one or more text entities");
    GetDlgItem(kTakeFrom)->SetToolTip(texts == 1
                                          ? "Click this to match the style of the text to an existing style"
                                          : "To enable this button select ONLY one text entity");
}

void CWinGetTextDefaultDlg::ShowCopy() {
    const std::uint8_t* td = m_copy.data();
    m_shownHeight->Show(*m_height, cadGet<float>(td, T::kHeight), m_unit);
    m_shownWidth->Show(*m_width, cadGet<float>(td, T::kWidth), m_unit);
    m_spacing->SetValue(cadGet<float>(td, T::kSpacing));
    // The record holds tenths of a degree, so 455 is shown as 45.5; AngleTenths makes the way
    // back.
    m_angle->SetValue(cadGet<std::int16_t>(td, T::kAngle) / 10.0);

    const std::string face = cadTextField(td, T::kFont);
    SetDlgItemText(kFont, ("&" + face + "...").c_str());

    CheckDlgButton(kFrame, (td[T::kFrame] & kFrameBit) != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kBackgroundFill, (td[T::kFrame] & kFillBit) != 0 ? BST_CHECKED : BST_UNCHECKED);
    // Justification sits in bits 4 and 5 of the style word: 0x20 gives 2, which is right. The
    // value 3 checks none of the three buttons.
    const int justification = (StyleWord(td) >> 4) & 3;
    CheckDlgButton(kLeft, justification == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kCentre, justification == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kRight, justification == 2 ? BST_CHECKED : BST_UNCHECKED);

    int origin = td[T::kLorg];
    if (origin == kHiddenOrigin)
        origin = kInnerMiddle;
    // Origins 5 and 10 have no button, so the lookup can give null and must be tested before the
    // check state is set.
    for (int o = 0; o < 20; ++o)
        if (GetDlgItem(kOrigin0 + o) != nullptr)
            CheckDlgButton(kOrigin0 + o, o == origin ? BST_CHECKED : BST_UNCHECKED);
    ShowPen();
    EnableSelectionButtons();
}

void CWinGetTextDefaultDlg::ShowPen() {
    const std::int32_t pen = cadGet<std::int32_t>(m_copy.data(), T::kPen);
    m_pen->SetPen(pen, cadPenCaption(pen), -1);
}

// Brings the copy up to date with the screen. It must run before anything that uses the copy as
// the user's current choice, and before a ShowCopy that would otherwise overwrite typed values.
void CWinGetTextDefaultDlg::ReadControls() {
    std::uint8_t* td = m_copy.data();
    const int justification = IsDlgButtonChecked(kLeft) == BST_CHECKED     ? 0
                              : IsDlgButtonChecked(kCentre) == BST_CHECKED ? 1
                                                                           : 2;
    tTextDefault(td).SetStyleBits4(justification);
    cadPut(td, T::kPen, static_cast<std::int32_t>(m_pen->GetPen()));

    // Stays 1 when no origin button is checked, as happens after a stored 10. A stored 5 was shown
    // as 15 and therefore comes back as 15.
    int origin = 1;
    for (int o = 0; o < 20; ++o)
        if (GetDlgItem(kOrigin0 + o) != nullptr && IsDlgButtonChecked(kOrigin0 + o) == BST_CHECKED)
            origin = o;
    td[T::kLorg] = static_cast<std::uint8_t>(origin);

    std::uint8_t* view = m_window->Engine().GetDrawingState().GetViewDefaults();
    // Goes straight to the drawing's view defaults rather than the copy, so the unit is kept from
    // the first read on, without waiting for OK.
    cadPut(view, kViewTextUnit, static_cast<std::int16_t>(m_unit));
    cadPut(td, T::kHeight, static_cast<float>(m_shownHeight->Read(*m_height, m_unit)));
    cadPut(td, T::kWidth, static_cast<float>(m_shownWidth->Read(*m_width, m_unit)));
    cadPut(td, T::kSpacing, static_cast<float>(m_spacing->GetValue()));
    cadPut(td, T::kAngle, AngleTenths(m_angle->GetValue()));

    // Built from zero, so the stored byte carries nothing but the two check boxes.
    std::uint8_t box = 0;
    if (IsDlgButtonChecked(kBackgroundFill) == BST_CHECKED)
        box |= kFillBit;
    if (IsDlgButtonChecked(kFrame) == BST_CHECKED)
        box |= kFrameBit;
    td[T::kFrame] = box;
}

void CWinGetTextDefaultDlg::UnitsChosen() {
    std::uint8_t* td = m_copy.data();
    // Both lengths must be read before m_unit changes, since the typed numbers are in the old
    // unit. Read afterwards, a 10 typed as millimetres would be taken as 10 of the newly chosen
    // unit.
    cadPut(td, T::kHeight, static_cast<float>(m_shownHeight->Read(*m_height, m_unit)));
    cadPut(td, T::kWidth, static_cast<float>(m_shownWidth->Read(*m_width, m_unit)));
    const int chosen = static_cast<CComboBox*>(GetDlgItem(kUnits))->GetCurSel();
    // GetCurSel gives -1 when nothing is selected; the old unit then stays and the lengths are
    // simply shown again.
    if (chosen >= 0 && chosen < kPaperUnitCount)
        m_unit = chosen;
    m_shownHeight->Show(*m_height, cadGet<float>(td, T::kHeight), m_unit);
    m_shownWidth->Show(*m_width, cadGet<float>(td, T::kWidth), m_unit);
}

void CWinGetTextDefaultDlg::ChooseFont() {
    ReadControls();
    std::uint8_t* td = m_copy.data();
    // The font pickers receive the whole record, so the angle is set aside here and put back
    // afterwards; the typed angle holds whatever a picker does to that field.
    const std::int16_t angle = cadGet<std::int16_t>(td, T::kAngle);
    // Style bit 8 decides which picker opens: the stroke font one when set, the text font one
    // otherwise.
    if (tTextDefault(td).GetStyleBit8() != 0)
        cadSelectStrokeFont(td, m_window->Engine());
    else
        cadChooseTextFont(td, this);
    cadPut(td, T::kAngle, angle);
    ShowCopy();
}

// The controls handled here answer TRUE for their other notifications as well, so those never
// reach the base class. OK, Cancel and the rest take the default branch.
BOOL CWinGetTextDefaultDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (m_window == nullptr)
        return CDialog::OnCommand(wParam, lParam);
    switch (id) {
        case kUnits:
            if (code == CBN_SELCHANGE)
                UnitsChosen();
            return TRUE;
        case kFont:
            if (code == BN_CLICKED)
                ChooseFont();
            return TRUE;
        case kApply:
            if (code == BN_CLICKED) {
                // The selected texts get what is on screen now, through the copy; the caller's
                // record still waits for OK.
                ReadControls();
                cadApplyTextStyle(m_window->Engine(), this, m_copy.data());
                ShowCopy();
            }
            return TRUE;
        case kTakeFrom:
            if (code == BN_CLICKED) {
                // The controls are not read first, so ShowCopy replaces unsaved typing with
                // whatever the copy holds after this call.
                cadCollectSelectedText(m_window->Engine(), m_copy.data());
                ShowCopy();
            }
            return TRUE;
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
}

LRESULT CWinGetTextDefaultDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == CColourButton::kPenChangedMessage && m_window != nullptr) {
        // Stored in the copy at once, because ShowPen takes its number and caption from there and
        // not from the button.
        cadPut(m_copy.data(), T::kPen, static_cast<std::int32_t>(m_pen->GetPen()));
        ShowPen();
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CWinGetTextDefaultDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Text_Defaults_Dialog.htm");
    return TRUE;
}

void CWinGetTextDefaultDlg::OnOK() {
    if (m_window != nullptr) {
        // The controls have to be read before the base class closes the dialog. Cancel does not
        // come this way, so the caller's record keeps its old bytes.
        ReadControls();
        std::memcpy(m_record, m_copy.data(), m_copy.size());
    }
    CDialog::OnOK();
}

int cadRunTextDefaultsDialog(std::uint8_t* record) {
    CCadWindow* view = cadGetCurrentView();
    CWinGetTextDefaultDlg dialog(record, view);
    const INT_PTR answer = dialog.DoModal();
    // The view is tested again after the modal loop, since its window may have gone while the
    // dialog was open.
    if (view != nullptr && view->m_hWnd != nullptr)
        view->SetFocus();
    // Anything other than OK, including a dialog that could not be opened, is reported as 0xFFFF.
    return answer == IDOK ? 0 : 0xFFFF;
}

void cadRegisterTextDefaultsDialog() {
    cadSetTextDefaultsDialog(cadRunTextDefaultsDialog);
}
