/*
 * Implements a toolbar whose buttons run command lines, plus a variant, chosen by colourToolbar,
 * that paints itself and turns click positions into commands. Each ordinary button carries a
 * CPmToolBarButton in its item data, and the toolbar list resolves ids to prompts and commands. A
 * left click goes out under the button's id and a right click under that id plus one. Before
 * either is sent, CommandOrigin records where the pointer was, and the bar may hide itself.
 */
#include "shell/pm_toolbar.h"

#include <cmath>

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "colour_toolbar.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/popup_menu.h"
#include "shell/command_origin.h"
#include "shell/pm_toolbar_button.h"
#include "shell/pm_toolbar_list.h"
#include "shell/shell_helpers.h"

namespace {

// Leaves room for the terminating null in the 80 characters of a tooltip's szText.
constexpr int kTipLength = 79;

// A layout request of a bar that is not docked on a side.
bool FloatingRequest(DWORD mode) {
    return (mode & (LM_HORZDOCK | LM_VERTDOCK)) == 0;
}

}  // namespace

CPmToolBar::CPmToolBar(CPmToolBarList& list, CMDIFrameWnd& frame) : m_list(list), m_frame(frame) {}

CPmToolBar::~CPmToolBar() {
    // The button records are reachable only through the control, so they are deleted while its
    // window still exists. Destroying the window first would lose the pointers.
    const int count = GetToolBarCtrl().GetButtonCount();
    for (int i = 0; i < count; ++i)
        delete ButtonData(i);
    GetToolBarCtrl().SetImageList(nullptr);
    DestroyWindow();
}

CPmToolBarButton* CPmToolBar::ButtonData(int index) const {
    TBBUTTON button;
    // Separators carry no record. For other buttons the item data must be a CPmToolBarButton that
    // this toolbar may delete, as the destructor does.
    if (!GetToolBarCtrl().GetButton(index, &button) || (button.fsStyle & TBSTYLE_SEP))
        return nullptr;
    return reinterpret_cast<CPmToolBarButton*>(button.dwData);
}

CRect CPmToolBar::SetSquareRows() {
    CRect rect;
    // The root is cut to a whole number: 10 buttons ask for 3 rows. TRUE lets the control use more
    // rows if the buttons don't divide evenly.
    GetToolBarCtrl().SetRows(static_cast<int>(std::sqrt(static_cast<double>(buttonCount))), TRUE, &rect);
    return rect;
}

CSize CPmToolBar::CalcDynamicLayout(int length, DWORD mode) {
    if (colourToolbar) {
        const bool across = (mode & (LM_HORZ | LM_HORZDOCK)) != 0;
        const CSize size = across ? CSize(kColourToolbarLength, kColourToolbarDepth)
                                  : CSize(kColourToolbarDepth, kColourToolbarLength);
        // The tip area is a fixed rectangle, so it has to follow each change between lying and
        // standing layout.
        if (toolTip) {
            const CRect all(0, 0, size.cx, size.cy);
            toolTip->SetToolRect(this, 0, &all);
        }
        return size;
    }
    if (square != 0 && FloatingRequest(mode) && (mode & LM_MRUWIDTH) && (mode & LM_HORZ) && length == -1) {
        // With square at 1 the first request computes the size and leaves square at 2; later
        // requests then return the stored size without arranging the rows again.
        if (square++ > 1)
            return m_squareSize;
        const CRect rect = SetSquareRows();
        m_squareSize = CSize(rect.Width() + 8, rect.Height() + 8);
        // LM_MRUWIDTH would make the base class ignore the given length and use its remembered
        // width, so the bit is removed.
        return CToolBar::CalcDynamicLayout(m_squareSize.cx, mode & ~LM_MRUWIDTH);
    }
    if (hasFloatSize && FloatingRequest(mode)) {
        // The preset size answers floating requests until the first one with LM_LENGTHY, normally
        // a resize. That one drops the preset and lays out from floatWidth; with the bit cleared,
        // the base takes the number as a width and not as a height.
        if (!(mode & LM_LENGTHY))
            return CSize(floatWidth, floatHeight);
        hasFloatSize = false;
        return CToolBar::CalcDynamicLayout(floatWidth, mode & ~LM_LENGTHY);
    }
    return CToolBar::CalcDynamicLayout(length, mode);
}

void CPmToolBar::OnUpdateCmdUI(CWnd* target, BOOL /*disableIfNoHandler*/) {
    // Buttons stand for command lines, which no handler of the frame names.
    CToolBar::OnUpdateCmdUI(target, FALSE);
}

