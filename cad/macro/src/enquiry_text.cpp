// ENQUIRE in text macros and typed-ahead text: the keyword and its asks are
// answers, the variable names follow them, and the values are stored in the
// text-macro variables.

#include <cctype>
#include <string>

#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/enquiry.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_run_error.h"
#include "cad/macro/verb_dispatcher.h"
#include "enquiry_values.h"

namespace {

// The limit is handed to AskString as the longest keyword it should take.
constexpr int kKeywordSize = 3999;
constexpr std::size_t kVariableNameSize = 31;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string UpperCase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The value's own kind picks the string or the numeric variable, so a name needs no type mark of
// its own.
void Store(const std::string& name, const tEnquiryValue& value) {
    if (value.isText)
        macSetStringVar(name.c_str(), value.text.c_str());
    else
        macSetNumericVar(name.c_str(), value.number);
}

}  // namespace

// Reads names straight from the active text, not through the prompts, and returns exactly count
// entries. Blanks, a comma, or both part two names; "A,,C" with count 3 gives "A", an empty name
// and "C". Once the text runs out, the remaining entries are empty.
std::vector<std::string> macReadVariableNames(int count) {
    std::vector<std::string> names;
    tMacroState& state = cadMacroState();
    const char* p = state.TextActive != 0 && state.TextPos != nullptr ? state.TextPos : "";
    while (IsBlank(*p))
        ++p;
    for (int i = 0; i < count; ++i) {
        std::string name;
        while (*p != '\0' && !IsBlank(*p) && *p != ',') {
            // Characters past the 31st are dropped but still passed over, so the tail of a long
            // name is not read as the next one.
            if (name.size() < kVariableNameSize)
                name += *p;
            ++p;
        }
        names.push_back(name);
        while (IsBlank(*p))
            ++p;
        if (*p == ',') {
            ++p;
            while (IsBlank(*p))
                ++p;
        }
    }
    // Without active text p points into the empty literal, which must not become the reading
    // position.
    if (state.TextActive != 0 && state.TextPos != nullptr)
        state.TextPos = p;
    return names;
}

std::int32_t cadEnquire(tCadEngine& engine) {
    // A compiled macro has its own form of the statement, so nothing is asked or read from text
    // here.
    if (cadMacroState().CompiledRunning != 0) {
        cadMacroEnquire(engine);
        return 0;
    }
    std::string keyword;
    engine.Commands().Prompts().AskString("", keyword, kKeywordSize);
    keyword = UpperCase(keyword);
    tEnquiryAnswer answer;
    cadEnquiryValues(engine, keyword, false, answer);
    if (answer.status == tEnquiryAnswer::kUnknown) {
        macRunError("Bad Enquire '%s'", keyword.c_str());
        return -1;
    }
    if (answer.status == tEnquiryAnswer::kNotAvailable) {
        macRunError("ENQUIRE %s is not available yet", keyword.c_str());
        return -1;
    }
    // The names can be read only now: the keyword's own asks take their answers from the text
    // first, and the count depends on the values found.
    const std::vector<std::string> names = macReadVariableNames(answer.NameCount());
    // Value i goes with name i even when it is not stored, so later values keep their own
    // variables.
    for (std::size_t i = 0; i < answer.values.size(); ++i)
        if (answer.values[i].stored)
            Store(i < names.size() ? names[i] : std::string(), answer.values[i]);
    return 0;
}

namespace {

const tVerbRegistration kEnquiryVerbs{{"ENQUIRE", cadEnquire}};

}  // namespace
