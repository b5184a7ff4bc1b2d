#pragma once
// Escape polled at every step of the grid computation. Running the waiting
// messages costs far more than a node, so they run only every so many polls;
// once seen, Escape stays seen for the rest of the command.

#include "database/points/site_display.h"

class GridEscape {
public:
    explicit GridEscape(int& latch) : m_latch(latch) {}
    // True once Escape has been pressed.
    bool Poll() {
        if (m_latch != 0)
            return true;
        if (--m_pollsBeforePump > 0)
            return false;
        m_pollsBeforePump = kPollsPerPump;
        return dbfCheckEscape(m_latch, 1) != 0;
    }

private:
    static constexpr int kPollsPerPump = 256;
    int& m_latch;
    int m_pollsBeforePump = 0;
};
