// The yes / yes-to-all / cancel question of the civil libraries' bulk work.

#include "database/points/database_app.h"
#include "database/points/yes_all_message_box.h"
#include "platform/ui/mdi_frame_wnd.h"

int dbfYesToAllMessagebox(const char* text, const char* title) {
    CYessAllMessageBox box(text, title, dbfMainFrame());
    if (box.DoModal() != IDOK)
        return 0;
    return box.m_yesToAll ? 2 : 1;
}
