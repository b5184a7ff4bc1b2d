// A macro data file read by the macro verbs that split it: READ into number
// and string variables, READLN into a string, in turn until the end of the
// file. Every read must give a line or the end of data, keep each field and
// line within its size, and reach the end within one read per byte.
#include <cstdlib>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/macro_state.h"
#include "cad/macro/macro_data_files.h"
#include "cad_fuzz_support.h"

namespace {

constexpr std::size_t kLongestField = 3999;
constexpr std::size_t kLongestLine = 998;

std::string Text(const char* name) {
    std::string value;
    macGetStringVar(name, value);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    tvfuzz::WriteInput("data.txt", data, size);
    GetAllPaths()->macroFolder = tvfuzz::Folder().string();
    cadMacroState().EnterTextMacro(tvfuzz::PathOf("fuzz.mac").c_str());
    {
        tCadEngine engine;
        if (engine.ExecuteCommandLine("#OPEN 0 data.txt") != 0)
            std::abort();
        bool ended = false;
        for (std::size_t reads = 0; reads <= size + 1 && !ended; ++reads) {
            if (reads % 2 == 0) {
                const int result = engine.ExecuteCommandLine("#READ 0 A,B$,C,D$ E");
                if (result != 0 && result != -2)
                    std::abort();
                for (const char* name : {"B$", "D$"})
                    if (Text(name).size() > kLongestField)
                        std::abort();
                ended = result == -2;
                if (ended && Text("B$") != "<NULL>")
                    std::abort();
            } else {
                if (engine.ExecuteCommandLine("#READLN 0 L$") != 0)
                    std::abort();
                const std::string line = Text("L$");
                if (line.size() > kLongestLine)
                    std::abort();
                ended = line == "<NULL>";
            }
        }
        if (!ended)
            std::abort();  // more reads than the file has bytes
    }
    macCloseMacroFiles();
    cadFreeMacroState();
    tvfuzz::ForgetLastRun();
    return 0;
}
