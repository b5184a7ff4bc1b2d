// Running a macro by name: which form runs (text or compiled), where its file
// is found, chaining from one text macro to the next, and the verbs EXEC,
// EXECSTEP and COMPILEMAC.

#include "cad/macro/macro_runner.h"

#include <strings.h>
#include <sys/stat.h>

#include <exception>
#include <string>
#include <utility>

#include "cad/base/all_paths.h"
#include "cad/base/cad_library.h"
#include "cad/base/file_copy.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/path_completion.h"
#include "cad/base/system_settings.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_data_files.h"
#include "cad/macro/macro_run_error.h"
#include "cad/macro/verb_dispatcher.h"
#include "core/messages.h"
#include "platform/win/paths.h"
#include "text_macro.h"

namespace {

constexpr int kNameLength = 260;
constexpr const char* kRunFilter = "Macro Source (*.mac)|*.mac|Compiled macro (*.mbf)|*.mbf||";

bool EndsWith(const std::string& name, const char* extension) {
    const std::size_t n = std::strlen(extension);
    return name.size() >= n && strcasecmp(name.c_str() + name.size() - n, extension) == 0;
}

std::size_t LastSeparator(const std::string& path) {
    return path.find_last_of("/\\");
}

std::string Join(const std::string& folder, const std::string& rest) {
    if (!rest.empty() && winIsPathSeparator(rest.front()))
        return folder + rest;
    return folder + "/" + rest;
}

// The macro's path: ".NAME" from the program folder when it is there, else
// the user folder (whose folder becomes the macro folder); any other name
// completed against the macro folder.
std::string PlaceMacro(const std::string& name, AllPaths& paths) {
    std::string path;
    if (!name.empty() && name[0] == '.') {
        const std::string rest = name.substr(1);
        path = Join(paths.programFolder, rest);
        if (!cadFileExists(path.c_str()))
            path = Join(paths.userFolder, rest);
        const std::size_t separator = LastSeparator(path);
        paths.macroFolder = separator == std::string::npos ? std::string() : path.substr(0, separator);
    } else {
        path = name;
        cadMakePath(path, paths.macroFolder.c_str());
    }
    cadStripTrailingBackslash(paths.macroFolder);
    return path;
}

bool ModifiedTime(const char* path, struct timespec& time) {
    struct stat info {};
    if (::stat(winLocalPath(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    time = info.st_mtim;
    return true;
}

// The user's macro of that name (LINETYPE) when the user folder has one.
int RunUserMacro(tCadEngine& engine, const char* name) {
    AllPaths* paths = GetAllPaths();
    const std::string path = Join(paths->userFolder, std::string(name) + ".MAC");
    if (!cadFileExists(path.c_str()))
        return -1;
    return cadRunMacro(engine, path.c_str(), false);
}

const bool userMacroRegistered = [] {
    cadLibrary().runUserMacro = &RunUserMacro;
    return true;
}();

const tVerbRegistration registration{
    {"EXEC", &cadMacroExec},
    {"EXECSTEP", &cadMacroExecStep},
};

}  // namespace

int macFindMacroFile(std::string& name) {
    if (EndsWith(name, ".MAC"))
        return 1;
    if (EndsWith(name, ".MBF"))
        return 2;
    const std::size_t dot = name.find_last_of('.');
    const std::size_t separator = LastSeparator(name);
    // A dot of a folder's name, or the leading one of ".\NAME", is no extension.
    if (dot != std::string::npos && dot > 0 && (separator == std::string::npos || dot > separator))
        name.erase(dot);
    name += ".MAC";
    return 1;
}

bool cadIsFileNewer(const char* first, const char* second) {
    if (strcasecmp(first, second) == 0)
        return false;
    struct timespec secondTime {};
    if (!ModifiedTime(second, secondTime))
        return true;
    struct timespec firstTime {};
    if (!ModifiedTime(first, firstTime))
        return false;
    return firstTime.tv_sec > secondTime.tv_sec ||
           (firstTime.tv_sec == secondTime.tv_sec && firstTime.tv_nsec > secondTime.tv_nsec);
}

// A text macro that a compiled macro starts (EXEC) answers its verbs from its
// own lines, has data files of its own and leaves the compiled run, its
// position and its data files as they were.
class tSuspendedCompiledRun {
public:
    tSuspendedCompiledRun() : m_state(cadMacroState()), m_active(m_state.CompiledRunning != 0) {
        if (!m_active)
            return;
        m_operands = m_state.CompiledOperands;
        m_singleStep = m_state.SingleStep;
        m_position = macRunPosition();
        for (int n = 0; n < kMacroDataFiles; ++n)
            std::swap(m_files[n], *macDataFile(n));
        m_state.CompiledRunning = 0;
        m_state.CompiledOperands = nullptr;
    }
    ~tSuspendedCompiledRun() {
        if (!m_active)
            return;
        macCloseMacroFiles();
        for (int n = 0; n < kMacroDataFiles; ++n)
            *macDataFile(n) = m_files[n];
        macRunPosition() = m_position;
        m_state.SingleStep = m_singleStep;
        m_state.CompiledOperands = m_operands;
        m_state.CompiledRunning = 1;
    }
    tSuspendedCompiledRun(const tSuspendedCompiledRun&) = delete;
    tSuspendedCompiledRun& operator=(const tSuspendedCompiledRun&) = delete;

private:
    tMacroState& m_state;
    bool m_active;
    tCompiledOperands* m_operands = nullptr;
    bool m_singleStep = false;
    tMacroRunPosition m_position;
    tMacroDataFile m_files[kMacroDataFiles];
};

int cadRunMacro(tCadEngine& engine, const char* name, bool step) {
    AllPaths& paths = *GetAllPaths();
    std::string current = name != nullptr ? name : "";
    if (current.empty())
        engine.Commands().Prompts().AskString("Enter macro name to be executed", current, kNameLength);
    paths.macroFile = current;
    const tSuspendedCompiledRun outer;
    bool chainedRun = false;
    for (;;) {
        const int kind = macFindMacroFile(current);
        const std::string path = PlaceMacro(current, paths);
        if (cadSystemSettings().CompileMacro != 0 || kind == 2) {
            cadRunCompiledMacro(engine, path.c_str());
            return 0;
        }
        std::string chained;
        const int result = macRunTextMacroFile(engine, path, step, chained);
        if (result == -1) {
            // The data files stay open across a chain only to a macro that runs.
            if (chainedRun)
                macCloseMacroFiles();
            return -1;
        }
        if (result == 0)
            return 0;
        current = chained;
        chainedRun = true;
    }
}

int cadRunMacroCommand(tCadEngine& engine, bool step) {
    AllPaths& paths = *GetAllPaths();
    paths.macroFile.clear();
    int filterIndex = 1;
    tMacroPrompts& prompts = engine.Commands().Prompts();
    if (prompts.AskFileName("Select macro name to run", paths.macroFile, "MAC", paths.macroFolder, kRunFilter,
                            filterIndex, true) != 0)
        return -1;
    try {
        const std::string chosen = paths.macroFile;
        cadRunMacro(engine, chosen.c_str(), step);
    } catch (const std::exception&) {
        ErrorMessage("Error executing macro !\nPlease re-check the macro syntax.");
    }
    // A held prompt is not replaced: a blank stands in for it.
    prompts.SetPrompt(cadLibrary().holdHelpText ? " " : engine.Commands().Host().StandardPrompt());
    return 0;
}

std::int32_t cadMacroExec(tCadEngine& engine) {
    return cadRunMacroCommand(engine, false);
}

std::int32_t cadMacroExecStep(tCadEngine& engine) {
    long line = macStepStartLine();
    engine.Commands().Prompts().AskLong("Enter macro line number after which single stepping will start",
                                        line);
    macSetStepStartLine(static_cast<std::int32_t>(line));
    return cadRunMacroCommand(engine, true);
}
