/*
 * Takes the notices a drawing source has gathered and shows them one box at a time, in the order
 * held, the kind choosing between error, warning and information.
 */
#include "cad/file/drg_notices.h"

#include "cad/base/message_boxes.h"
#include "cad/store/drg_file.h"

void cadShowDrgNotices(tDrgSource& source) {
    for (const tDrgNotice& notice : source.TakeNotices()) {
        switch (notice.kind) {
        case tDrgNoticeKind::Error:
            cadErrorBox("%s", notice.text.c_str());
            break;
        case tDrgNoticeKind::Warning:
            cadWarningBox(nullptr, "%s", notice.text.c_str());
            break;
        case tDrgNoticeKind::Information:
            cadInfoBox("%s", notice.text.c_str());
            break;
        }
    }
}
