/*
 * Adapts two common controls. The tree paints a notice as its background while it has no items and
 * keeps right-click notifications from its base class; the combo box fills itself with the names
 * of the installed fonts as it is attached to its window, through a callback that gets the combo
 * as its LPARAM.
 */
#include "core/tree_controls.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/font_enum.h"
#include "platform/ui/paint_dc.h"

BOOL CEmptyTreeCtrl::OnEraseBkgnd(CDC* dc) {
    if (GetCount() > 0 || dc == nullptr) {
        return CTreeCtrl::OnEraseBkgnd(dc);
    }
    const int saved = dc->SaveDC();
    dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc->SetBkColor(GetSysColor(COLOR_WINDOW));
    RECT client;
    GetClientRect(&client);
    CBrush background(GetSysColor(COLOR_WINDOW));
    dc->FillRect(&client, &background);
    dc->SelectStockObject(ANSI_VAR_FONT);
    // The notice starts a third of the way down: in a client area from 0 to 300 its top is at 100.
    client.top += (client.top + client.bottom) / 3;
    dc->DrawText(kEmptyTreeNotice, &client, DT_CENTER | DT_WORDBREAK | DT_NOCLIP | DT_NOPREFIX);
    // Puts back the font and both colours, since the device context belongs to the caller.
    dc->RestoreDC(saved);
    return TRUE;
}

BOOL CEmptyTreeCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (message == WM_NOTIFY && header != nullptr && header->code == NM_RCLICK) {
        if (result != nullptr)
            *result = 0;
        return TRUE;
    }
    return CTreeCtrl::OnChildNotify(message, wParam, lParam, result);
}

namespace {

int AddNewFace(const LOGFONT* font, const TEXTMETRIC* /*metrics*/, DWORD /*fontType*/, LPARAM lParam) {
    auto* combo = reinterpret_cast<CFontCombo*>(lParam);
    // The enumeration can report one face several times, for instance once per character set, so a
    // name already listed is left out.
    if (combo->FindStringExact(-1, font->lfFaceName) == CB_ERR) {
        combo->AddString(font->lfFaceName);
    }
    // A nonzero result keeps the enumeration going; 0 would end it at the first font.
    return 1;
}

}  // namespace

void CFontCombo::PreSubclassWindow() {
    CClientDC dc(this);
    LOGFONT every;
    every.lfCharSet = DEFAULT_CHARSET;
    every.lfPitchAndFamily = DEFAULT_PITCH;
    EnumFontFamiliesEx(dc.GetSafeHdc(), &every, &AddNewFace, reinterpret_cast<LPARAM>(this), 0);
    CComboBox::PreSubclassWindow();
}
