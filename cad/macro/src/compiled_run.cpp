#include "cad/macro/compiled_run.h"

#include <strings.h>
#include <cmath>
#include <cstdio>

#include "cad/base/compiled_operands.h"
#include "cad/base/key_polling.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/point_input.h"
#include "cad/macro/macro_data_files.h"
#include "cad/macro/macro_run_error.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/macro/verb_table.h"
#include "compiled_run_state.h"
#include "platform/win/paths.h"

namespace compiled_run {

tRunState g_run;

void Damaged(const char* what) {
    if (!Stopped())
        macRunError("The compiled macro file is damaged: %s", what);
    macRunPosition().stop = true;
}

bool Seek(std::int64_t offset) {
    tRunState& s = State();
    if (offset < macro_file::kHeaderSize || offset > static_cast<std::int64_t>(s.codeEnd)) {
        Damaged("a jump leads outside the code");
        return false;
    }
    s.pc = static_cast<std::size_t>(offset);
    return true;
}

}  // namespace compiled_run

using namespace compiled_run;

namespace {

// Marks one level of the loop stack as the floor of a procedure's own loops.
int g_loopFloor = 0;

bool CodeLeft() {
    return Fits(2);
}

int PeekInt16() {
    const tRunState& s = State();
    if (!CodeLeft())
        return kCodeLineNo;
    return static_cast<std::int16_t>(s.bytes[s.pc] | (s.bytes[s.pc + 1] << 8));
}

// Escape waiting in the key queue. Looking at the queue costs far more than a
// statement, so it is looked at after every verb and every 1024 statements.
constexpr int kStatementsPerPoll = 1024;

bool EscapeWaiting() {
    tRunState& s = State();
    if (++s.sincePoll < kStatementsPerPoll)
        return false;
    s.sincePoll = 0;
    return cadEscapePending() != 0;
}

bool Stepping() {
    return (g_run.macro != nullptr ? *g_run.macro : cadMacroState()).SingleStep;
}

bool Running() {
    return State().active && State().macro->CompiledRunning != 0;
}

// The answers a verb's questions take from the operands of its statement.
class tCompiledAnswers final : public tCompiledOperands, public tCompiledPoints {
public:
    // Once the macro is stopped, the rest of the statement's questions keep
    // their defaults and points end: nothing goes to the user.
    int ReadString(std::string& text) override {
        if (!Running())
            return -1;
        if (Stopped())
            return 0;
        if (State().operandCount == 0)
            return -1;
        const int code = PeekInt16();
        if (code == kCodeLineNo)
            return -1;
        if (code == kCodeExclam) {
            ReadInt16();
            return 0;
        }
        text = compiled_run::ReadString().substr(0, kStringAnswerLength);
        return 0;
    }
    int ReadNumber(double& value) override {
        if (!Running())
            return -1;
        // A number question always takes an operand; a missing one is reported.
        value = Stopped() ? 0 : compiled_run::ReadNumber();
        return 0;
    }
    int ReadYesNo(bool& yes) override {
        std::string answer = yes ? "YES" : "NO";
        if (ReadString(answer) != 0)
            return -1;
        yes = !answer.empty() && (answer[0] == 'Y' || answer[0] == 'y');
        return 0;
    }
    bool TakeKeepDefault() override {
        if (!Running())
            return false;
        if (Stopped())
            return true;
        if (PeekInt16() != kCodeExclam)
            return false;
        ReadInt16();
        return true;
    }
    // Only a verb's own message boxes take an operand, never the run's reports.
    bool TakeMessageAnswer() override {
        if (!Running() || Stopped() || !State().inVerb || PeekInt16() != kCodeExclam)
            return false;
        ReadInt16();
        return true;
    }
    int PeekCode() override { return Running() && !Stopped() ? PeekInt16() : kMacroCodeNoAnswer; }
    bool NextIsText() override { return Running() && !Stopped() && NextIsString(); }

