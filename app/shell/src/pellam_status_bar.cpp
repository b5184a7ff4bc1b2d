/*
 * Creates the status bar and gives it a normal-weight Arial version of its own font, kept in
 * m_font because the window only borrows it.
 */
#include "shell/pellam_status_bar.h"

#include <cstdio>

int CPellamStatusBar::OnCreate(LPCREATESTRUCT cs) {
    if (CStatusBar::OnCreate(cs) == -1) {
        return -1;
    }
    LOGFONT font{};
    GetFont()->GetLogFont(&font);
    font.lfWeight = FW_NORMAL;
    std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", "Arial");
    m_font.CreateFontIndirect(&font);
    SetFont(&m_font);
    return 0;
}
