#include "cad/file/drawing_clear.h"

#include "cad/engine/cad_engine.h"

namespace {

tDrawingClearer registeredClearer = nullptr;

}  // namespace

void cadSetDrawingClearer(tDrawingClearer clearer) {
    registeredClearer = clearer;
}

void cadClearDrawing(tCadEngine& engine) {
    if (registeredClearer != nullptr && registeredClearer(engine))
        return;
    engine.DeleteDrawingObjects();
    engine.CreateDrawingObjects();
    engine.SetDataDirty(false);
}