BOOL CPmToolBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header != nullptr && header->code == TTN_NEEDTEXT && header->idFrom >= kFirstToolbarId &&
        header->idFrom <= 0xB000) {
        auto* tip = reinterpret_cast<TOOLTIPTEXT*>(lParam);
        const std::string* prompt = m_list.GetPrompt(static_cast<int>(header->idFrom));
        CopyLimited(tip->szText, prompt != nullptr ? prompt->c_str() : "", kTipLength);
        // The text lives inside the notification structure itself, so no buffer of this class has
        // to outlast the call.
        tip->lpszText = tip->szText;
        if (result != nullptr)
            *result = 0;
        return TRUE;
    }
    return CToolBar::OnNotify(wParam, lParam, result);
}

void CPmToolBar::OnPaint() {
    if (!colourToolbar) {
        CToolBar::OnPaint();
        return;
    }
    // Created before the view is checked, because constructing it validates the window. Returning
    // without it would make Windows send WM_PAINT again and again.
    CPaintDC dc(this);
    CCadWindow* view = cadGetCurrentView();
    if (view == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    PaintColourToolbar(dc, client, *view);
}

void CPmToolBar::OnLButtonDown(UINT flags, CPoint point) {
    if (colourToolbar) {
        CRect client;
        GetClientRect(&client);
        const std::string command = ColourToolbarCommand(client, point);
        CCadWindow* view = cadGetCurrentView();
        // A click that hits no command, or comes while no view is open, falls through to the
        // normal toolbar handling.
        if (!command.empty() && view != nullptr) {
            view->gsExecuteFunctionFromFrontEnd(command.c_str(), kOriginMenu);
            return;
        }
    }
    CToolBar::OnLButtonDown(flags, point);
}

void CPmToolBar::OnLButtonUp(UINT flags, CPoint point) {
    // Has to precede the base call, which sends the command that may read CommandOrigin.
    SetCommandOrigin();
    if (hideOnClick)
        HideAfterUse();
    // Last: the command it sends may load a menu file, which deletes this toolbar.
    CToolBar::OnLButtonUp(flags, point);
}

// Left empty so that the base class's own double-click action doesn't run.
void CPmToolBar::OnLButtonDblClk(UINT /*flags*/, CPoint /*point*/) {}

void CPmToolBar::OnRButtonDown(UINT flags, CPoint point) {
    const int index = GetToolBarCtrl().HitTest(&point);
    if (CPmToolBarButton* button = index >= 0 ? ButtonData(index) : nullptr) {
        // PressButton expects a command id, whereas HitTest gives a position, hence GetItemID. The
        // capture taken below brings the button release here even if the pointer has left the bar.
        GetToolBarCtrl().PressButton(static_cast<int>(GetItemID(index)), TRUE);
        button->rightPressed = true;
        SetCapture();
    }
    CToolBar::OnRButtonDown(flags, point);
}

void CPmToolBar::OnRButtonUp(UINT flags, CPoint point) {
    if (GetCapture() == this)
        ReleaseCapture();
    CToolBarCtrl& ctrl = GetToolBarCtrl();
    const int under = ctrl.HitTest(&point);
    int pressedUnder = -1;
    // Walks over all buttons so that none stays pressed when the pointer was dragged off it. Only
    // a pressed button that is also under the pointer counts as clicked.
    for (int i = 0; i < ctrl.GetButtonCount(); ++i) {
        CPmToolBarButton* button = ButtonData(i);
        const int id = static_cast<int>(GetItemID(i));
        if (button == nullptr || !(ctrl.IsButtonPressed(id) || button->rightPressed))
            continue;
        if (i == under)
            pressedUnder = id;
        ctrl.PressButton(id, FALSE);
        button->rightPressed = false;
    }
    if (pressedUnder >= 0) {
        if (hideOnClick)
            HideAfterUse();
        SetCommandOrigin();
        // The extra 1 selects the button's second command: a button with id 500 posts 501, which
        // GetCommandWord resolves to secondCommand. Posting delays the command until this handler
        // has returned, so the toolbar is still there for the base call below.
        m_frame.PostMessage(WM_COMMAND, static_cast<WPARAM>(pressedUnder + 1), 0);
    } else if (under < 0) {
        // Reached when the release is over no button, even if the press began on one. Releasing
        // over a button that was not pressed does nothing.
        m_list.ChooseToolbar(m_frame);
    }
    CToolBar::OnRButtonUp(flags, point);
}

void CPmToolBar::SetCommandOrigin() const {
    POINT cursor{};
    GetCursorPos(&cursor);
    CCadWindow* view = cadGetCurrentView();
    CRect viewRect;
    if (view != nullptr)
        view->GetWindowRect(&viewRect);
    // Both the cursor and the view rectangle are in screen coordinates. Having no view counts as
    // elsewhere.
    CommandOrigin =
        view != nullptr && viewRect.PtInRect(cursor) ? kOriginToolbarInView : kOriginToolbarElsewhere;
}

void CPmToolBar::HideAfterUse() {
    visible = false;
    m_frame.ShowControlBar(this, FALSE, FALSE);
}
