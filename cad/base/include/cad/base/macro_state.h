#pragma once
// The one macro state of the library, shared by every CAD window: which source
// answers the commands' prompts (a running compiled macro, a text-macro line,
// the words typed behind a verb, else the user), where the next typed-ahead
// answer is read, and the execution level that holds the text-macro variables.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/base/macro_variables.h"

class tCompiledOperands;

// Characters of typed-ahead text held in the state's own buffer, terminator included.
inline constexpr int kMacroTextSize = 1024;
// Longest assignment trace shown in single-step mode.
inline constexpr int kMacroTraceLength = 199;

// One execution level of text macros.
class CAD_EXPORT CExecStatus {
public:
    std::string name;                // full path of the text macro last started
    std::int32_t blockPosition = 0;  // offset of the block where a too-long line stopped it
    std::int32_t lineCount = 0;      // lines too long that ended it
    std::FILE* file = nullptr;       // the text macro while it runs (its runner opens and closes it)
    std::int32_t lineNumber = 0;     // its lines read so far
    tVariableMap variables;
};

// The execution levels of text macros; there is never more than one.
class CAD_EXPORT CCallStack {
public:
    CExecStatus* GetTop() const { return m_top.get(); }
    void FreeAll() { m_top.reset(); }
    CExecStatus& Push(std::unique_ptr<CExecStatus> level);

private:
    std::unique_ptr<CExecStatus> m_top;
};

class CAD_EXPORT tMacroState {
public:
    tMacroState();
    tMacroState(const tMacroState&) = delete;
    tMacroState& operator=(const tMacroState&) = delete;

    // Names the text macro about to run; the level and its variables are made
    // the first time and kept for every later macro.
    void EnterTextMacro(const char* path);

    // Copies text into the state's buffer and makes it the typed-ahead text;
    // false (nothing changed) when it does not fit.
    bool SetTypedAhead(const char* text);

    // True while prompts must not wait for the user: a compiled macro runs, a
    // text-macro line's verb runs, or typed-ahead text is left to read.
    bool InputPending() const {
        return CompiledRunning || (TextActive && TextPos != nullptr && *TextPos != '\0') || MacroLineVerb;
    }
    // True while typed-ahead text is left to read.
    bool TypedAheadLeft() const { return TextActive && TextPos != nullptr && *TextPos != '\0'; }
    // True when another point follows the one just read: the running compiled
    // macro's next code is a point, or typed-ahead text is left.
    bool PointFollows() const;

    // Traces an assignment (single-step mode only): the newest first, cut.
    void TraceAssignment(const std::string& entry);
    const std::string& GetTrace() const { return m_trace; }

    CCallStack callStack;
    char Text[kMacroTextSize] = {};
    const char* TextPos = Text;
    std::int32_t TextActive = 0;
    std::int32_t MacroLineVerb = 0;
    std::int32_t StepFirstLine = 0;
    std::int32_t StepLastLine = 0;
    std::int32_t CompiledRunning = 0;
    // The running compiled macro's operands, set with CompiledRunning.
    tCompiledOperands* CompiledOperands = nullptr;
    // Set by the text-macro runner while it runs in single-step mode.
    bool SingleStep = false;

private:
    std::string m_trace;
};

// The library's macro state, made on first use.
CAD_EXPORT tMacroState& cadMacroState();
// Frees it (the library's end); the next use makes a new, empty one.
CAD_EXPORT void cadFreeMacroState();

// The variables of the current execution level; -1 when no text macro has run yet.
CAD_EXPORT int macSetNumericVar(const char* name, double value);
CAD_EXPORT int macSetStringVar(const char* name, const char* value);
CAD_EXPORT int macGetNumericVar(const char* name, double& value);
CAD_EXPORT int macGetStringVar(const char* name, std::string& value);
