// The picker's painting: the grid of characters, the focus frame around the
// hovered cell and the enlarged character above the grid.

#include <algorithm>

#include "core/utf8_text.h"
#include "map/ui/symbol_picker_dlg.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/control_looks.h"
#include "symbol_picker_windows.h"

namespace {

constexpr int kGridFontHeight = -19;
constexpr int kPreviewFontHeight = -80;
constexpr int kPreviewSize = 100;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kCurrentBackground = RGB(255, 255, 0);

}  // namespace

CSymbolPickerDlg::~CSymbolPickerDlg() = default;

CWnd* CSymbolPickerDlg::GetGridWindow() const {
    return m_grid.get();
}

CWnd* CSymbolPickerDlg::GetPreviewWindow() const {
    return m_preview.get();
}

// Without a font the frame shows, empty, until the user picks one.
void CSymbolPickerDlg::ShowGrid() {
    if (m_chosenFont < 0) {
        if (m_grid != nullptr) {
            m_grid->ShowWindow(SW_HIDE);
        }
        m_gridFrame->ShowWindow(SW_SHOW);
        return;
    }
    m_gridFrame->ShowWindow(SW_HIDE);
    if (m_grid == nullptr) {
        auto grid = std::make_unique<GridWnd>(*this);
        if (!grid->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, GetGridRect(), this, kGridFrame)) {
            return;
        }
        m_grid = std::move(grid);
    }
    m_grid->ShowWindow(SW_SHOW);
    m_grid->Invalidate();
}

bool CSymbolPickerDlg::MakeFont(CFont& font, int height) const {
    if (m_chosenFont < 0) {
        return false;
    }
    const FontSaver& saved = m_fonts[m_chosenFont];
    return font.CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, saved.charSet, 0, 0, 0, saved.pitchAndFamily,
                           saved.faceName.c_str()) != FALSE;
}

void CSymbolPickerDlg::PaintGrid(CDC& dc) {
    CFont font;
    if (!MakeFont(font, kGridFontHeight)) {
        return;
    }
    const int width = kColumns * kCellWidth;
    const int height = kRows * kCellHeight;
    dc.FillSolidRect(0, 0, width, height, kWhite);
    CFont* old = dc.SelectObject(&font);
    dc.SetBkMode(OPAQUE);
    for (int r = 0; r < kRows; ++r) {
        dc.MoveTo(0, r * kCellHeight);
        dc.LineTo(width, r * kCellHeight);
    }
    for (int c = 0; c < kColumns; ++c) {
        dc.MoveTo(c * kCellWidth, 0);
        dc.LineTo(c * kCellWidth, height);
    }
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const int code = kFirstChar + kColumns * r + c;
            dc.SetBkColor(code == m_currentChar ? kCurrentBackground : kWhite);
            dc.TextOut(c * kCellWidth + 1, r * kCellHeight + 1, coreByteCharacter(code));
        }
    }
    dc.SelectObject(old);
    m_focusShown = 0;
}

// An inverted frame: drawn again at the same cell it goes away.
void CSymbolPickerDlg::ToggleFocus() {
    if (m_grid == nullptr) {
        return;
    }
    CClientDC dc(m_grid.get());
    CRect cell(m_hoveredColumn * kCellWidth, m_hoveredRow * kCellHeight, (m_hoveredColumn + 1) * kCellWidth,
               (m_hoveredRow + 1) * kCellHeight);
    DrawFocusRect(dc.GetSafeHdc(), &cell);
    cell.DeflateRect(1, 1);
    DrawFocusRect(dc.GetSafeHdc(), &cell);
}

// Above the grid from its middle, moved onto the screen where that would
// leave it.
void CSymbolPickerDlg::UpdatePreview() {
    if (m_preview == nullptr) {
        CRect grid = GetGridRect();
        ClientToScreen(&grid);
        const int left = std::clamp((grid.left + grid.right) / 2, 0,
                                    std::max(0, GetSystemMetrics(SM_CXSCREEN) - kPreviewSize));
        const int top =
            std::clamp(grid.top - kPreviewSize, 0, std::max(0, GetSystemMetrics(SM_CYSCREEN) - kPreviewSize));
        const CRect outer(left, top, left + kPreviewSize, top + kPreviewSize);
        auto preview = std::make_unique<PreviewWnd>(*this);
        m_previewedChar = -1;
        if (!preview->CreateEx(0, "STATIC", "SymEnlarged", WS_POPUP | WS_BORDER | WS_VISIBLE, outer, this,
                               0)) {
            return;
        }
        // Shown, its border is known: the border goes inside the 100 pixels.
        preview->MoveWindow(&outer);
        m_preview = std::move(preview);
    }
    if (m_chosenFont < 0 || m_hoveredChar == m_previewedChar) {
        return;
    }
    m_previewedChar = m_hoveredChar;
    m_preview->ShowWindow(SW_SHOW);
    m_preview->Invalidate();
    m_preview->UpdateWindow();
}

void CSymbolPickerDlg::PaintPreview(CDC& dc) {
    CRect area;
    m_preview->GetClientRect(&area);
    dc.FillSolidRect(&area, kWhite);
    CFont font;
    if (m_previewedChar < 0 || !MakeFont(font, kPreviewFontHeight)) {
        return;
    }
    CFont* old = dc.SelectObject(&font);
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(m_previewedChar == m_currentChar ? kCurrentBackground : kWhite);
    dc.TextOut(1, 1, coreByteCharacter(m_previewedChar));
    dc.SelectObject(old);
}

void CSymbolPickerDlg::DestroyPreview() {
    if (m_preview != nullptr) {
        m_preview->DestroyWindow();
        m_preview.reset();
    }
}

void CSymbolPickerDlg::OnDestroy() {
    if (GetCapture() == this) {
        ReleaseCapture();
    }
    DestroyPreview();
    // The grid window goes with the dialog's; a second DoModal makes it again.
    m_grid.reset();
    CMapDialog::OnDestroy();
}
