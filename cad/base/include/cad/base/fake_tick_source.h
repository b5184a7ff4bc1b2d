#pragma once
// For tests: the system's millisecond counter stood in for while one of
// these lives, so pacing can be tried without waiting. Each reading first
// runs the test's look, if it set one, then moves the counter on by the step
// (0 keeps it standing) and answers it. It starts 100 seconds past both the
// real counter and the last one of these, so no pacer finds its last run
// recent; the counter it stood in for comes back at its end.

#include <functional>
#include <utility>

#include "cad/base/tick_count.h"

class tFakeTickSource {
public:
    explicit tFakeTickSource(DWORD step = 0) : m_replaced(cadTickSource) {
        tState& state = State();
        const DWORD real = cadSystemTickCount();
        state.now = (state.now - real < 0x80000000u ? state.now : real) + 100000;
        state.step = step;
        state.look = nullptr;
        cadTickSource = &Read;
    }
    ~tFakeTickSource() {
        cadTickSource = m_replaced;
        State().look = nullptr;
    }
    tFakeTickSource(const tFakeTickSource&) = delete;
    tFakeTickSource& operator=(const tFakeTickSource&) = delete;

    // The counter as the next reading starts from; a test sets or moves it.
    DWORD& Now() { return State().now; }
    void SetStep(DWORD step) { State().step = step; }
    void OnReading(std::function<void()> look) { State().look = std::move(look); }

private:
    struct tState {
        DWORD now = 0;
        DWORD step = 0;
        std::function<void()> look;
    };
    static tState& State() {
        static tState state;
        return state;
    }
    static DWORD Read() {
        tState& state = State();
        if (state.look)
            state.look();
        return state.now += state.step;
    }

    DWORD (*m_replaced)();
};