    int ReadMacroPoint(int& flags, double& x, double& y) override {
        if (!Running())
            return kCodeLineNo;
        if (Stopped())
            return kCodeSpaceBar;
        const int code = ReadInt16();
        if (code == kCodeSpaceBar || code == kCodePick)
            return code;
        if (code != kCodeCoord) {
            macUnreadCode();
            return code;
        }
        flags = ReadInt16() & (kCoordSetCursor | kCoordRelative | kCoordEndMark);
        x = compiled_run::ReadNumber();
        y = compiled_run::ReadNumber();
        return kCodePoint;
    }

private:
    static constexpr std::size_t kStringAnswerLength = 149;
};

tCompiledAnswers g_answers;

std::string FormatNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%lf", value);
    return text;
}

void StepShow(const std::string& text) {
    if (Stepping())
        cadWarningBox(nullptr, "%s", text.c_str());
}

// The whole-number part as an index; out of every table when it does not fit.
int WholeIndex(double value) {
    if (!(value > -2147483648.0 && value < 2147483648.0))
        return -1;
    return static_cast<int>(std::trunc(value));
}

void Push(std::int32_t offset) {
    tRunState& s = State();
    if (s.loopDepth >= kLoopLevels - 1) {
        macRunError("Exceeded maximum nested WHILES");
        return;
    }
    s.loopStack[s.loopDepth++] = offset;
}

void Pop() {
    tRunState& s = State();
    if (s.loopDepth > g_loopFloor)
        --s.loopDepth;
}

void RunLineRecord() {
    tRunState& s = State();
    const int file = ReadByte();
    const std::int16_t line = ReadInt16();
    if (Stopped())
        return;
    if (file >= static_cast<int>(s.sourceFiles.size())) {
        Damaged("a line names no source file");
        return;
    }
    tMacroRunPosition& position = *s.position;
    position.sourceName = s.sourceFiles[static_cast<std::size_t>(file)];
    position.line = static_cast<std::uint16_t>(line);
    tMacroState& state = *s.macro;
    if (state.SingleStep && line >= state.StepFirstLine && line <= state.StepLastLine) {
        cadWarningBox(nullptr, "Press any key to execute line %d", line);
        if (cadEscapePending()) {
            state.CompiledRunning = 0;
            position.stop = true;
        }
    }
}

void RunAssignment() {
    tRunState& s = State();
    const int target = ReadInt16();
    switch (target) {
        case kCodeStringVar: {
            const int number = ReadInt16();
            std::string text = compiled_run::ReadString();
            if (number < 0 || number >= static_cast<int>(s.strings.size())) {
                macRunError("Attempt to assign to invalid variable");
                return;
            }
            s.strings[static_cast<std::size_t>(number)] = std::move(text);
            StepShow(s.stringNames[static_cast<std::size_t>(number)] + " = " +
                     s.strings[static_cast<std::size_t>(number)]);
            return;
        }
        case kCodeVariable: {
            const int number = ReadInt16();
            SetNumber(kCodeVariable, number, compiled_run::ReadNumber());
            return;
        }
        case kCodeAt: {
            const int number = WholeIndex(compiled_run::ReadNumber());
            SetNumber(kCodeVariable, number, compiled_run::ReadNumber());
            return;
        }
        case kCodeArrayElem: {
            const int array = ReadInt16();
            if (array < 0 || array >= static_cast<int>(s.arrays.size())) {
                Damaged("an array number lies outside the table");
                return;
            }
            tArray& a = s.arrays[static_cast<std::size_t>(array)];
            const int index = WholeIndex(compiled_run::ReadNumber());
            if (index < 0 || index >= static_cast<int>(a.elements.size())) {
                macRunError("Array bounds violation; array \"%s\"", a.name.c_str());
                return;
            }
            const double value = compiled_run::ReadNumber();
            a.elements[static_cast<std::size_t>(index)] = value;
            if (Stepping())
                StepShow(a.name + "[" + std::to_string(index) + "] = " + FormatNumber(value));
            return;
        }
        default:
            macRunError("Illegal asssignment");
    }
}

void RunSwitch() {
    const std::int32_t exitOffset = ReadInt32();
    Push(exitOffset);
    std::int64_t field = ReadInt32();
    const double value = compiled_run::ReadNumber();
    if (Stopped())
        return;
    const auto label = static_cast<std::int16_t>(
        std::fabs(value) < 9e18 ? static_cast<std::int64_t>(std::trunc(value)) : std::int64_t{0});
    for (;;) {
        if (!Seek(field))
            return;
        const std::int16_t caseLabel = ReadInt16();
        const std::int32_t next = ReadInt32();
        if (Stopped())
            return;
        if (caseLabel == label || next == macro_file::kDefaultCaseChainEnd)
            return;
        if (next == 0) {
            Pop();
            Seek(exitOffset);
            return;
        }
        // Labels chain forward through the file; any other link is damage.
        if (next <= field) {
            Damaged("a case label chain turns back");
            return;
        }
        field = next;
    }
}

