// Text frames: where the frame of a laid-out text goes and the pieces of its
// outline, and the renderer's drawing of them and of a text element.

#include "cad/render/text_frame.h"

#include <cstring>

#include "cad/render/draw_modes.h"
#include "cad/render/pen_colours.h"
#include "cad/render/renderer.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"

namespace {

constexpr double kBalloonDepth = 1.03;
constexpr double kPlainHeight = 1.2;
constexpr double kCircleRadius = 0.6;

}  // namespace

std::vector<tFramePiece> cadFrameOutline(double x, double y, double w, double H, double c, double s,
                                         bool rounded) {
    // P0 the lower corner, P1 along the text, P2 and P3 above them.
    const double p[4][2] = {
        {x, y}, {x + w * c, y + w * s}, {x + w * c - H * s, y + w * s + H * c}, {x - H * s, y + H * c}};
    if (rounded && H > w) {
        const double mx = (p[0][0] + p[2][0]) / 2, my = (p[0][1] + p[2][1]) / 2;
        const double r = kCircleRadius * H;
        return {{true, mx + r, my, mx, my, mx + r, my}};
    }
    auto line = [&](int a, int b) { return tFramePiece{false, p[a][0], p[a][1], 0, 0, p[b][0], p[b][1]}; };
    // The ends run from P1 to P2 and from P3 to P0: counter-clockwise about
    // their middles, so both bulge outwards.
    auto end = [&](int a, int b) {
        if (!rounded)
            return line(a, b);
        return tFramePiece{true,    p[a][0], p[a][1], (p[a][0] + p[b][0]) / 2, (p[a][1] + p[b][1]) / 2,
                           p[b][0], p[b][1]};
    };
    return {line(0, 1), end(1, 2), line(2, 3), end(3, 0)};
}

tFramePlacement cadTextFramePlacement(const tTextBox& box, bool rounded) {
    const double h = box.blockHeight, c = box.cosAngle, s = box.sinAngle;
    const double a = box.ascent, d = box.descent;
    // The lower corner lies below a reference point along the downward normal (s, -c).
    auto below = [&](const double from[2], double depth, double height) {
        return tFramePlacement{from[0] + depth * s, from[1] - depth * c, height};
    };
    if (rounded)
        return below(box.origin, kBalloonDepth * h, h);
    if (a == 0 || d == 0)
        return below(box.origin, kPlainHeight * h, kPlainHeight * h);
    const double H = kPlainHeight * (a + d - box.internalLeading);
    return below(box.lineOrigin, a + d + 0.1 * H, H);
}

int cadDrawFrameOutline(tRenderer& renderer, double x, double y, double w, double H, double c, double s,
                        std::int32_t pen, bool rounded) {
    for (const tFramePiece& piece : cadFrameOutline(x, y, w, H, c, s, rounded)) {
        if (piece.arc)
            renderer.DrawStyledArc(piece.x1, piece.y1, piece.cx, piece.cy, piece.x2, piece.y2, 0, 1, pen, 0,
                                   1, 0, 0);
        else
            renderer.DisplayLine(piece.x1, piece.y1, piece.x2, piece.y2, 1, pen, 0);
    }
    return 0;
}

int cadDisplayTextFrame(tRenderer& renderer, const tTextBox& box, std::int32_t pen, bool rounded) {
    const tFramePlacement at = cadTextFramePlacement(box, rounded);
    return cadDrawFrameOutline(renderer, at.x, at.y, box.length, at.height, box.cosAngle, box.sinAngle, pen,
                               rounded);
}

int cadDrawTextRecord(tRenderer& renderer, std::uint8_t* text) {
    std::int32_t pen = cadGet<std::int32_t>(text, TextLayout::kPen);
    if (pen == kByLayerPen) {
        tDrawingDocument& document = renderer.Document();
        const int layer = document.GetDrawLayer();
        const tLayerTable& layers = document.GetLayerTable();
        if (layer >= 0 && layer < layers.GetCount())
            pen = layers.layers[static_cast<std::size_t>(layer)].GetPen();
    }
    if (CurrentPlotPen != 0 && pen != CurrentPlotPen)
        return 0;
    char* face = reinterpret_cast<char*>(text + TextLayout::kFont);
    if (face[0] == '\0')
        cadPutTextField(text, TextLayout::kFont, 32, "Arial");
    // Stroke-font texts are drawn by the stroke-font code.
    if (face[0] == '+')
        return 0;
    tTextBox box;
    return renderer.DrawText(text, true, box);
}
