/*
 * Runs the alignment dialog on a private copy of the drawing's alignment defaults. The constructor
 * fills the copy; a click on a choice goes through OnCommand, which reads the controls into the
 * copy and then sets the controls again from it, so that record and buttons agree. Apply lends the
 * copy to the drawing for one alignment and takes it back, while OK writes it into the defaults
 * for good. Cancel therefore leaves the defaults as they were, although alignments already applied
 * stay in the drawing.
 */
#include "cad/edit/align_dlg.h"

#include <cstring>

#include "cad/base/dialog_settings.h"
#include "cad/base/window_services.h"
#include "cad/edit/align.h"
#include "cad/edit/undo_redo.h"
#include "cad/engine/cad_engine.h"
#include "cad/store/align_defaults.h"

namespace {

using D = CAlignDlg;

// The id -1 marks the two group boxes, which no code here looks up. Undo starts disabled and stays
// so until OnApply has run and enabled it.
const DlgTemplate kAlignTemplate{
    D::IDD,
    "Align",
    {
        {D::kToEachOther, DlgKind::RadioButton, "To each &Other", "to"},
        {D::kToGrid, DlgKind::RadioButton, "To &Grid", "to"},
        {-1, DlgKind::GroupBox, "Vertical", "vertical"},
        {D::kVerticalAlign, DlgKind::CheckBox, "&Align", "vertical"},
        {D::kVerticalDistribute, DlgKind::CheckBox, "&Distribute", "vertical"},
        {D::kTop, DlgKind::RadioButton, "&Top", "vertical"},
        {D::kVerticalCentre, DlgKind::RadioButton, "&Center", "vertical"},
        {D::kBottom, DlgKind::RadioButton, "&Bottom", "vertical"},
        {-1, DlgKind::GroupBox, "Horizontal", "horizontal"},
        {D::kHorizontalAlign, DlgKind::CheckBox, "A&lign", "horizontal"},
        {D::kHorizontalDistribute, DlgKind::CheckBox, "D&istribute", "horizontal"},
        {D::kLeft, DlgKind::RadioButton, "Le&ft", "horizontal"},
        {D::kHorizontalCentre, DlgKind::RadioButton, "C&enter", "horizontal"},
        {D::kRight, DlgKind::RadioButton, "&Right", "horizontal"},
        {D::kApply, DlgKind::PushButton, "A&pply"},
        {D::kUndo, DlgKind::PushButton, "&Undo", nullptr, 0, 0, 0, 0, WS_DISABLED},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
        {IDHELP, DlgKind::PushButton, "&Help"},
    },
};

const tDialogToolTip kTips[] = {
    {D::kToEachOther, "Align the selected objects to each other "},
    {D::kToGrid, "Align the selected objects to a grid"},
    {D::kVerticalAlign,
     "Check this to align the objects in the selection set to the top, center or bottom of "
     "each other or the grid line"},
    {D::kVerticalDistribute,
     "Check this to reposition the objects in the selection set so that their top, "
     "center or bottom-most points are distributed evenly"},
    {D::kTop, "Vertical alignment is relative to the object's top edges"},
    {D::kVerticalCentre, "Vertical alignment is relative to the object's centers"},
    {D::kBottom, "Vertical alignment is relative to the object's bottom edges"},
    {D::kHorizontalAlign,
     "Check this to align the objects in the selection set to the left, right or center of "
     "each other or the grid line"},
    {D::kHorizontalDistribute,
     "Check this to reposition the objects in the selection set so that their left, "
     "right or center points are distributed evenly"},
    {D::kLeft, "Horizontal alignment is relative to the object's left edges"},
    {D::kHorizontalCentre, "Horizontal alignment is relative to the object's centers"},
    {D::kRight, "Horizontal alignment is relative to the object's right edges"},
};

// The reference buttons of one direction, by reference 0, 1, 2.
constexpr int kVerticalButtons[] = {D::kTop, D::kVerticalCentre, D::kBottom};
constexpr int kHorizontalButtons[] = {D::kLeft, D::kHorizontalCentre, D::kRight};

}  // namespace

CAlignDlg::CAlignDlg(tCadEngine& engine, CWnd* parent) : CDialog(kAlignTemplate, parent), m_engine(engine) {
    // The size of the copy sets how many bytes are taken, here and when the record is written
    // back, so the drawing's record must be at least that long.
    std::memcpy(m_copy.data(), engine.GetDrawingState().GetAlignDefaults(), m_copy.size());
}

BOOL CAlignDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The controls exist once the base call has returned, so they cannot be set before it.
    UpdateControls();
    cadCentreWindow(0, this);
    cadSetToolTips(*this, kTips);
    return TRUE;
}

