#pragma once
// Escape polled at every step of the grid computation. Running the waiting
// messages costs far more than a node, so they run only once a while has
// passed since they last did, often enough for the window to stay
// responsive; in between, the window's Escape flag is read in place. Once
// seen, Escape stays seen for the rest of the command.

#include <chrono>

#include "database/points/database_app.h"
#include "database/points/site_display.h"

class CCadWindow;

class GridEscape {
public:
    explicit GridEscape(int& latch) : m_latch(latch), m_cad(dbfCadWindow()) {}
    // True once Escape has been pressed.
    bool Poll() {
        if (m_latch != 0)
            return true;
        if (--m_pollsBeforeLook > 0)
            return false;
        m_pollsBeforeLook = kPollsPerLook;
        const auto now = std::chrono::steady_clock::now();
        const bool pressed = AbortFlag();
        if (!pressed && now - m_pumped < kPumpEvery)
            return false;
        m_pumped = now;
        return dbfCheckEscape(m_latch, 1) != 0;
    }

private:
    // The window's flag, read in place (grid_volume_escape.cpp).
    bool AbortFlag() const;

    static constexpr int kPollsPerLook = 64;
    static constexpr std::chrono::milliseconds kPumpEvery{20};
    int& m_latch;
    CCadWindow* m_cad;
    int m_pollsBeforeLook = 0;
    std::chrono::steady_clock::time_point m_pumped{};
};
