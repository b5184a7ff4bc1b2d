/*
 * Runs a toolbar as a window: creation, sizing, painting, mouse handling, tips and fly-by help.
 * The buttons and their rectangles live in ToolData, which CToolBarCtrl edits and the layout
 * functions measure; painting and hit tests read those rectangles, so a layout has to follow a
 * change of the buttons. A click goes from OnLButtonDown, which stores the pressed index and takes
 * the capture, through OnMouseMove to OnLButtonUp, which updates the check state and sends
 * WM_COMMAND. ButtonHints filters the client widget's events to serve tips and to reset the help
 * when the mouse leaves.
 */
#include "platform/ui/toolbar.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include "control_bar_private.h"
#include "platform/ui/image_list.h"
#include "platform/ui/paint_dc.h"
#include "toolbar_private.h"
#include "window_impl.h"

namespace {

// Who hears the bar's commands, tip requests and help: its frame, or the
// parent of a bar that has none.
CWnd* HelpTarget(CToolBar& bar) {
    if (CFrameWnd* frame = tvui::FrameOf(bar)) {
        return frame;
    }
    // A bar that has no frame and is not plain yields null, so callers test the result before
    // sending.
    return bar.Bar().plain ? bar.GetParent() : nullptr;
}

// With fly-by help the frame shows the help of the button under the mouse
// (index), and its idle text once the mouse is over none: a separator is
// no button, and its id 0 would blank the prompt.
void TellFrameHelp(CToolBar& bar, int index) {
    CToolBar::ToolData& tool = bar.Tool();
    if (index >= 0 && (bar.GetButtonStyle(index) & TBBS_SEPARATOR)) {
        index = -1;
    }
    // Mouse moves arrive in streams; comparing with helpShown sends one message per change of
    // button instead of one per move.
    if (index == tool.helpShown || !(bar.GetBarStyle() & CBRS_FLYBY)) {
        return;
    }
    tool.helpShown = index;
    if (CWnd* frame = HelpTarget(bar)) {
        frame->SendMessage(WM_SETMESSAGESTRING, index >= 0 ? bar.GetItemID(index) : AFX_IDS_IDLEMESSAGE, 0);
    }
}

// Tips and fly-by help of the button under the resting or moving mouse.
class ButtonHints : public QObject {
public:
    // The client widget is the QObject parent and so deletes this filter; the bar is held by
    // reference only.
    ButtonHints(CToolBar& bar, QWidget* client) : QObject(client), m_bar(bar) {
        client->installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (m_bar.m_hWnd == nullptr) {
            return false;
        }
        if (event->type() == QEvent::ToolTip && (m_bar.GetBarStyle() & CBRS_TOOLTIPS)) {
            auto* help = static_cast<QHelpEvent*>(event);
            ShowTip(help);
            // Returning true keeps the event from the client widget's own tip handling.
            return true;
        }
        // No more moves arrive once the mouse has left, so the idle text has to be restored here.
        // The event itself still goes on to the widget.
        if (event->type() == QEvent::Leave) {
            TellFrameHelp(m_bar, -1);
        }
        return false;
    }

private:
    void ShowTip(QHelpEvent* help) {
        const POINT point{help->pos().x(), help->pos().y()};
        const int index = m_bar.GetToolBarCtrl().HitTest(&point);
        TBBUTTON button;
        if (index < 0 || !m_bar.GetToolBarCtrl().GetButton(index, &button) ||
            (button.fsStyle & TBSTYLE_SEP)) {
            // Over a gap or a separator an old tip must not linger; ignoring the event lets Qt
            // offer it to the parent widget.
            QToolTip::hideText();
            help->ignore();
            return;
        }
        // The bar is asked first, then its frame.
        TOOLTIPTEXT request;
        request.hdr = NMHDR{m_bar.m_hWnd, static_cast<UINT_PTR>(button.idCommand), TTN_NEEDTEXT};
        LRESULT result = 0;
        const auto id = static_cast<WPARAM>(button.idCommand);
        // A handler may either point lpszText at its own string or fill szText. The buffer is
        // terminated first, because a handler that fills it to the last byte leaves no room for
        // the null.
        const auto text = [&request] {
            request.szText[sizeof request.szText - 1] = '\0';
            return std::string(request.lpszText != nullptr ? request.lpszText : request.szText);
        };
        std::string tip;
        // A true result settles the matter even when the text is empty: the frame is then not
        // asked.
        if (m_bar.OnNotify(id, reinterpret_cast<LPARAM>(&request), &result)) {
            tip = text();
        } else if (CWnd* frame = HelpTarget(m_bar)) {
            frame->SendMessage(WM_NOTIFY, id, reinterpret_cast<LPARAM>(&request));
            tip = text();
        }
        if (tip.empty()) {
            QToolTip::hideText();
            help->ignore();
        } else {
            QToolTip::showText(help->globalPos(), QString::fromStdString(tip), m_bar.Data().client);
        }
    }

