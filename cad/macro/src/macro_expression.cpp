// The expression evaluator of text macros and typed-ahead number answers:
// numbers, numeric variables, character codes ('A'), the operators of the
// table below with two small stacks, and the functions (SIN ... SHELLEX).

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cad/base/cad_prompts.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/path_completion.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/macro_data_files.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/macro_run_error.h"
#include "cad/macro/macro_runner.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/value_format.h"
#include "platform/win/programs.h"

namespace {

constexpr std::size_t kExpressionLength = 149;
constexpr std::size_t kTokenLength = 29;
constexpr int kStackSize = 10;
constexpr char kUnaryMinus = '\x01';
constexpr double kDegrees = 57.29577951308232;
constexpr double kTolerance = 1e-12;
// How far the reader passes an unquoted argument looking for its comma.
constexpr std::size_t kArgumentPass = 79;
constexpr std::size_t kShellArgumentPass = 259;

const char* const kFunctions[] = {"SIN",    "COS",    "TAN",     "ASIN",    "ACOS",      "ATAN",
                                  "ATAN2",  "SQRT",   "ABS",     "INT",     "SHORT",     "EOF",
                                  "LEN",    "VAL",    "VALUNIT", "VALANG",  "VALANGREL", "NUM",
                                  "STRCMP", "STRSTR", "REPLY",   "NOREPLY", "SHELL",     "SHELLEX"};

bool IsOperator(char c) {
    return c == kUnaryMinus || (c != '\0' && std::strchr("+-/*^()><=#!'&|", c) != nullptr);
}

int Priority(char op) {
    switch (op) {
        case '!':
        case kUnaryMinus:
            return 6;
        case '^':
            return 5;
        case '*':
        case '/':
            return 4;
        case '+':
        case '-':
            return 3;
        case '=':
        case '#':
        case '<':
        case '>':
            return 2;
        case '&':
        case '|':
            return 1;
        default:
            return 0;
    }
}

bool IsUnary(char op) {
    return op == '!' || op == kUnaryMinus;
}

std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A '-' that starts the text or follows an operator that wants a value
// behind it negates what follows; blanks between them do not matter.
void MarkUnaryMinus(std::string& text) {
    char before = '\0';
    for (char& c : text) {
        if (c == '-' && (before == '\0' || std::strchr("(*/^=><#", before) != nullptr))
            c = kUnaryMinus;
        if (c != ' ' && c != '\t')
            before = c;
    }
}

// A number written with an exponent ("1.5E-3") keeps its sign; the sign
// would otherwise be taken for an operator.
bool ExponentSign(const std::string& token, const char* at) {
    const std::string t = Trim(token);
    if (t.size() < 2 || (t.back() != 'E' && t.back() != 'e') ||
        !std::isdigit(static_cast<unsigned char>(at[1])))
        return false;
    return std::all_of(t.begin(), t.end() - 1,
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; }) &&
           std::isdigit(static_cast<unsigned char>(t[0]));
}

// Reports an error that leaves the macro running.
void ReportAndGoOn(const std::string& message) {
    tMacroRunPosition& position = macRunPosition();
    const bool stopped = position.stop;
    macRunError("%s", message.c_str());
    position.stop = stopped;
}

// The drawing's units say feet and inches.
bool FeetAndInches(tCadEngine& engine) {
    return cadGet<std::int16_t>(engine.GetDrawingState().GetDrawingDefaults(), AngleTextLayout::kUnits) ==
           kUnitsFeetInches;
}

class tFunctionCall {
public:
    tFunctionCall(tCadEngine& engine, const std::string& name, const std::string& arguments)
        : m_engine(engine), m_name(name), m_arguments(arguments), m_read(m_arguments.c_str()) {}

    double Value();

private:
    double Number(const std::string& text) { return cadEvaluateExpression(m_engine, text.c_str()); }
    // The next text argument, read as one typed-ahead answer, and the read
    // position moved past it.
    std::string NextText(std::size_t pass);
    double Reply(int defaultYes);

    tCadEngine& m_engine;
    const std::string& m_name;
    const std::string& m_arguments;
    const char* m_read;
};

