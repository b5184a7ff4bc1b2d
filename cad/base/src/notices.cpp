/*
 * Collects notices as finished text and shows them later as message boxes, in the order they were
 * reported.
 */
#include "cad/base/notices.h"

#include <cstdarg>

#include "cad/base/message_boxes.h"

void cadShowNotices(tNotices& notices) {
    // A message box runs its own message loop, in which code may report again. The local copy
    // keeps the loop valid, and such late notices wait for the next call.
    const tNotices shown = std::move(notices);
    notices.clear();
    for (const tNotice& notice : shown) {
        switch (notice.kind) {
            case tNoticeKind::Error:
                // The text is already formatted; "%s" keeps a percent sign in it from being read
                // as a format.
                cadErrorBox("%s", notice.text.c_str());
                break;
            case tNoticeKind::Warning:
                cadWarningBox(nullptr, "%s", notice.text.c_str());
                break;
            case tNoticeKind::Information:
                cadInfoBox("%s", notice.text.c_str());
                break;
            case tNoticeKind::LowMemory:
                cadLowMemoryBox(notice.text.c_str());
                break;
        }
    }
}

tNotices& cadPendingNotices() {
    static tNotices pending;
    return pending;
}

void cadReport(tNoticeKind kind, const char* format, ...) {
    va_list args;
    va_start(args, format);
    cadPendingNotices().push_back({kind, cadFormatV(format, args)});
    va_end(args);
}

void cadShowPendingNotices() {
    if (!cadPendingNotices().empty())
        cadShowNotices(cadPendingNotices());
}
