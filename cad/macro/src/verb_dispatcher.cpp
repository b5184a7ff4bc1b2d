#include "cad/macro/verb_dispatcher.h"

#include <cctype>
#include <cstring>
#include <string>

#include "cad/base/cad_library.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/notices.h"
#include "cad/base/option_bars.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/macro/command_history.h"
#include "cad/macro/input_flags.h"
#include "cad/macro/macro_runner.h"
#include "cad/macro/next_token.h"
#include "cad/macro/verb_table.h"
#include "cad/store/drg_store.h"
#include "platform/ui/message_box.h"

namespace {

void (*gAfterWindowVerb)(tCadEngine& engine) = nullptr;

}  // namespace

namespace {

tCadEngine* gCurrentEngine = nullptr;

// Operands behind a verb: words separated by blanks or commas (a quoted text
// counts once, an empty place between two commas too); counting stops past
// the limit.
int CountOperands(const char* text) {
    int count = 0;
    while (*text != '\0' && count <= kMaxCommandOperands) {
        while (*text == ' ' || *text == '\t')
            ++text;
        if (*text == '\0')
            break;
        if (*text == '"') {
            const char* close = std::strchr(text + 1, '"');
            text = close != nullptr ? close + 1 : text + std::strlen(text);
        } else {
            while (*text != '\0' && !std::isspace(static_cast<unsigned char>(*text)) && *text != ',')
                ++text;
        }
        if (*text == ',')
            ++text;
        ++count;
    }
    return count;
}

// The typed-ahead text of one verb call, put back when the call returns.
class tTypedAheadScope {
public:
    tTypedAheadScope(const char* text, bool macroLine) : m_state(cadMacroState()) {
        m_textPos = m_state.TextPos;
        m_textActive = m_state.TextActive;
        m_macroLineBefore = m_state.MacroLineVerb;
        m_macroLine = macroLine;
        m_state.TextActive = 1;
        if (macroLine)
            m_state.MacroLineVerb = 1;
        else
            m_state.TextPos = text;
    }
    ~tTypedAheadScope() {
        tMacroState& state = cadMacroState();
        state.TextActive = m_textActive;
        state.MacroLineVerb = m_macroLineBefore;
        // A command line's words live only as long as the call; a macro line's
        // read position moves on for the runner.
        if (!m_macroLine && &state == &m_state)
            state.TextPos = m_textPos;
    }
    tTypedAheadScope(const tTypedAheadScope&) = delete;
    tTypedAheadScope& operator=(const tTypedAheadScope&) = delete;

private:
    tMacroState& m_state;
    const char* m_textPos;
    std::int32_t m_textActive;
    std::int32_t m_macroLineBefore;
    bool m_macroLine;
};

// A line that may not run now (a control-bar prompt waits) goes to the front
// of the typed-ahead input, where the questions after the prompt find it.
void HoldTypedAhead(const char* line) {
    tMacroState& state = cadMacroState();
    std::string text = line;
    if (state.TypedAheadLeft())
        text.append(" ").append(state.TextPos);
    if (state.SetTypedAhead(text.c_str()))
        state.TextActive = 1;
}

}  // namespace

tVerbDispatcher::tVerbDispatcher(tCadEngine& engine) : m_engine(engine) {
    engine.SetPrompts(&m_prompts);
    m_prompts.SetEngine(&engine);
    // Macro and typed-ahead number answers are expressions.
    m_prompts.SetExpressionEvaluator([&engine](const char* text, double& value) {
        value = cadEvaluateExpression(engine, text);
        return true;
    });
}

tVerbDispatcher::~tVerbDispatcher() {
    if (gCurrentEngine == &m_engine)
        gCurrentEngine = nullptr;
}

int tVerbDispatcher::ExecuteCommandLine(const char* line) {
    if (line == nullptr)
        line = "";
    if (std::strlen(line) > static_cast<std::size_t>(kMaxCommandLine)) {
        MessageBox(nullptr, "Command exceeds 1024 characters", "Error", MB_OK | MB_ICONERROR);
        return 1;
    }
    cadCommandHistory().Push(line);

    char verb[kMaxVerbWord + 2];
    std::int16_t quoted = 0;
    const char* arguments = cadNextToken(line, verb, sizeof verb, &quoted);
    cadAbortFlag = 0;
    if (arguments == nullptr)
        return 1;
    // A verb word cut at the buffer would run a different verb with the rest of
    // the word as its first answer.
    if (std::strlen(verb) > static_cast<std::size_t>(kMaxVerbWord)) {
        cadErrorBox("Command word exceeds %d characters", kMaxVerbWord);
        return 1;
    }
    if (CountOperands(arguments) > kMaxCommandOperands) {
        cadErrorBox("Too many operands for %s (at most %d)", verb, kMaxCommandOperands);
        return 1;
    }
    const bool transparent = verb[0] == '#';
    const char* name = transparent ? verb + 1 : verb;
    if (transparent)
        return InvokeVerb(name, arguments, true);

    if (m_commandLock != 0) {
        HoldTypedAhead(line);
        return 1;
    }
    // The break that ended the command before (a menu pick sets one) is not
    // this one's: its walks would stop at their first object.
    m_host->ClearBreak();
    if (m_host->CancelInput())
        m_host->CancelInput();
    InvokeVerb(name, arguments, false);
    m_host->CancelInput();
    return 0;
}

