#pragma once
// The prompts of a CAD engine. Every question is answered, in this order, by a
// running compiled macro, by the typed-ahead text of the macro state (the words
// behind a verb, or a text-macro line), and only then by the user through the
// user prompts (the platform's dialogs unless a window sets its own).

#include <cstdint>
#include <functional>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/base/cad_prompts.h"
#include "cad/macro/dialog_prompts.h"

class tCadEngine;

// Deepest nesting of string functions inside one typed-ahead answer.
inline constexpr int kMaxAnswerNesting = 16;

// Evaluates an expression answer; false when it is not a value.
using tExpressionEvaluator = std::function<bool(const char* text, double& value)>;

class CAD_EXPORT tMacroPrompts : public tCadPrompts {
public:
    tMacroPrompts();

    // The user's answers; null gives back the platform's dialogs.
    void SetUserPrompts(tCadPrompts* user) { m_user = user != nullptr ? user : &m_dialogs; }
    tCadPrompts& UserPrompts() { return *m_user; }
    tDialogPrompts& Dialogs() { return m_dialogs; }
    // The macro language's expression evaluator; numbers and numeric
    // variables until one is set.
    void SetExpressionEvaluator(tExpressionEvaluator evaluator);
    // The engine whose prompts these are: its drawing's units and angle
    // settings format the values of VALUNIT$, VALANG$ and VALANGREL$.
    void SetEngine(tCadEngine* engine) { m_engine = engine; }
    tCadEngine* Engine() const { return m_engine; }

    // The base text prompt: text holds the proposed answer and receives the
    // answer. 0 when answered, -1 when the user cancels.
    int PromptInput(const char* prompt, std::string& text);
    // Reads the next typed-ahead answer into answer (which holds the default)
    // and returns the new read position.
    const char* NextTypedAhead(std::string& answer);
    // True, the answer taken, when the running macro or the next typed-ahead
    // answer ('!') answers a message box, which is then not shown.
    bool AnswersMessage();

    // Numbers: the values hold the proposed answers and receive the answers;
    // 0 when answered, non-zero when cancelled.
    int AskInt(const char* prompt, std::int32_t& value);
    int AskLong(const char* prompt, long& value) override;
    int AskShort(const char* prompt, std::int16_t& value) override;
    int AskDouble(const char* prompt, double& value);
    int AskFloat(const char* prompt, float& value);
    int AskTwoInts(const char* prompt, std::int32_t& a, std::int32_t& b) override;
    int AskThreeInts(const char* prompt, int& a, int& b, int& c) override;
    int AskThreeShorts(const char* prompt, std::int16_t& a, std::int16_t& b, std::int16_t& c);
    int AskTwoDoubles(const char* prompt, double& a, double& b) override;
    // Yes or no with the default (1 yes, 0 no); 1 for yes.
    int AskYesNo(const char* prompt, int defaultYes);

    bool Confirm(const char* prompt) override { return AskYesNo(prompt, 1) == 1; }
    int AskMenu(const char* items) override;
    int AskString(const char* prompt, std::string& text, int maxLength) override;
    int GetPolygon(const char* prompt, std::vector<tPolygonPoint>& polygon) override;
    void SetPrompt(const char* text) override { m_user->SetPrompt(text); }
    void SetHelpText(const char* text) override { m_user->SetHelpText(text); }
    int CheckUserBreak() override { return m_user->CheckUserBreak(); }

private:
    // Asks count numbers at once; whole numbers when integral.
    int AskValues(const char* prompt, double* values, int count, bool integral);
    bool Evaluate(const std::string& text, double& value) const;
    // The answer of a string function called by name at the read position
    // (just past its '('); false for a name that is not a function.
    bool ReadFunction(const std::string& name, std::string& answer);
    std::string ReadExpressionText(const char* stops, std::size_t limit);
    std::string ReadNestedAnswer();

    tDialogPrompts m_dialogs;
    tCadPrompts* m_user = &m_dialogs;
    tExpressionEvaluator m_evaluate;
    int m_answerNesting = 0;
    tCadEngine* m_engine = nullptr;
};
