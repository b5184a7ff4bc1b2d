// The section preview's window, its callback and the input it reports or
// handles itself (the view keys).
#include "templates/template_wnd.h"

#include <algorithm>

#include "platform/ui/paint_dc.h"
#include "platform/ui/win_app.h"

namespace {

constexpr int kLeastExaggeration = 1;
constexpr int kMostExaggeration = 10;
// With Ctrl held a letter arrives as its control character, and adding 64 restores the capital:
// Ctrl+A comes as 1 and is reported as 65, with the control flag set.
constexpr int kControlShift = 64;
constexpr UINT kEscape = 27;
constexpr UINT kSpace = 32;

int IsDown(int virtualKey) {
    // The high bit tells that the key is down; the low bit is only the toggle state.
    return (GetKeyState(virtualKey) & 0x8000) != 0 ? 1 : 0;
}

}  // namespace

CTemplateWnd::CTemplateWnd(int exaggeration)
    : m_exaggeration(std::clamp(exaggeration, kLeastExaggeration, kMostExaggeration)) {}

CTemplateWnd::~CTemplateWnd() {
    // While this object is whole, so the owner still hears of the end.
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

BOOL CTemplateWnd::Create(const RECT& rect, CWnd* owner, UINT id) {
    return CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_BORDER, rect, owner, id);
}

BOOL CTemplateWnd::PreCreateWindow(CREATESTRUCT& cs) {
    // The redraw styles repaint the whole window when its size changes, rather than just the newly
    // uncovered strip.
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadStandardCursor(IDC_CROSS),
                                       GetSysColor(COLOR_WINDOW));
    return CWnd::PreCreateWindow(cs);
}

void CTemplateWnd::SetCallback(tCallback callback) {
    // The outgoing callback is told before it is replaced, even when the same function is being
    // set again.
    if (m_callback != nullptr) {
        NewEvent(kRoadHookReplaced);
        m_callback(&m_event);
    }
    m_callback = callback;
}

EVENT& CTemplateWnd::NewEvent(int kind) {
    // One record serves all events and is cleared each time, so a callback must copy what it wants
    // to keep: the next event overwrites it.
    m_event = EVENT{};
    m_event.kind = kind;
    return m_event;
}

void CTemplateWnd::Send() {
    if (m_callback != nullptr)
        m_callback(&m_event);
}

// The paint DC is there to validate the window; without it Windows would go on sending paint
// messages.
void CTemplateWnd::OnPaint() {
    // The owner draws the picture: without a view or a callback it stays blank.
    CPaintDC validate(this);
    if (m_viewSet && m_callback != nullptr) {
        NewEvent(kRoadPaint);
        Send();
    }
}

void CTemplateWnd::OnDestroy() {
    // Sent before the base class handles the message, and only if a view was set.
    if (m_viewSet && m_callback != nullptr) {
        NewEvent(kRoadClosed);
        Send();
    }
    CWnd::OnDestroy();
}

void CTemplateWnd::MouseEvent(int kind, UINT flags, CPoint point, int button) {
    // Remembered as well as reported, because the zoom and pan keys work about the last mouse
    // position.
    m_cursor = PixelToWorld(point.x, point.y);
    EVENT& e = NewEvent(kind);
    e.x = m_cursor.x;
    e.y = m_cursor.y;
    e.shift = (flags & MK_SHIFT) != 0 ? 1 : 0;
    e.control = (flags & MK_CONTROL) != 0 ? 1 : 0;
    e.button = button;
    Send();
}

void CTemplateWnd::OnMouseMove(UINT flags, CPoint point) {
    // The pointer put on the zoom centre is not the user's move.
    if (m_viewSet && !m_movingPointer)
        MouseEvent(kRoadCursorMoved, flags, point, 0);
    CWnd::OnMouseMove(flags, point);
}

void CTemplateWnd::OnLButtonDown(UINT flags, CPoint point) {
    if (m_viewSet)
        MouseEvent(kRoadLeftDown, flags, point, 1);
    CWnd::OnLButtonDown(flags, point);
}

void CTemplateWnd::OnRButtonDown(UINT flags, CPoint point) {
    if (m_viewSet)
        MouseEvent(kRoadRightDown, flags, point, 2);
    CWnd::OnRButtonDown(flags, point);
}

bool CTemplateWnd::TakesKey(WPARAM key) {
    switch (key) {
        case 27:
        case 32:
        case 'D':
        case 'M':
        case 'R':
        case 'S':
        case 'W':
        case 'd':
        case 'm':
        case 'r':
        case 's':
        case 'w':
            return true;
        default:
            return false;
    }
}

void CTemplateWnd::OnChar(UINT character, UINT repeatCount, UINT flags) {
    if (!m_viewSet)
        return;
    // The view keys are dealt with here and are not reported as key events; other characters go on
    // to the callback.
    switch (character) {
        case 'M':
        case 'm':
            Zoom(true);
            return;
        case 'D':
        case 'd':
            Zoom(false);
            return;
        case 'S':
        case 's':
            Redraw();
            return;
        case 'R':
        case 'r':
            ResetView();
            return;
        case 'W':
        case 'w':
            Pan();
            return;
        default:
            break;
    }
    const int control = IsDown(VK_CONTROL);
    // Escape and space become abort events and keep their plain code, without the control offset.
    const bool abort = character == kEscape || character == kSpace;
    EVENT& e = NewEvent(abort ? kRoadAbort : kRoadKey);
    e.x = m_cursor.x;
    e.y = m_cursor.y;
    e.shift = IsDown(VK_SHIFT);
    e.control = control;
    e.key = static_cast<int>(character) + (abort ? 0 : control * kControlShift);
    Send();
    CWnd::OnChar(character, repeatCount, flags);
}

void CTemplateWnd::OnSetFocus(CWnd* oldWnd) {
    EnableWindow(TRUE);
    CWnd::OnSetFocus(oldWnd);
}

void CTemplateWnd::Redraw() {
    Invalidate(TRUE);
}

void CTemplateWnd::MovePointerToCursor() {
    if (GetSafeHwnd() == nullptr)
        return;
    const bool was = m_movingPointer;
    // While this is set OnMouseMove reports nothing. Otherwise the move made here would come back
    // as the user's, and m_cursor would be replaced by its position rounded to a pixel.
    m_movingPointer = true;
    POINT pixel = WorldToPixel(m_cursor.x, m_cursor.y);
    ClientToScreen(&pixel);
    ::SetCursorPos(pixel.x, pixel.y);
    MSG queued;
    // Moves already queued are thrown away before the flag is put back, or they would be reported
    // afterwards.
    while (PeekMessage(&queued, GetSafeHwnd(), WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE)) {
    }
    // Restored rather than cleared, so a call made while the flag was already set does not end it
    // early.
    m_movingPointer = was;
}