// One statement record; 0 when the macro must stop.
int RunStatement(int& code) {
    tRunState& s = State();
    code = 0;
    if (!s.active || s.macro->CompiledRunning == 0)
        return 0;
    if (s.statementLimit > 0 && ++s.statements > s.statementLimit) {
        macRunPosition().stop = true;
        return 0;
    }
    if (!CodeLeft()) {
        macRunError("Reached end of file");
        return 0;
    }
    code = ReadInt16();
    switch (code) {
        case kCodeLineNo:
            RunLineRecord();
            return 1;
        case kCodeAssign:
            RunAssignment();
            return 1;
        case kCodeEndProc:
        case kCodeReturn:
            return 1;
        case kCodeIf: {
            const std::int32_t offset = ReadInt32();
            const double condition = compiled_run::ReadNumber();
            if (Stopped() || std::trunc(condition) != 0)
                return 1;
            if (!Seek(offset) || !CodeLeft())
                return 1;
            if (ReadInt16() == kCodeElse)
                ReadInt32();
            else
                macUnreadCode();
            return 1;
        }
        case kCodeElse:
            Seek(ReadInt32());
            return 1;
        case kCodeWhile: {
            const std::int32_t offset = ReadInt32();
            Push(offset);
            const double condition = compiled_run::ReadNumber();
            if (!Stopped() && condition == 0) {
                Seek(offset);
                Pop();
            }
            return 1;
        }
        case kCodeEndWhile: {
            const std::int32_t offset = ReadInt32();
            Pop();
            if (!Stopped())
                Seek(static_cast<std::int64_t>(offset) - 2);
            return 1;
        }
        case kCodeSwitch:
            RunSwitch();
            return 1;
        case kCodeCase:
        case kCodeDefault:
            ReadInt16();
            ReadInt32();
            return 1;
        case kCodeEndSwitch:
            Pop();
            return 1;
        case kCodeBreak:
            if (s.loopDepth <= g_loopFloor) {
                macRunError("Attempt to BREAK while not in a WHILE or SWITCH");
                return 1;
            }
            --s.loopDepth;
            Seek(s.loopStack[s.loopDepth]);
            return 1;
        case kCodeFunction: {
            const int verb = ReadInt16();
            const int count = ReadInt16();
            if (Stopped())
                return 1;
            s.operandCount = count;
            if (tVerbTable::Instance().At(verb) == nullptr) {
                macRunError("Verb number %d is not in the verb table; recompile the macro", verb);
                return 1;
            }
            if (s.runVerbs) {
                const bool inVerb = s.inVerb;
                s.inVerb = true;
                s.engine->Commands().InvokeVerbByIndex(verb);
                s.inVerb = inVerb;
                // An Escape pressed while the verb ran is seen before the next statement.
                s.sincePoll = kStatementsPerPoll - 1;
            }
            return 1;
        }
        case kCodeProcCall:
            CallProcedure();
            return 1;
        case kCodeExit:
            cadMacroState().CompiledRunning = 0;
            macRunPosition().stop = true;
            return 0;
        case kCodeEndProg:
            cadMacroState().CompiledRunning = 0;
            return 0;
        default:
            macRunError("Expected a statement; found %s", macCodeName(code).c_str());
            return 1;
    }
}

// Reads the tables at the end of the file; false after a refusal (shown).
class tTableReader {
public:
    tTableReader(const std::vector<std::uint8_t>& bytes, std::size_t at) : m_bytes(bytes), m_at(at) {}

