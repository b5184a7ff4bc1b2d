#include "cad/base/notices.h"

#include "cad/base/message_boxes.h"

void cadShowNotices(tNotices& notices) {
    const tNotices shown = std::move(notices);
    notices.clear();
    for (const tNotice& notice : shown) {
        switch (notice.kind) {
            case tNoticeKind::Error:
                cadErrorBox("%s", notice.text.c_str());
                break;
            case tNoticeKind::Warning:
                cadWarningBox(nullptr, "%s", notice.text.c_str());
                break;
            case tNoticeKind::Information:
                cadInfoBox("%s", notice.text.c_str());
                break;
        }
    }
}