void CAlignDlg::UpdateControls() {
    tAlignDefault d = tAlignDefault::Read(m_copy.data());
    // Align and distribute exclude each other within a direction, and align wins when a record has
    // both set. A record with verticalAlign 1 and verticalDistribute 1 comes out as 1 and 0, and
    // is written back so that the copy holds what the boxes show.
    if (d.verticalAlign != 0)
        d.verticalDistribute = 0;
    if (d.horizontalAlign != 0)
        d.horizontalDistribute = 0;
    d.Write(m_copy.data());
    const bool grid = d.toGrid != 0;
    CheckRadioButton(kToEachOther, kToGrid, grid ? kToGrid : kToEachOther);
    CheckDlgButton(kVerticalAlign, d.verticalAlign != 0);
    CheckDlgButton(kVerticalDistribute, d.verticalDistribute != 0);
    CheckDlgButton(kHorizontalAlign, d.horizontalAlign != 0);
    CheckDlgButton(kHorizontalDistribute, d.horizontalDistribute != 0);
    // A reference outside 0 to 2 leaves its buttons all clear.
    for (int i = 0; i < 3; ++i) {
        CheckDlgButton(kVerticalButtons[i], d.verticalReference == i);
        CheckDlgButton(kHorizontalButtons[i], d.horizontalReference == i);
    }
    // With the grid chosen both distribute boxes are greyed, but greying does not clear a check,
    // which is why OnCommand clears them itself on a click on the grid button.
    GetDlgItem(kVerticalDistribute)->EnableWindow(!grid);
    GetDlgItem(kHorizontalDistribute)->EnableWindow(!grid);
    // The reference buttons are greyed while neither box of their direction is checked. They keep
    // their check, so the chosen reference is still there when a box is checked again.
    const bool vertical = d.verticalAlign != 0 || d.verticalDistribute != 0;
    const bool horizontal = d.horizontalAlign != 0 || d.horizontalDistribute != 0;
    for (int i = 0; i < 3; ++i) {
        GetDlgItem(kVerticalButtons[i])->EnableWindow(vertical);
        GetDlgItem(kHorizontalButtons[i])->EnableWindow(horizontal);
    }
}

void CAlignDlg::ReadControls() {
    // Starting from the copy and not from an empty record keeps what the controls cannot express,
    // such as a reference outside 0 to 2.
    tAlignDefault d = tAlignDefault::Read(m_copy.data());
    d.toGrid = IsDlgButtonChecked(kToGrid) ? 1 : 0;
    d.verticalAlign = IsDlgButtonChecked(kVerticalAlign) ? 1 : 0;
    d.verticalDistribute = IsDlgButtonChecked(kVerticalDistribute) ? 1 : 0;
    d.horizontalAlign = IsDlgButtonChecked(kHorizontalAlign) ? 1 : 0;
    d.horizontalDistribute = IsDlgButtonChecked(kHorizontalDistribute) ? 1 : 0;
    // With no button chosen the copy keeps its reference.
    for (std::int16_t i = 0; i < 3; ++i) {
        if (IsDlgButtonChecked(kVerticalButtons[i]))
            d.verticalReference = i;
        if (IsDlgButtonChecked(kHorizontalButtons[i]))
            d.horizontalReference = i;
    }
    d.Write(m_copy.data());
}

BOOL CAlignDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) != BN_CLICKED)
        return CDialog::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    // A box checked clears the other box of its direction.
    const auto exclude = [this](int checked, int other) {
        if (IsDlgButtonChecked(checked))
            CheckDlgButton(other, 0);
    };
    switch (id) {
        case kVerticalAlign:
            exclude(kVerticalAlign, kVerticalDistribute);
            break;
        case kVerticalDistribute:
            // The other box has to be cleared before ReadControls. If Distribute is clicked while
            // Align is checked, both would reach UpdateControls, which lets align win, and the
            // click would be undone at once.
            exclude(kVerticalDistribute, kVerticalAlign);
            break;
        case kHorizontalAlign:
            exclude(kHorizontalAlign, kHorizontalDistribute);
            break;
        case kHorizontalDistribute:
            exclude(kHorizontalDistribute, kHorizontalAlign);
            break;
        case kToGrid:
            CheckDlgButton(kVerticalDistribute, 0);
            CheckDlgButton(kHorizontalDistribute, 0);
            break;
        case kToEachOther:
        case kTop:
        case kVerticalCentre:
        case kBottom:
        case kLeft:
        case kHorizontalCentre:
        case kRight:
            break;
        case kApply:
            OnApply();
            return TRUE;
        case kUndo:
            OnUndo();
            return TRUE;
        case IDHELP:
            return OnHelpInfo(nullptr);
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
    ReadControls();
    UpdateControls();
    return TRUE;
}

void CAlignDlg::OnApply() {
    ReadControls();
    std::uint8_t* record = m_engine.GetDrawingState().GetAlignDefaults();
    std::array<std::uint8_t, kAlignmentDefaultsLength> kept{};
    // cadAlignSelection is given the engine and no settings, so the copy is put into the drawing's
    // record for the call and the old bytes are put back afterwards. A return added in between
    // would make choices permanent that the user may still cancel.
    std::memcpy(kept.data(), record, kept.size());
    std::memcpy(record, m_copy.data(), m_copy.size());
    cadAlignSelection(m_engine);
    GetDlgItem(kUndo)->EnableWindow(TRUE);
    std::memcpy(record, kept.data(), kept.size());
}

void CAlignDlg::OnUndo() {
    cadUndo(m_engine);
}

BOOL CAlignDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Align_Dialog.htm");
    return TRUE;
}

void CAlignDlg::OnOK() {
    // Reading once more makes the copy match the buttons at the moment of closing. OK stores the
    // settings and does no alignment itself.
    ReadControls();
    std::memcpy(m_engine.GetDrawingState().GetAlignDefaults(), m_copy.data(), m_copy.size());
    CDialog::OnOK();
}