    CToolBar& m_bar;
};

}  // namespace

CToolBar::CToolBar() : m_tool(std::make_unique<ToolData>()), m_ctrl(std::make_unique<CToolBarCtrl>(*this)) {}

// Defaulted here and not in the header, because unique_ptr needs the complete ToolData to delete
// it, and that comes from toolbar_private.h.
CToolBar::~CToolBar() = default;

BOOL CToolBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect borders, UINT id) {
    // Style and borders are stored before the window exists, since the layout and painting that
    // follow its creation read them.
    m_tool->ctrlStyle = ctrlStyle;
    m_tool->borders = borders;
    if (!tvui::CreateBarWindow(*this, nullptr, style, parent, id, false)) {
        return FALSE;
    }
    m_impl->background = GetSysColor(COLOR_BTNFACE);
    new ButtonHints(*this, m_impl->client);
    tvui::FitBar(*this);
    Invalidate();
    return TRUE;
}

CToolBarCtrl& CToolBar::GetToolBarCtrl() const {
    return *m_ctrl;
}

// Overwrites the style and all state bits of the button, so a caller that wants to change one bit
// starts from GetButtonStyle.
void CToolBar::SetButtonStyle(int index, UINT style) {
    if (index < 0 || index >= GetCount()) {
        return;
    }
    TBBUTTON& b = m_tool->buttons[static_cast<std::size_t>(index)];
    b.fsStyle = static_cast<BYTE>(style & 0xFF);
    // The state bits ride in the high word; TBBS_DISABLED is set for a button not enabled.
    const auto state = static_cast<BYTE>(style >> 16);
    // The enabled bit is inverted between the two forms. A style of 0 gives state 0, which is
    // stored as TBSTATE_ENABLED; a style of TBBS_DISABLED has that bit set in its high word and is
    // stored without it.
    b.fsState =
        static_cast<BYTE>((state & ~TBSTATE_ENABLED) | ((state & TBSTATE_ENABLED) ? 0 : TBSTATE_ENABLED));
    Invalidate();
}

// Mirrors SetButtonStyle: the XOR flips just the enabled bit. An enabled, checked button has
// fsState 5 and reports 1 in the high word. An index out of range gives 0, which is also the value
// of a plain enabled button.
UINT CToolBar::GetButtonStyle(int index) const {
    if (index < 0 || index >= GetCount()) {
        return 0;
    }
    const TBBUTTON& b = m_tool->buttons[static_cast<std::size_t>(index)];
    const UINT state = static_cast<UINT>(b.fsState ^ TBSTATE_ENABLED);
    return b.fsStyle | (state << 16);
}

void CToolBar::GetItemRect(int index, RECT* rect) const {
    m_ctrl->GetItemRect(index, rect);
}

int CToolBar::CommandToIndex(UINT id) const {
    return m_ctrl->CommandToIndex(id);
}

// Returns 0 for an index out of range; a separator reports whatever id it was added with.
UINT CToolBar::GetItemID(int index) const {
    TBBUTTON b;
    return m_ctrl->GetButton(index, &b) ? static_cast<UINT>(b.idCommand) : 0;
}

int CToolBar::GetCount() const {
    return m_ctrl->GetButtonCount();
}