int tVerbDispatcher::InvokeVerb(const char* verb, const char* arguments, bool transparent) {
    if (verb == nullptr)
        verb = "";
    if (gCurrentEngine == nullptr)
        gCurrentEngine = &m_engine;

    int result = -1;
    bool functionWasActive = false;
    // A "#" verb's prompts must not replace the prompt of the command it interrupts.
    const bool recorded = transparent ? m_host->SetRecordPrompts(false) : true;
    const CCadVerb* found = tVerbTable::Instance().Find(verb);
    if (found == nullptr) {
        ShowNotFound(verb);
    } else {
        m_currentVerb.assign(verb, std::min<std::size_t>(std::strlen(verb), 255));
        tTypedAheadScope typedAhead(arguments, false);
        // The command draws its own rubber band: the cross goes while it runs.
        m_host->ShowCursorCross(false);
        if (m_host->RedrawRunning()) {
            cadAbortFlag = 2;
            m_redrawInterrupted = true;
        } else {
            cadAbortFlag = 0;
            m_redrawInterrupted = false;
        }
        if (transparent) {
            m_holdPrompt = false;
        } else {
            m_holdPrompt = true;
            m_host->CancelInput();
            if (cadBarsInUse() && cadOptionBarHost().showDefault != nullptr)
                cadOptionBarHost().showDefault();
        }
        functionWasActive = m_host->GetFunctionActive();
        if (functionWasActive) {
            if (transparent)
                m_host->SuspendFunc();
            else
                m_host->EndFunc();
        }
        Run(*found, result);
        if ((cadPointInput().waiting == 0 && !transparent) || m_depth == 0)
            m_host->HideDoneButton();
        // A window closed by the verb has left the windowless host behind.
        m_host->ShowCursorCross(true);
    }

    // Backups follow the commands of a window; a drawing without one has none.
    if (m_host != &m_noWindow && gAfterWindowVerb != nullptr)
        gAfterWindowVerb(m_engine);
    if (transparent) {
        m_host->SetRecordPrompts(recorded);
        if (!m_holdPrompt) {
            m_prompts.SetPrompt(m_host->StandardPrompt());
            m_holdPrompt = true;
        }
        if (functionWasActive)
            m_host->ResumeFunc();
    } else {
        m_prompts.SetPrompt("");
    }
    cadPendingPointMode = 0;
    cadAbortFlag = 0;
    // A point given with the command (a click, the host's front end) serves that verb only.
    cadLibrary().pointSource = 0;
    return result;
}

int tVerbDispatcher::InvokeVerbFromMacro(const char* verb) {
    const CCadVerb* found = tVerbTable::Instance().Find(verb != nullptr ? verb : "");
    if (found == nullptr)
        return -1;
    tTypedAheadScope macroLine(nullptr, true);
    int result = 0;
    return Run(*found, result) ? 0 : -1;
}

int tVerbDispatcher::InvokeVerbByIndex(int index) {
    const CCadVerb* found = tVerbTable::Instance().At(index);
    if (found == nullptr) {
        const std::string text = "Index " + std::to_string(index);
        ShowNotFound(text.c_str());
        return -1;
    }
    int result = -1;
    Run(*found, result);
    return result;
}

bool tVerbDispatcher::Run(const CCadVerb& verb, int& result) {
    if (m_depth >= kMaxVerbDepth) {
        cadErrorBox("Commands nested deeper than %d levels", kMaxVerbDepth);
        result = -1;
        return false;
    }
    EnterVerb();
    result = verb.Invoke(m_engine);
    LeaveVerb();
    // The Done button belongs to a point wait: none waits, so it goes.
    if (!cadPointInput().waiting)
        if (tCadView* view = cadViewOf(m_engine))
            view->ShowDoneButton(false);
    // What the drawing reported during the verb is shown when it ends.
    cadShowPendingNotices();
    return true;
}

void tVerbDispatcher::ShowNotFound(const char* text) {
    if (!m_prompts.AnswersMessage())
        cadWarningBox(nullptr, "Unable to find function '%s'", text);
}

bool tVerbDispatcher::GetVerbStatus(char* text) const {
    if (text == nullptr)
        return false;
    if (text[0] == '#')
        std::memmove(text, text + 1, std::strlen(text));
    const char* end = std::strchr(text, ' ');
    const std::size_t length = end != nullptr ? static_cast<std::size_t>(end - text) : std::strlen(text);
    return tVerbTable::Instance().Find(std::string_view(text, length)) != nullptr;
}

tCadEngine* cadCurrentEngine() {
    return gCurrentEngine;
}

void cadSetCurrentEngine(tCadEngine* engine) {
    gCurrentEngine = engine;
}

bool cadGetFunctionStatus(char* text) {
    if (gCurrentEngine == nullptr)
        return false;
    // A window that has lost its handle answers for no verb.
    if (tCadView* view = cadViewOf(*gCurrentEngine); view != nullptr && view->HostWindow().m_hWnd == nullptr)
        return false;
    return gCurrentEngine->Commands().GetVerbStatus(text);
}

void cadSetAfterWindowVerb(void (*afterVerb)(tCadEngine& engine)) {
    gAfterWindowVerb = afterVerb;
}

bool macAnswersMessage() {
    return gCurrentEngine != nullptr && gCurrentEngine->Commands().Prompts().AnswersMessage();
}

namespace {

// Message boxes stay silent while a running macro answers them.
const bool messageAnswersRegistered = [] {
    cadSetMessageAnswerQuery(&macAnswersMessage);
    return true;
}();

}  // namespace