    bool Int16(int& value) {
        if (!Has(2))
            return false;
        value = static_cast<std::int16_t>(m_bytes[m_at] | (m_bytes[m_at + 1] << 8));
        m_at += 2;
        return true;
    }
    bool Skip(std::size_t size) {
        if (!Has(size))
            return false;
        m_at += size;
        return true;
    }
    bool Float64(double& value) {
        if (!Has(8))
            return false;
        std::uint64_t bits = 0;
        for (int i = 7; i >= 0; --i)
            bits = (bits << 8) | m_bytes[m_at + static_cast<std::size_t>(i)];
        std::memcpy(&value, &bits, sizeof value);
        m_at += 8;
        return true;
    }
    // A text of that many bytes; a name's terminating 0 and what follows it is dropped.
    bool Text(std::size_t length, std::string& text) {
        if (!Has(length))
            return false;
        const char* begin = reinterpret_cast<const char*>(&m_bytes[m_at]);
        text.assign(begin, strnlen(begin, length));
        m_at += length;
        return true;
    }
    bool Name(std::string& name) {
        int length = 0;
        return Int16(length) && length >= 1 && Text(static_cast<std::size_t>(length), name);
    }
    bool Count(int& count) { return Int16(count) && count >= 0; }

private:
    bool Has(std::size_t size) const { return m_at <= m_bytes.size() && size <= m_bytes.size() - m_at; }

    const std::vector<std::uint8_t>& m_bytes;
    std::size_t m_at;
};

bool RefuseDamaged(const char* what) {
    cadWarningBox(nullptr, "The compiled macro file is damaged: %s", what);
    return false;
}

std::int32_t HeaderInt32(const std::vector<std::uint8_t>& bytes, int at) {
    const auto* p = &bytes[static_cast<std::size_t>(at)];
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}

// Checks the header and loads the tables; the program counter at the main program.
bool Load() {
    tRunState& s = State();
    const std::vector<std::uint8_t>& bytes = s.bytes;
    if (bytes.size() < 2 || bytes[0] != macro_file::kMagic0 || bytes[1] != macro_file::kMagic1)
        return cadWarningBox(nullptr, "Macro file has wrong format for a compiled macro"), false;
    if (bytes.size() < 4 || bytes[2] != macro_file::kMajorRevision || bytes[3] != macro_file::kMinorRevision)
        return cadWarningBox(nullptr, "Macro file is rev %d.%d; should be %d.%d",
                             bytes.size() > 2 ? bytes[2] : 0, bytes.size() > 3 ? bytes[3] : 0,
                             macro_file::kMajorRevision, macro_file::kMinorRevision),
               false;
    if (bytes.size() < static_cast<std::size_t>(macro_file::kHeaderSize))
        return RefuseDamaged("the header is cut short");
    const std::int32_t main = HeaderInt32(bytes, macro_file::kMainOffsetAt);
    const std::int32_t tables = HeaderInt32(bytes, macro_file::kTablesOffsetAt);
    if (tables < macro_file::kHeaderSize || static_cast<std::size_t>(tables) > bytes.size() ||
        main < macro_file::kHeaderSize || main > tables)
        return RefuseDamaged("the header's offsets lie outside the file");
    s.codeEnd = static_cast<std::size_t>(tables);
    s.pc = static_cast<std::size_t>(main);

    tTableReader in(bytes, static_cast<std::size_t>(tables));
    const char* cut = "its tables are cut short";
    int count = 0;
    if (!in.Count(count))
        return RefuseDamaged(cut);
    if (count > macro_file::kMaxNumericVariables)
        return cadWarningBox(nullptr, "Number of variables exceeds %d", macro_file::kMaxNumericVariables),
               false;
    s.numbers.assign(static_cast<std::size_t>(count), 0.0);
    s.numberNames.assign(static_cast<std::size_t>(count), std::string());
    for (double& value : s.numbers)
        if (!in.Skip(4) || !in.Float64(value))
            return RefuseDamaged(cut);
    for (std::string& name : s.numberNames)
        if (!in.Name(name))
            return RefuseDamaged(cut);

    if (!in.Count(count))
        return RefuseDamaged(cut);
    if (count > macro_file::kMaxStringVariables)
        return cadWarningBox(nullptr, "Error: number of string variables exceeds %d",
                             macro_file::kMaxStringVariables),
               false;
    s.strings.assign(static_cast<std::size_t>(count), std::string());
    s.stringNames.assign(static_cast<std::size_t>(count), std::string());
    if (!in.Skip(8 * static_cast<std::size_t>(count)))
        return RefuseDamaged(cut);
    for (int i = 0; i < count; ++i) {
        int length = 0;
        if (!in.Name(s.stringNames[static_cast<std::size_t>(i)]) || !in.Count(length) ||
            !in.Text(static_cast<std::size_t>(length), s.strings[static_cast<std::size_t>(i)]))
            return RefuseDamaged(cut);
    }

    if (!in.Count(count))
        return RefuseDamaged(cut);
    if (count > macro_file::kMaxArrays)
        return cadWarningBox(nullptr, "Number of arrays exceeds %d", macro_file::kMaxArrays), false;
    s.arrays.assign(static_cast<std::size_t>(count), tArray());
    for (tArray& array : s.arrays) {
        int dimension = 0;
        if (!in.Skip(8) || !in.Int16(dimension))
            return RefuseDamaged(cut);
        if (dimension < 0)
            return RefuseDamaged("an array has a negative dimension");
        array.elements.assign(static_cast<std::size_t>(dimension), 0.0);
    }
    for (tArray& array : s.arrays)
        if (!in.Name(array.name))
            return RefuseDamaged(cut);

    if (!in.Count(count))
        return RefuseDamaged(cut);
    if (count > macro_file::kMaxSourceFiles)
        return cadWarningBox(nullptr, "Number of input files exceeds %d", macro_file::kMaxSourceFiles), false;
    s.sourceFiles.assign(static_cast<std::size_t>(count), std::string());
    for (std::string& name : s.sourceFiles)
        if (!in.Name(name))
            return RefuseDamaged(cut);
    return true;
}