std::string tFunctionCall::NextText(std::size_t pass) {
    while (*m_read == ' ' || *m_read == '\t')
        ++m_read;
    tMacroState& state = cadMacroState();
    const char* saved = state.TextPos;
    const std::int32_t active = state.TextActive;
    state.TextPos = m_read;
    // String functions of the argument read their own arguments from it.
    state.TextActive = 1;
    std::string answer;
    if (*m_read != '\0')
        m_engine.Commands().Prompts().NextTypedAhead(answer);
    state.TextPos = saved;
    state.TextActive = active;
    // Past the argument by hand: behind the closing quote, or behind the comma.
    const char* end = m_read + std::min(pass, std::strlen(m_read));
    const char* p = m_read;
    if (*p == '"') {
        ++p;
        while (p < end && *p != '"')
            ++p;
        if (p < end)
            ++p;
    } else {
        while (p < end && *p != ',')
            ++p;
        if (p < end)
            ++p;
    }
    m_read = p;
    return answer;
}

double tFunctionCall::Reply(int defaultYes) {
    const std::string question = NextText(kArgumentPass);
    tMacroState& state = cadMacroState();
    const std::int32_t active = state.TextActive;
    const std::int32_t lineVerb = state.MacroLineVerb;
    // The user answers the question, not the macro line.
    state.TextActive = 0;
    state.MacroLineVerb = 0;
    const int yes = m_engine.Commands().Prompts().AskYesNo(question.c_str(), defaultYes);
    state.TextActive = active;
    state.MacroLineVerb = lineVerb;
    return yes == 1 ? 1 : 0;
}

double tFunctionCall::Value() {
    const std::string& n = m_name;
    if (n == "SIN")
        return std::sin(Number(m_arguments) / kDegrees);
    if (n == "COS")
        return std::cos(Number(m_arguments) / kDegrees);
    if (n == "TAN")
        return std::tan(Number(m_arguments) / kDegrees);
    if (n == "ASIN")
        return std::asin(Number(m_arguments)) * kDegrees;
    if (n == "ACOS")
        return std::acos(Number(m_arguments)) * kDegrees;
    if (n == "ATAN")
        return std::atan(Number(m_arguments)) * kDegrees;
    if (n == "ATAN2") {
        const std::size_t colon = m_arguments.find(':');
        const double y = Number(m_arguments.substr(0, colon));
        const double x = Number(m_arguments.substr(colon + 1));
        return std::atan2(y, x) * kDegrees;
    }
    if (n == "SQRT")
        return std::sqrt(Number(m_arguments));
    if (n == "ABS")
        return std::fabs(Number(m_arguments));
    if (n == "INT" || n == "SHORT")
        return cadCutTo<std::int32_t>(Number(m_arguments));
    if (n == "EOF") {
        const std::int32_t number = cadCutTo<std::int32_t>(Number(m_arguments));
        const tMacroDataFile* file = macDataFile(number);
        if (file == nullptr || file->stream == nullptr) {
            macRunError("EOF(%d): macro data file %d is not open", number, number);
            return 1;
        }
        return std::feof(file->stream) != 0 ? 1 : 0;
    }
    if (n == "LEN")
        return static_cast<double>(NextText(kArgumentPass).size());
    if (n == "VAL")
        return std::atof(NextText(kArgumentPass).c_str());
    if (n == "VALUNIT") {
        const std::string text = NextText(kArgumentPass);
        return FeetAndInches(m_engine) ? cadParseFeetInches(text.c_str()) : std::atof(text.c_str());
    }
    if (n == "VALANG")
        return cadParseBearing(m_engine, NextText(kArgumentPass).c_str());
    if (n == "VALANGREL")
        return cadParseAngle(m_engine, NextText(kArgumentPass).c_str());
    if (n == "NUM") {
        const std::string text = NextText(kArgumentPass);
        return text.empty() ? 0 : static_cast<signed char>(text[0]);
    }
    if (n == "STRCMP") {
        const std::string first = NextText(kArgumentPass);
        const std::string second = NextText(kArgumentPass);
        return std::strcmp(first.c_str(), second.c_str());
    }
    if (n == "STRSTR") {
        const std::string text = NextText(kArgumentPass);
        const std::string pattern = NextText(kArgumentPass);
        const std::size_t at = text.find(pattern);
        return at == std::string::npos ? -1 : static_cast<double>(at);
    }
    if (n == "REPLY")
        return Reply(1);
    if (n == "NOREPLY")
        return Reply(0);
    if (n == "SHELL") {
        std::string command = NextText(kArgumentPass);
        const double show = Number(m_read);
        cadMakePath(command, "");
        return WinExec(command.c_str(), static_cast<UINT>(cadCutTo<std::int32_t>(show)));
    }
    // SHELLEX: file, parameters, folder, show mode (which has no counterpart here).
    const std::string file = NextText(kShellArgumentPass);
    std::string parameters = NextText(kShellArgumentPass);
    const std::string folder = NextText(kShellArgumentPass);
    std::replace(parameters.begin(), parameters.end(), '[', '"');
    std::replace(parameters.begin(), parameters.end(), ']', '"');
    return winShellOpen(file.c_str(), parameters.c_str(), folder.c_str()) > 32 ? 0 : 1;
}

