/*
 * Measures in drawing units, converts to world units and only then rounds, so the decimals apply
 * to the world length.
 */
#include "cad/engine/measure_distance.h"

#include "cad/base/plane_geometry.h"
#include "cad/base/round_to_decimals.h"
#include "cad/engine/cad_engine.h"

double cadMeasureDistance(tCadEngine& engine, double x1, double y1, double x2, double y2, int decimals) {
    return cadRoundToDecimals(engine.DrawingToWorldLength(cadPointDistance(x1, y1, x2, y2)), decimals);
}
