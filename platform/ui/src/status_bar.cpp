/*
 * Paints a row of text panes and keeps them in two lists: m_panes holds the id, style and width
 * asked for, m_parts the right edge, text and type drawn. LayOutPanes works out the edges from the
 * panes, while CStatusBarCtrl and the SB_ messages reach the parts directly, even on a bar without
 * panes. New texts pass through SetPartText to ShowChangedPart, which compares the time with the
 * last OnPaint. A change that comes too soon is held until a timer repaints the bar.
 */
#include "platform/ui/status_bar.h"

#include <QMainWindow>
#include <QStatusBar>
#include <algorithm>

#include "platform/ui/paint_dc.h"
#include "platform/ui/string_table.h"
#include "platform/ui/window_font.h"
#include "screen_pacing.h"
#include "window_impl.h"

namespace {

constexpr int kBorder = 2;      // around the panes
constexpr int kGap = 2;         // between two panes
constexpr int kTextMargin = 3;  // between a pane's edge and its text
// Names the timer that ends a hold; OnTimer passes other ids on to CWnd.
constexpr UINT_PTR kHeldTextsTimer = 0x5B01;

}  // namespace

// The control object has no parts of its own; it works on those of this bar.
CStatusBar::CStatusBar() : m_ctrl(*this) {}
CStatusBar::~CStatusBar() = default;

// In Qt isHidden tells only of an explicit hide, so the bar counts as visible even while its
// parent is not shown yet.
BOOL CStatusBar::IsVisible() const {
    return Data().widget != nullptr && !Data().widget->isHidden() ? TRUE : FALSE;
}

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) {
    return CreateEx(parent, 0, style, id);
}

BOOL CStatusBar::CreateEx(CWnd* parent, DWORD /*controlStyle*/, DWORD style, UINT id) {
    if (parent == nullptr || parent->m_hWnd == nullptr) {
        return FALSE;
    }
    // In a main window the bar takes its status area, below the docked bars.
    auto* window = qobject_cast<QMainWindow*>(parent->Data().widget.data());
    if (window != nullptr) {
        // Wraps the bar's frame in a QStatusBar, of which the main window becomes the owner. The
        // hook serves the one creation below and is cleared after it, whether that worked or not.
        Data().host = [window](QWidget* frame) {
            auto* area = new QStatusBar;
            area->setSizeGripEnabled(false);
            area->setContentsMargins(0, 0, 0, 0);
            area->addWidget(frame, 1);
            window->setStatusBar(area);
            return area;
        };
    }
    // A first place in the bottom 20 units of the parent, or all of a lower one; FitHeight sets
    // the real height during OnCreate.
    RECT place{};
    parent->GetClientRect(&place);
    place.top = std::max(place.top, place.bottom - 20);
    const BOOL made = CWnd::Create(AfxRegisterWndClass(0, nullptr, GetSysColor(COLOR_BTNFACE)), nullptr,
                                   (style | WS_CHILD), place, parent, id);
    Data().host = nullptr;
    return made;
}

int CStatusBar::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1) {
        return -1;
    }
    // The timer of texts held by a bar destroyed before it fired went with
    // its window.
    m_textsHeld = false;
    LOGFONT font;
    GetWindowFont(this, font);
    // The font has to exist before FitHeight measures it.
    m_font.CreateFontIndirect(&font);
    FitHeight();
    return 0;
}

// Starts all panes afresh, one for each id. A string that cannot be loaded makes the result FALSE,
// but the remaining panes are still set up.
BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
    m_panes.assign(static_cast<std::size_t>(std::max(count, 0)), Pane{});
    BOOL all = TRUE;
    for (int i = 0; i < count; ++i) {
        Pane& pane = m_panes[static_cast<std::size_t>(i)];
        // Without an id list every pane is a separator.
        pane.id = ids != nullptr ? ids[i] : ID_SEPARATOR;
        if (pane.id == ID_SEPARATOR) {
            // A separator pane shows messages: no borders, and the first one takes the spare width.
            pane.style = SBPS_NOBORDERS | (i == 0 ? SBPS_STRETCH : 0);
            continue;
        }
        std::string text;
        if (!AfxLoadString(pane.id, text)) {
            all = FALSE;
        }
        pane.width = TextWidth(text);
    }
    // Assigned rather than resized, so the texts and types of the former panes go too.
    m_parts.assign(m_panes.size(), Part{});
    LayOutPanes();
    return all;
}

