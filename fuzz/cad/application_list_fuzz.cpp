// The application list APPLICS.PRG read by the launcher (cadRunApplication):
// the side menu offers display names of at most 9 characters, and the
// command line proposed for the chosen line is that line's rest, trimmed.
// The command line question is cancelled, so no program ever starts.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cad/file/import_export.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad_fuzz_support.h"

namespace {

class LauncherAnswers : public tDefaultPrompts {
public:
    std::size_t choice = 1;
    bool proposed = false;
    int AskString(const char* prompt, std::string& text, int) override {
        const std::string asked = prompt;
        if (asked.rfind("Sidemenu:", 0) == 0) {
            std::size_t start = 0;
            for (std::size_t end = 0; start <= text.size(); start = end + 1) {
                end = text.find(',', start);
                if (end == std::string::npos)
                    end = text.size();
                if (end - start > kApplicationNameLength)
                    std::abort();
            }
            text = std::to_string(choice);
            return 0;
        }
        // The proposed command line is trimmed and fits a list line.
        if (!text.empty() && (text.front() == ' ' || text.back() == ' ' ||
                              text.size() > static_cast<std::size_t>(kApplicationLineLength)))
            std::abort();
        proposed = true;
        return -1;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    std::filesystem::create_directories(cadApplicationFolder());
    const std::string list = cadApplicationFolder() + "/APPLICS.PRG";
    const std::string written = tvfuzz::WriteInput("applics.prg", data, size);
    std::filesystem::copy_file(written, list, std::filesystem::copy_options::overwrite_existing);
    {
        tCadEngine engine;
        LauncherAnswers answers;
        answers.choice = size > 0 ? data[0] % 4 + 1 : 1;
        engine.Commands().Prompts().SetUserPrompts(&answers);
        if (cadRunApplication(engine) != -1)
            std::abort();
        engine.Commands().Prompts().SetUserPrompts(nullptr);
    }
    tvfuzz::ForgetLastRun();
    return 0;
}
