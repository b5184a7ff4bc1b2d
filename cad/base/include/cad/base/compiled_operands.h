#pragma once
// The operands a running compiled macro supplies to the prompts of the
// commands it calls; the compiled-macro run time implements it.

#include <string>

#include "cad/base/cad_export.h"

// Codes of a compiled macro's answers.
inline constexpr int kMacroCodeNumberVariable = 276;
inline constexpr int kMacroCodeString = 278;
inline constexpr int kMacroCodeStringVariable = 279;
inline constexpr int kMacroCodeNumber = 280;
inline constexpr int kMacroPointCode = 295;
inline constexpr int kMacroCodeNoAnswer = 298;
inline constexpr int kMacroCodeKeepDefault = 303;

class CAD_EXPORT tCompiledOperands {
public:
    virtual ~tCompiledOperands() = default;
    // 0 with the next operand, -1 when the macro has none left (the user is asked).
    virtual int ReadString(std::string& text) = 0;
    virtual int ReadNumber(double& value) = 0;
    // yes holds the question's default, which an operand "!" keeps.
    virtual int ReadYesNo(bool& yes) = 0;
    // True, the code taken, when the next code keeps the prompt's default.
    virtual bool TakeKeepDefault() = 0;
    // True, the code taken, when the next code answers a message box.
    virtual bool TakeMessageAnswer() = 0;
    // The next code, not taken; a macro that shows no codes has no answer to peek at.
    virtual int PeekCode() { return kMacroCodeNoAnswer; }
    // True when the next operand is a text (a question that takes either
    // kind reads it as a text, else as a number).
    virtual bool NextIsText() {
        const int code = PeekCode();
        return code == kMacroCodeString || code == kMacroCodeStringVariable;
    }
};