// Replaces id, style and width together. The pane's text lives in m_parts and stays.
void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width) {
    if (index < 0 || index >= GetCount()) {
        return;
    }
    m_panes[static_cast<std::size_t>(index)] = Pane{id, style, std::max(width, 0)};
    LayOutPanes();
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const {
    if (index < 0 || index >= GetCount()) {
        id = style = 0;
        width = 0;
        return;
    }
    const Pane& pane = m_panes[static_cast<std::size_t>(index)];
    id = pane.id;
    style = pane.style;
    width = pane.width;
}

UINT CStatusBar::GetPaneStyle(int index) const {
    return index >= 0 && index < GetCount() ? m_panes[static_cast<std::size_t>(index)].style : 0;
}

void CStatusBar::SetPaneStyle(int index, UINT style) {
    if (index >= 0 && index < GetCount()) {
        m_panes[static_cast<std::size_t>(index)].style = style;
        LayOutPanes();
    }
}

// The first match wins, so ID_SEPARATOR finds the leftmost separator pane.
int CStatusBar::CommandToIndex(UINT id) const {
    for (int i = 0; i < GetCount(); ++i) {
        if (m_panes[static_cast<std::size_t>(i)].id == id) {
            return i;
        }
    }
    return -1;
}

BOOL CStatusBar::SetPaneText(int index, LPCSTR text, BOOL update) {
    // Checked against the parts, not the panes, because SetParts can make their numbers differ.
    if (index < 0 || index >= static_cast<int>(m_parts.size())) {
        return FALSE;
    }
    SetPartText(index, text != nullptr ? text : "", m_parts[static_cast<std::size_t>(index)].type,
                update != FALSE);
    return TRUE;
}

std::string CStatusBar::GetPaneText(int index) const {
    return index >= 0 && index < static_cast<int>(m_parts.size())
               ? m_parts[static_cast<std::size_t>(index)].text
               : std::string();
}

void CStatusBar::GetItemRect(int index, RECT* rect) const {
    if (rect != nullptr) {
        *rect = index >= 0 && index < static_cast<int>(m_parts.size()) ? PartRect(index) : RECT{};
    }
}

void CStatusBar::SetFont(CFont* font, BOOL redraw) {
    if (font == nullptr || m_hWnd == nullptr) {
        return;
    }
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&font->Description());
    SetWindowFont(this, font->Description());
    // Panes named by an id are measured again in the new font.
    for (Pane& pane : m_panes) {
        std::string text;
        if (pane.id != ID_SEPARATOR && AfxLoadString(pane.id, text)) {
            // This also replaces a width given through SetPaneInfo when the pane's id has a
            // string.
            pane.width = TextWidth(text);
        }
    }
    // The height and the pane edges both depend on the font, so both are worked out again.
    FitHeight();
    LayOutPanes();
    if (redraw) {
        Invalidate();
    }
}

// Messages end in the same m_ctrl methods that direct callers use, so both ways see the same
// parts.
LRESULT CStatusBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case SB_SETTEXT: {
            // The low byte is the part and the next one the drawing type: 0x0102 means part 2 with
            // type 0x0100.
            const int part = static_cast<int>(wParam & 0xFF);
            const auto* text = reinterpret_cast<LPCSTR>(lParam);
            return m_ctrl.SetText(text, part, static_cast<int>(wParam & 0xFF00));
        }
        case SB_GETTEXT:
        case SB_GETTEXTLENGTH: {
            const std::string text = m_ctrl.GetText(static_cast<int>(wParam));
            // The sender's buffer needs room for the text and its closing zero; SB_GETTEXTLENGTH
            // gives the length without that zero.
            if (message == SB_GETTEXT && lParam != 0) {
                std::copy(text.begin(), text.end(), reinterpret_cast<char*>(lParam));
                reinterpret_cast<char*>(lParam)[text.size()] = '\0';
            }
            return static_cast<LRESULT>(text.size());
        }
        case SB_SETPARTS:
            return m_ctrl.SetParts(static_cast<int>(wParam), reinterpret_cast<const int*>(lParam));
        case SB_GETPARTS:
            return m_ctrl.GetParts(static_cast<int>(wParam), reinterpret_cast<int*>(lParam));
        default:
            return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CStatusBar::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    LayOutPanes();
}

