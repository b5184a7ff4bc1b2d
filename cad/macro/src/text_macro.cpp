#include "text_macro.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

#include "cad/base/cad_library.h"
#include "cad/base/cad_prompts.h"
#include "cad/base/key_polling.h"
#include "cad/base/line_readers.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/input_flags.h"
#include "cad/macro/macro_data_files.h"
#include "cad/macro/macro_run_error.h"
#include "cad/macro/macro_runner.h"
#include "cad/macro/verb_dispatcher.h"
#include "platform/win/paths.h"

namespace {

// Deepest WHILE nesting and deepest brace depth of a text macro.
constexpr int kMaxLoops = 9;
constexpr int kMaxDepth = 9;
constexpr std::size_t kWordLength = 79;
constexpr int kStringAnswer = 4000;
constexpr int kNameLength = 260;

enum tLineResult { kGoOn = 0, kStop = 1, kChain = 2 };

struct tLoop {
    std::int32_t offset = 0;  // of the WHILE line
    std::int32_t line = 0;
    std::int16_t depth = 0;
};

// The runner's state; one text macro runs at a time in the whole library.
struct tTextRunner {
    std::FILE* file = nullptr;
    std::int16_t loopLevel = 0;
    tLoop loops[kMaxLoops + 1];
    std::int16_t depth = 0;
    std::int16_t loopActive[kMaxDepth + 1] = {};
    bool skip = false;
    std::int16_t skipTarget = 0;
    std::int16_t lastIf = 0;
};

tTextRunner g_runner;
std::int32_t g_stepStartLine = 0;

CExecStatus& Level() {
    CExecStatus* level = cadMacroState().callStack.GetTop();
    // RunMacro names the level before the first line, so it exists.
    return *level;
}

void SkipBlanks(const char*& p) {
    while (*p == ' ' || *p == '\t')
        ++p;
}

void StartSkip(std::int16_t target) {
    g_runner.skip = true;
    g_runner.skipTarget = target;
}

// Evaluates the rest of a control line with the line as the typed-ahead text.
double EvaluateRest(tCadEngine& engine, const char* rest) {
    tMacroState& state = cadMacroState();
    state.TextActive = 1;
    state.MacroLineVerb = 1;
    const double value = cadEvaluateExpression(engine, rest);
    state.TextActive = 0;
    state.MacroLineVerb = 0;
    return value;
}

// Back to the WHILE line of the innermost loop, which is read and tested again.
void JumpBack() {
    const tLoop& loop = g_runner.loops[g_runner.loopLevel];
    Level().lineNumber = loop.line - 1;
    tMacroBlockReader& reader = cadMacroBlockReader();
    if (loop.offset >= reader.blockOffset && loop.offset < reader.blockOffset + reader.filled) {
        reader.position = static_cast<std::int16_t>(loop.offset - reader.blockOffset);
    } else {
        std::fseek(g_runner.file, loop.offset, SEEK_SET);
        reader.blockOffset = loop.offset;
        reader.filled = 0;
        reader.position = 0;
    }
    --g_runner.loopLevel;
}

int Assign(tCadEngine& engine, const std::string& word, const char* rest) {
    ++rest;  // the '='
    SkipBlanks(rest);
    tMacroState& state = cadMacroState();
    state.TextPos = rest;
    state.TextActive = 1;
    state.MacroLineVerb = 1;
    if (word.find('$') != std::string::npos) {
        std::string text;
        engine.Commands().Prompts().AskString("", text, kStringAnswer);
        macSetStringVar(word.c_str(), text.c_str());
    } else {
        macSetNumericVar(word.c_str(), cadEvaluateExpression(engine, rest));
    }
    state.TextActive = 0;
    state.MacroLineVerb = 0;
    return kGoOn;
}

int RunTextMacroLine(tCadEngine& engine, std::int32_t offset) {
    tMacroState& state = cadMacroState();
    tTextRunner& r = g_runner;
    if (offset == 0) {
        std::memset(r.loopActive, 0, sizeof r.loopActive);
        r.depth = 0;
        r.skip = false;
    }
    const char* line = state.Text;
    state.TextPos = line;
    const bool opens = std::strchr(line, '{') != nullptr;
    const bool closes = std::strchr(line, '}') != nullptr;
    if (opens)
        ++r.depth;
    if (closes)
        --r.depth;
    // The block tables hold depths 0 to 9 only.
    if (r.depth > kMaxDepth) {
        macRunError("Braces nested deeper than %d levels", kMaxDepth);
        return kStop;
    }
    if (r.depth < 0) {
        macRunError("Closing brace without an opening brace");
        return kStop;
    }
    if (r.skip) {
        if (closes && r.depth == r.skipTarget)
            r.skip = false;
        return kGoOn;
    }
    if (closes) {
        if (r.loopActive[r.depth] && r.loopLevel > 0 && r.depth == r.loops[r.loopLevel].depth)
            JumpBack();
        return kGoOn;
    }

    const char* p = line;
    SkipBlanks(p);
    std::string word;
    while (*p != '\0' && *p != ' ' && *p != '\t' && *p != '(' && *p != '=') {
        if (word.size() < kWordLength)
            word += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
        ++p;
    }
    SkipBlanks(p);
    const char* rest = p;
    if (word.empty())
        return kGoOn;

    if (state.SingleStep && Level().lineNumber >= g_stepStartLine) {
        char question[kMacroTextSize + 64];
        std::snprintf(question, sizeof question, "Macro LINE %5d: %s : continue?", Level().lineNumber, line);
        const std::int32_t active = state.TextActive;
        state.TextActive = 0;
        const bool yes = engine.Commands().Prompts().Confirm(question);
        state.TextActive = active;
        if (!yes)
            return kStop;
    }

    state.TextPos = rest;
    if (engine.Commands().InvokeVerbFromMacro(word.c_str()) == 0)
        return kGoOn;
    if (word == "REM" || word == "!")
        return kGoOn;
    if (*rest == '=')
        return Assign(engine, word, rest);
    if (word == "WHILE") {
        if (cadCutTo<std::int32_t>(EvaluateRest(engine, rest)) != 0) {
            if (r.loopLevel >= kMaxLoops) {
                macRunError("WHILE loops nested deeper than %d levels", kMaxLoops);
                return kStop;
            }
            tLoop& loop = r.loops[++r.loopLevel];
            loop.offset = offset;
            loop.line = Level().lineNumber;
            loop.depth = r.depth;
            r.loopActive[r.depth] = 1;
        } else {
            r.loopActive[r.depth] = 0;
            StartSkip(r.depth);
        }
        return kGoOn;
    }
    if (word == "BREAK") {
        if (r.loopLevel == 0 || !r.loopActive[r.loops[r.loopLevel].depth]) {
            // The macro goes on after this report.
            macRunError("Attempt to BREAK when not in while");
            macRunPosition().stop = false;
            return kGoOn;
        }
        const std::int16_t depth = r.loops[r.loopLevel--].depth;
        r.loopActive[depth] = 0;
        StartSkip(depth);
        return kGoOn;
    }
    if (word == "IF") {
        // A value beyond the integers is cut to the nearest one, never cast blind.
        r.lastIf = static_cast<std::int16_t>(cadCutTo<std::int32_t>(EvaluateRest(engine, rest)));
        if (r.lastIf == 0)
            StartSkip(r.depth);
        return kGoOn;
    }
    if (word == "ELSE") {
        if (r.lastIf != 0)
            StartSkip(r.depth);
        return kGoOn;
    }
    if (word == "END" || word == "EXIT")
        return kStop;
    if (word == "CHAIN") {
        state.TextActive = 1;
        state.MacroLineVerb = 1;
        return kChain;
    }
    if (opens)
        return kGoOn;
    macRunError("Unrecognized macro command :%s", word.c_str());
    return kStop;
}

long FileLength(std::FILE* file) {
    std::fseek(file, 0, SEEK_END);
    const long length = std::ftell(file);
    std::rewind(file);
    return length;
}

}  // namespace

