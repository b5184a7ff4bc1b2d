/*
 * Stands in for a compiled macro while it lives: the constructor enters the object in the shared
 * macro state and the destructor clears the entry again, so a test bounds the macro with a scope.
 * The readers take answers from the front of one queue, and an empty queue gives the same code as
 * a missing answer.
 */
#pragma once
// A running compiled macro for tests: its answers as codes with their texts.

#include <cctype>
#include <deque>
#include <string>

#include "cad/base/compiled_operands.h"
#include "cad/base/macro_state.h"

class CompiledAnswers : public tCompiledOperands {
public:
    struct Code {
        int code;
        std::string text;
    };
    explicit CompiledAnswers(std::deque<Code> codes) : m_codes(std::move(codes)) {
        cadMacroState().CompiledOperands = this;
        cadMacroState().CompiledRunning = 1;
    }
    ~CompiledAnswers() override {
        cadMacroState().CompiledOperands = nullptr;
        cadMacroState().CompiledRunning = 0;
    }

    int ReadString(std::string& text) override {
        if (PeekCode() == kMacroCodeNoAnswer)
            return -1;
        text = Take().text;
        return 0;
    }
    int ReadNumber(double& value) override {
        if (PeekCode() == kMacroCodeNoAnswer)
            return -1;
        // std::stod throws if the text does not start with a number, so a code read here needs a
        // numeric text.
        value = std::stod(Take().text);
        return 0;
    }
    int ReadYesNo(bool& yes) override {
        std::string word;
        if (ReadString(word) != 0)
            return -1;
        // y and Y mean yes; another first letter or an empty text means no.
        yes = !word.empty() && std::toupper(static_cast<unsigned char>(word[0])) == 'Y';
        return 0;
    }
    bool TakeKeepDefault() override { return TakeIf(kMacroCodeKeepDefault); }
    bool TakeMessageAnswer() override { return TakeIf(kMacroCodeKeepDefault); }
    int PeekCode() override { return m_codes.empty() ? kMacroCodeNoAnswer : m_codes.front().code; }
    bool UsedUp() const { return m_codes.empty(); }

private:
    // The queue must not be empty. The readers make sure of that by looking at PeekCode first.
    Code Take() {
        Code code = m_codes.front();
        m_codes.pop_front();
        return code;
    }
    bool TakeIf(int code) {
        // Another code stays in the queue for the next reader.
        if (PeekCode() != code)
            return false;
        m_codes.pop_front();
        return true;
    }
    std::deque<Code> m_codes;
};
