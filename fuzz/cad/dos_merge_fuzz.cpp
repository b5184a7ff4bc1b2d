// A drawing of the older DOS program merged into a surveyor drawing that
// already holds layers, blocks and objects: placed by a typed reference point,
// scale and rotation (an ordinary DOS drawing) or by the survey origins (a
// surveyor one), so the transform runs on every converted object. Every
// object the drawing holds afterwards must pass the object check, and a merge
// that is refused must leave the layers and objects as they were.
#include <cstdio>
#include <cstdlib>

#include "cad/base/macro_state.h"
#include "cad/file/dos_drawing.h"
#include "cad/store/drawing_state.h"
#include "cad_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    const std::string path = tvfuzz::WriteInput("merged.dos.drg", data, size);
    {
        tCadEngine engine;
        tvfuzz::BuildHeldDrawing(engine);
        // A surveyor drawing of the northern hemisphere in metres, its origin
        // far from the seeds' own.
        std::uint8_t* d = engine.GetDrawingState().GetDrawingDefaults();
        cadPut<std::int16_t>(d, DrawingDefaultsLayout::kOriginSwitch, 0);
        cadPut<std::int16_t>(d, DrawingDefaultsLayout::kReverse, 1);
        cadPut<std::int16_t>(d, DrawingDefaultsLayout::kUnitsCode, 1);
        const int layers = engine.GetLayerTable().GetCount();
        const tvfuzz::tHeldObjects before = tvfuzz::LookAtObjects(engine);
        tMacroState& macro = cadMacroState();
        macro.SetTypedAhead("50000,-60000 2,30");
        macro.TextActive = 1;
        const std::int16_t result = cadLoadDosDrawing(engine, path, 0, 0, 1, 1, 0);
        macro.TextActive = 0;
        macro.SetTypedAhead("");
        const tvfuzz::tHeldObjects after = tvfuzz::LookAtObjects(engine);
        if (after.unsound != 0)
            std::fprintf(stderr, "%d unsound objects\n", after.unsound), std::abort();
        if (result != 1 && (engine.GetLayerTable().GetCount() != layers || after.objects != before.objects))
            std::fprintf(stderr, "refused merge changed the drawing\n"), std::abort();
    }
    tvfuzz::ForgetLastRun();
    return 0;
}
