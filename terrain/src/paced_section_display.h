#pragma once
// The road window's picture of a run of ground sections. A screen shows about
// one picture in 40 ms, so a section comes up when that has passed since the
// last one did; one sooner is kept as the newest, and the run ends by showing
// the newest kept: the window follows the run and ends on its last section
// without drawing the many sections no screen would show.

#include <memory>

#include "database/strings/xsection.h"
#include "platform/win/windefs.h"

class tPacedSectionDisplay {
public:
    // Shown now, or kept to show when the spacing has passed or the run ends.
    void Show(XSECTION& section);
    // The newest kept section shown; nothing when the last one already was.
    void Finish();

private:
    void ShowNow(XSECTION& section);

    static constexpr DWORD kSpacingMs = 40;
    std::unique_ptr<XSECTION> m_kept;
    bool m_waiting = false;
    bool m_shownOnce = false;
    DWORD m_shownAt = 0;  // a tick count, compared by unsigned difference
};
