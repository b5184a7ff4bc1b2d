// What the dimension commands share: the measured value, the step between
// stacked dimension lines and the bearing of the last skewed dimension.

#include "cad/base/round_to_decimals.h"
#include "cad/draw/dimension_commands.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/dimension_draw.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"

double& cadSkewedDimensionBearing() {
    static double bearing = 0;
    return bearing;
}

double cadMeasureDimensionLength(tDrawingDocument& engine, double drawingLength) {
    const std::uint8_t* defaults = engine.GetDrawingState().GetDrawingDefaults();
    const int decimals = cadGet<std::int16_t>(defaults, AngleTextLayout::kDistanceDecimals);
    return cadRoundToDecimals(engine.DrawingToWorldLength(drawingLength), decimals);
}

double cadDimensionLineStep(tDrawingDocument& engine) {
    const tDimensionDefault d(cadDimensionDefaultRecord(engine));
    return d.GetTextHeight() * d.GetLineFeed() * kDimensionUnit;
}
