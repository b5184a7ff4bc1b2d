/*
 * Converts the cursor's drawing position to world coordinates in place, then rounds both values to
 * the coordinate decimals of the drawing defaults, so the result is no finer than that setting.
 */
#include "cad/exchange/cursor_world.h"

#include "cad/base/round_to_decimals.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"

void cadGetCursorWorld(tDrawingDocument& engine, double* x, double* y) {
    double wx = engine.GetCursorX(), wy = engine.GetCursorY();
    engine.DrawingToWorld(wx, wy);
    const int decimals = cadGet<std::int16_t>(engine.GetDrawingState().GetDrawingDefaults(),
                                              DrawingDefaultsLayout::kCoordDecimals);
    *x = cadRoundToDecimals(wx, decimals);
    *y = cadRoundToDecimals(wy, decimals);
}
