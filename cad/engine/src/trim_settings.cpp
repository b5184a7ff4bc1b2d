/*
 * Starts the fillet radius and both chamfer lengths at 5 world units, converted to the document's
 * drawing units.
 */
#include "cad/engine/trim_settings.h"

#include "cad/store/drawing_document.h"

namespace {

constexpr double kStartWorldLength = 5.0;

}  // namespace

tTrimSettings cadStartTrimSettings(const tDrawingDocument& engine) {
    tTrimSettings s;
    const double length = engine.WorldToDrawingLength(kStartWorldLength);
    s.filletRadius = length;
    s.chamferFirst = length;
    s.chamferSecond = length;
    return s;
}
