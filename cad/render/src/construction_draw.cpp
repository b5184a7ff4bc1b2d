// Construction geometry on the view: infinite lines across the view window
// and full circles, kept apart from the drawing's objects.
#include <cmath>

#include "cad/render/draw_modes.h"
#include "cad/render/renderer.h"
#include "cad/store/byte_io.h"
#include "cad/store/geometry_store.h"
#include "cad/store/record_header.h"

namespace {

constexpr int kGeometryLine = 52, kGeometryCircle = 53;
constexpr std::int32_t kGeometryPen = 36;
constexpr std::int32_t kGeometryLineType = 14;  // in the geometry line and pen record

}  // namespace

void tRenderer::DrawConstructionGeometry() {
    if (gDrawOverride == 0)
        cadSetConstructionMode();
    cadForEachGeometryRecord(m_engine.GetVirtualDrawing(), [&](const std::uint8_t* record) {
        DrawGeometryLine(record);
        return true;
    });
}

void tRenderer::DrawGeometryLine(const std::uint8_t* record) {
    const std::uint8_t* style = m_engine.GetDrawingState().GetRecord(kRecGeometryLinePen);
    const int lineType = style != nullptr ? cadGet<std::int16_t>(style, kGeometryLineType) : 1;
    const std::int32_t pen = cadGet<std::int32_t>(record, kGeometryPen);
    const double a = cadGet<double>(record, 12), b = cadGet<double>(record, 20),
                 c = cadGet<double>(record, 28);
    const CadRect& view = *ViewPort().GetViewRect();
    switch (cadRecordType(record)) {
        case kGeometryLine:
            // a x + b y = c from the bottom to the top of the view when steep, else
            // from its left to its right; b = 0 is always steep.
            if ((std::abs(a) > 0.7 || b == 0) && a != 0)
                DisplayLine((c - b * view.bottom) / a, view.bottom, (c - b * view.top) / a, view.top,
                            lineType, pen, 0);
            else if (b != 0)
                DisplayLine(view.left, (c - a * view.left) / b, view.right, (c - a * view.right) / b,
                            lineType, pen, 0);
            break;
        case kGeometryCircle:
            // Centre (a, b), radius c: a whole circle.
            DrawStyledArc(a + c, b, a, b, a + c, b, 0, static_cast<std::int16_t>(lineType), pen, 0, 1, 0, 0);
            break;
        default:
            break;
    }
}
