// A text file loaded into a drawing as texts (FILETXT, cadTextFileToDrawing):
// it is read to its end, every line read becomes one line of exactly one
// text, and no text passes the load's length.
#include <cstdlib>
#include <string>

#include "cad/file/text_files.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/pattern_walk.h"
#include "cad_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    const std::string path = tvfuzz::WriteInput("block.txt", data, size);
    {
        tCadEngine engine;
        const int read = engine.Commands().InvokeVerb("FILETXT", (path + " [0,0]").c_str(), false);
        if (read < 0)
            std::abort();
        int lines = 0;
        tPatternWalk walk;
        walk.data = &lines;
        engine.ForEachPattern(
            [](tPatternWalk* w) {
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    if (cadRecordType(e) != kRecText)
                        return true;
                    const std::size_t length =
                        cadTextFieldLength(e, TextLayout::kText, cadRecordLength(e) - TextLayout::kText);
                    const std::string text(reinterpret_cast<const char*>(e + TextLayout::kText), length);
                    // A single line longer than the load's length cannot be: lines are cut at 150.
                    if (length > kLoadedTextLength || text.size() < 2 ||
                        text.compare(text.size() - 2, 2, "\\N") != 0)
                        std::abort();
                    for (std::size_t at = text.find("\\N"); at != std::string::npos;
                         at = text.find("\\N", at + 2))
                        ++*static_cast<int*>(w->data);
                    return true;
                });
            },
            &walk);
        // A line that holds "\N" itself counts twice: only fewer lines than read is wrong.
        if (lines < read)
            std::abort();
    }
    tvfuzz::ForgetLastRun();
    return 0;
}
