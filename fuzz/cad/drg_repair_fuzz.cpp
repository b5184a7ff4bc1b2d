// A damaged DRG drawing read by the repair: every object checked and written
// into the repair macro, or the file scanned for objects when its header
// cannot be read. The macro is always finished with its end lines.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cad/file/drawing_repair.h"
#include "cad/file/drg_load.h"
#include "cad/store/drg_lock.h"
#include "cad_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    const std::string path = tvfuzz::WriteInput("input.drg", data, size);
    std::string macro;
    {
        tCadEngine engine;
        tRepairState repair(path, engine);
        cadAttachRepair(engine, &repair);
        tDrgLoadRequest request;
        request.path = path;
        cadLoadDrawing(engine, request);
        repair.Finish();
        cadAttachRepair(engine, nullptr);
        macro = repair.MacroPath();
    }
    cadUnlockDrawing(path.c_str());
    std::ifstream in(macro);
    std::stringstream text;
    text << in.rdbuf();
    const std::string written = text.str();
    if (written.size() < 4 || written.compare(written.size() - 4, 4, "END\n") != 0)
        std::abort();
    tvfuzz::ForgetLastRun();
    return 0;
}
