/*
 * Holds the state of macro execution in one object made on first use, and sets and reads macro
 * variables through it. Variable calls go to the top level of the call stack and return -1 while
 * there is none, so EnterTextMacro or a Push has to come first. Successful sets also feed the
 * trace in single-step mode. cadFreeMacroState destroys the object, which ends references taken
 * earlier, and the next cadMacroState call makes a fresh one.
 */
#include "cad/base/macro_state.h"

#include <cstdio>
#include <cstring>

#include "cad/base/cad_library.h"
#include "cad/base/compiled_operands.h"

namespace {

std::unique_ptr<tMacroState>& StateHolder() {
    static std::unique_ptr<tMacroState> state;
    return state;
}

tVariableMap* TopVariables() {
    CExecStatus* top = cadMacroState().callStack.GetTop();
    return top == nullptr ? nullptr : &top->variables;
}

// In single-step mode the assignment joins the front of the trace.
void TraceIfStepping(const tVariableMap& variables, const char* name) {
    tMacroState& state = cadMacroState();
    if (!state.SingleStep)
        return;
    // The value is read back from the map, so the trace shows what was stored: setting x to 2.5
    // adds "X<-2.500000 : ".
    const std::string key = macVariableName(name);
    std::string entry;
    if (key.find('$') != std::string::npos) {
        variables.GetString(name, entry);
        entry = key + "<-'" + entry + "' : ";
    } else {
        double number = 0;
        variables.GetNumber(name, number);
        char text[64];
        std::snprintf(text, sizeof text, "%lf", number);
        entry = key + "<-" + text + " : ";
    }
    state.TraceAssignment(entry);
    cadCaptionPrintf("%s", state.GetTrace().c_str());
}

}  // namespace

CExecStatus& CCallStack::Push(std::unique_ptr<CExecStatus> level) {
    // The level held before is released here, so a pointer taken from GetTop must not be used
    // after a Push.
    m_top = std::move(level);
    return *m_top;
}

tMacroState::tMacroState() = default;

void tMacroState::EnterTextMacro(const char* path) {
    CExecStatus* level = callStack.GetTop();
    // A level that is already there is reused, and its variables keep their values.
    if (level == nullptr)
        level = &callStack.Push(std::make_unique<CExecStatus>());
    level->name = path != nullptr ? path : "";
    level->blockPosition = 0;
    level->lineCount = 0;
}

bool tMacroState::SetTypedAhead(const char* text) {
    if (text == nullptr)
        text = "";
    const std::size_t length = std::strlen(text);
    // The terminator needs room too, so a text of exactly sizeof Text characters is refused; the
    // earlier text and TextPos then stay.
    if (length >= sizeof Text)
        return false;
    std::memcpy(Text, text, length + 1);
    TextPos = Text;
    return true;
}

bool tMacroState::PointFollows() const {
    // While compiled code runs, its next operand code decides and typed-ahead text is not looked
    // at.
    if (CompiledRunning != 0)
        return CompiledOperands != nullptr && CompiledOperands->PeekCode() == kMacroPointCode;
    return TypedAheadLeft();
}

void tMacroState::TraceAssignment(const std::string& entry) {
    // The newest entry stands in front, so the cut drops the oldest text.
    m_trace = (entry + m_trace).substr(0, kMacroTraceLength);
}

tMacroState& cadMacroState() {
    auto& state = StateHolder();
    if (!state)
        state = std::make_unique<tMacroState>();
    return *state;
}

void cadFreeMacroState() {
    StateHolder().reset();
}

int macSetNumericVar(const char* name, double value) {
    tVariableMap* variables = TopVariables();
    if (variables == nullptr)
        return -1;
    const int result = variables->SetNumber(name, value);
    if (result >= 0)
        TraceIfStepping(*variables, name);
    return result;
}

int macSetStringVar(const char* name, const char* value) {
    tVariableMap* variables = TopVariables();
    if (variables == nullptr)
        return -1;
    const int result = variables->SetString(name, value);
    if (result >= 0)
        TraceIfStepping(*variables, name);
    return result;
}

int macGetNumericVar(const char* name, double& value) {
    value = 0;
    const tVariableMap* variables = TopVariables();
    return variables == nullptr ? -1 : variables->GetNumber(name, value);
}

int macGetStringVar(const char* name, std::string& value) {
    value.clear();
    const tVariableMap* variables = TopVariables();
    return variables == nullptr ? -1 : variables->GetString(name, value);
}
