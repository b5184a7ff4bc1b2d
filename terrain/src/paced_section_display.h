#pragma once
// The road window's picture of a run of ground cross sections, shown when a
// screen could show another picture; one sooner is kept as the newest, and the run ends by
// showing the newest kept: the window follows the run and ends on its last
// section without drawing the many sections no screen would show.

#include <memory>

#include "database/strings/xsection.h"
#include "cad/base/tick_pacer.h"
#include "platform/ui/screen_picture.h"

class tPacedSectionDisplay {
public:
    // Shown now, or kept to show when the spacing has passed or the run ends.
    void Show(XSECTION& section);
    // The newest kept section shown; nothing when the last one already was.
    void Finish();

private:
    void ShowNow(XSECTION& section);

    tTickPacer m_pacing{kScreenPictureMs};
    std::unique_ptr<XSECTION> m_kept;
    bool m_waiting = false;
};
