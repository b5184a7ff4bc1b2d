#pragma once
// The prompts of a CAD engine. Every question is answered, in this order, by a
// running compiled macro, by the typed-ahead text of the macro state (the words
// behind a verb, or a text-macro line), and only then by the user through the
// user prompts (the platform's dialogs unless a window sets its own).

#include <cstdint>
#include <functional>
#include <initializer_list>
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
    // answer (a compiled macro's at most 149 characters; '!' typed ahead keeps
    // it). 0 when answered, the input's non-zero result when cancelled.
    int PromptInput(const char* prompt, std::string& text);
    // Reads the next typed-ahead answer into answer (which holds the default)
    // and returns the new read position.
    const char* NextTypedAhead(std::string& answer);
    // True, the answer taken, when the running macro or the next typed-ahead
    // answer ('!') answers a message box, which is then not shown.
    bool AnswersMessage();

    // Numbers: the values hold the proposed answers and receive the answers;
    // a cancelled or blank answer keeps them. A compiled macro gives one
    // number per value (its keep-default code leaves one); typed-ahead and
    // text-macro answers are expressions; the user's answer is read as the C
    // library reads numbers (0 for text that is not one). 0 when answered
    // (always for a macro's answer), non-zero when cancelled.
    int AskInt(const char* prompt, std::int32_t& value);
    int AskLong(const char* prompt, long& value) override;
    int AskShort(const char* prompt, std::int16_t& value) override;
    void AskByte(const char* prompt, std::uint8_t& value);
    // 0, also when the user cancels; 303 when a compiled macro keeps the default.
    int AskDouble(const char* prompt, double& value);
    // The prompt's result; 1 for a compiled macro's answer.
    int AskDoubleResult(const char* prompt, double& value);
    int AskFloat(const char* prompt, float& value);
    // Two or three values: typed ahead, each is its own answer (the question is
    // put once per value); from the user, all are read from one answer.
    int AskTwoInts(const char* prompt, std::int32_t& a, std::int32_t& b) override;
    int AskTwoShorts(const char* prompt, std::int16_t& a, std::int16_t& b);
    int AskTwoLongs(const char* prompt, std::int32_t& a, std::int32_t& b);
    int AskThreeInts(const char* prompt, int& a, int& b, int& c) override;
    int AskThreeShorts(const char* prompt, std::int16_t& a, std::int16_t& b, std::int16_t& c);
    int AskTwoDoubles(const char* prompt, double& a, double& b) override;
    int AskTwoFloats(const char* prompt, float& a, float& b);
    int AskThreeDoubles(const char* prompt, double& a, double& b, double& c);

    // A coordinate pair in drawing units, shown with the distance decimals (or
    // feet and inches); surveyor drawings name the order in the prompt.
    void AskPoint(const char* prompt, double& first, double& second);
    // An angle in degrees in the drawing's angle format; with bearing set, a
    // direction as the user reads it (north offset, sense, quadrants).
    void AskAngle(const char* prompt, double& degrees, bool bearing);
    // Distances in the drawing's units: feet and inches in units 4, else
    // rounded to the distance decimals.
    void AskDistance(const char* prompt, double& distance);
    void AskTwoDistances(const char* prompt, double& first, double& second);
    // The prompt's result; 1 for a compiled macro's answer.
    int AskDistanceResult(const char* prompt, double& distance);

    // A file name, the title also the prompt: a running macro's or typed-ahead
    // answer through PromptInput (0 whatever it gave); else the file dialog
    // in the folder with the filter index (both taken back): 0 when a file
    // was chosen, 27 when cancelled.
    std::int16_t AskFileName(const char* title, std::string& path, const char* defaultExtension,
                             std::string& folder, const char* filter, int& filterIndex, bool open);

    // Yes or no with a default (1 yes, 0 no); 1 for yes, 0 for no. A macro
    // answers with a word whose first letter counts; the user's Cancel is no.
    int AskYesNo(const char* prompt, int defaultYes);
    // No as the default: 1 for no, 0 for yes.
    int ConfirmNo(const char* prompt) { return 1 - AskYesNo(prompt, 0); }

    bool Confirm(const char* prompt) override { return AskYesNo(prompt, 1) == 1; }
    int AskMenu(const char* items) override;
    // The same, except that a macro's or typed-ahead answer always gives its
    // first character: "3" is the digit '3', not item 3 (menus whose items
    // are digits, and whose letters and digits are answers of their own).
    int AskMenuCharacter(const char* items);
    int AskString(const char* prompt, std::string& text, int maxLength) override;
    int GetPolygon(const char* prompt, std::vector<tPolygonPoint>& polygon) override;
    void SetPrompt(const char* text) override { m_user->SetPrompt(text); }
    void SetHelpText(const char* text) override { m_user->SetHelpText(text); }
    // The program-wide abort flag after a look at the queue (0 while breaks
    // are suspended): a key press while a point is asked (2 for Escape, else
    // 1), a key press (2) or a click on a window frame (1 while a point is
    // asked, else 2) while an interruptible loop runs; else the window's own break.
    int CheckUserBreak() override;

private:
    int AskMenuAnswer(const char* items, bool numbersNameItems);
    enum class tMacroAnswer { None, Kept, Read };
    // The compiled macro's numbers for the values; None when it has none left.
    tMacroAnswer ReadMacroNumbers(double* values, int count);
    // Asks one value: the prompt's result (0 for a macro's answer), macro
    // telling whether a compiled macro answered or kept the value.
    int AskValue(const char* prompt, double& value, bool integral, tMacroAnswer& macro);
    // Asks count values: each its own answer typed ahead, else one answer read by reader.
    int AskValues(const char* prompt, double* values, int count, bool integral,
                  void (*reader)(const char* text, double* values, int count));
    // Two or three values of one type, whole for an integer type.
    template <typename T>
    int AskSeveral(const char* prompt, std::initializer_list<T*> values,
                   void (*reader)(const char* text, double* values, int count));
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
