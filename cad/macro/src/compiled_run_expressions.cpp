// Numeric and string expressions of a running compiled macro, in prefix
// order: each operand is decoded where it is read.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cad/base/macro_state.h"
#include "cad/base/path_completion.h"
#include "cad/base/text_trim.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/compiled_run.h"
#include "cad/macro/macro_data_files.h"
#include "cad/macro/macro_run_error.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/angle_text.h"
#include "cad/store/value_format.h"
#include "compiled_run_state.h"
#include "platform/win/programs.h"

namespace compiled_run {
namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr std::size_t kCommandLength = 259;
constexpr std::size_t kFormattedLength = 29;
// Bounds of VAL$'s field: a negative width left-aligns, as printf's does.
constexpr int kWidestField = 255;
constexpr int kMostDecimals = 30;

// Counts the nesting of expressions while one is evaluated.
class tNesting {
public:
    tNesting() : m_ok(++State().nesting <= kMaxExpressionNesting) {
        if (!m_ok)
            Damaged("expressions nest too deeply");
    }
    ~tNesting() { --State().nesting; }
    bool Ok() const { return m_ok; }

private:
    bool m_ok;
};

int Whole(double value) {
    if (!(value > -2147483648.0 && value < 2147483648.0))
        return -1;
    return static_cast<int>(std::trunc(value));
}

bool IsTrue(double value) {
    return std::trunc(value) != 0;
}

double Power(double a, double b) {
    if (b >= 0 && b == std::trunc(b)) {
        // Repeated products as the language defines them; a long run of
        // them is the same power within rounding.
        if (b > 64)
            return std::pow(a, b);
        double product = 1;
        for (int i = 0; i < static_cast<int>(b); ++i)
            product *= a;
        return product;
    }
    if (a <= 0) {
        macRunError("Cannot calculate log of %lf", a);
        return 1;
    }
    return std::exp(b * std::log(a));
}

const tFrame* Frame(int position) {
    const tFrame* frame = State().frame;
    if (frame == nullptr || position < 0 || position >= frame->count) {
        macRunError("Parameter %d is not given to this procedure", position + 1);
        return nullptr;
    }
    return frame;
}

// The arguments of a function by the kinds it takes ('N' number, 'S' text);
// a count that differs is reported, surplus arguments are read and dropped
// (by their own kind) and missing ones stay 0 or empty.
struct tArguments {
    double numbers[3] = {};
    std::string texts[3];
};

tArguments ReadArguments(const char* name, const char* kinds, int count) {
    tArguments arguments;
    const int wanted = static_cast<int>(std::strlen(kinds));
    for (int i = 0; i < count && !Stopped(); ++i) {
        const bool text = i < wanted ? kinds[i] == 'S' : NextIsString();
        if (text) {
            std::string value = ReadString();
            if (i < wanted)
                arguments.texts[i] = std::move(value);
        } else {
            const double value = ReadNumber();
            if (i < wanted)
                arguments.numbers[i] = value;
        }
    }
    if (count != wanted) {
        if (wanted == 1)
            macRunError("%s function should have one argument, not %d", name, count);
        else
            macRunError("%s function should have %d arguments, not %d", name, wanted, count);
    }
    return arguments;
}

tMacroPrompts& Prompts() {
    return State().engine->Commands().Prompts();
}

// A yes or no question that the user answers, never the macro.
double AskUser(const std::string& prompt, bool defaultYes) {
    tMacroState& state = cadMacroState();
    const int running = state.CompiledRunning;
    state.CompiledRunning = 0;
    const int yes =
        defaultYes ? (Prompts().Confirm(prompt.c_str()) ? 1 : 0) : 1 - Prompts().ConfirmNo(prompt.c_str());
    state.CompiledRunning = running;
    return yes;
}

std::string QuotedWord(const std::string& word) {
    if (!word.empty() && word.find_first_of(" \t\"") == std::string::npos)
        return word;
    std::string quoted = "\"";
    for (char c : word) {
        if (c == '"')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// The program's name is completed by the library's path rule; the command
// line's words are passed on as they stand, and no shell ever sees them.
double Shell(std::string command, double showMode) {
    if (command.size() > kCommandLength)
        command.resize(kCommandLength);
    std::vector<std::string> words = winSplitCommandLine(command.c_str());
    if (words.empty())
        return kProgramNotFound;
    cadMakePath(words[0], "");
    std::string line;
    for (const std::string& word : words)
        line += (line.empty() ? "" : " ") + QuotedWord(word);
    if (!State().startPrograms)
        return kProgramNotFound;
    return WinExec(line.c_str(), static_cast<UINT>(std::max(0, Whole(showMode))));
}

double EndOfFile(double number) {
    const int n = Whole(number);
    const tMacroDataFile* file = macDataFile(n);
    if (file == nullptr || file->stream == nullptr) {
        macRunError("EOF of file %d, which is not an open macro data file", n);
        return 1;
    }
    return std::feof(file->stream) != 0 ? 1 : 0;
}

double NumericFunction(int function, int count) {
    switch (function) {
        case kFuncSqrt:
            return std::sqrt(ReadArguments("SQRT", "N", count).numbers[0]);
        case kFuncInt:
            return std::trunc(ReadArguments("INT", "N", count).numbers[0]);
        case kFuncAbs:
            return std::fabs(ReadArguments("ABS", "N", count).numbers[0]);
        case kFuncSin:
            return std::sin(ReadArguments("SIN", "N", count).numbers[0] / kDegreesPerRadian);
        case kFuncCos:
            return std::cos(ReadArguments("COS", "N", count).numbers[0] / kDegreesPerRadian);
        case kFuncTan:
            return std::tan(ReadArguments("TAN", "N", count).numbers[0] / kDegreesPerRadian);
        case kFuncAsin:
            return std::asin(ReadArguments("ASIN", "N", count).numbers[0]) * kDegreesPerRadian;
        case kFuncAcos:
            return std::acos(ReadArguments("ACOS", "N", count).numbers[0]) * kDegreesPerRadian;
        case kFuncAtan:
            return std::atan(ReadArguments("ATAN", "N", count).numbers[0]) * kDegreesPerRadian;
        case kFuncAtan2: {
            const tArguments a = ReadArguments("ATAN2", "NN", count);
            return std::atan2(a.numbers[0], a.numbers[1]) * kDegreesPerRadian;
        }
        case kFuncStrcmp: {
            const tArguments a = ReadArguments("STRCMP", "SS", count);
            const int order = a.texts[0].compare(a.texts[1]);
            return order < 0 ? -1 : order > 0 ? 1 : 0;
        }
        case kFuncLen:
            return static_cast<double>(ReadArguments("LEN", "S", count).texts[0].size());
        case kFuncVal:
            return std::strtod(ReadArguments("VAL", "S", count).texts[0].c_str(), nullptr);
        case kFuncNum: {
            const std::string text = ReadArguments("NUM", "S", count).texts[0];
            return text.empty() ? 0 : static_cast<signed char>(text[0]);
        }
        case kFuncReply:
            return AskUser(ReadArguments("REPLY", "S", count).texts[0], true);
        case kFuncNoReply:
            return AskUser(ReadArguments("NOREPLY", "S", count).texts[0], false);
        case kFuncEof: {
            const tArguments a = ReadArguments("EOF", "N", count);
            return Stopped() ? 1 : EndOfFile(a.numbers[0]);
        }
        case kFuncStrstr: {
            const tArguments a = ReadArguments("STRSTR", "SS", count);
            const std::size_t at = a.texts[0].find(a.texts[1]);
            return at == std::string::npos ? -1 : static_cast<double>(at);
        }
        case kFuncLn:
            return std::log(ReadArguments("LN", "N", count).numbers[0]);
        case kFuncShell: {
            const tArguments a = ReadArguments("SHELL", "SN", count);
            return Stopped() ? 0 : Shell(a.texts[0], a.numbers[1]);
        }
        default:
            macRunError("Evaluating VAR Function, switch value %d", function);
            return 0;
    }
}

std::string Formatted(std::string text) {
    if (text.size() > kFormattedLength)
        text.resize(kFormattedLength);
    return text;
}

int Bounded(double value, int low, int high) {
    if (std::isnan(value))
        return 0;
    return static_cast<int>(
        std::trunc(std::clamp(value, static_cast<double>(low), static_cast<double>(high))));
}

std::string ValueText(double value, double width, double decimals) {
    const int w = Bounded(width, -kWidestField, kWidestField);
    const int d = Bounded(decimals, 0, kMostDecimals);
    const int size = std::snprintf(nullptr, 0, "%*.*f", w, d, value);
    if (size <= 0)
        return std::string();
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%*.*f", w, d, value);
    text.resize(static_cast<std::size_t>(size));
    return text;
}

std::string SubText(const std::string& text, double first, double last) {
    const int from = Whole(first);
    const int to = Whole(last);
    std::string cut = text;
    if (to < static_cast<int>(cut.size()))
        cut.resize(to < 0 ? 0 : static_cast<std::size_t>(to) + 1);
    if (from < 0)
        return cut;
    return static_cast<std::size_t>(from) >= cut.size() ? std::string()
                                                        : cut.substr(static_cast<std::size_t>(from));
}

std::string StringFunction(int function, int count) {
    tRunState& s = State();
    switch (function) {
        case kFuncChr: {
            const int code = Whole(ReadArguments("CHR$", "N", count).numbers[0]);
            return code >= 1 && code <= 255 ? std::string(1, static_cast<char>(code)) : std::string();
        }
        case kFuncJoin: {
            const tArguments a = ReadArguments("JOIN$", "SS", count);
            return a.texts[0] + a.texts[1];
        }
        case kFuncSubstr: {
            const tArguments a = ReadArguments("SUBSTR$", "SNN", count);
            return SubText(a.texts[0], a.numbers[1], a.numbers[2]);
        }
        case kFuncValStr: {
            const tArguments a = ReadArguments("VAL$", "NNN", count);
            return ValueText(a.numbers[0], a.numbers[1], a.numbers[2]);
        }
        case kFuncStrupr:
        case kFuncStrlwr: {
            const bool upper = function == kFuncStrupr;
            std::string text = ReadArguments(upper ? "STRUPR$" : "STRLWR$", "S", count).texts[0];
            for (char& c : text)
                c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                            : std::tolower(static_cast<unsigned char>(c)));
            return text;
        }
        case kFuncValUnit:
            return Formatted(
                cadFormatDimensionValue(*s.engine, ReadArguments("VALUNIT$", "N", count).numbers[0]));
        case kFuncValAng:
            return Formatted(cadFormatBearing(*s.engine, ReadArguments("VALANG$", "N", count).numbers[0], 0));
        case kFuncValAngRel:
            return Formatted(
                cadFormatAngle(*s.engine, ReadArguments("VALANGREL$", "N", count).numbers[0], 0, true));
        case kFuncTrim:
        case kFuncTrimLeft:
        case kFuncTrimRight: {
            const char* name = function == kFuncTrim       ? "TRIM$"
                               : function == kFuncTrimLeft ? "TRIMLEFT$"
                                                           : "TRIMRIGHT$";
            std::string text = ReadArguments(name, "S", count).texts[0];
            if (function == kFuncTrim)
                cadTrimString(text);
            else if (function == kFuncTrimLeft)
                cadTrimLeft(text);
            else
                cadTrimRight(text);
            return text;
        }
        default:
            macRunError("String function, switch value = %d", function);
            return std::string();
    }
}

}  // namespace

bool NextIsString() {
    const tRunState& s = State();
    if (!Fits(2))
        return false;
    const int code = static_cast<std::int16_t>(s.bytes[s.pc] | (s.bytes[s.pc + 1] << 8));
    if (code == kCodeStringConst || code == kCodeStringVar || code == kCodeStringFunc)
        return true;
    if (code != kCodeArgument || !Fits(4))
        return false;
    return static_cast<std::int16_t>(s.bytes[s.pc + 2] | (s.bytes[s.pc + 3] << 8)) == kCodeStringType;
}

double ReadNumber() {
    return EvaluateCode(ReadInt16());
}

double EvaluateCode(int code) {
    tRunState& s = State();
    const tNesting nesting;
    if (!nesting.Ok() || Stopped())
        return 0;
    switch (code) {
        case kCodeConstant:
            return ReadFloat64();
        case kCodeVariable: {
            const int number = ReadInt16();
            if (number < 0 || number >= static_cast<int>(s.numbers.size())) {
                Damaged("a variable number lies outside the table");
                return 0;
            }
            return s.numbers[static_cast<std::size_t>(number)];
        }
        case kCodeAt: {
            const int number = Whole(ReadNumber());
            if (number < 0 || number >= static_cast<int>(s.numbers.size())) {
                macRunError("Expected a numeric expression after the AT operator");
                return 0;
            }
            return s.numbers[static_cast<std::size_t>(number)];
        }
        case kCodePtr: {
            const int next = ReadInt16();
            if (next == kCodeVariable)
                return ReadInt16();
            if (next == kCodeAt)
                return ReadNumber();
            macRunError("Expected a numeric variable after the PTR operator");
            return 0;
        }
        case kCodeUnaryMinus:
            return -ReadNumber();
        case kCodeNot:
            return IsTrue(ReadNumber()) ? 0 : 1;
        case kCodeArrayElem: {
            const int array = ReadInt16();
            if (array < 0 || array >= static_cast<int>(s.arrays.size())) {
                Damaged("an array number lies outside the table");
                return 0;
            }
            const tArray& a = s.arrays[static_cast<std::size_t>(array)];
            const int index = Whole(ReadNumber());
            if (index < 0 || index >= static_cast<int>(a.elements.size())) {
                macRunError("Array bounds violation; array \"%s\"", a.name.c_str());
                return 0;
            }
            return a.elements[static_cast<std::size_t>(index)];
        }
        case kCodeVarFunc: {
            const int function = ReadInt16();
            const int count = ReadInt16();
            return Stopped() ? 0 : NumericFunction(function, count);
        }
        case kCodeArgument: {
            ReadInt16();
            const int position = ReadInt16();
            const tFrame* frame = Stopped() ? nullptr : Frame(position);
            return frame != nullptr ? frame->values[position].number : 0;
        }
        case kCodeProcCall:
            return CallProcedure();
        default:
            break;
    }
    if (!macIsBinaryOperator(code)) {
        // The code stays for the next reader (a line-number record ends the statement).
        macUnreadCode();
        macRunError("Expected a numeric expression; found %s", macCodeName(code).c_str());
        return 0;
    }
    // Both operands are always evaluated, left first.
    const double a = ReadNumber();
    const double b = ReadNumber();
    switch (code) {
        case kCodePlus:
            return a + b;
        case kCodeMinus:
            return a - b;
        case kCodeMultiply:
            return a * b;
        case kCodeDivide:
            return a / b;
        case kCodePower:
            return Power(a, b);
        case kCodeEquals:
            return a == b ? 1 : 0;
        case kCodeNotEqual:
            return a != b ? 1 : 0;
        case kCodeLess:
            return a < b ? 1 : 0;
        case kCodeGreater:
            return a > b ? 1 : 0;
        case kCodeGreaterEqual:
            return a >= b ? 1 : 0;
        case kCodeLessEqual:
            return a <= b ? 1 : 0;
        case kCodeAnd:
            return IsTrue(a) && IsTrue(b) ? 1 : 0;
        default:
            return IsTrue(a) || IsTrue(b) ? 1 : 0;
    }
}

std::string ReadString() {
    tRunState& s = State();
    const tNesting nesting;
    if (!nesting.Ok() || Stopped())
        return std::string();
    const int code = ReadInt16();
    switch (code) {
        case kCodeStringConst: {
            const int length = ReadInt16();
            if (Stopped())
                return std::string();
            if (length < 1 || !Fits(static_cast<std::size_t>(length))) {
                Damaged("a string constant runs past the end of the code");
                return std::string();
            }
            const char* text = reinterpret_cast<const char*>(&s.bytes[s.pc]);
            s.pc += static_cast<std::size_t>(length);
            return std::string(text, strnlen(text, static_cast<std::size_t>(length)));
        }
        case kCodeStringVar: {
            const int number = ReadInt16();
            if (number < 0 || number >= static_cast<int>(s.strings.size())) {
                Damaged("a string variable number lies outside the table");
                return std::string();
            }
            return s.strings[static_cast<std::size_t>(number)];
        }
        case kCodeArgument: {
            ReadInt16();
            const int position = ReadInt16();
            const tFrame* frame = Stopped() ? nullptr : Frame(position);
            return frame != nullptr ? frame->values[position].string : std::string();
        }
        case kCodeStringFunc: {
            const int function = ReadInt16();
            const int count = ReadInt16();
            return Stopped() ? std::string() : StringFunction(function, count);
        }
        default:
            macUnreadCode();
            macRunError("Expected a string; found %s", macCodeName(code).c_str());
            return std::string();
    }
}

}  // namespace compiled_run
