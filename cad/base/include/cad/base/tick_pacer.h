#pragma once
// Lets something through when its spacing has passed since it last did (the
// first time at once), by the coarse tick count: a loop may ask at every
// point, as the tick needs no clock read from the hardware.

#include "cad/base/tick_count.h"

class tTickPacer {
public:
    explicit tTickPacer(DWORD spacingMs) : m_spacingMs(spacingMs) {}
    // Whether the spacing has passed (or Restart asked for the next).
    bool Due() const { return m_due || cadTickCount() - m_last >= m_spacingMs; }
    // Let through now: the spacing starts again.
    void Passed() {
        m_last = cadTickCount();
        m_due = false;
    }
    // Due, and then passed.
    bool Take() {
        if (!Due())
            return false;
        Passed();
        return true;
    }
    // The next one goes through, however recently one did.
    void Restart() { m_due = true; }

private:
    DWORD m_spacingMs;
    bool m_due = true;
    DWORD m_last = 0;  // a tick count, compared by unsigned difference
};