// Besides measuring, this rewrites the item rectangles. A bar without CBRS_SIZE_DYNAMIC follows
// its wrap states and ignores horz when choosing the shape.
CSize CToolBar::CalcFixedLayout(BOOL stretch, BOOL horz) {
    const bool dynamic = (GetBarStyle() & CBRS_SIZE_DYNAMIC) != 0;
    const tvui::ToolbarShape shape = !dynamic ? tvui::ToolbarShape::Wrapped
                                              : (horz ? tvui::ToolbarShape::Row : tvui::ToolbarShape::Column);
    CSize size = tvui::LayOutButtons(*m_tool, shape);
    // A stretched bar reports 32767 along its direction; the extent across it stays as measured.
    if (stretch) {
        (horz ? size.cx : size.cy) = 32767;
    }
    Invalidate();
    return size;
}

// A docked mode is passed on to CalcFixedLayout. Otherwise length is a height with LM_LENGTHY and
// a width without it, and a negative length means none was given: then the remembered width
// applies if LM_MRUWIDTH asks for it, or else the present wraps stay.
CSize CToolBar::CalcDynamicLayout(int length, DWORD mode) {
    if (mode & (LM_HORZDOCK | LM_VERTDOCK)) {
        return CalcFixedLayout((mode & LM_STRETCH) ? TRUE : FALSE, (mode & LM_HORZDOCK) ? TRUE : FALSE);
    }
    if (length >= 0 && (mode & LM_LENGTHY)) {
        // The fewest buttons a row whose rows fit the height.
        for (int rows = std::max(GetCount(), 1); rows >= 1; --rows) {
            tvui::WrapToRows(*m_tool, rows);
            if (tvui::LayOutButtons(*m_tool, tvui::ToolbarShape::Wrapped).cy <= length || rows == 1) {
                break;
            }
        }
    } else if (length >= 0) {
        tvui::WrapToWidth(*m_tool, length);
    } else if ((mode & LM_MRUWIDTH) && m_tool->mruWidth >= 0) {
        tvui::WrapToWidth(*m_tool, m_tool->mruWidth);
    }
    const CSize size = tvui::LayOutButtons(*m_tool, tvui::ToolbarShape::Wrapped);
    // The measured width is remembered and not length, which may be a height.
    if (length >= 0 && (mode & LM_COMMIT)) {
        m_tool->mruWidth = size.cx;
    }
    Invalidate();
    return size;
}

void CToolBar::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = RGB(128, 128, 128);
    const COLORREF light = RGB(255, 255, 255);
    dc.FillSolidRect(&client, face);
    const bool flat = (m_tool->ctrlStyle & TBSTYLE_FLAT) != 0;
    // Both sizes bound the loop, because buttons added before the bar has a window have no
    // rectangles yet.
    for (std::size_t i = 0; i < m_tool->buttons.size() && i < m_tool->itemRects.size(); ++i) {
        const TBBUTTON& b = m_tool->buttons[i];
        const CRect& r = m_tool->itemRects[i];
        if ((b.fsState & TBSTATE_HIDDEN) || r.IsRectEmpty()) {
            continue;
        }
        if (b.fsStyle & TBSTYLE_SEP) {
            // The line runs along the longer side: in a row a separator of 8 by 22 gets a vertical
            // line, in a column one of 23 by 8 a horizontal line.
            if (r.Width() >= r.Height()) {
                dc.FillSolidRect(r.left + 2, r.top + r.Height() / 2, r.Width() - 4, 1, shadow);
            } else {
                dc.FillSolidRect(r.left + r.Width() / 2, r.top + 2, 1, r.Height() - 4, shadow);
            }
            continue;
        }
        const bool down = (b.fsState & (TBSTATE_PRESSED | TBSTATE_CHECKED)) != 0;
        // A flat button has edges only while pressed or checked. Swapping the light and dark edges
        // makes a button look sunken.
        if (down || !flat) {
            const COLORREF topLeft = down ? shadow : light;
            const COLORREF bottomRight = down ? light : shadow;
            // The checked face is filled before the edges, which it would otherwise cover.
            if (b.fsState & TBSTATE_CHECKED) {
                dc.FillSolidRect(r.left, r.top, r.Width(), r.Height(), RGB(232, 232, 232));
            }
            dc.FillSolidRect(r.left, r.top, r.Width(), 1, topLeft);
            dc.FillSolidRect(r.left, r.top, 1, r.Height(), topLeft);
            dc.FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, bottomRight);
            dc.FillSolidRect(r.right - 1, r.top, 1, r.Height(), bottomRight);
        }
        if (m_tool->images != nullptr && b.iBitmap >= 0 && b.iBitmap < m_tool->images->GetImageCount()) {
            CSize image;
            m_tool->images->GetImageSize(&image);
            // The image moves one pixel right and down with a sunken button.
            const int shift = down ? 1 : 0;
            const POINT at{r.left + (r.Width() - image.cx) / 2 + shift,
                           r.top + (r.Height() - image.cy) / 2 + shift};
            m_tool->images->Draw(&dc, b.iBitmap, at,
                                 ILD_TRANSPARENT | ((b.fsState & TBSTATE_ENABLED) ? 0 : ILD_BLEND50));
        }
    }
}

