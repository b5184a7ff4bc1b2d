/*
 * Shows a picture in a topmost popup during start-up and takes it away again. StartSplash makes a
 * holder that creates the window and owns it; EndSplash permits the close, sends it and deletes
 * the holder. The holder's InitInstance is called directly, so the window lives on the caller's
 * thread and paints only when that thread handles messages.
 */
#include "shell/splash_wnd.h"

#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/bmp_file.h"
#include "platform/gdi/dc.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/win_app.h"
#include "shell/shell_bitmaps.h"

const CRuntimeClass CVLSplashWnd::kRuntimeClass{"CVLSplashWnd", &CVLSplashWnd::CreateObject};

CSplashWnd::CSplashWnd() = default;

CSplashWnd::~CSplashWnd() {
    // The splash goes before its owner, because destroying an owner window destroys the windows it
    // owns as well.
    if (m_hWnd != nullptr)
        DestroyWindow();
    if (m_owner.m_hWnd != nullptr)
        m_owner.DestroyWindow();
}

CVLSplashWnd::CVLSplashWnd() {
    UseBitmapResource(kPicture);
    SetDragMove(true);
}

BOOL CSplashWnd::LoadSplashBitmap() {
    // The old picture is dropped first, so after a failed load the bitmap is empty and OnPaint
    // draws nothing.
    m_bitmap.DeleteObject();
    const BOOL loaded = m_fromFile ? ReadBmpFile(m_fileName.c_str(), m_bitmap) == tBmpReadResult::ok
                                   : AfxLoadBitmap(m_bitmap, AfxResourceName(m_resource).c_str());
    if (!loaded) {
        m_bitmap.DeleteObject();
        return FALSE;
    }
    BITMAP info{};
    m_bitmap.GetBitmap(&info);
    m_width = info.bmWidth;
    m_height = info.bmHeight;
    return TRUE;
}

BOOL CSplashWnd::CreateSplash() {
    LoadSplashBitmap();  // without a picture the window has no size
    if (!m_owner.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0))
        return FALSE;
    m_owner.SetIcon(kProgramIconId, TRUE);
    // Centred on the screen as it is created.
    const int left = (GetSystemMetrics(SM_CXSCREEN) - m_width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - m_height) / 2;
    if (!CreateEx(WS_EX_TOPMOST, AfxRegisterWndClass(0, LoadStandardCursor(IDC_ARROW)), "Terravane Splash",
                  WS_POPUP | WS_VISIBLE, RECT{left, top, left + m_width, top + m_height}, &m_owner, 0))
        return FALSE;
    SetIcon(kProgramIconId, TRUE);
    UpdateWindow();
    return TRUE;
}

void CSplashWnd::OnPaint() {
    CPaintDC dc(this);
    if (!m_bitmap.IsCreated())
        return;
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(&m_bitmap);
    dc.BitBlt(0, 0, m_width, m_height, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}

void CSplashWnd::OnClose() {
    // The user cannot close the splash; start-up does, once it permits it.
    if (!m_closePermitted)
        return;
    DestroyWindow();
    if (m_owner.m_hWnd != nullptr)
        m_owner.PostMessage(WM_CLOSE);
}
void CSplashWnd::OnLButtonDown(UINT /*flags*/, CPoint point) {
    if (!m_dragMove)
        return;
    m_dragging = true;
    m_grip = point;
    // Capture keeps the mouse messages coming when the pointer leaves the window during a quick
    // drag.
    SetCapture();
}

void CSplashWnd::OnMouseMove(UINT /*flags*/, CPoint point) {
    if (!m_dragging)
        return;
    RECT placed{};
    GetWindowRect(&placed);
    // The pointer is relative to the window, so its distance from the grip is the step to move.
    // Gripped at (50, 20) and now at (53, 18), the window goes 3 right and 2 up, which puts the
    // grip under the pointer again.
    MoveWindow(placed.left + point.x - m_grip.x, placed.top + point.y - m_grip.y, m_width, m_height, FALSE);
}

void CSplashWnd::OnLButtonUp(UINT /*flags*/, CPoint /*point*/) {
    if (m_dragging)
        ReleaseCapture();
    m_dragging = false;
}

CSplashThread::~CSplashThread() {
    delete m_splash;
}

BOOL CSplashThread::InitInstance() {
    CWnd* made = m_windowClass != nullptr ? m_windowClass->CreateObject() : nullptr;
    // CreateObject may yield any window class; one that is not a splash is deleted here and
    // reported as a failure.
    auto* splash = dynamic_cast<CSplashWnd*>(made);
    if (splash == nullptr) {
        delete made;
        return FALSE;
    }
    if (!splash->CreateSplash()) {
        delete splash;
        return FALSE;
    }
    // The holder takes ownership only after creation succeeded, so SplashWindow() never hands out
    // a half-made window.
    m_splash = splash;
    m_created = true;
    return TRUE;
}

bool StartSplash(CSplashThread*& holder, const CRuntimeClass* windowClass) {
    holder = new CSplashThread(windowClass);
    holder->InitInstance();
    PeekAndPump();
    return true;
}

bool EndSplash(CSplashThread*& holder, CWnd* window) {
    // The holder is null after the first call, so ending the splash twice does no harm.
    if (holder == nullptr)
        return false;
    CWnd* focus = window != nullptr ? window : AfxGetMainWnd();
    if (focus != nullptr && focus->m_hWnd != nullptr) {
        focus->BringWindowToTop();
        focus->SetFocus();
    }
    if (CSplashWnd* splash = holder->SplashWindow()) {
        // Without this permission OnClose ignores the message sent next. SendMessage returns only
        // after the window is destroyed, so the holder can then be deleted.
        splash->PermitClose();
        splash->SendMessage(WM_CLOSE);
    }
    delete holder;
    holder = nullptr;
    return true;
}