void CStatusBar::OnTimer(UINT_PTR eventId) {
    if (eventId != kHeldTextsTimer) {
        CWnd::OnTimer(eventId);
        return;
    }
    // A window timer repeats until it is killed, and one repaint is enough. Clearing the flag lets
    // the next early change start a new hold.
    KillTimer(kHeldTextsTimer);
    m_textsHeld = false;
    Invalidate();
}

void CStatusBar::OnPaint() {
    // ShowChangedPart measures its waiting time from this moment.
    m_painted = tvui::Screen().now();
    CPaintDC dc(this);
    RECT client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    CFont* oldFont = dc.SelectObject(&m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    CPen shadow(PS_SOLID, 1, RGB(128, 128, 128));
    CPen light(PS_SOLID, 1, RGB(255, 255, 255));
    CPen* oldPen = dc.GetCurrentPen();
    for (int i = 0; i < static_cast<int>(m_parts.size()); ++i) {
        const Part& part = m_parts[static_cast<std::size_t>(i)];
        // After SetParts there may be more parts than panes; those beyond the panes have no pane
        // style.
        const UINT paneStyle = i < GetCount() ? m_panes[static_cast<std::size_t>(i)].style : 0;
        RECT r = PartRect(i);
        // Either the part's type or the pane's style is enough to drop the border.
        if (!(part.type & SBT_NOBORDERS) && !(paneStyle & SBPS_NOBORDERS)) {
            // Sunken, or raised for a pop-out pane.
            const bool raised = (part.type & SBT_POPOUT) || (paneStyle & SBPS_POPOUT);
            dc.SelectObject(raised ? &light : &shadow);
            // Each LineTo goes on from where the last one ended: the first pen draws the left and
            // top edges, the second the right and bottom ones. Swapping the pens is what turns
            // sunken into raised.
            dc.MoveTo(r.left, r.bottom - 1);
            dc.LineTo(r.left, r.top);
            dc.LineTo(r.right - 1, r.top);
            dc.SelectObject(raised ? &shadow : &light);
            dc.LineTo(r.right - 1, r.bottom - 1);
            dc.LineTo(r.left, r.bottom - 1);
        }
        // A disabled pane keeps its border but shows no text.
        if (!(paneStyle & SBPS_DISABLED)) {
            r.left += kTextMargin;
            r.right -= kTextMargin;
            dc.DrawText(part.text, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
    // The former pen and font go back before the two local pens are destroyed, which must not
    // happen while one is selected.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
}

// Places the panes from left to right with a gap between them. In a client area 400 wide, a
// stretch pane and a pane of width 60 leave 400 - 4 - 2 - 66 = 328 to spare, so the right edges
// are 330 and 398.
void CStatusBar::LayOutPanes() {
    // On a bar without panes the edges set through SetParts stay untouched.
    if (m_hWnd == nullptr || m_panes.empty()) {
        return;
    }
    RECT client;
    GetClientRect(&client);
    const int count = GetCount();
    int fixed = 0;
    for (const Pane& pane : m_panes) {
        if (!(pane.style & SBPS_STRETCH)) {
            fixed += pane.width + 2 * kTextMargin;
        }
    }
    const int spare = std::max(0, static_cast<int>(client.right) - 2 * kBorder - (count - 1) * kGap - fixed);
    bool stretched = false;
    int x = kBorder;
    // Resizing keeps the texts of the parts that remain.
    m_parts.resize(m_panes.size());
    for (int i = 0; i < count; ++i) {
        const Pane& pane = m_panes[static_cast<std::size_t>(i)];
        int width = pane.width + 2 * kTextMargin;
        // Only the first stretch pane takes the spare width; a later one is laid out at its own
        // width.
        if ((pane.style & SBPS_STRETCH) && !stretched) {
            width = spare;
            stretched = true;
        }
        x += width;
        m_parts[static_cast<std::size_t>(i)].right = x;
        x += kGap;
    }
    Invalidate();
}

// The font's height plus border and text margin above and below: a font 13 high gives 13 + 2 * (2
// + 3) = 23. The height is fixed on the host widget, so a layout around it cannot change it.
void CStatusBar::FitHeight() {
    CClientDC dc(this);
    CFont* old = dc.SelectObject(&m_font);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(old);
    tvui::ChildHostOf(*this)->setFixedHeight(metrics.tmHeight + 2 * (kBorder + kTextMargin));
}

int CStatusBar::TextWidth(const std::string& text) {
    // There is nothing to measure with before the window exists, so the width is 0 until then.
    if (m_hWnd == nullptr) {
        return 0;
    }
    CClientDC dc(this);
    CFont* old = dc.SelectObject(&m_font);
    const int width = dc.GetTextExtent(text).cx;
    dc.SelectObject(old);
    return width;
}

// A part begins one gap after the right edge of the part before it. A negative right edge means up
// to the end of the client area. The part must exist; the maxima keep the rectangle from turning
// inside out in a small window.
RECT CStatusBar::PartRect(int part) const {
    RECT client;
    GetClientRect(&client);
    const auto index = static_cast<std::size_t>(part);
    const int left = part == 0 ? kBorder : m_parts[index - 1].right + kGap;
    const int right = m_parts[index].right < 0 ? client.right - kBorder : m_parts[index].right;
    return RECT{left, kBorder, std::max(left, right), std::max<LONG>(kBorder, client.bottom - kBorder)};
}

// The callers have checked the part's range. An unchanged text and type end here, so setting the
// same text again costs no paint.
void CStatusBar::SetPartText(int part, const std::string& text, UINT type, bool update) {
    Part& target = m_parts[static_cast<std::size_t>(part)];
    if (target.text == text && target.type == type) {
        return;
    }
    target.text = text;
    target.type = type;
    // Without update the new text is kept and appears with the next paint.
    if (update && m_hWnd != nullptr) {
        ShowChangedPart(part);
    }
}

// A run that changes a text at every step would paint the bar far more often
// than a screen shows it: a change that comes sooner than that after the
// bar's last paint waits for the bar's timer, which paints the newest texts.
void CStatusBar::ShowChangedPart(int part) {
    const tvui::ScreenPacing& screen = tvui::Screen();
    const auto since = screen.now() - m_painted;
    if (since >= screen.spacing) {
        // The last paint is long enough ago, so only this part is repainted.
        const RECT r = PartRect(part);
        InvalidateRect(&r);
        return;
    }
    // While a hold runs a further change needs nothing more, since the timer repaints the whole
    // bar.
    if (!m_textsHeld) {
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(screen.spacing - since);
        // The cast cuts off part milliseconds, so 1 is added to keep the timer from firing early:
        // 11.7 ms left become 11, then 12.
        m_textsHeld = SetTimer(kHeldTextsTimer, static_cast<UINT>(wait.count()) + 1) != 0;
        if (!m_textsHeld) {
            // Without a timer nothing would show the text later, so the bar is repainted now.
            Invalidate();
        }
    }
}

// Texts of the parts that remain are kept. On a bar that has panes, the next LayOutPanes sets the
// number and edges back to those of the panes.
BOOL CStatusBarCtrl::SetParts(int count, const int* rightEdges) {
    if (count <= 0 || count > 256 || rightEdges == nullptr) {
        return FALSE;
    }
    std::vector<CStatusBar::Part>& parts = m_bar.m_parts;
    parts.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        parts[static_cast<std::size_t>(i)].right = rightEdges[i];
    }
    m_bar.Invalidate();
    return TRUE;
}

// Returns the number of all parts even when fewer edges are copied, so a null array simply asks
// for the count.
int CStatusBarCtrl::GetParts(int count, int* rightEdges) const {
    const std::vector<CStatusBar::Part>& parts = m_bar.m_parts;
    for (int i = 0; rightEdges != nullptr && i < count && i < static_cast<int>(parts.size()); ++i) {
        rightEdges[i] = parts[static_cast<std::size_t>(i)].right;
    }
    return static_cast<int>(parts.size());
}

// A null text empties the part. The type given replaces the old one, while SetPaneText keeps it.
BOOL CStatusBarCtrl::SetText(LPCSTR text, int part, int type) {
    if (part < 0 || part >= static_cast<int>(m_bar.m_parts.size())) {
        return FALSE;
    }
    m_bar.SetPartText(part, text != nullptr ? text : "", static_cast<UINT>(type), true);
    return TRUE;
}

std::string CStatusBarCtrl::GetText(int part) const {
    return m_bar.GetPaneText(part);
}

// On FALSE the caller's rectangle is left as it was.
BOOL CStatusBarCtrl::GetRect(int part, RECT* rect) const {
    if (rect == nullptr || part < 0 || part >= static_cast<int>(m_bar.m_parts.size())) {
        return FALSE;
    }
    *rect = m_bar.PartRect(part);
    return TRUE;
}