void FreeRun() {
    tRunState& s = State();
    s.bytes.clear();
    s.bytes.shrink_to_fit();
    s.numberNames.clear();
    s.numbers.clear();
    s.stringNames.clear();
    s.strings.clear();
    s.arrays.clear();
    s.sourceFiles.clear();
    s.pc = s.codeEnd = 0;
    s.operandCount = 0;
    s.inVerb = false;
    s.loopDepth = 0;
    s.recursion = 0;
    s.nesting = 0;
    s.frame = nullptr;
    s.statements = 0;
    s.sincePoll = 0;
    g_loopFloor = 0;
}

bool ReadWholeFile(const char* path, std::vector<std::uint8_t>& bytes) {
    // Stored paths name files as the library finds them (any case, '\\' folders).
    std::FILE* file = path != nullptr ? std::fopen(winLocalPath(path).c_str(), "rb") : nullptr;
    if (file == nullptr)
        return false;
    std::uint8_t block[65536];
    std::size_t n = 0;
    while ((n = std::fread(block, 1, sizeof block, file)) > 0)
        bytes.insert(bytes.end(), block, block + n);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

}  // namespace

namespace compiled_run {

void SetNumber(int code, int number, double value) {
    tRunState& s = State();
    if (code != kCodeVariable || number < 0 || number >= static_cast<int>(s.numbers.size())) {
        macRunError("Attempt to assign to invalid variable");
        return;
    }
    if (Stepping())
        StepShow(s.numberNames[static_cast<std::size_t>(number)] + " = " + FormatNumber(value));
    s.numbers[static_cast<std::size_t>(number)] = value;
}

void SetString(int code, int number, const std::string& text) {
    tRunState& s = State();
    if (code != kCodeStringVar || number < 0 || number >= static_cast<int>(s.strings.size())) {
        macRunError("Attempt to assign to invalid variable");
        return;
    }
    if (Stepping())
        StepShow(s.stringNames[static_cast<std::size_t>(number)] + " = '" + text + "'");
    s.strings[static_cast<std::size_t>(number)] = text;
}

double CallProcedure() {
    tRunState& s = State();
    tMacroRunPosition& position = macRunPosition();
    const std::string sourceName = position.sourceName;
    const unsigned long line = position.line;
    const int operandCount = s.operandCount;
    const int loopDepth = s.loopDepth;
    const int loopFloor = g_loopFloor;

    const std::int32_t offset = ReadInt32();
    const int given = ReadInt16();
    const std::size_t firstArgument = s.pc;
    if (Stopped() || !Seek(offset))
        return 0;
    tFrame frame;
    frame.previous = s.frame;
    const int code = ReadInt16();
    if (code != kCodeProc) {
        macRunError("Expected a PROC token at %lXH; found %s", static_cast<unsigned long>(offset),
                    macCodeName(code).c_str());
        return 0;
    }
    const int declared = ReadInt16();
    if (declared < 0 || declared > macro_file::kMaxParameters) {
        Damaged("a procedure declares too many parameters");
        return 0;
    }
    if (declared != given)
        macRunError("Number of declared args (%d) does not match actual args (%d)", declared, given);
    for (int i = 0; i < declared; ++i)
        frame.types[i] = ReadInt16();
    const std::size_t body = s.pc;

    // The arguments are evaluated in the caller's frame; no more than the
    // parameters' room is stored.
    s.pc = firstArgument;
    for (int i = 0; i < given && !Stopped(); ++i) {
        const bool text = i < declared ? frame.types[i] == kCodeStringType : NextIsString();
        tArgument value;
        value.text = text;
        if (text)
            value.string = compiled_run::ReadString();
        else
            value.number = compiled_run::ReadNumber();
        if (i < macro_file::kMaxParameters) {
            frame.values[i] = std::move(value);
            frame.count = i + 1;
        }
    }
    frame.returnPosition = s.pc;

    if (++s.recursion > kMaxRecursion)
        macRunError("Recursion depth exceeds %d", kMaxRecursion);
    s.frame = &frame;
    g_loopFloor = s.loopDepth;
    s.pc = body;
    double value = 0;
    int last = 0;
    while (!Stopped() && !EscapeWaiting() && RunStatement(last) != 0 && last != kCodeReturn &&
           last != kCodeEndProc) {
    }
    if (last == kCodeReturn && !Stopped())
        value = compiled_run::ReadNumber();

    s.frame = frame.previous;
    s.pc = frame.returnPosition;
    --s.recursion;
    position.sourceName = sourceName;
    position.line = line;
    s.operandCount = operandCount;
    s.loopDepth = loopDepth;
    g_loopFloor = loopFloor;
    return value;
}

}  // namespace compiled_run