void macSetStepStartLine(std::int32_t line) {
    g_stepStartLine = line;
}

std::int32_t macStepStartLine() {
    return g_stepStartLine;
}

int macRunTextMacroFile(tCadEngine& engine, const std::string& path, bool step, std::string& chainName) {
    tMacroState& state = cadMacroState();
    state.EnterTextMacro(path.c_str());
    std::FILE* file = std::fopen(winLocalPath(path).c_str(), "rb");
    if (file == nullptr) {
        cadErrorBox("Can't find macro file %s", path.c_str());
        return -1;
    }
    CExecStatus& level = Level();
    level.file = file;
    level.lineNumber = 0;
    g_runner = tTextRunner();
    g_runner.file = file;
    tMacroRunPosition& position = macRunPosition();
    position.sourceName = path;
    position.line = 0;
    position.stop = false;
    position.dump = false;
    const long length = FileLength(file);
    cadMacroBlockReader() = tMacroBlockReader();
    state.SingleStep = step;

    std::int32_t lineOffset = 0;
    int result = kGoOn;
    bool progress = false;
    while (cadReadMacroLine(file, state.Text) != 0) {
        const std::int32_t lineNumber = ++Level().lineNumber;
        position.line = static_cast<unsigned long>(lineNumber);
        if (position.dump) {
            const tMacroBlockReader& reader = cadMacroBlockReader();
            cadSetProgress(reader.blockOffset + reader.position, static_cast<int>(length), nullptr);
            progress = true;
        }
        result = RunTextMacroLine(engine, lineOffset);
        if (result == kStop || result == kChain || cadAbortFlag == 2 || position.stop)
            break;
        if (cadPollEscape() != 0)
            break;
        // A line's verb may have run another text macro, which took the reader.
        if (g_runner.file != file)
            break;
        const tMacroBlockReader& reader = cadMacroBlockReader();
        lineOffset = reader.blockOffset + reader.position;
        position.line = static_cast<unsigned long>(Level().lineNumber);
    }

    if (result == kChain) {
        chainName = path;
        engine.Commands().Prompts().AskString("", chainName, kNameLength);
        state.TextActive = 0;
        state.MacroLineVerb = 0;
    }
    std::fclose(file);
    if (CExecStatus* top = state.callStack.GetTop(); top != nullptr && top->file == file)
        top->file = nullptr;
    if (g_runner.file == file)
        g_runner.file = nullptr;
    if (result == kChain)
        return kChain;
    macCloseMacroFiles();
    engine.Commands().Host().UpdateLayerCombo();
    if (progress)
        cadSetProgress(0, 0, nullptr);
    position.dump = false;
    state.SingleStep = false;
    return 0;
}
