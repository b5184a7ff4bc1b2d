#include "platform/ui/win_app.h"

#include <QApplication>

#include "message_queue.h"
#include "platform/gdi/vector_state.h"
#include "platform/ui/wnd.h"
#include "qt_app.h"

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp(LPCSTR appName) : m_pszAppName(appName) {
    g_app = this;
}

CWinApp::~CWinApp() {
    if (g_app == this) {
        g_app = nullptr;
    }
}

CWinApp* AfxGetApp() {
    return g_app;
}
CWnd* AfxGetMainWnd() {
    return g_app != nullptr ? g_app->m_pMainWnd : nullptr;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}
int CWinApp::ExitInstance() {
    return m_exitCode;
}
BOOL CWinApp::OnIdle(LONG /*count*/) {
    return FALSE;
}

BOOL CWinApp::PumpMessage() {
    if (!WaitAndPump(-1)) {
        m_exitCode = tvui::QuitCode();
        return FALSE;
    }
    return TRUE;
}

int CWinApp::Run() {
    while (PumpMessage()) {
        for (LONG count = 0; OnIdle(count); ++count) {
        }
    }
    tvui::ClearQuit();
    // Child frames delete themselves once the message that destroyed them is
    // handled; those the last messages destroyed go now, before the program
    // ends, so what their deletion does (a drawing's lock let go) is done.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    return ExitInstance();
}

int CWinApp::Start() {
    tvui::EnsureApplication();
    if (!InitInstance()) {
        return ExitInstance();
    }
    return Run();
}
