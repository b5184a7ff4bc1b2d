#pragma once
// Lets waiting messages run only when its spacing has passed since this
// pacer last did, so that what calls the pump many times a second (the
// Escape polls of a walk, the status line of short operations) is not held up
// by painting it at every call.

#include "platform/win/windefs.h"

class tPacedPump {
public:
    explicit tPacedPump(DWORD spacingMs) : m_spacingMs(spacingMs) {}
    // Whether the spacing has passed (or Restart asked for a run).
    bool Due() const;
    // The pump's answer (1 go on, 0 quitting), the last one while not due.
    int Pump();
    // The next Pump runs what waits, however recently this pacer did.
    void Restart() { m_due = true; }

private:
    DWORD m_spacingMs;
    bool m_due = true;
    DWORD m_lastPump = 0;  // a tick count, compared by unsigned difference
    int m_lastAnswer = 1;
};