int cadRunCompiledFile(tCadEngine& engine, const char* path) {
    tRunState& s = State();
    if (s.active) {
        // One run state: an inner run would close the outer run's file and tables.
        // The report names the outer macro's file and line; the outer run goes on.
        tMacroRunPosition& position = macRunPosition();
        const bool stopped = position.stop;
        macRunError("A compiled macro is running already; %s cannot start inside it",
                    path != nullptr ? path : "");
        position.stop = stopped;
        return -1;
    }
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(path, bytes))
        return -1;

    tMacroState& state = cadMacroState();
    tMacroRunPosition& position = macRunPosition();
    tCompiledOperands* const outerOperands = state.CompiledOperands;
    const std::string outerSource = position.sourceName;
    const unsigned long outerLine = position.line;

    s.bytes = std::move(bytes);
    s.engine = &engine;
    s.macro = &state;
    s.active = true;
    position.sourceName = path;
    position.line = 0;
    position.stop = false;
    state.CompiledRunning = 1;
    state.CompiledOperands = &g_answers;

    int result = -1;
    if (Load()) {
        result = 0;
        int code = 0;
        while (!Stopped() && !EscapeWaiting() && RunStatement(code) != 0) {
        }
    }

    macCloseMacroFiles();
    state.CompiledRunning = 0;
    state.CompiledOperands = outerOperands;
    FreeRun();
    s.active = false;
    s.engine = nullptr;
    s.macro = nullptr;
    position.stop = false;
    position.sourceName = outerSource;
    position.line = outerLine;
    return result;
}

void macSetCompiledRunLimits(const tCompiledRunLimits& limits) {
    tRunState& s = State();
    s.statementLimit = limits.statements;
    s.runVerbs = limits.runVerbs;
    s.startPrograms = limits.startPrograms;
}

int macOperandCount() {
    return State().operandCount;
}

void macSetOperandCount(int count) {
    State().operandCount = count;
}

int macReadCode() {
    if (!CodeLeft())
        return kCodeLineNo;
    return ReadInt16();
}

int macPeekCode() {
    return PeekInt16();
}

void macUnreadCode() {
    tRunState& s = State();
    if (s.pc >= static_cast<std::size_t>(macro_file::kHeaderSize) + 2)
        s.pc -= 2;
}

