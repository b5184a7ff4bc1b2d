#pragma once
// What a lower layer has to tell the user, as values: it reports notices, the
// command or window that called it shows them (cadShowNotices), in order.
// Reports with no caller to hand them back to (deep in the paging of a
// drawing, inside a style list) go to the pending list, which the verb
// dispatcher shows after every verb and the CAD window after every message.

#include <string>
#include <vector>

#include "cad/base/cad_export.h"

enum class tNoticeKind { Error, Warning, Information, LowMemory };

struct tNotice {
    tNoticeKind kind;
    std::string text;
};

using tNotices = std::vector<tNotice>;

// Errors in the error box, warnings in the warning box, low memory in the
// system-modal low-memory box, the rest as information; the list is emptied.
CAD_EXPORT void cadShowNotices(tNotices& notices);

// Reported and not shown yet.
CAD_EXPORT tNotices& cadPendingNotices();
// Adds a printf-style notice to the pending list.
CAD_EXPORT void cadReport(tNoticeKind kind, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Shows the pending list (cheap when it is empty).
CAD_EXPORT void cadShowPendingNotices();
