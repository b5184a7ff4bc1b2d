/*
 * Draws a tab control's labels itself, with one font and colour for the selected tab and another
 * for the rest. The setters store these, and DrawItem picks between them each time a tab is
 * painted. The control also gets one of the two fonts as its own, because it measures its tabs by
 * that font and not by what DrawItem selects.
 */
#include "shell/tab_ctrl_ex.h"

#include "platform/ui/image_list.h"
#include "platform/ui/window_font.h"

namespace {

// The system's message font, for a control that has none yet.
LOGFONT MessageFont() {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    LOGFONT font{};
    if (CFont* current = dc.GetCurrentFont()) {
        current->GetLogFont(&font);
    }
    return font;
}

}  // namespace

void CTabCtrlEx::PreSubclassWindow() {
    CTabCtrl::PreSubclassWindow();
    // Without this style the control paints its own labels and DrawItem is not called.
    ModifyStyle(0, TCS_OWNERDRAWFIXED);
}

void CTabCtrlEx::SetColours(COLORREF selected, COLORREF normal) {
    m_selectedColour = selected;
    m_normalColour = normal;
    Invalidate();
}

void CTabCtrlEx::SetFonts(CFont* selected, CFont* normal) {
    // Both fonts are needed; if either is missing, the present pair stays as it is.
    if (selected == nullptr || normal == nullptr) {
        return;
    }
    m_selectedFont.DeleteObject();
    m_normalFont.DeleteObject();
    // Only the description is taken, so the caller may destroy its fonts afterwards.
    m_selectedFont.CreateFontIndirect(&selected->Description());
    m_normalFont.CreateFontIndirect(&normal->Description());
    ShowFont(normal->Description().lfHeight < selected->Description().lfHeight ? m_selectedFont
                                                                               : m_normalFont);
}

void CTabCtrlEx::SetFontStyles(int selectedWeight, BOOL selectedItalic, BOOL selectedUnderline,
                               int normalWeight, BOOL normalItalic, BOOL normalUnderline) {
    LOGFONT font{};
    // Face and height come from the font the control has now; only weight, italic and underline
    // are replaced.
    if (!GetWindowFont(this, font)) {
        font = MessageFont();
    }
    font.lfWeight = selectedWeight;
    font.lfItalic = selectedItalic ? 1 : 0;
    font.lfUnderline = selectedUnderline ? 1 : 0;
    m_selectedFont.DeleteObject();
    m_selectedFont.CreateFontIndirect(&font);
    font.lfWeight = normalWeight;
    font.lfItalic = normalItalic ? 1 : 0;
    font.lfUnderline = normalUnderline ? 1 : 0;
    m_normalFont.DeleteObject();
    m_normalFont.CreateFontIndirect(&font);
    // The heavier font is usually the wider one: with weights 400 and 700 the tabs are measured by
    // the selected font, so a label still fits when its tab is chosen.
    ShowFont(normalWeight < selectedWeight ? m_selectedFont : m_normalFont);
}

void CTabCtrlEx::ShowFont(const CFont& font) {
    if (m_hWnd != nullptr) {
        SetWindowFont(this, font.Description());
    }
}

void CTabCtrlEx::DrawItem(DRAWITEMSTRUCT* item) {
    CDC* dc = CDC::FromHandle(item->hDC);
    // A label longer than 63 characters is cut to fit this buffer.
    char text[64] = {};
    TCITEM tab;
    tab.mask = TCIF_TEXT | TCIF_IMAGE;
    tab.pszText = text;
    tab.cchTextMax = sizeof text;
    if (dc == nullptr || !GetItem(static_cast<int>(item->itemID), &tab)) {
        return;
    }
    // The saved state brings back the font, colours and background mode at the end, so the member
    // fonts do not stay selected in the control's device context.
    const int saved = dc->SaveDC();
    RECT area = item->rcItem;
    dc->FillSolidRect(&area, GetSysColor(COLOR_BTNFACE));
    CImageList* images = GetImageList();
    // A negative image index means that the tab has no image.
    if (images != nullptr && tab.iImage >= 0) {
        area.left += dc->GetTextExtent(" ").cx;
        images->Draw(dc, tab.iImage, POINT{area.left, area.top + GetSystemMetrics(SM_CYEDGE)},
                     ILD_TRANSPARENT);
        CSize size;
        images->GetImageSize(&size);
        // The text is centred in what is left to the right of the image, not in the whole tab.
        area.left += size.cx;
    }
    const bool current = static_cast<int>(item->itemID) == GetCurSel();
    CFont& font = current ? m_selectedFont : m_normalFont;
    // Until one of the font setters is called, the label is drawn in the font already in the
    // device context.
    if (font.IsCreated()) {
        dc->SelectObject(&font);
    }
    dc->SetTextColor(current ? m_selectedColour : m_normalColour);
    dc->SetBkMode(TRANSPARENT);
    dc->DrawText(text, &area, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    dc->RestoreDC(saved);
}
