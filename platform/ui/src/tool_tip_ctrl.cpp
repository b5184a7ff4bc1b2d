/*
 * Shows tips for areas of windows through Qt's own tooltip. AddTool records an area and puts an
 * event filter on its window's widget; when Qt reports that the mouse rests there, the filter
 * finds the tool under the point, notes it as shown and hands its text to QToolTip. Relayed mouse
 * messages and switching the control off take the tip away again through Pop. Since Qt's tip is
 * shared by the whole application, the noted text and widget decide whether the visible one is
 * this control's.
 */
#include "platform/ui/tool_tip_ctrl.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "window_impl.h"

namespace {

struct Tool {
    HWND wnd = nullptr;
    UINT_PTR id = 0;
    std::string text;
    CRect rect;  // empty: the window's whole client area
};

}  // namespace

struct CToolTipCtrl::TipData {
    std::vector<Tool> tools;
    bool active = true;
    // A copy, so a later change of the tool's text doesn't upset the comparison with Qt's tip.
    std::string shown;        // the text last shown
    QPointer<QWidget> at;     // the widget it was shown over
    HWND shownWnd = nullptr;  // and its tool
    UINT_PTR shownId = 0;

    // Window and id together name a tool. The pointer reaches into the vector, so it holds only
    // until a tool is added or removed.
    Tool* Find(HWND wnd, UINT_PTR id) {
        auto found = std::find_if(tools.begin(), tools.end(),
                                  [&](const Tool& t) { return t.wnd == wnd && t.id == id; });
        return found != tools.end() ? &*found : nullptr;
    }
    // The tool of wnd under a point of its client area.
    const Tool* At(HWND wnd, POINT point) const {
        const CWnd* window = CWnd::FromHandle(wnd);
        // The first match in order of adding wins, so a tool for the whole client area covers
        // those added after it for the same window.
        for (const Tool& t : tools) {
            if (t.wnd != wnd) {
                continue;
            }
            CRect area = t.rect;
            if (area.IsRectEmpty() && window != nullptr) {
                window->GetClientRect(&area);
            }
            if (area.PtInRect(point)) {
                return &t;
            }
        }
        return nullptr;
    }
};

namespace {

// Shows a tool's tip as the mouse rests in a window that has tools.
class TipWatcher : public QObject {
public:
    // As a child of the widget the watcher is deleted along with it.
    TipWatcher(CToolTipCtrl& tips, CWnd& tool)
        : QObject(tool.Data().widget), m_tips(tips), m_tool(tool.m_hWnd) {
        tool.Data().widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || m_tips.m_hWnd == nullptr || !m_tips.IsActive()) {
            return false;
        }
        CWnd* wnd = CWnd::FromHandle(m_tool);
        auto* widget = static_cast<QWidget*>(watched);
        const QWidget* client = wnd != nullptr && wnd->Data().client ? wnd->Data().client.data() : widget;
        auto* help = static_cast<QHelpEvent*>(event);
        // The event's point is in the widget's coordinates, the tools' areas in the client's. With
        // the client at (0, 20) in the widget, (5, 30) becomes (5, 10).
        const QPoint local = client->mapFrom(widget, help->pos());
        const Tool* tool = m_tips.Tips().At(m_tool, POINT{local.x(), local.y()});
        if (tool == nullptr) {
            return false;
        }
        // Noted for GetShownText, which tells this tip from others, and for RelayEvent, which
        // checks that the mouse is still over the same tool.
        m_tips.Tips().shown = tool->text;
        m_tips.Tips().at = widget;
        m_tips.Tips().shownWnd = tool->wnd;
        m_tips.Tips().shownId = tool->id;
        QToolTip::showText(help->globalPos(), QString::fromStdString(tool->text), widget);
        return true;
    }

private:
    CToolTipCtrl& m_tips;
    HWND m_tool;
};

}  // namespace

CToolTipCtrl::CToolTipCtrl() : m_tips(std::make_unique<TipData>()) {}

// Defaulted here, where TipData is complete, because unique_ptr needs the full type to delete it.
CToolTipCtrl::~CToolTipCtrl() = default;

