#pragma once
// What a lower layer has to tell the user, as values: it reports notices, the
// command or window that called it shows them (cadShowNotices), in order.

#include <string>
#include <vector>

#include "cad/base/cad_export.h"

enum class tNoticeKind { Error, Warning, Information };

struct tNotice {
    tNoticeKind kind;
    std::string text;
};

using tNotices = std::vector<tNotice>;

// Errors in the error box, warnings in the warning box, the rest as
// information; the list is emptied.
CAD_EXPORT void cadShowNotices(tNotices& notices);
