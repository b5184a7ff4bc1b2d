#pragma once
// Command lines and verb dispatch of one CAD engine: a line is checked,
// remembered, split into its verb and the typed-ahead answers behind it, and
// the verb's handler runs with its prompts answered from those words. A verb
// written with a leading '#' is transparent: it runs inside the waiting input
// step of the current command and leaves it alive; a plain verb ends the
// current command first.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/base/command_host.h"
#include "cad/macro/macro_prompts.h"

class tCadEngine;
class CCadVerb;

// Longest command line; a longer one is refused.
inline constexpr int kMaxCommandLine = 1023;
// Longest verb word of a command line.
inline constexpr int kMaxVerbWord = 254;
// Most operands behind a verb; a line with more is refused.
inline constexpr int kMaxCommandOperands = 256;
// Deepest nesting of handler calls (a handler may run command lines itself).
inline constexpr int kMaxVerbDepth = 64;

class CAD_EXPORT tVerbDispatcher {
public:
    // Becomes the engine's prompts: macro, typed-ahead text, then the user.
    explicit tVerbDispatcher(tCadEngine& engine);
    ~tVerbDispatcher();
    tVerbDispatcher(const tVerbDispatcher&) = delete;
    tVerbDispatcher& operator=(const tVerbDispatcher&) = delete;

    // 1 when the line is refused or blank; a transparent verb's result (-1 when
    // unknown); 0 for a plain verb whatever its handler returned.
    int ExecuteCommandLine(const char* line);
    // The handler's result, or -1 when the verb is unknown or nested too deeply.
    int InvokeVerb(const char* verb, const char* arguments, bool transparent);
    // Runs a text-macro line's verb (answers from the line at the read
    // position); 0 when it ran, -1 when there is no such verb.
    int InvokeVerbFromMacro(const char* verb);
    // Runs a verb by its registration index; its result, -1 outside the table.
    int InvokeVerbByIndex(int index);
    // True when the first word of text (without a leading '#', which is removed
    // from text in place) is a verb.
    bool GetVerbStatus(char* text) const;

    void EnterVerb() { ++m_depth; }
    void LeaveVerb() {
        if (m_depth > 0)
            --m_depth;
    }
    void ResetVerbDepth() { m_depth = 0; }
    int GetVerbDepth() const { return m_depth; }
    // While set, plain command lines are dropped (transparent ones still run).
    void SetCommandLock(std::int32_t lock) { m_commandLock = lock; }
    std::int32_t GetCommandLock() const { return m_commandLock; }
    const std::string& GetCurrentVerb() const { return m_currentVerb; }
    bool WasRedrawInterrupted() const { return m_redrawInterrupted; }

    tMacroPrompts& Prompts() { return m_prompts; }
    // The window's side of dispatch; null gives back the windowless defaults.
    void SetHost(tCommandHost* host) { m_host = host != nullptr ? host : &m_noWindow; }
    tCommandHost& Host() { return *m_host; }

private:
    // Runs a found verb's handler inside the depth bracket; false when nested too deeply.
    bool Run(const CCadVerb& verb, int& result);
    void ShowNotFound(const char* text);

    tCadEngine& m_engine;
    tMacroPrompts m_prompts;
    tCommandHost m_noWindow;
    tCommandHost* m_host = &m_noWindow;
    std::string m_currentVerb;
    int m_depth = 0;
    std::int32_t m_commandLock = 0;
    bool m_holdPrompt = false;
    bool m_redrawInterrupted = false;
};

// The engine that command lines from outside reach (the current CAD window's);
// an engine becomes it when it runs a verb while there is none.
CAD_EXPORT tCadEngine* cadCurrentEngine();
CAD_EXPORT void cadSetCurrentEngine(tCadEngine* engine);
// False when there is no current engine, else whether the first word of text
// is a verb (a leading '#' is removed in place). Menus grey items it refuses.
CAD_EXPORT bool cadGetFunctionStatus(char* text);
// True, the answer taken, when a running macro or the current engine's next
// typed-ahead answer ('!') answers a message box, which is then not shown.
CAD_EXPORT bool macAnswersMessage();

// What runs after each verb of an engine shown in a window (the automatic
// backup, which the file commands register).
CAD_EXPORT void cadSetAfterWindowVerb(void (*afterVerb)(tCadEngine& engine));
