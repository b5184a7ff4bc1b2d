// A clipboard block of the drawing's own format, as another program of the
// suite (or a damaged clipboard) may hold it, pasted into a drawing that
// already holds an object (`cadPasteClipboardBlockAt`). Whatever the block
// says, every object the drawing holds afterwards must be sound.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "cad/store/object_check.h"
#include "cad/window/clipboard_commands.h"
#include "cad_fuzz_support.h"

namespace {

void CheckObject(tPatternWalk* walk) {
    tPatternHeader header(walk->object);
    const int fault = cadCheckObject(walk->object, header.End(), 32768, 0, nullptr);
    if (fault != 0 && fault != kCheckDeletedElements && fault != kCheckHatchElements)
        std::fprintf(stderr, "fault %d\n", fault), std::abort();  // a pasted object the drawing cannot hold
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    {
        tCadEngine engine;
        engine.GetVirtualDrawing().addpat("MINE");
        tvfuzz::AddLine(engine, 0, 0, 100, 50);
        engine.GetVirtualDrawing().addpat("_");
        const std::vector<std::uint8_t> block(data, data + size);
        const std::int32_t result = cadPasteClipboardBlockAt(engine, block, 10, 20);
        if (result < -1)
            std::abort();
        tPatternWalk walk;
        engine.ForEachPattern(CheckObject, &walk);
    }
    tvfuzz::ForgetLastRun();
    return 0;
}
