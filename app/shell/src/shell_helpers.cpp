/*
 * Small helpers shared by the shell: message boxes owned by the main window, a bounded string
 * copy, a file test and a message pump.
 */
#include "shell/shell_helpers.h"

#include <sys/stat.h>

#include <cstdarg>
#include <cstdio>

#include "platform/ui/message_box.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

namespace {
constexpr int kWarningTextSize = 2048;

HWND MainWindowHandle() {
    CWnd* main = AfxGetMainWnd();
    return main != nullptr ? main->GetSafeHwnd() : nullptr;
}
}  // namespace

int WarningMessage(const char* format, ...) {
    char text[kWarningTextSize];
    va_list args;
    va_start(args, format);
    // Text beyond 2047 characters is cut off, and the result is still terminated. The arguments
    // must match the format, as with printf.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    const char* title = AfxGetApp() != nullptr && AfxGetApp()->m_pszAppName != nullptr
                            ? AfxGetApp()->m_pszAppName
                            : "Terravane";
    return MessageBox(MainWindowHandle(), text, title, MB_OK | MB_ICONWARNING);
}

void LowMemoryMessage(const char* text) {
    MessageBox(MainWindowHandle(), text, "Low on Memory", MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
}

// The terminator comes on top of n, so destination needs n + 1 bytes: "abcd" with n = 3 writes
// "abc" and a zero, four bytes.
char* CopyLimited(char* destination, const char* source, int n) {
    int copied = 0;
    for (; copied < n && source[copied] != '\0'; ++copied)
        destination[copied] = source[copied];
    destination[copied] = '\0';
    return destination;
}

bool FileExists(const char* path) {
    struct stat info {};
    // A folder passes this test too, since stat succeeds for it.
    return path != nullptr && ::stat(path, &info) == 0;
}

bool PumpWaitingMessages() {
    return PeekAndPump() != FALSE;
}