class tEvaluation {
public:
    tEvaluation(tCadEngine& engine, const char* text) : m_engine(engine) {
        m_text = text != nullptr ? std::string(text).substr(0, kExpressionLength) : std::string();
        m_text = Trim(m_text);
        m_shown = m_text;
        MarkUnaryMinus(m_text);
    }
    double Run();

private:
    enum class tFailure { None, Overflow, Underflow };

    bool PushValue(double value);
    bool PushOperator(char op);
    // Applies the operator on top; false when its values are missing.
    bool Apply();
    // The function's value; pos moves behind its closing parenthesis, or to
    // the end of the text after an error.
    double Function(const std::string& name, std::size_t& pos);
    double Fail(tFailure failure);

    tCadEngine& m_engine;
    std::string m_text;
    std::string m_shown;
    double m_values[kStackSize] = {1};
    int m_valueCount = 0;
    char m_operators[kStackSize] = {'('};
    int m_operatorCount = 1;
    tFailure m_failure = tFailure::None;
};

bool tEvaluation::PushValue(double value) {
    if (m_valueCount >= kStackSize) {
        m_failure = tFailure::Overflow;
        return false;
    }
    m_values[m_valueCount++] = value;
    return true;
}

bool tEvaluation::PushOperator(char op) {
    if (m_operatorCount >= kStackSize) {
        m_failure = tFailure::Overflow;
        return false;
    }
    m_operators[m_operatorCount++] = op;
    return true;
}

bool tEvaluation::Apply() {
    const char op = m_operators[--m_operatorCount];
    if (op == '(')
        return true;
    if (IsUnary(op)) {
        if (m_valueCount < 1)
            return false;
        double& r = m_values[m_valueCount - 1];
        r = op == '!' ? (r == 0 ? 1 : 0) : -r;
        return true;
    }
    if (m_valueCount < 2)
        return false;
    const double r = m_values[--m_valueCount];
    double& l = m_values[m_valueCount - 1];
    const double t = kTolerance * std::fabs(r) + kTolerance;
    switch (op) {
        case '^':
            l = std::pow(l, r);
            break;
        case '*':
            l = l * r;
            break;
        case '/':
            l = std::fabs(r) <= kTolerance ? 0 : l / r;
            break;
        case '+':
            l = l + r;
            break;
        case '-':
            l = l - r;
            break;
        case '=':
            l = std::fabs(l - r) <= t ? 1 : 0;
            break;
        case '#':
            l = std::fabs(l - r) > t ? 1 : 0;
            break;
        case '<':
            l = l < r - t ? 1 : 0;
            break;
        case '>':
            l = l > r + t ? 1 : 0;
            break;
        case '&':
            l = (l != 0 && r != 0) ? 1 : 0;
            break;
        case '|':
            l = (l != 0 || r != 0) ? 1 : 0;
            break;
        default:
            break;
    }
    return true;
}

double tEvaluation::Fail(tFailure failure) {
    cadInfoBox("%s", m_shown.c_str());
    ReportAndGoOn(failure == tFailure::Overflow
                      ? "Invalid expression or stack overflow. Returning 1 as value"
                      : "Invalid expression or stack underflow. Returning 1 as value");
    return 1;
}

