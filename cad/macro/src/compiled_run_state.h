#pragma once
// The one state of a running compiled macro, shared by the statement executor
// and the expression evaluator: the file's bytes (the read position is the
// program counter, jumps move it), the variable tables loaded from the file,
// the loop stack and the call frame.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/macro/compiled_codes.h"
#include "cad/macro/macro_run_error.h"

class tCadEngine;

namespace compiled_run {

inline constexpr int kLoopLevels = 30;
inline constexpr int kMaxRecursion = 100;
// Expressions nest through the file's own bytes; a damaged file must not
// exhaust the stack.
inline constexpr int kMaxExpressionNesting = 1000;

struct tArray {
    std::string name;
    std::vector<double> elements;
};

// A procedure argument: a number or a text by the parameter's type.
struct tArgument {
    bool text = false;
    double number = 0;
    std::string string;
};

struct tFrame {
    tFrame* previous = nullptr;
    int count = 0;  // arguments stored (at most kMaxParameters)
    std::int16_t types[macro_file::kMaxParameters] = {};
    tArgument values[macro_file::kMaxParameters];
    std::size_t returnPosition = 0;
};

struct tRunState {
    tMacroRunPosition* position = &macRunPosition();
    tMacroState* macro = nullptr;  // the library's macro state while a run lasts
    tCadEngine* engine = nullptr;
    bool active = false;
    std::vector<std::uint8_t> bytes;
    std::size_t pc = 0;
    std::size_t codeEnd = 0;  // the tables start here

    std::vector<std::string> numberNames;
    std::vector<double> numbers;
    std::vector<std::string> stringNames;
    std::vector<std::string> strings;
    std::vector<tArray> arrays;
    std::vector<std::string> sourceFiles;

    int operandCount = 0;
    bool inVerb = false;  // a verb statement's handler runs
    int sincePoll = 0;    // statements since the key queue was last looked at
    std::int32_t loopStack[kLoopLevels] = {};
    int loopDepth = 0;
    int recursion = 0;
    int nesting = 0;
    tFrame* frame = nullptr;
    long statementLimit = 0;
    long statements = 0;
    bool runVerbs = true;
    bool startPrograms = true;
};

extern tRunState g_run;
inline tRunState& State() {
    return g_run;
}

// True once the run must end (an error report, EXIT, a damaged record).
inline bool Stopped() {
    return g_run.position->stop;
}
// Reports a record that reaches outside the file's code and stops the run.
void Damaged(const char* what);

// Readers of the code at the program counter; past the code they report the
// file as damaged and give 0.
inline bool Fits(std::size_t size) {
    const tRunState& s = State();
    return s.pc <= s.codeEnd && size <= s.codeEnd - s.pc;
}
inline std::int16_t ReadInt16() {
    tRunState& s = State();
    if (!Fits(2)) {
        Damaged("a record runs past the end of the code");
        return 0;
    }
    const std::int16_t value = static_cast<std::int16_t>(s.bytes[s.pc] | (s.bytes[s.pc + 1] << 8));
    s.pc += 2;
    return value;
}
inline std::int32_t ReadInt32() {
    tRunState& s = State();
    if (!Fits(4)) {
        Damaged("a record runs past the end of the code");
        return 0;
    }
    const std::uint8_t* p = &s.bytes[s.pc];
    s.pc += 4;
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}
inline std::uint8_t ReadByte() {
    tRunState& s = State();
    if (!Fits(1)) {
        Damaged("a record runs past the end of the code");
        return 0;
    }
    return s.bytes[s.pc++];
}
inline double ReadFloat64() {
    tRunState& s = State();
    if (!Fits(8)) {
        Damaged("a record runs past the end of the code");
        return 0;
    }
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | s.bytes[s.pc + static_cast<std::size_t>(i)];
    s.pc += 8;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
// Moves the program counter to an offset of the code; false (reported) outside it.
bool Seek(std::int64_t offset);

// Expressions.
double EvaluateCode(int code);
double ReadNumber();
std::string ReadString();
// True when the next operand is a string expression.
bool NextIsString();

// A procedure call whose PROCCALL code was read; its value.
double CallProcedure();

// Stores with the checks and the single-step trace of the run time.
void SetNumber(int code, int number, double value);
void SetString(int code, int number, const std::string& text);

}  // namespace compiled_run
