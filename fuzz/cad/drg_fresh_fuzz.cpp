// A DRG drawing loaded into an empty drawing: the header taken over, the
// settings applied, blocks and objects read.
#include "cad/file/drg_load.h"
#include "cad/store/drg_lock.h"
#include "cad_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    const std::string path = tvfuzz::WriteInput("input.drg", data, size);
    {
        tCadEngine engine;
        tDrgLoadRequest request;
        request.path = path;
        request.newDrawing = 1;
        cadLoadDrawing(engine, request);
    }
    cadUnlockDrawing(path.c_str());
    tvfuzz::ForgetLastRun();
    return 0;
}
