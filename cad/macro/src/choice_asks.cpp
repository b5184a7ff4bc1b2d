// The questions with a choice of answers: yes or no, and the item menu.

#include <cctype>
#include <cstdlib>

#include "cad/base/compiled_operands.h"
#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"

namespace {

// Answers up to this value are item numbers, larger ones characters.
constexpr long kLastItemNumber = 64;

int FirstLetter(const std::string& text) {
    return text.empty() ? 0 : std::toupper(static_cast<unsigned char>(text[0]));
}

// A macro's word against the default: with yes the default only a Y is yes,
// with no the default only an N is no.
int YesFromWord(const std::string& word, int defaultYes) {
    if (defaultYes)
        return FirstLetter(word) == 'Y' ? 1 : 0;
    return FirstLetter(word) == 'N' ? 0 : 1;
}

// A macro's answer to an item menu: its first character, or, where numbers
// name items, the item number a whole number names (a digit's own code would
// read as an item number above 9).
int MenuAnswer(const std::string& word, bool numbersNameItems) {
    char* end = nullptr;
    const long number = std::strtol(word.c_str(), &end, 10);
    if (numbersNameItems && !word.empty() && *end == '\0' && number > 0 && number <= kLastItemNumber)
        return static_cast<int>(number);
    return static_cast<unsigned char>(word.c_str()[0]);
}

}  // namespace

int tMacroPrompts::AskYesNo(const char* prompt, int defaultYes) {
    tMacroState& state = cadMacroState();
    if (tCompiledOperands* macro = state.CompiledRunning ? state.CompiledOperands : nullptr) {
        bool yes = defaultYes != 0;
        if (macro->ReadYesNo(yes) == 0)
            return yes ? 1 : 0;
    } else if (state.TypedAheadLeft() || (state.TextActive && state.MacroLineVerb)) {
        std::string word = defaultYes ? "YES" : "NO";
        PromptInput(prompt, word);
        return YesFromWord(word, defaultYes);
    }
    SetPrompt(prompt);
    int yes = 0;
    if (auto* dialogs = dynamic_cast<tDialogPrompts*>(m_user)) {
        tCadView* view = m_engine != nullptr ? cadViewOf(*m_engine) : nullptr;
        yes = dialogs->AskYesNo(prompt, defaultYes, view != nullptr ? &view->HostWindow() : nullptr);
    } else {
        yes = m_user->Confirm(prompt) ? 1 : 0;
    }
    SetPrompt("");
    return yes;
}

int tMacroPrompts::AskMenu(const char* items) {
    return AskMenuAnswer(items, true);
}

int tMacroPrompts::AskMenuCharacter(const char* items) {
    return AskMenuAnswer(items, false);
}

int tMacroPrompts::AskMenuAnswer(const char* items, bool numbersNameItems) {
    tMacroState& state = cadMacroState();
    std::string word;
    if (tCompiledOperands* macro = state.CompiledRunning ? state.CompiledOperands : nullptr) {
        if (macro->ReadString(word) != 0)
            return 0;
        return MenuAnswer(word, numbersNameItems);
    }
    if (state.TypedAheadLeft() || (state.TextActive && state.MacroLineVerb)) {
        NextTypedAhead(word);
        return MenuAnswer(word, numbersNameItems);
    }
    // The menu opens where the drawn cursor was: the cursor goes first.
    if (m_engine != nullptr)
        m_engine->Commands().Host().ShowCursorCross(false);
    return m_user->AskMenu(items);
}