namespace {

constexpr int kNoVariable = -100000;  // below every int16 number

// The next operand as a variable of the wanted kind: its number, or
// kNoVariable after reporting what was found instead.
int NextVariable(int wanted, const char* attempt) {
    if (!State().active || Stopped())
        return kNoVariable;
    const int code = macReadCode();
    if (code != wanted) {
        macUnreadCode();
        macRunError("%s %s", attempt, macCodeName(code).c_str());
        return kNoVariable;
    }
    return ReadInt16();
}

}  // namespace

void macAssignNumber(double value) {
    if (const int number = NextVariable(kCodeVariable, "Attempt to assign numeric value to");
        number != kNoVariable)
        SetNumber(kCodeVariable, number, value);
}

void macAssignString(const std::string& text) {
    if (const int number = NextVariable(kCodeStringVar, "Attempt to assign string to"); number != kNoVariable)
        SetString(kCodeStringVar, number, text);
}

void macSetNumberVariable(int code, int number, double value) {
    SetNumber(code, number, value);
}

void macSetStringVariable(int code, int number, const std::string& text) {
    SetString(code, number, text);
}

void macSetVariableByName(const char* name, const char* text) {
    const tRunState& s = State();
    const std::string key = name != nullptr ? name : "";
    const char* value = text != nullptr ? text : "";
    const bool isString = key.find('$') != std::string::npos;
    const std::vector<std::string>& names = isString ? s.stringNames : s.numberNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (strcasecmp(names[i].c_str(), key.c_str()) != 0)
            continue;
        if (isString)
            SetString(kCodeStringVar, static_cast<int>(i), value);
        else
            SetNumber(kCodeVariable, static_cast<int>(i), std::strtod(value, nullptr));
        return;
    }
    macRunError("Attempt to assign to non allocated variable %s", key.c_str());
}

int cadMacroEnter(tCadEngine& engine) {
    tRunState& s = State();
    tMacroState& state = cadMacroState();
    if (!Running() || Stopped())
        return 0;
    const std::string prompt = compiled_run::ReadString();
    int set = 0;
    for (int operand = 1; operand < s.operandCount && !Stopped(); ++operand) {
        const int code = macReadCode();
        if (code != kCodeStringVar && code != kCodeVariable) {
            macUnreadCode();
            macRunError("Illegal assignment");
            break;
        }
        const int number = ReadInt16();
        std::string text;
        if (code == kCodeStringVar) {
            if (number >= 0 && number < static_cast<int>(s.strings.size()))
                text = s.strings[static_cast<std::size_t>(number)];
        } else if (number >= 0 && number < static_cast<int>(s.numbers.size())) {
            const double value = s.numbers[static_cast<std::size_t>(number)];
            char shown[400];
            std::snprintf(shown, sizeof shown, value == std::trunc(value) ? "%.0lf" : "%lf", value);
            text = shown;
        }
        const int running = state.CompiledRunning;
        state.CompiledRunning = 0;
        const int asked = engine.Commands().Prompts().AskString(prompt.c_str(), text, 148);
        state.CompiledRunning = running;
        if (asked != 0)
            continue;
        if (code == kCodeStringVar) {
            SetString(code, number, text);
        } else {
            double value = 0;
            if (std::sscanf(text.c_str(), "%lf", &value) != 1)
                continue;
            SetNumber(code, number, value);
        }
        if (!Stopped())
            ++set;
    }
    return set;
}

std::string macCodeName(int code) {
    switch (code) {
        case kCodeMultiply:
        case kCodePlus:
        case kCodeMinus:
        case kCodeDivide:
            return "numeric expression";
        case kCodeAssign:
            return "\"=\" operator";
        case kCodeVariable:
            return "numeric variable";
        case kCodeStringConst:
            return "string constant";
        case kCodeStringVar:
            return "string variable";
        case kCodeConstant:
            return "numeric constant";
        case kCodeCoord:
            return "coordinate pair";
        case kCodeLineNo:
            return "line-number record";
        case kCodeExclam:
            return "exclamation-mark";
        case kCodeSpaceBar:
            return "space-bar";
        case kCodeTab:
            return "TAB";
        default: {
            char text[48];
            std::snprintf(text, sizeof text, "token type %d (%XH)", code,
                          static_cast<unsigned>(static_cast<std::uint16_t>(code)));
            return text;
        }
    }
}
