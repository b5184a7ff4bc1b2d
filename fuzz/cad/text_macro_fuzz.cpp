// A text macro file run line by line (`cadRunMacro`): blocks, loops, jumps
// back across the file's blocks, assignments and expressions with their
// functions. Inputs whose lines run verbs, chain to other files or start
// programs are passed over; the run is single-stepped and the stepping
// answer turns to no after a few thousand lines, so endless loops end. The
// run must end with its data files closed and its modes off.
#include <cctype>
#include <cstdlib>
#include <string>

#include "cad/base/macro_state.h"
#include "cad/macro/macro_data_files.h"
#include "cad/macro/macro_run_error.h"
#include "cad/macro/macro_runner.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/macro/verb_table.h"
#include "cad_fuzz_support.h"

namespace {

constexpr int kMostLines = 4000;

// The user: yes to the stepping question until enough lines have run.
class BoundedUser : public tDefaultPrompts {
public:
    bool Confirm(const char*) override { return ++questions < kMostLines; }
    int questions = 0;
};

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// True when a line's first word is a verb or CHAIN, or a program could start.
bool Refused(const std::string& text) {
    if (Upper(text).find("SHELL") != std::string::npos)
        return true;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::size_t p = start;
        while (p < end && (text[p] == ' ' || text[p] == '\t'))
            ++p;
        std::size_t q = p;
        while (q < end && text[q] != ' ' && text[q] != '\t' && text[q] != '(' && text[q] != '=' &&
               text[q] != '\r' && text[q] != '\0')
            ++q;
        const std::string word = Upper(text.substr(p, q - p));
        if (word == "CHAIN" || (!word.empty() && tVerbTable::Instance().Find(word) != nullptr))
            return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (Refused(text))
        return 0;
    const std::string path = tvfuzz::WriteInput("input.MAC", data, size);
    {
        tCadEngine engine;
        BoundedUser user;
        engine.Commands().Prompts().SetUserPrompts(&user);
        if (cadRunMacro(engine, path.c_str(), true) != 0)
            std::abort();  // the file is there: it must run
        for (int i = 0; i < kMacroDataFiles; ++i)
            if (macDataFile(i)->stream != nullptr)
                std::abort();  // a data file left open after the end
        if (cadMacroState().SingleStep || macRunPosition().dump)
            std::abort();  // a mode outlived its run
        engine.Commands().Prompts().SetUserPrompts(nullptr);
    }
    tvfuzz::ForgetLastRun();
    return 0;
}
