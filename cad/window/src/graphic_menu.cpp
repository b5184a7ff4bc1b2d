/*
 * Shows a page of owner-drawn buttons from which the user picks one item by its picture. The
 * caller's draw function paints the items, and the dialog maps button to item by adding first, the
 * item at the top left of the page. Scrolling moves first by whole rows, while current follows the
 * keyboard focus. The caption, count, draw function and current item must be set before DoModal,
 * and result is read after it, with -1 for no choice.
 */
#include "cad/window/graphic_menu.h"

#include <algorithm>

#include "cad/base/cad_library.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/window_services.h"
#include "cad/window/cad_window.h"
#include "platform/gdi/dc.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"

namespace {

// Distance from one button to the next; the buttons themselves are 2 units smaller, which leaves
// the gap.
constexpr int kButtonSize = 44;  // dialog units
constexpr const char* kButtonTip = "Click on the hatch pattern you want to use";

// Lays the buttons out six to a row. Button 7, for example, falls in column 1 of row 1 and is
// placed at 48, 48.
DlgTemplate MakeTemplate() {
    DlgTemplate t{CGmenu::IDD, "GMenu", {}};
    for (int i = 0; i < CGmenu::kButtons; ++i)
        t.controls.push_back({CGmenu::kFirstButton + i, DlgKind::PushButton, "", "items",
                              4 + (i % 6) * kButtonSize, 4 + (i / 6) * kButtonSize, kButtonSize - 2,
                              kButtonSize - 2, BS_OWNERDRAW});
    // The right edge of Cancel meets that of the button grid: it starts at 218 and is 50 wide,
    // ending at 268, 4 units inside the dialog width of 272.
    t.controls.push_back({IDCANCEL, DlgKind::PushButton, "Cancel", "buttons", 4 + 6 * kButtonSize - 50,
                          8 + 5 * kButtonSize, 50, 14});
    t.cx = 8 + 6 * kButtonSize;
    t.cy = 26 + 5 * kButtonSize;
    t.style = WS_VSCROLL;
    return t;
}

// Built on first use and kept for the rest of the run, so the reference given to the dialogs stays
// valid.
const DlgTemplate& Template() {
    static const DlgTemplate t = MakeTemplate();
    return t;
}

}  // namespace

CGmenu::CGmenu(CWnd* parent) : CDialog(Template(), parent) {}

CGmenu::~CGmenu() {
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CGmenu::OnInitDialog() {
    CDialog::OnInitDialog();
    // Starts at the top when everything fits on one page, otherwise at the row that holds the
    // current item. With 6 columns and current 20, first becomes 18.
    first = rows * columns >= count ? 0 : (current / columns) * columns;
    result = -1;
    for (int i = 0; i < kButtons; ++i) {
        CWnd* button = GetDlgItem(kFirstButton + i);
        if (first + i >= count)
            button->ShowWindow(SW_HIDE);
        if (cadToolTips)
            button->SetToolTip(kButtonTip);
    }
    if (count > kButtons) {
        SetScrollRange(SB_VERT, 0, count / columns);
        SetScrollPos(SB_VERT, first / columns);
    } else {
        ShowScrollBar(SB_VERT, FALSE);
    }
    SetWindowText(caption.c_str());
    FocusCurrent();
    cadCentreWindow(0, this);
    if (cadToolTips)
        EnableToolTips(TRUE);
    // FALSE tells the system that the focus has been set here, so it does not move it to the first
    // control.
    return FALSE;
}

void CGmenu::FocusCurrent() {
    const int button = current - first;
    if (button >= 0 && button < kButtons)
        GotoDlgCtrl(GetDlgItem(kFirstButton + button));
}

BOOL CGmenu::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // A single click both picks the item and closes the dialog; a button beyond the last item is
    // swallowed without effect.
    if (id >= kFirstButton && id <= kFirstButton + 39 && HIWORD(wParam) == BN_CLICKED) {
        const int item = id - kFirstButton + first;
        if (item < count) {
            result = current = item;
            OnOK();
        }
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

LRESULT CGmenu::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_DRAWITEM)
        return CDialog::WindowProc(message, wParam, lParam);
    auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    const int index = static_cast<int>(item->CtlID) - kFirstButton + first;
    if (index >= count || index < 0)
        return TRUE;
    CDC* dc = CDC::FromHandle(item->hDC);
    const RECT r = item->rcItem;
    if (draw != nullptr)
        draw(dc, r.left, r.top, r.right - 1, r.bottom - 1, index);
    // Painting is where the keyboard focus becomes the current item, which OnOK then returns.
    if (item->itemState & ODS_FOCUS) {
        const RECT inner{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
        DrawFocusRect(item->hDC, &inner);
        current = index;
    }
    // Tested after the focus has updated current, so the newly focused button is the one inverted.
    if (index == current)
        dc->InvertRect(&r);
    return TRUE;
}

void CGmenu::OnVScroll(UINT code, UINT position, CScrollBar*) {
    const int lastRow = count / columns;
    int row = first / columns;
    switch (code) {
        case SB_LINEUP:
            --row;
            break;
        case SB_LINEDOWN:
            ++row;
            break;
        // A page moves one row less than is visible, so one row stays in sight: with 5 rows, row 6
        // goes up to row 2.
        case SB_PAGEUP:
            row = row - rows + 1;
            break;
        case SB_PAGEDOWN:
            row = row + rows - 1;
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            row = static_cast<int>(position);
            break;
        case SB_TOP:
            row = 0;
            break;
        case SB_BOTTOM:
            row = lastRow;
            break;
        case SB_ENDSCROLL:
            Invalidate();
            return;
        default:
            return;
    }
    row = std::clamp(row, 0, lastRow);
    first = row * columns;
    SetScrollPos(SB_VERT, row);
    // A current item that has scrolled off the page is replaced by the first one shown, so the
    // focus can land on a visible button.
    if (current < first || current >= first + kButtons)
        current = first;
    FocusCurrent();
    Invalidate();
    for (int i = 0; i < kButtons; ++i)
        GetDlgItem(kFirstButton + i)->Invalidate();
}

void CGmenu::OnOK() {
    result = current;
    EndDialog(IDOK);
}

void CGmenu::OnCancel() {
    result = -1;
    EndDialog(IDCANCEL);
}

int cadGraphicMenu(const char* caption, int count, tGraphicMenuDraw draw, int current) {
    // The inner block destroys the dialog before the focus goes back to the drawing window.
    int picked = -1;
    {
        CGmenu menu;
        menu.caption = caption != nullptr ? caption : "";
        menu.count = count;
        menu.draw = draw;
        // The inner max keeps the range valid for an empty menu, where current becomes 0.
        menu.current = std::clamp(current, 0, std::max(count - 1, 0));
        menu.DoModal();
        picked = menu.result;
    }
    if (CCadWindow* window = cadGetCurrentView())
        window->SetFocus();
    return picked;
}
