/*
 * Turns one segment's bulge into an arc-centre vertex and adds it to the document, then leaves in
 * vertex the point (x1, y1), which is not added here.
 */
#include "cad/render/polyline_corner_arc.h"

#include <cmath>

#include "cad/render/polyline_adding.h"

void cadPolylineCornerArc(tDrawingDocument& engine, double x1, double y1, double x2, double y2, double& bulge,
                          tPolylineVertex& vertex) {
    constexpr double kDegrees = 57.29577951308232;
    const double d = std::hypot(x2 - x1, y2 - y1);
    if (d < 1e-6 || std::fabs(bulge) < 0.01) {
        bulge = 0;
    } else {
        // Signed distance from the chord's middle to the centre: d = 4 and bulge 0.5 give 4 / (2 *
        // 4/3) = 1.5.
        const double h = d / (2 * std::tan(2 * std::atan(bulge)));
        const double phi = (std::atan2(y2 - y1, x2 - x1) * kDegrees - 90) / kDegrees;
        vertex = tPolylineVertex{};
        vertex.x = (x1 + x2) / 2 + h * std::cos(phi);
        vertex.y = (y1 + y2) / 2 + h * std::sin(phi);
        vertex.SetKind(bulge < 0 ? 1 : 2);
        cadAddPolylineVertex(engine, vertex);
    }
    vertex = tPolylineVertex{};
    vertex.x = x1;
    vertex.y = y1;
}
