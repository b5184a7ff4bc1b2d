#include "macro_file_verbs.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "cad/base/all_paths.h"
#include "cad/base/file_copy.h"
#include "cad/base/line_readers.h"
#include "cad/base/macro_state.h"
#include "cad/base/path_completion.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/compiled_codes.h"
#include "cad/macro/compiled_run.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_run_error.h"
#include "cad/macro/verb_dispatcher.h"
#include "platform/win/paths.h"

namespace {

constexpr int kFileNameLength = 259;
constexpr std::size_t kListedNameLength = 39;

int AskFileNumber(tCadEngine& engine) {
    std::int16_t number = 0;
    engine.Commands().Prompts().AskShort("", number);
    return std::clamp<int>(number, 0, kMacroDataFiles - 1);
}

// The name asked for, completed against the macro folder.
std::string AskDataFileName(tCadEngine& engine) {
    std::string name;
    engine.Commands().Prompts().AskString("", name, kFileNameLength);
    const AllPaths* paths = GetAllPaths();
    cadMakePath(name, paths != nullptr ? paths->macroFolder.c_str() : "");
    return name;
}

std::FILE* OpenStream(const std::string& path, const char* mode) {
    return std::fopen(winLocalPath(path).c_str(), mode);
}

// OPEN and OPENA: a new file is made for writing only; an existing one is
// kept and read from its start ("r+") or written at its end ("a+").
std::int32_t OpenDataFile(tCadEngine& engine, const char* existingMode) {
    tMacroDataFile& file = *macDataFile(AskFileNumber(engine));
    if (file.stream != nullptr)
        std::fclose(file.stream);
    file = tMacroDataFile{};
    const std::string path = AskDataFileName(engine);
    std::FILE* stream = OpenStream(path, cadFileExists(path.c_str()) ? existingMode : "w");
    if (stream == nullptr) {
        macRunError("Can't open file %s", path.c_str());
        return -1;
    }
    file.stream = stream;
    return 0;
}

// Between a read and a write on one update stream the C library needs a
// seek; every transfer notes its direction so the next one can tell.
void Turn(tMacroDataFile& file, tMacroDataFile::Transfer next) {
    if (file.last != tMacroDataFile::Transfer::None && file.last != next)
        std::fseek(file.stream, 0, SEEK_CUR);
    file.last = next;
}

}  // namespace

tMacroDataFile* macTakeOpenFile(tCadEngine& engine, const char* action) {
    const int number = AskFileNumber(engine);
    tMacroDataFile* file = macDataFile(number);
    if (file == nullptr || file->stream == nullptr) {
        macRunError("Unable to %s macro file %d (it was not open)", action, number);
        return nullptr;
    }
    return file;
}

bool macReadDataLine(tMacroDataFile& file, std::string& line) {
    Turn(file, tMacroDataFile::Transfer::Read);
    char buffer[kDataLineBuffer];
    if (cadReadLine(file.stream, buffer, kDataLineBuffer) == 0) {
        line.clear();
        return false;
    }
    line = buffer;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

int macWriteDataLine(tMacroDataFile& file, const std::string& line) {
    Turn(file, tMacroDataFile::Transfer::Write);
    const std::string out = line + '\n';
    const std::size_t written = std::fwrite(out.data(), 1, out.size(), file.stream);
    std::fflush(file.stream);
    return written == out.size() ? 0 : -2;
}

std::string macNextListedName() {
    tMacroState& state = cadMacroState();
    const char*& pos = state.TextPos;
    if (pos == nullptr)
        return {};
    while (*pos == ' ' || *pos == '\t')
        ++pos;
    const char* end = pos;
    while (*end != '\0' && *end != ',' && *end != ' ' && *end != '\t')
        ++end;
    std::string name(pos, std::min(static_cast<std::size_t>(end - pos), kListedNameLength));
    pos = end;
    if (*pos != '\0')
        ++pos;
    while (*pos == ' ' || *pos == '\t')
        ++pos;
    return name;
}

std::int32_t cadMacroCreateFile(tCadEngine& engine) {
    const std::string path = AskDataFileName(engine);
    std::FILE* stream = OpenStream(path, "w");
    if (stream == nullptr) {
        macRunError("Can't create file %s", path.c_str());
        return -1;
    }
    std::fclose(stream);
    return 0;
}

std::int32_t cadMacroOpenFile(tCadEngine& engine) {
    return OpenDataFile(engine, "r+");
}

std::int32_t cadMacroOpenFileToAppend(tCadEngine& engine) {
    return OpenDataFile(engine, "a+");
}

std::int32_t cadMacroCloseFile(tCadEngine& engine) {
    tMacroDataFile* file = macTakeOpenFile(engine, "close");
    if (file == nullptr)
        return -1;
    std::fclose(file->stream);
    *file = tMacroDataFile{};
    return 0;
}

std::int32_t cadMacroRewindFile(tCadEngine& engine) {
    tMacroDataFile* file = macTakeOpenFile(engine, "rewind");
    if (file == nullptr)
        return -1;
    file->last = tMacroDataFile::Transfer::None;
    return std::fseek(file->stream, 0, SEEK_SET);
}

std::int32_t cadMacroSeekFile(tCadEngine& engine) {
    tMacroDataFile* file = macTakeOpenFile(engine, "seek");
    if (file == nullptr)
        return -1;
    double position = 0;
    engine.Commands().Prompts().AskDouble("", position);
    file->last = tMacroDataFile::Transfer::None;
    // A position beyond what a file offset holds is refused by the seek.
    if (!(position > -2147483648.0 && position < 2147483648.0))
        return -1;
    return std::fseek(file->stream, static_cast<long>(position), SEEK_SET);
}

std::int32_t cadMacroTellFile(tCadEngine& engine) {
    tMacroDataFile* file = macTakeOpenFile(engine, "tell");
    if (file == nullptr)
        return -1;
    const long position = std::ftell(file->stream);
    const tMacroState& state = cadMacroState();
    if (state.CompiledRunning != 0 && state.CompiledOperands != nullptr) {
        if (macOperandCount() < 2 || macPeekCode() != kCodeVariable)
            return -1;
        macAssignNumber(static_cast<double>(position));
        return static_cast<std::int32_t>(position);
    }
    const std::string name = macNextListedName();
    if (!name.empty())
        macSetNumericVar(name.c_str(), static_cast<double>(position));
    return static_cast<std::int32_t>(position);
}

namespace {

const tVerbRegistration kMacroFileVerbs{
    {"CREATE", cadMacroCreateFile}, {"OPEN", cadMacroOpenFile},     {"OPENA", cadMacroOpenFileToAppend},
    {"CLOSE", cadMacroCloseFile},   {"READ", cadMacroReadFields},   {"READLN", cadMacroReadLine},
    {"WRITE", cadMacroWriteLine},   {"REWIND", cadMacroRewindFile}, {"SEEK", cadMacroSeekFile},
    {"TELL", cadMacroTellFile},
};

}  // namespace
