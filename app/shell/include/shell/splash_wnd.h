#pragma once
// The splash screen: a picture in the middle of the screen while the program
// starts, a bitmap resource or a ".bmp" file. It lives on the user-interface
// thread, which start-up keeps pumping while it waits, so the picture is
// painted and can be dragged; the user cannot close it. A hidden owner window
// keeps it off the task bar. StartSplash and EndSplash work on a holder the
// caller keeps (null when there is no splash).

#include <string>

#include "platform/gdi/gdi_objects.h"
#include "platform/ui/runtime_class.h"
#include "platform/ui/wnd.h"

class CSplashWnd : public CWnd {
public:
    CSplashWnd();
    ~CSplashWnd() override;

    virtual BOOL CreateSplash();
    virtual BOOL LoadSplashBitmap();
    void PermitClose() { m_closePermitted = true; }
    void UseBitmapResource(int resource) {
        m_fromFile = false;
        m_resource = resource;
    }
    void SetDragMove(bool dragMove) { m_dragMove = dragMove; }
    bool ClosePermitted() const { return m_closePermitted; }
    // The hidden window owning the splash; null before CreateSplash.
    CWnd* OwnerWindow() { return m_owner.m_hWnd != nullptr ? &m_owner : nullptr; }

    void OnPaint() override;
    void OnClose() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

protected:
    CBitmap m_bitmap;
    int m_height = 0;
    int m_width = 0;
    CWnd m_owner;
    bool m_fromFile = false;
    int m_resource = 0;
    std::string m_fileName;
    bool m_dragMove = true;

private:
    bool m_closePermitted = false;
    bool m_dragging = false;
    CPoint m_grip;
};

// The program's splash: the bitmap resource 41, 400 x 400 pixels.
class CVLSplashWnd : public CSplashWnd {
public:
    static constexpr int kPicture = 41;
    static const CRuntimeClass kRuntimeClass;
    static CWnd* CreateObject() { return new CVLSplashWnd; }
    CVLSplashWnd();
};

// The splash's keeper: makes the window of the class it is given and owns it.
class CSplashThread {
public:
    explicit CSplashThread(const CRuntimeClass* windowClass) : m_windowClass(windowClass) {}
    ~CSplashThread();
    // Makes the splash window; false (and no window) when it cannot be made.
    BOOL InitInstance();
    CSplashWnd* SplashWindow() const { return m_splash; }
    bool Created() const { return m_created; }

private:
    const CRuntimeClass* m_windowClass;
    CSplashWnd* m_splash = nullptr;
    bool m_created = false;
};

// Shows the splash of the window class; false when it could not start.
bool StartSplash(CSplashThread*& holder, const CRuntimeClass* windowClass);
// Gives the focus to window (or the main window), closes the splash and
// empties the holder; false when the holder was empty.
bool EndSplash(CSplashThread*& holder, CWnd* window);
