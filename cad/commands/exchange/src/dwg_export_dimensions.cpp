// Linear, ordinate, angular and radial dimensions of the export.

#include <cmath>
#include <numbers>
#include <string>

#include "cad/exchange/dwg_export_conversions.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/dimension_draw.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "dwg_export_context.h"
#include "dwg_export_parts.h"

namespace {

constexpr double kRadians = std::numbers::pi / 180;

// The dimension defaults' text size and angle (tenths of a degree).
double DefaultTextSize(tDrawingDocument& engine) {
    return cadGet<float>(engine.GetDrawingState().GetRecord(kRecDimDefault),
                         DimDefaultLayout::kText + TextDefaultLayout::kHeight);
}
double DefaultTextAngle(tDrawingDocument& engine) {
    return cadGet<std::int16_t>(engine.GetDrawingState().GetRecord(kRecDimDefault),
                                DimDefaultLayout::kText + TextDefaultLayout::kAngle);
}

OdGePoint3d Point(const tDwgExportContext& c, const std::uint8_t* e, std::int32_t x, std::int32_t y) {
    return c.World(cadGet<double>(e, x), cadGet<double>(e, y));
}

// Written as rotated: a horizontal or vertical direction, or extension lines of unequal length.
bool cadIsRotatedDimension(const std::uint8_t* e, int g) {
    if (g % 90 == 0)
        return true;
    using L = LinearDimLayout;
    const tLinearGeometry geometry = cadDimensionGeometry(e);
    const double first =
        std::hypot(cadGet<double>(e, L::kX1) - geometry.end1.x, cadGet<double>(e, L::kY1) - geometry.end1.y);
    const double second =
        std::hypot(cadGet<double>(e, L::kX2) - geometry.end2.x, cadGet<double>(e, L::kY2) - geometry.end2.y);
    return std::fabs(first - second) > 1e-12;
}

void Linear(tDwgExportContext& c, const std::uint8_t* e, OdDxfDimension& d) {
    using L = LinearDimLayout;
    const OdGePoint3d p1 = Point(c, e, L::kX1, L::kY1), p2 = Point(c, e, L::kX2, L::kY2),
                      p3 = Point(c, e, L::kX3, L::kY3);
    const int kind = e[L::kDimType];
    const int angle = cadGet<std::int16_t>(e, L::kAngle);
    d.extensionColor = d.lineColor;
    if (kind == 4 || kind == 5) {
        d.kind = 6;
        d.xAxis = kind == 4;
        d.defPoint = p1;
        d.point13 = p2;
        d.point14 = d.textPoint = p3;
        d.textRotation = c.twist + cadGet<std::int16_t>(e, L::kTextAngle) * 0.1 * kRadians;
        return;
    }
    d.point13 = p1;
    d.point14 = p2;
    d.textPoint = p3;
    // To the nearest whole degree, negative angles too (halves upwards), then 0 to 359.
    const int g = ((static_cast<int>(std::floor((angle + 5) / 10.0)) % 360) + 360) % 360;
    if (cadIsRotatedDimension(e, g)) {
        d.kind = 0;
        // Off the axes the direction keeps its tenths: a whole degree would
        // measure the dimension along another line.
        d.rotation = (g % 90 == 0 ? g : angle / 10.0) * kRadians;
        d.textRotation = c.twist + DefaultTextAngle(c.engine) * 0.1 * kRadians;
        if (g % 180 == 0) {
            d.defPoint = OdGePoint3d{p2.x, p3.y, 0};
        } else if (g % 90 == 0) {
            d.defPoint = OdGePoint3d{p3.x + cadTextHeightToDwg(c.engine, DefaultTextSize(c.engine)), p2.y, 0};
        } else {
            // Any other direction: the dimension line's end on the second extension line.
            const tLinearGeometry geometry = cadDimensionGeometry(e);
            d.defPoint = c.World(geometry.end2.x, geometry.end2.y);
        }
        return;
    }
    d.kind = 1;
    d.defPoint = p3;
    d.textRotation = c.twist + angle * 0.1 * kRadians;
}

// Three points about the centre: the legs' points, the arc at the layout's
// bisector on its arc radius, the text beyond it by the extension beyond.
void Angular(tDwgExportContext& c, const std::uint8_t* e, OdDxfDimension& d) {
    using A = AngularDimLayout;
    const tAngularLayout l = cadDimensionLayout(c.engine, e);
    const double cx = cadGet<double>(e, A::kCentreX), cy = cadGet<double>(e, A::kCentreY);
    double phi = l.bisector;
    if (phi < 0)
        phi += 360;
    const double rho = l.arcRadius;
    const double beyond =
        cadGet<double>(c.engine.GetDrawingState().GetRecord(kRecDimDefault), DimDefaultLayout::kOvershoot) *
        kDimensionUnit;
    const double ux = std::cos(phi * kRadians), uy = std::sin(phi * kRadians);
    d.kind = 5;
    d.point15 = c.World(cx, cy);
    d.point13 = c.World(l.first[0].x, l.first[0].y);
    d.point14 = c.World(l.second[2].x, l.second[2].y);
    d.defPoint = c.World(cx + rho * ux, cy + rho * uy);
    d.textPoint = c.World(cx + (rho + beyond) * ux, cy + (rho + beyond) * uy);
    d.textRotation = c.twist + std::atan2(d.point13.y - d.point14.y, d.point13.x - d.point14.x);
}

void Radial(tDwgExportContext& c, const std::uint8_t* e, OdDxfDimension& d) {
    using R = RadialDimLayout;
    const double cx = cadGet<double>(e, R::kCentreX), cy = cadGet<double>(e, R::kCentreY);
    const double rx = cadGet<double>(e, R::kRimX), ry = cadGet<double>(e, R::kRimY);
    d.textPoint = Point(c, e, R::kX3, R::kY3);
    d.textRotation = c.twist + cadGet<std::int16_t>(e, R::kAngle) * 0.1 * kRadians;
    if ((cadGet<std::int32_t>(e, R::kFlags) & 0x10000) != 0) {
        d.kind = 4;
        d.defPoint = c.World(cx, cy);
        d.point15 = c.World(rx, ry);
        if (e[R::kMiddleText] == 0)
            d.leaderLength =
                c.Length(std::hypot(rx - cadGet<double>(e, R::kX3), ry - cadGet<double>(e, R::kY3)));
        return;
    }
    d.kind = 3;
    d.userText = false;
    // The chord point is the rim's; the far chord point lies across the centre.
    d.point15 = c.World(rx, ry);
    d.defPoint = c.World(2 * cx - rx, 2 * cy - ry);
    d.leaderLength = c.Length(std::hypot(rx - cx, ry - cy) / 2);
}

}  // namespace

void cadExportDimension(tDwgExportContext& c, const std::uint8_t* e) {
    const int type = cadRecordType(e);
    OdDxfDimension d;
    const std::int32_t penOffset = type == kRecLinearDim    ? LinearDimLayout::kPen
                                   : type == kRecAngularDim ? AngularDimLayout::kPen
                                                            : RadialDimLayout::kPen;
    const OdDxfStyle s = c.Style(cadGet<std::int32_t>(e, penOffset), 255, 0);
    d.lineColor = s.colorIndex;
    // An empty text is the measured value, which the file shows as such.
    d.text = cadTextField(e, cadTextOffset(type));
    if (type == kRecLinearDim)
        Linear(c, e, d);
    else if (type == kRecAngularDim)
        Angular(c, e, d);
    else
        Radial(c, e, d);
    c.writer.addDimension(c.block, s, d);
}
