#include "map/ui/symbol_picker_dlg.h"

#include "platform/ui/controls.h"
#include "symbol_picker_windows.h"

namespace {

using P = CSymbolPickerDlg;

// The frame's placement is only where the grid starts: it is sized to the
// cells in pixels as the dialog opens.
const DlgTemplate kSymbolPickerTable{
    P::IDD,
    "Symbol Picker",
    {
        {P::kFontCombo, DlgKind::ComboDropList, nullptr, nullptr, 7, 7, 160, 120},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 371, 7, 50, 14},
        {P::kGridFrame, DlgKind::GroupBox, nullptr, nullptr, 7, 26, 414, 120},
    },
    428,
    153};

const MapToolTip kSymbolPickerTips[] = {
    {P::kFontCombo, "Select the font to be displayed"},
    {P::kGridFrame, "Select the symbol to be used"},
};

CComboBox* FontCombo(const CDialog& dialog) {
    return static_cast<CComboBox*>(dialog.GetDlgItem(P::kFontCombo));
}

}  // namespace

CSymbolPickerDlg::CSymbolPickerDlg(CWnd* parent)
    : CMapDialog(kSymbolPickerTable, parent, "Symbol_Picker_Dialog.htm", kSymbolPickerTips) {}

CRect CSymbolPickerDlg::GetGridRect() const {
    CRect frame;
    m_gridFrame->GetWindowRect(&frame);
    ScreenToClient(&frame);
    return frame;
}

BOOL CSymbolPickerDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    m_gridFrame = GetDlgItem(kGridFrame);
    SizeGridFrame();
    ListFonts();
    ShowGrid();
    return TRUE;
}

// The dialog grows by what the frame grows, so the frame keeps its margins.
void CSymbolPickerDlg::SizeGridFrame() {
    const CRect frame = GetGridRect();
    const int grow = kColumns * kCellWidth - frame.Width();
    const int rise = kRows * kCellHeight - frame.Height();
    m_gridFrame->MoveWindow(frame.left, frame.top, kColumns * kCellWidth, kRows * kCellHeight);
    CRect outer;
    GetWindowRect(&outer);
    MoveWindow(outer.left, outer.top, outer.Width() + grow, outer.Height() + rise);
}

void CSymbolPickerDlg::ListFonts() {
    m_fonts = mapListFontFamilies(this);
    CComboBox* combo = FontCombo(*this);
    for (const FontSaver& font : m_fonts) {
        combo->AddString(font.faceName.c_str());
    }
    m_chosenFont = mapFontIndex(m_fonts, m_fontName);
    if (m_chosenFont >= 0) {
        combo->SetCurSel(combo->FindStringExact(-1, m_fonts[m_chosenFont].faceName.c_str()));
    }
}

BOOL CSymbolPickerDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kFontCombo && HIWORD(wParam) == CBN_SELCHANGE) {
        ChooseComboFont();
        return TRUE;
    }
    return CMapDialog::OnCommand(wParam, lParam);
}

void CSymbolPickerDlg::ChooseComboFont() {
    CComboBox* combo = FontCombo(*this);
    const int line = combo->GetCurSel();
    if (line < 0) {
        return;
    }
    combo->GetLBText(line, m_fontName);
    m_chosenFont = mapFontIndex(m_fonts, m_fontName);
    ShowGrid();
}

void CSymbolPickerDlg::OnMouseMove(UINT flags, CPoint point) {
    const CRect grid = GetGridRect();
    if (!grid.PtInRect(point)) {
        LeaveGrid();
        CMapDialog::OnMouseMove(flags, point);
        return;
    }
    if (m_focusShown != 0) {
        ToggleFocus();
    }
    m_hoveredColumn = (point.x - grid.left) / kCellWidth;
    m_hoveredRow = (point.y - grid.top) / kCellHeight;
    m_hoveredChar = kColumns * m_hoveredRow + m_hoveredColumn + kFirstChar;
    ToggleFocus();
    UpdatePreview();
    m_focusShown = 1;
    // Held so that the move out of the grid still reaches the dialog.
    SetCapture();
}

void CSymbolPickerDlg::LeaveGrid() {
    if (GetCapture() == this) {
        ReleaseCapture();
    }
    m_hoveredChar = -1;
    if (m_focusShown != 0) {
        ToggleFocus();
    }
    DestroyPreview();
    m_focusShown = 0;
}

void CSymbolPickerDlg::OnLButtonUp(UINT flags, CPoint point) {
    if (m_hoveredChar != -1) {
        EndDialog(IDOK);
        return;
    }
    CMapDialog::OnLButtonUp(flags, point);
}
