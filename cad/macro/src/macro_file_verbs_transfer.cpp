// READ, READLN and WRITE: lines of a macro data file into macro variables
// and out of them.

#include <strings.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cad/base/compiled_operands.h"
#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/compiled_codes.h"
#include "cad/macro/compiled_run.h"
#include "cad/macro/macro_run_error.h"
#include "cad/macro/macro_runner.h"
#include "cad/macro/next_token.h"
#include "macro_file_verbs.h"

namespace {

// A line holds at most 998 characters, so a field of a text macro stays
// within its 3999; a compiled macro's field is cut to 255, the rest of it
// passed, so that the fields behind it stay in their places.
constexpr std::size_t kCompiledFieldLength = 255;
// Longest item of a WRITE list.
constexpr int kWriteItemSize = 80;
// Longest line WRITE puts out, before its newline.
constexpr std::size_t kLongestWrittenLine = 64998;

constexpr const char* kNoText = "<NULL>";
constexpr const char* kNoNumber = "-99.e9";
constexpr double kNoNumberValue = -9.9e10;

bool IsStringName(const std::string& name) {
    return name.find('$') != std::string::npos;
}

// A field into a text-macro variable; a missing field gives the end-of-data value.
void StoreField(const std::string& name, const char* field) {
    if (IsStringName(name))
        macSetStringVar(name.c_str(), field != nullptr ? field : kNoText);
    else
        macSetNumericVar(name.c_str(), std::atof(field != nullptr ? field : kNoNumber));
}

bool CompiledMacroRuns() {
    const tMacroState& state = cadMacroState();
    return state.CompiledRunning != 0 && state.CompiledOperands != nullptr;
}

// The operands of the compiled statement behind its file number, while the
// macro goes on.
bool OperandLeft(int& taken) {
    return taken++ < macOperandCount() - 1 && !macRunPosition().stop;
}

// A field into the next operand, a string or a numeric variable.
void AssignField(const char* field) {
    if (macPeekCode() == kCodeStringVar)
        macAssignString(field != nullptr ? field : kNoText);
    else
        macAssignNumber(field != nullptr ? std::atof(field) : kNoNumberValue);
}

void AppendNumber(std::string& out, double value) {
    char text[400];  // the widest double in fixed notation
    std::snprintf(text, sizeof text, "%12.3lf", value);
    out += text;
}

// Blanks up to the column; a line already that long is left alone.
void PadTo(std::string& out, double column) {
    if (column > static_cast<double>(out.size()))
        out.resize(column < static_cast<double>(kLongestWrittenLine) ? static_cast<std::size_t>(column)
                                                                     : kLongestWrittenLine,
                   ' ');
}

// The items of a compiled WRITE: TAB columns, texts and numbers.
std::string CompiledLine() {
    tCompiledOperands& operands = *cadMacroState().CompiledOperands;
    std::string out;
    for (int taken = 0; OperandLeft(taken);) {
        if (macPeekCode() == kCodeTab) {
            macReadCode();
            double column = 0;
            operands.ReadNumber(column);
            PadTo(out, std::trunc(column));
        } else if (operands.NextIsText()) {
            std::string text;
            operands.ReadString(text);
            out += text;
        } else {
            double value = 0;
            operands.ReadNumber(value);
            AppendNumber(out, value);
        }
    }
    return out;
}

}  // namespace

std::int32_t cadMacroReadFields(tCadEngine& engine) {
    tMacroDataFile* file = macTakeOpenFile(engine, "read");
    if (file == nullptr)
        return -1;
    std::string line;
    const bool read = macReadDataLine(*file, line);
    const char* rest = read ? line.c_str() : nullptr;
    if (CompiledMacroRuns()) {
        for (int taken = 0; OperandLeft(taken);) {
            char field[kDataLineBuffer];
            rest = rest != nullptr ? cadNextToken(rest, field, kDataLineBuffer, nullptr) : nullptr;
            AssignField(rest != nullptr ? std::string(field).substr(0, kCompiledFieldLength).c_str()
                                        : nullptr);
        }
        return read ? 0 : -2;
    }
    for (std::string name = macNextListedName(); !name.empty(); name = macNextListedName()) {
        char field[kDataLineBuffer];
        rest = rest != nullptr ? cadNextToken(rest, field, kDataLineBuffer, nullptr) : nullptr;
        StoreField(name, rest != nullptr ? field : nullptr);
    }
    return read ? 0 : -2;
}

std::int32_t cadMacroReadLine(tCadEngine& engine) {
    tMacroDataFile* file = macTakeOpenFile(engine, "read");
    if (file == nullptr)
        return -1;
    std::string line;
    const bool read = macReadDataLine(*file, line);
    if (CompiledMacroRuns()) {
        for (int taken = 0; OperandLeft(taken);)
            macAssignString(read ? line : kNoText);
        return read ? 0 : -2;
    }
    const std::string name = macNextListedName();
    if (!name.empty())
        macSetStringVar(name.c_str(), read ? line.c_str() : kNoText);
    return 0;
}

std::int32_t cadMacroWriteLine(tCadEngine& engine) {
    tMacroDataFile* file = macTakeOpenFile(engine, "write");
    if (file == nullptr)
        return -1;
    if (CompiledMacroRuns()) {
        std::string out = CompiledLine();
        if (out.size() > kLongestWrittenLine)
            out.resize(kLongestWrittenLine);
        return macWriteDataLine(*file, out);
    }
    std::string out;
    const char*& pos = cadMacroState().TextPos;
    while (pos != nullptr && *pos != '\0') {
        char item[kWriteItemSize];
        std::int16_t quoted = 0;
        const char* next = cadNextToken(pos, item, kWriteItemSize, &quoted);
        pos = next != nullptr ? next : pos + std::strlen(pos);
        if (next == nullptr)
            break;
        if (quoted != 0) {
            out += item;
        } else if (strncasecmp(item, "TAB(", 4) == 0) {
            PadTo(out, cadEvaluateExpression(engine, item + 3));
        } else if (IsStringName(item)) {
            std::string text;
            macGetStringVar(item, text);
            out += text;
        } else {
            double value = 0;
            if (macGetNumericVar(item, value) == 0)
                AppendNumber(out, value);
        }
    }
    if (out.size() > kLongestWrittenLine)
        out.resize(kLongestWrittenLine);
    return macWriteDataLine(*file, out);
}
