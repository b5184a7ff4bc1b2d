// ENQUIRE in a compiled macro: the keyword is the statement's first operand
// and the values go to its variable operands, the optional ones only when
// the number of operands asks for them.

#include <cctype>
#include <string>

#include "cad/engine/cad_engine.h"
#include "cad/macro/compiled_run.h"
#include "cad/macro/enquiry.h"
#include "cad/macro/macro_run_error.h"
#include "cad/macro/verb_dispatcher.h"
#include "enquiry_values.h"

namespace {

constexpr int kKeywordSize = 260;

bool Wanted(const tEnquiryValue& value, int operands) {
    switch (value.when) {
        case tEnquiryStore::kAtLeast:
            return operands >= value.operands;
        case tEnquiryStore::kExactly:
            return operands == value.operands;
        case tEnquiryStore::kAlways:
            break;
    }
    return true;
}

}  // namespace

std::int32_t cadMacroEnquire(tCadEngine& engine) {
    std::string keyword;
    engine.Commands().Prompts().AskString("", keyword, kKeywordSize);
    for (char& c : keyword)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    macSetOperandCount(macOperandCount() - 1);
    // Counted before DATA reads its name, which counts among them.
    const int operands = macOperandCount();
    tEnquiryAnswer answer;
    cadEnquiryValues(engine, keyword, true, answer);
    if (answer.status == tEnquiryAnswer::kUnknown) {
        macRunError("Unknown enquire type %s", keyword.c_str());
        return 0;
    }
    if (answer.status == tEnquiryAnswer::kNotAvailable) {
        macRunError("ENQUIRE %s is not available yet", keyword.c_str());
        return 0;
    }
    for (const tEnquiryValue& value : answer.values) {
        if (!value.stored || !Wanted(value, operands))
            continue;
        if (value.isText)
            macAssignString(value.text);
        else
            macAssignNumber(value.number);
    }
    return 0;
}
