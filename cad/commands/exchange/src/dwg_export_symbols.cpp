// Symbol lines and symbol arcs (line type 240): rows of the symbol's block
// inserted along the element, as far as whole symbols fit, with the part
// left over drawn as line or arc (lines: only for continuous rows).

#include <cmath>
#include <numbers>
#include <string>

#include "cad/render/symbol_lines.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/virtual_drawing.h"
#include "core/geometry_numeric.h"
#include "dwg_export_context.h"
#include "dwg_export_parts.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadians = std::numbers::pi / 180;

// The writer's block of a symbol number; -1 when the drawing has none.
int SymbolBlock(const tDwgExportContext& c, std::int16_t symbol) {
    const char* name = c.engine.GetVirtualDrawing().GetBlocks().GetNameByHandle(symbol);
    const auto found = name != nullptr ? c.blocks.find(name) : c.blocks.end();
    return found == c.blocks.end() ? -1 : found->second;
}

double UnitFactor(const tDwgExportContext& c) {
    const double f =
        cadGet<double>(c.engine.GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kUnitsFactor);
    return f > 0 ? f : 1;
}

}  // namespace

bool cadExportSymbolLine(tDwgExportContext& c, const std::uint8_t* e, const OdDxfStyle& style) {
    using L = LineLayout;
    const double x1 = cadGet<double>(e, L::kX1), y1 = cadGet<double>(e, L::kY1);
    const double x2 = cadGet<double>(e, L::kX2), y2 = cadGet<double>(e, L::kY2);
    const std::int16_t symbol = cadGet<std::int16_t>(e, L::kStyle);
    const int block = SymbolBlock(c, symbol);
    const double f = UnitFactor(c);
    // Nose to tail, each symbol as long as its block is wide; else at the element's spacing.
    const double spacing = SymbolContinuous ? std::fabs(BlockWidth(c.engine, symbol) * f)
                                            : cadGet<float>(e, L::kWidth) * 100000.0;
    const double length = std::hypot(x2 - x1, y2 - y1);
    // No spacing (or no symbol): the row cannot be laid out; the caller draws the line.
    if (!(spacing > 0) || block < 0 || length <= 0)
        return false;
    const double dx = (x2 - x1) / length, dy = (y2 - y1) / length;
    double a = std::atan2(y2 - y1, x2 - x1) * 180 / kPi;
    if (c.reversed)
        a += 180;
    const int n = static_cast<int>(length / spacing);
    const double rest = length / spacing - n;
    OdDxfStyle s = style;
    s.lineWeight = 0;
    // Continuous rows are centred: half the part left over at each end, drawn plain.
    const bool ends = SymbolContinuous && std::fabs(rest) > 1e-12;
    const double lead = ends ? rest * spacing / 2 : 0;
    if (ends)
        c.writer.addLine(c.block, s, c.World(x1, y1), c.World(x1 + dx * lead, y1 + dy * lead));
    for (int k = 0; k < n; ++k) {
        const double at = lead + k * spacing;
        c.writer.addInsert(c.block, s, c.writer.blockName(block), c.World(x1 + dx * at, y1 + dy * at),
                           {f, f, 1}, a * kRadians, {});
    }
    if (ends) {
        const double at = lead + n * spacing;
        c.writer.addLine(c.block, s, c.World(x1 + dx * at, y1 + dy * at), c.World(x2, y2));
    }
    return true;
}

bool cadExportSymbolArc(tDwgExportContext& c, const std::uint8_t* e, const OdDxfStyle& style, bool full) {
    using A = ArcLayout;
    const double sx = cadGet<double>(e, A::kStartX), sy = cadGet<double>(e, A::kStartY);
    const double cx = cadGet<double>(e, A::kCentreX), cy = cadGet<double>(e, A::kCentreY);
    const double ex = cadGet<double>(e, A::kEndX), ey = cadGet<double>(e, A::kEndY);
    const double r = std::hypot(sx - cx, sy - cy), spacing = cadGet<float>(e, A::kWidth);
    const int block = SymbolBlock(c, cadGet<std::int16_t>(e, A::kStyle));
    if (!(spacing > 0) || block < 0 || r <= 0)
        return false;
    double a0 = std::atan2(sy - cy, sx - cx) * 180 / kPi;
    double a1 = full ? a0 + 360 : std::atan2(ey - cy, ex - cx) * 180 / kPi;
    if (a1 + coreTolerance(a1) < a0)
        std::swap(a0, a1);
    // A spacing wider than the circle's diameter gives one symbol per half turn.
    const double half = std::min(spacing / (2 * r / 100000), 1.0);
    const double g = std::max(2 * std::asin(half) * 180 / kPi, 0.001);
    const double turns = std::fabs(a1 - a0) / g;
    const int n = static_cast<int>(turns);
    const double rest = turns - n;
    // The leftover arcs' angles are the world's; the symbols keep the drawing's direction.
    const double turn = c.reversed ? 180 : 0;
    const OdGePoint3d centre = c.World(cx, cy);
    const double radius = c.Length(r);
    OdDxfStyle s = style;
    s.lineWeight = 0;
    double phi = a0;
    if (rest > 1e-12) {
        const double end = a0 + (full ? rest * g : rest * g / 2);
        c.writer.addArc(c.block, s, centre, radius, (a0 + turn) * kRadians, (end + turn) * kRadians);
        phi = end;
    }
    const double f = UnitFactor(c);
    for (int k = 0; k < n; ++k, phi += g) {
        const double t = phi * kPi / 180;
        c.writer.addInsert(c.block, s, c.writer.blockName(block),
                           c.World(cx + r * std::cos(t), cy + r * std::sin(t)), {f, f, 1},
                           (phi + 90) * kRadians, {});
    }
    if (rest > 1e-12 && !full)
        c.writer.addArc(c.block, s, centre, radius, (phi + turn) * kRadians, (a1 + turn) * kRadians);
    return true;
}
