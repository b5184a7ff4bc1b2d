#pragma once
// The pace of a check's status line: showing it runs the waiting messages,
// which costs more than a short step of a walk, so a walk shows it (and
// lets Close and the like through) at most every 100 ms, the first step
// always.

#include <chrono>

class CPacedStatus {
public:
    bool Due() {
        const Clock::time_point now = Clock::now();
        if (m_started && now - m_last < kInterval)
            return false;
        m_started = true;
        m_last = now;
        return true;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kInterval = std::chrono::milliseconds(100);
    Clock::time_point m_last{};
    bool m_started = false;
};