// Has to succeed before AddTool, which refuses tools while there is no window.
BOOL CToolTipCtrl::Create(CWnd* owner, DWORD style) {
    if (owner == nullptr || owner->m_hWnd == nullptr) {
        return FALSE;
    }
    // The tip window itself is the desktop's; this one stays hidden.
    return CWnd::CreateEx(0, nullptr, "", WS_POPUP | (style & ~WS_VISIBLE), CRect(0, 0, 1, 1), owner, 0);
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, LPCSTR text, const RECT* rect, UINT_PTR id) {
    if (m_hWnd == nullptr || wnd == nullptr || wnd->m_hWnd == nullptr || wnd->Data().widget == nullptr) {
        return FALSE;
    }
    // Adding the same window and id again replaces the text and area instead of making a second
    // tool.
    if (Tool* existing = m_tips->Find(wnd->m_hWnd, id)) {
        existing->text = text != nullptr ? text : "";
        existing->rect = rect != nullptr ? CRect(*rect) : CRect();
        return TRUE;
    }
    // Has to be asked before push_back: afterwards the new tool itself would match, and its window
    // would get no watcher.
    const bool watched = std::any_of(m_tips->tools.begin(), m_tips->tools.end(),
                                     [wnd](const Tool& t) { return t.wnd == wnd->m_hWnd; });
    m_tips->tools.push_back(
        Tool{wnd->m_hWnd, id, text != nullptr ? text : "", rect != nullptr ? CRect(*rect) : CRect()});
    if (!watched) {
        new TipWatcher(*this, *wnd);
    }
    return TRUE;
}

void CToolTipCtrl::DelTool(CWnd* wnd, UINT_PTR id) {
    if (wnd == nullptr) {
        return;
    }
    auto& tools = m_tips->tools;
    tools.erase(std::remove_if(tools.begin(), tools.end(),
                               [&](const Tool& t) { return t.wnd == wnd->m_hWnd && t.id == id; }),
                tools.end());
}

// A null rect leaves the area as it is, whereas in AddTool it means the whole client area; here an
// empty rect does that.
void CToolTipCtrl::SetToolRect(CWnd* wnd, UINT_PTR id, const RECT* rect) {
    Tool* tool = wnd != nullptr ? m_tips->Find(wnd->m_hWnd, id) : nullptr;
    if (tool != nullptr && rect != nullptr) {
        tool->rect = CRect(*rect);
    }
}

void CToolTipCtrl::UpdateTipText(LPCSTR text, CWnd* wnd, UINT_PTR id) {
    Tool* tool = wnd != nullptr ? m_tips->Find(wnd->m_hWnd, id) : nullptr;
    if (tool != nullptr) {
        tool->text = text != nullptr ? text : "";
    }
}

std::string CToolTipCtrl::GetToolText(CWnd* wnd, UINT_PTR id) const {
    const Tool* tool = wnd != nullptr ? m_tips->Find(wnd->m_hWnd, id) : nullptr;
    return tool != nullptr ? tool->text : std::string();
}

int CToolTipCtrl::GetToolCount() const {
    return static_cast<int>(m_tips->tools.size());
}

// Switching off also hides a tip that is already up, and the filter shows no more until the
// control is switched on again.
void CToolTipCtrl::Activate(BOOL activate) {
    m_tips->active = activate != FALSE;
    if (!m_tips->active) {
        Pop();
    }
}

BOOL CToolTipCtrl::IsActive() const {
    return m_tips->active ? TRUE : FALSE;
}

void CToolTipCtrl::RelayEvent(MSG* msg) {
    if (msg == nullptr || GetShownText().empty()) {
        return;
    }
    switch (msg->message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            // A press hides the tip, as it does on the desktop.
            Pop();
            break;
        case WM_MOUSEMOVE: {
            // The halves of lParam are signed 16-bit values, so a mouse left of the window or
            // above it stays negative: 0x0014FFFB gives x = -5, y = 20. Without the casts -5 would
            // read as 65531.
            const POINT point{static_cast<SHORT>(msg->lParam & 0xFFFF),
                              static_cast<SHORT>((msg->lParam >> 16) & 0xFFFF)};
            const Tool* tool = m_tips->At(msg->hwnd, point);
            // Moving onto another tool hides the tip too; that tool's own comes with the next
            // ToolTip event.
            if (tool == nullptr || tool->wnd != m_tips->shownWnd || tool->id != m_tips->shownId) {
                Pop();
            }
            break;
        }
        default:
            break;
    }
}

std::string CToolTipCtrl::GetShownText() const {
    // A visible tip counts as this control's while its text equals the noted one and the widget it
    // was shown over still exists.
    if (!QToolTip::isVisible() || m_tips->at.isNull() ||
        QToolTip::text() != QString::fromStdString(m_tips->shown)) {
        return std::string();
    }
    return m_tips->shown;
}

void CToolTipCtrl::Pop() {
    // The check needs the noted text, so it comes before the clearing, and it leaves a tip with
    // other text alone. Once cleared, GetShownText gives an empty string at once, even if Qt takes
    // a moment to hide the tip.
    if (!GetShownText().empty()) {
        QToolTip::hideText();
    }
    m_tips->shown.clear();
}
