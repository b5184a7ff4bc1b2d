/*
 * Draws the marker as plain circle and line primitives centred on the given point, so it is
 * painted or added to a CAD layer just as the prims object was set up.
 */
#include "theme_draw_marker.h"

#include <cmath>

#include "cad/base/cad_pt.h"
#include "map/database/map_state.h"
#include "theme_draw_prims.h"

namespace {

enum : int { kCircle = 0, kCross = 1, kTriangle = 2, kDiamond = 3 };

}  // namespace

void mapDrawReferenceMarker(tThemePrims& prims, const _CadPt& at) {
    const MapDisplaySettings& settings = mapState().display;
    if (settings.showReference == 0)
        return;
    const double x = at.x, y = at.y, s = settings.referenceSize / 2;
    const long pen = settings.referencePen;  // a CAD pen number
    switch (settings.referenceType) {
        case kCircle:
            prims.Circle(x, y, s, pen);
            break;
        case kCross:
            prims.Line(x - s, y, x + s, y, pen);
            prims.Line(x, y - s, x, y + s, pen);
            break;
        case kTriangle: {
            // Half the height of an equilateral triangle whose side is referenceSize: size 10
            // gives s = 5 and h = 4.33. The point therefore lies midway between base and tip, not
            // at the centroid.
            const double h = std::sqrt(0.75 * settings.referenceSize * settings.referenceSize) / 2;
            prims.Line(x - s, y - h, x + s, y - h, pen);
            prims.Line(x + s, y - h, x, y + h, pen);
            prims.Line(x, y + h, x - s, y - h, pen);
            break;
        }
        case kDiamond:
            prims.Line(x - s, y, x, y + s, pen);
            prims.Line(x, y + s, x + s, y, pen);
            prims.Line(x + s, y, x, y - s, pen);
            prims.Line(x, y - s, x - s, y, pen);
            break;
        // An unknown type draws no marker.
        default:
            break;
    }
}
