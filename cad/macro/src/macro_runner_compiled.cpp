// Compiled macros: recompiling a compiled macro whose source (or the program)
// is newer before it runs, and the verb COMPILEMAC.

#include <strings.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/file_copy.h"
#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/compiled_run.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_compiler.h"
#include "cad/macro/macro_runner.h"
#include "cad/macro/verb_dispatcher.h"

namespace {

constexpr std::size_t kPathLength = 259;
constexpr const char* kCompileFilter = "Macro Source (*.mac)|*.mac||";

// The path with its extension (after the last dot of its file name) made MBF.
std::string CompiledPath(const std::string& path) {
    // A dot counts only after the last separator: "/a.b/run" becomes "/a.b/run.MBF", not "/a.MBF".
    const std::size_t separator = path.find_last_of("/\\");
    const std::size_t dot = path.find_last_of('.');
    std::string compiled = dot != std::string::npos && (separator == std::string::npos || dot > separator)
                               ? path.substr(0, dot)
                               : path;
    compiled += ".MBF";
    return compiled.substr(0, kPathLength);
}

// The running program's file, whose rebuild makes every compiled macro stale.
std::string ProgramFile() {
    // With the error code overload a failed lookup gives an empty path instead of throwing, and
    // the caller then leaves out the program check.
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

const tVerbRegistration registration{
    {"COMPILEMAC", &cadCompileMacroCommand},
};

}  // namespace

// Recompiles when needed, then runs the compiled file. A nonzero compile result is returned
// without running, so an older compiled file does not run in place of a source that failed to
// compile.
int cadRunCompiledMacro(tCadEngine& engine, const char* path) {
    std::string source = path != nullptr ? path : "";
    const std::string compiled = CompiledPath(source);
    int result = 0;
    if (source != compiled) {
        const std::string program = ProgramFile();
        // A compiled file that does not exist counts as older, so a first run compiles too.
        const bool stale = cadIsFileNewer(source.c_str(), compiled.c_str()) ||
                           (!program.empty() && cadIsFileNewer(program.c_str(), compiled.c_str()));
        if (stale) {
            macFreeCompilerTables();
            // Reached with a name such as "run.mbf", which differs from "run.MBF" only in case;
            // the compiler needs the source, here "run.mac".
            if (source.size() >= 3 && strcasecmp(source.c_str() + source.size() - 3, "mbf") == 0) {
                const bool dotted = source.size() >= 4 && source[source.size() - 4] == '.';
                source.erase(source.size() - (dotted ? 4 : 3));
                source += ".mac";
            }
            // Without a source file the result stays 0 and the compiled file is run as it is.
            if (cadFileExists(source.c_str()))
                result = cadCompileMacroFile(engine, source.c_str());
        }
    }
    if (result != 0)
        return result;
    return cadRunCompiledFile(engine, compiled.c_str());
}

// Returns -1 when the file question gives a nonzero result, else the compiler's result; the box
// appears only on success.
std::int32_t cadCompileMacroCommand(tCadEngine& engine) {
    AllPaths& paths = *GetAllPaths();
    std::string name;
    int filterIndex = 1;
    if (engine.Commands().Prompts().AskFileName("Select Macro name to compile", name, "MAC",
                                                paths.macroFolder, kCompileFilter, filterIndex, true) != 0)
        return -1;
    macFreeCompilerTables();
    const int result = cadCompileMacroFile(engine, name.c_str());
    if (result == 0)
        cadInfoBox("Macro file %s\ncompiled successfully", name.c_str());
    return result;
}
