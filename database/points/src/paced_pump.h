#pragma once
// Lets waiting messages run only when its spacing has passed since this
// pacer last did, so that what calls the pump many times a second (the
// Escape polls of a walk, the status line of short operations) is not held up
// by painting it at every call.

#include "cad/base/tick_pacer.h"

class tPacedPump {
public:
    explicit tPacedPump(DWORD spacingMs) : m_pacer(spacingMs) {}
    // Whether the spacing has passed (or Restart asked for a run).
    bool Due() const { return m_pacer.Due(); }
    // The pump's answer (1 go on, 0 quitting), the last one while not due.
    int Pump();
    // The next Pump runs what waits, however recently this pacer did.
    void Restart() { m_pacer.Restart(); }

private:
    tTickPacer m_pacer;
    int m_lastAnswer = 1;
};