void CToolBar::OnLButtonDown(UINT flags, CPoint point) {
    const int index = m_ctrl->HitTest(&point);
    TBBUTTON b;
    // HitTest gives -1 over empty space, which GetButton refuses, so such a click goes to the base
    // class like one on a separator or a disabled button.
    if (!m_ctrl->GetButton(index, &b) || (b.fsStyle & TBSTYLE_SEP) || !(b.fsState & TBSTATE_ENABLED)) {
        CControlBar::OnLButtonDown(flags, point);
        return;
    }
    m_tool->pressed = index;
    m_tool->pressedShown = true;
    m_ctrl->PressButton(b.idCommand, TRUE);
    // With the capture, the moves and the release reach this bar even when the mouse has left it;
    // OnLButtonUp relies on that to end the press.
    SetCapture();
}

void CToolBar::OnMouseMove(UINT flags, CPoint point) {
    const int index = m_ctrl->HitTest(&point);
    if (m_tool->pressed < 0) {
        TellFrameHelp(*this, index);
        CControlBar::OnMouseMove(flags, point);
        return;
    }
    // A pressed button shows pressed only while the mouse is over it.
    const bool over = index == m_tool->pressed;
    if (over != m_tool->pressedShown) {
        m_tool->pressedShown = over;
        m_ctrl->PressButton(static_cast<int>(GetItemID(m_tool->pressed)), over ? TRUE : FALSE);
    }
}

void CToolBar::OnLButtonUp(UINT flags, CPoint point) {
    const int index = m_tool->pressed;
    if (index < 0) {
        CControlBar::OnLButtonUp(flags, point);
        return;
    }
    // Cleared before the capture is released and the command is sent, so that whatever those calls
    // set off finds no press in progress.
    m_tool->pressed = -1;
    if (GetCapture() == this) {
        ReleaseCapture();
    }
    const int id = static_cast<int>(GetItemID(index));
    m_ctrl->PressButton(id, FALSE);
    // Releasing away from the button cancels the click. A match also proves that the index still
    // lies within buttons, which the access below depends on.
    if (m_ctrl->HitTest(&point) != index) {
        return;
    }
    const TBBUTTON& b = m_tool->buttons[static_cast<std::size_t>(index)];
    // TBSTYLE_CHECKGROUP combines two bits, so both are compared; a plain AND would also match a
    // simple check button. A group button stays checked when clicked again, while a check button
    // toggles.
    if ((b.fsStyle & TBSTYLE_CHECKGROUP) == TBSTYLE_CHECKGROUP) {
        m_ctrl->CheckButton(id, TRUE);
    } else if (b.fsStyle & TBSTYLE_CHECK) {
        m_ctrl->CheckButton(id, m_ctrl->IsButtonChecked(id) ? FALSE : TRUE);
    }
    // Sent last: the command may delete this bar.
    CWnd* target = tvui::FrameOf(*this);
    if (target == nullptr) {
        target = GetParent();
    }
    if (target != nullptr) {
        // The high word of WPARAM stays 0, and LPARAM names the bar as the sender.
        target->SendMessage(WM_COMMAND, static_cast<WPARAM>(id) & 0xFFFF, reinterpret_cast<LPARAM>(m_hWnd));
    }
}

// The release that follows then finds a pressed button and sends the command a second time.
void CToolBar::OnLButtonDblClk(UINT flags, CPoint point) {
    // A second quick click presses the button again.
    CToolBar::OnLButtonDown(flags, point);
}
