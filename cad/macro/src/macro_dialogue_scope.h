#pragma once
// Pieces the dialogue verbs share: a question that only the user may answer
// while a macro runs, and words read raw from the typed-ahead text.

#include <cstdint>
#include <string>

#include "cad/base/key_polling.h"
#include "cad/base/macro_state.h"

// Switches the running macro's answers and the typed-ahead text off for one
// question (and, for menus, the user's break as well); both come back after it.
class tUserAnswerScope {
public:
    explicit tUserAnswerScope(bool suspendBreak = false)
        : m_state(cadMacroState()),
          m_compiled(m_state.CompiledRunning),
          m_text(m_state.TextActive),
          m_suspendBreak(suspendBreak),
          m_breakBefore(cadBreakSuspended()) {
        m_state.CompiledRunning = 0;
        m_state.TextActive = 0;
        if (m_suspendBreak)
            cadSetBreakSuspended(true);
    }
    ~tUserAnswerScope() {
        m_state.CompiledRunning = m_compiled;
        m_state.TextActive = m_text;
        if (m_suspendBreak)
            cadSetBreakSuspended(m_breakBefore);
    }
    tUserAnswerScope(const tUserAnswerScope&) = delete;
    tUserAnswerScope& operator=(const tUserAnswerScope&) = delete;

private:
    tMacroState& m_state;
    std::int32_t m_compiled;
    std::int32_t m_text;
    bool m_suspendBreak;
    bool m_breakBefore;
};

// True while the typed-ahead text (a command line's words or a text-macro
// line) answers the verb's questions.
bool macTypedAheadAnswers();
// The next word of the typed-ahead text as it stands (a variable's name, not
// its value), at most limit characters; the read position passes it.
std::string macTakeTypedWord(int limit);
