#pragma once
// The road window's pace during a run of sections: a screen shows about one
// picture in 40 ms, so a run draws a section when that has passed since the
// last one it drew, and passes over the others no screen would show.

#include "cad/base/tick_count.h"
#include "platform/win/windefs.h"

class tSectionPacing {
public:
    // The run's first section is always due.
    bool Due() const { return !m_shownOnce || cadTickCount() - m_shownAt >= kSpacingMs; }
    void Shown() {
        m_shownOnce = true;
        m_shownAt = cadTickCount();
    }

private:
    static constexpr DWORD kSpacingMs = 40;
    bool m_shownOnce = false;
    DWORD m_shownAt = 0;  // a tick count, compared by unsigned difference
};
