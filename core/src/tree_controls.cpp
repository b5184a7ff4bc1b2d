#include "core/tree_controls.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/font_enum.h"
#include "platform/ui/paint_dc.h"

namespace {

constexpr UINT kNoPrefix = 0x0800;                   // DT_NOPREFIX
constexpr UINT kRightClick = static_cast<UINT>(-5);  // NM_RCLICK
constexpr COLORREF kWindowColour = RGB(255, 255, 255);
constexpr COLORREF kWindowTextColour = RGB(0, 0, 0);

}  // namespace

BOOL CEmptyTreeCtrl::OnEraseBkgnd(CDC* dc) {
    if (GetCount() > 0 || dc == nullptr) {
        return CTreeCtrl::OnEraseBkgnd(dc);
    }
    const int saved = dc->SaveDC();
    dc->SetTextColor(kWindowTextColour);
    dc->SetBkColor(kWindowColour);
    RECT client;
    GetClientRect(&client);
    CBrush background(kWindowColour);
    dc->FillRect(&client, &background);
    // The system's variable-pitch ANSI font.
    CFont font;
    font.CreatePointFont(80, "MS Sans Serif", dc);
    dc->SelectObject(&font);
    client.top += (client.top + client.bottom) / 3;
    dc->DrawText(kEmptyTreeNotice, &client, DT_CENTER | DT_WORDBREAK | DT_NOCLIP | kNoPrefix);
    dc->RestoreDC(saved);
    return TRUE;
}

BOOL CEmptyTreeCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (message == WM_NOTIFY && header != nullptr && header->code == kRightClick) {
        if (result != nullptr)
            *result = 0;
        return TRUE;
    }
    return CTreeCtrl::OnChildNotify(message, wParam, lParam, result);
}

BOOL CFontCombo::SubclassDlgItem(UINT id, CWnd* parent) {
    if (!CComboBox::SubclassDlgItem(id, parent)) {
        return FALSE;
    }
    PreSubclassWindow();
    return TRUE;
}

namespace {

int AddNewFace(const LOGFONT* font, const TEXTMETRIC* /*metrics*/, DWORD /*fontType*/, LPARAM lParam) {
    auto* combo = reinterpret_cast<CFontCombo*>(lParam);
    if (combo->FindStringExact(-1, font->lfFaceName) == CB_ERR) {
        combo->AddString(font->lfFaceName);
    }
    return 1;
}

}  // namespace

void CFontCombo::PreSubclassWindow() {
    CClientDC dc(this);
    LOGFONT every;
    every.lfCharSet = DEFAULT_CHARSET;
    every.lfPitchAndFamily = DEFAULT_PITCH;
    EnumFontFamiliesEx(dc.GetSafeHdc(), &every, &AddNewFace, reinterpret_cast<LPARAM>(this), 0);
}
