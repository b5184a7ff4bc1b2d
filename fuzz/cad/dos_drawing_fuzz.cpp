// A drawing of the older DOS program: every object checked, layer letters
// named, objects converted element by element (continued or split when long).
#include "cad/file/dos_drawing.h"
#include "cad_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    const std::string path = tvfuzz::WriteInput("dos.drg", data, size);
    {
        tCadEngine engine;
        cadLoadDosDrawing(engine, path, 0, 0, 1, 1, 0);
    }
    tvfuzz::ForgetLastRun();
    return 0;
}
