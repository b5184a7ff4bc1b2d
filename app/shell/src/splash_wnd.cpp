#include "shell/splash_wnd.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/win_app.h"
#include "shell/modules_file.h"

namespace {

constexpr int kSplashPicture = 41;

// The built-in picture: sky over a contoured site, and the program's name.
void PaintPicture(CDC& dc, int width, int height) {
    for (int band = 0; band < 20; ++band) {
        const int top = height * band / 20;
        const int shade = 40 + band * 6;
        dc.FillSolidRect(0, top, width, height / 20 + 1, RGB(10, shade / 2, shade + 60));
    }
    CPen contour(PS_SOLID, 1, RGB(120, 190, 140));
    CPen* oldPen = dc.SelectObject(&contour);
    for (int line = 0; line < 9; ++line) {
        const int y = height * 55 / 100 + line * 16;
        dc.MoveTo(0, y + 20);
        dc.LineTo(width / 3, y - 6 + line);
        dc.LineTo(width * 2 / 3, y + 10 - line);
        dc.LineTo(width, y - 4);
    }
    dc.SelectObject(oldPen);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 255));
    CFont title;
    title.CreatePointFont(280, "Arial");
    CFont* oldFont = dc.SelectObject(&title);
    RECT area{0, height / 5, width, height / 5 + 60};
    dc.DrawText("Terravane", &area, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    CFont line;
    line.CreatePointFont(110, "Arial");
    dc.SelectObject(&line);
    area = RECT{0, height / 5 + 64, width, height / 5 + 90};
    dc.DrawText("Analysis and Design", &area, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    area = RECT{0, height - 40, width, height - 14};
    dc.DrawText("Version " + GetProgramVersion(), &area, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    dc.SelectObject(oldFont);
}

}  // namespace

const CRuntimeClass CVLSplashWnd::kRuntimeClass{"CVLSplashWnd", &CVLSplashWnd::CreateObject};

CSplashWnd::CSplashWnd() = default;

CSplashWnd::~CSplashWnd() {
    if (m_hWnd != nullptr)
        DestroyWindow();
}

CVLSplashWnd::CVLSplashWnd() {
    UseBitmapResource(kSplashPicture);
    SetDragMove(true);
}

BOOL CSplashWnd::LoadSplashBitmap() {
    // The program's one picture is drawn, 400 x 400; another has no picture.
    if (m_fromFile || m_resource != kSplashPicture)
        return FALSE;
    m_width = kSize;
    m_height = kSize;
    return TRUE;
}

BOOL CSplashWnd::CreateSplash() {
    LoadSplashBitmap();
    const int left = (GetSystemMetrics(SM_CXSCREEN) - m_width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - m_height) / 2;
    if (!CreateEx(0, nullptr, "Terravane Splash", WS_POPUP | WS_VISIBLE,
                  RECT{left, top, left + m_width, top + m_height}, nullptr, 0))
        return FALSE;
    UpdateWindow();
    return TRUE;
}

void CSplashWnd::OnPaint() {
    CPaintDC dc(this);
    PaintPicture(dc, m_width, m_height);
}

void CSplashWnd::OnClose() {
    // The user cannot close the splash; start-up does, once it permits it.
    if (m_closePermitted)
        DestroyWindow();
}

void CSplashWnd::OnLButtonDown(UINT /*flags*/, CPoint point) {
    if (!m_dragMove)
        return;
    m_dragging = true;
    m_grip = point;
    SetCapture();
}

void CSplashWnd::OnMouseMove(UINT /*flags*/, CPoint point) {
    if (!m_dragging)
        return;
    RECT placed{};
    GetWindowRect(&placed);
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
    auto* splash = dynamic_cast<CSplashWnd*>(made);
    if (splash == nullptr) {
        delete made;
        return FALSE;
    }
    if (!splash->CreateSplash()) {
        delete splash;
        return FALSE;
    }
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
    if (holder == nullptr)
        return false;
    CWnd* focus = window != nullptr ? window : AfxGetMainWnd();
    if (focus != nullptr && focus->m_hWnd != nullptr) {
        focus->BringWindowToTop();
        focus->SetFocus();
    }
    if (CSplashWnd* splash = holder->SplashWindow()) {
        splash->PermitClose();
        splash->SendMessage(WM_CLOSE);
    }
    delete holder;
    holder = nullptr;
    return true;
}
