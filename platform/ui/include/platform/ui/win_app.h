#pragma once
// The application object and the message loop: start and end hooks, the
// main loop, and the nested pump long work uses to stay responsive and to
// poll for Escape.

#include <string>

#include "platform/ui/ui_defs.h"

class CWnd;

class CWinApp {
public:
    explicit CWinApp(LPCSTR appName = nullptr);
    virtual ~CWinApp();

    // Start hook: FALSE ends the program at once.
    virtual BOOL InitInstance();
    // End hook: returns the program's exit code.
    virtual int ExitInstance();
    // The main loop, until WM_QUIT; returns ExitInstance's code.
    virtual int Run();
    // Handles the messages waiting (waiting for one when none is); FALSE once WM_QUIT arrived.
    virtual BOOL PumpMessage();
    virtual BOOL OnIdle(LONG count);
    // InitInstance, then Run (or ExitInstance when InitInstance fails).
    int Start();

    // The program's settings live in the registry under
    // HKEY_CURRENT_USER\Software\<registryKey>\<application name>, one key per section.
    void SetRegistryKey(LPCSTR registryKey);
    UINT GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue) const;
    std::string GetProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultValue = nullptr) const;
    BOOL WriteProfileInt(LPCSTR section, LPCSTR entry, int value);
    // A null value removes the entry.
    BOOL WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR value);

    CWnd* m_pMainWnd = nullptr;
    LPCSTR m_pszAppName = nullptr;
    int m_exitCode = 0;
    std::string m_registryKey;  // empty: "Terravane"
};

// The application object (null before one is made).
CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// Messages through window handles; posting is safe from any thread.
LRESULT SendMessage(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam);
// The calling thread's identifier.
DWORD GetCurrentThreadId();
// Posts a message to a thread's queue, from any thread. Only the user-interface
// thread has a queue (known once it looked at it, or posted itself): there
// PeekMessage returns the message with no window and DispatchMessage drops it.
// FALSE for any other thread.
BOOL PostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
// A message number unique to name for the program's run (0xC000 to 0xFFFF).
UINT RegisterWindowMessage(LPCSTR name);
void PostQuitMessage(int exitCode);
// Runs the waiting window work (painting, timers, posted messages), then
// looks for a keyboard or mouse message for wnd (null: any) between
// filterMin and filterMax (both 0: any); PM_REMOVE takes it out of the queue.
// Input not taken stays queued for the next PumpMessage. WM_QUIT is seen here too.
BOOL PeekMessage(MSG* msg, HWND wnd, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
// Handles what is waiting without blocking; FALSE once WM_QUIT arrived
// (WM_QUIT is posted again so the main loop ends too).
BOOL PeekAndPump();
// Waits for the next message, at most the given milliseconds (negative: as
// long as it takes), and handles what came: a loop waiting on the user's
// input sleeps rather than spinning. FALSE with WM_QUIT posted, which stays
// for the main loop and is not waited on.
BOOL WaitAndPump(int mostMilliseconds);
