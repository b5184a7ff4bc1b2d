// A DRG drawing merged into a drawing that already holds layers, blocks and
// objects: the layer correspondence, block names and keys met again, the
// objects placed by a reference point, scale and rotation. Every object the
// drawing holds afterwards must pass the object check.
#include <cstdio>
#include <cstdlib>

#include "cad/file/drg_load.h"
#include "cad_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    const std::string path = tvfuzz::WriteInput("merged.drg", data, size);
    {
        tCadEngine engine;
        tvfuzz::BuildHeldDrawing(engine);
        tDrgLoadRequest request;
        request.path = path;
        request.newDrawing = 0;
        // Placed off the origin, scaled and turned: the transform runs on every object.
        request.referenceX = 250;
        request.referenceY = -40;
        request.scale = 2.0;
        request.rotation = 30.0;
        cadLoadDrawing(engine, request);
        const int unsound = tvfuzz::LookAtObjects(engine).unsound;
        if (unsound != 0)
            std::fprintf(stderr, "%d unsound objects\n", unsound),
                std::abort();  // merged past what a store keeps
    }
    tvfuzz::ForgetLastRun();
    return 0;
}