double tEvaluation::Function(const std::string& name, std::size_t& pos) {
    std::size_t used = 0;
    const double value = cadEvaluateFunction(m_engine, name.c_str(), m_text.c_str() + pos, used);
    pos += used;
    return value;
}

double tEvaluation::Run() {
    std::size_t pos = 0;
    const std::size_t size = m_text.size();
    while (pos < size) {
        std::string token;
        while (pos < size && !IsOperator(m_text[pos])) {
            token += m_text[pos++];
            if (pos < size && (m_text[pos] == '-' || m_text[pos] == '+') && ExponentSign(token, &m_text[pos]))
                token += m_text[pos++];
        }
        token = Upper(Trim(token.substr(0, kTokenLength)));
        if (!token.empty()) {
            const bool function = std::any_of(std::begin(kFunctions), std::end(kFunctions),
                                              [&token](const char* f) { return token == f; });
            double value = 0;
            if (function) {
                value = Function(token, pos);
                if (!PushValue(value))
                    return Fail(m_failure);
                continue;
            }
            if (token[0] >= 'A' && token[0] <= 'Z')
                macGetNumericVar(token.c_str(), value);
            else
                value = std::atof(token.c_str());
            if (!PushValue(value))
                return Fail(m_failure);
        }
        if (pos >= size)
            break;
        const char op = m_text[pos++];
        if (op == '(') {
            if (!PushOperator(op))
                return Fail(m_failure);
        } else if (op == '\'') {
            // A character in single quotes stands for its code.
            const double code = pos < size ? static_cast<unsigned char>(m_text[pos]) : 0;
            pos = std::min(pos + 2, size);
            if (!PushValue(code))
                return Fail(m_failure);
        } else if (op == ')') {
            while (m_operatorCount > 1 && m_operators[m_operatorCount - 1] != '(')
                if (!Apply())
                    return Fail(tFailure::Underflow);
            if (m_operatorCount <= 1)
                return Fail(tFailure::Underflow);
            --m_operatorCount;
        } else {
            // A prefix operator has no left operand to finish first.
            if (!IsUnary(op))
                while (m_operatorCount > 1 && Priority(m_operators[m_operatorCount - 1]) >= Priority(op))
                    if (!Apply())
                        return Fail(tFailure::Underflow);
            if (!PushOperator(op))
                return Fail(m_failure);
        }
    }
    while (m_operatorCount > 1)
        if (!Apply())
            return Fail(tFailure::Underflow);
    return m_values[0];
}

}  // namespace

double cadEvaluateFunction(tCadEngine& engine, const char* name, const char* text, std::size_t& used) {
    const std::string upper = Upper(name != nullptr ? name : "");
    const std::size_t length = std::strlen(text);
    double value = 1;
    if (*text != '(') {
        ReportAndGoOn(std::string("Invalid function argument \u00B0") + text + "\u00B0 for function \u00B1" +
                      upper + "\u00B1");
        used = length;
    } else {
        // The argument runs to the matching parenthesis; quoted text may hold parentheses.
        int depth = 0;
        bool quoted = false;
        std::size_t i = 0;
        for (; i < length; ++i) {
            const char c = text[i];
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && c == '(')
                ++depth;
            else if (!quoted && c == ')' && --depth == 0)
                break;
        }
        const std::string arguments(text + 1, i < length ? i - 1 : length - 1);
        if (i >= length) {
            ReportAndGoOn("Invalid function argument '" + arguments + "' for function '" + upper + "'");
            used = length;
        } else if (upper == "ATAN2" && arguments.find(':') == std::string::npos) {
            ReportAndGoOn("ATAN2 's arguments must be separated by a colon eg ATAN2(Y:X)");
            ReportAndGoOn("Invalid function argument '" + arguments + "' for function '" + upper + "'");
            used = length;
        } else {
            value = tFunctionCall(engine, upper, arguments).Value();
            used = i + 1;
        }
    }
    // The value passes through its text form, as a name buffer holds it.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%lf", value);
    return std::atof(buffer);
}

double cadEvaluateExpression(tCadEngine& engine, const char* text) {
    return tEvaluation(engine, text).Run();
}
