// Symbol line types: a line drawn as a row of inserts of a block, each cell
// one repeat distance long (or the block's own width when spacing by block
// width), a shortened first and last cell drawn plain.
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "cad/base/notices.h"
#include "cad/base/view_port.h"
#include "cad/engine/cad_engine.h"
#include "cad/render/pen_colours.h"
#include "cad/render/renderer.h"
#include "cad/render/symbol_lines.h"
#include "cad/store/block_expand.h"
#include "cad/store/block_records.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_extents.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "core/geometry_numeric.h"

bool SymbolContinuous = false;

tSymbolLineState& cadSymbolLineState() {
    static tSymbolLineState state;
    return state;
}

namespace {

constexpr std::int32_t kViewLineSymbols = 26;  // view defaults: draw symbol lines with their symbols
constexpr double kDegrees = 180 / 3.14159265358979323846;

// Passed through the data pointer of each walk, so inserts at every nesting depth widen the same
// box.
struct tWidthWalk {
    tDrawingDocument* engine;
    tExtentsBox box;
};

// Declared ahead because the two functions call each other: WidenByInsert expands an insert with
// this as its callback, and this goes back to WidenByInsert for an insert found inside the block.
void WidenByObject(tPatternWalk* walk);

// Widens the box by the objects an insert expands into, nested inserts included.
void WidenByInsert(tWidthWalk& width, const std::uint8_t* insert) {
    tPatternWalk walk;
    walk.document = width.engine;
    walk.drawing = &width.engine->GetVirtualDrawing();
    walk.data = &width;
    cadExpandBlockInsert(*width.engine, insert, WidenByObject, &walk);
}

void WidenByObject(tPatternWalk* walk) {
    auto& width = *static_cast<tWidthWalk*>(walk->data);
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        if (tRecordHeader(e).GetType() == kRecBlockInsert)
            WidenByInsert(width, e);
        else
            cadWidenBoxByElement(width.box, e);
        return true;
    });
    walk->continueCode = 1;
}

}  // namespace

// Measures the block by expanding an insert of it placed at the origin with scale 1 and no
// rotation, so the result is in the block's own units. A negative or unknown key gives 0.
double BlockWidth(tDrawingDocument& engine, std::int32_t key) {
    const StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    if (key < 0 || !blocks.HasHandle(key))
        return 0;
    std::vector<std::uint8_t> insert(kBlockInsertLength, 0);
    std::memcpy(insert.data(), engine.GetPrototype(kRecBlockInsert), kBlockInsertLength);
    cadFillBlockInsert(insert.data(), key, blocks.GetNameByHandle(key), 0, 0, 0, 1, 1, 1, 0, nullptr);
    constexpr double kBig = std::numeric_limits<double>::max();
    // The box starts inside out, so the first element sets both sides. A block that widens nothing
    // keeps maxX below minX and comes out as 0; one reaching from x 2 to x 7 gives 5.
    tWidthWalk width{&engine, {kBig, kBig, -kBig, -kBig}};
    WidenByInsert(width, insert.data());
    return width.box.maxX >= width.box.minX ? width.box.maxX - width.box.minX : 0;
}

// Pen 1 stands in when the document is not a tCadEngine or its symbolLayer lies outside the layer
// table.
std::int32_t cadSymbolLayerPen(tDrawingDocument& drawing) {
    const auto* engine = dynamic_cast<const tCadEngine*>(&drawing);
    if (engine == nullptr)
        return 1;
    const tLayerTable& table = drawing.GetLayerTable();
    const int layer = engine->symbolLayer;
    return layer >= 0 && layer < table.GetCount() ? table.layers[static_cast<std::size_t>(layer)].GetPen() : 1;
}

void DrawSymbolLine(tRenderer& renderer, double x1, double y1, double x2, double y2, int lineType,
                    std::int32_t pen, float symbolScale, std::int32_t key) {
    tDrawingDocument& engine = renderer.Document();
    (void)lineType;  // the symbols carry the look; plain pieces are solid
    // A user break does not drop the line: it is still drawn, but plain, which spares the block
    // expansion.
    const bool stopped = engine.Prompts().CheckUserBreak() != 0;
    if (pen == kByLayerPen)
        pen = cadSymbolLayerPen(engine);
    tViewPort& vp = renderer.ViewPort();
    if (vp.GetObjectFlag() && vp.ClipLine(x1, y1, x2, y2) == 0)
        return;
    if (renderer.ViewShort(kViewLineSymbols) == 0 || stopped) {
        renderer.DisplayLine(x1, y1, x2, y2, 1, pen, 0);
        return;
    }
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    if (key < 0 || !blocks.HasHandle(key)) {
        // The flag keeps a drawing with many such lines from reporting the same block for each
        // one. The line itself is still drawn, in pen 15 instead of its own.
        tSymbolLineState& state = cadSymbolLineState();
        if (!state.missingBlockShown) {
            state.missingBlockShown = true;
            const char* name = key >= 0 ? blocks.GetNameByHandle(key) : nullptr;
            cadReport(tNoticeKind::Error, "Drawing has symbol linestyles, but block %s not found in drawing",
                      name != nullptr ? name : "");
        }
        renderer.DisplayLine(x1, y1, x2, y2, 7, 15, 0);
        return;
    }
    const double dxLine = x2 - x1, dyLine = y2 - y1;
    const double len = std::hypot(dxLine, dyLine);
    const double angle = std::atan2(dyLine, dxLine) * kDegrees;
    const double c = std::cos(angle / kDegrees), s = std::sin(angle / kDegrees);
    const double wb = BlockWidth(engine, key);
    const double k = std::max(1.0, static_cast<double>(symbolScale));
    const double scale =
        cadGet<double>(engine.GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale);
    const tLayerTable& layers = engine.GetLayerTable();
    const double magnification = layers.MagX(layers.GetCurrentLayer());
    // This changes a global setting: once a line met during loading has a cell under 1.5 pixels,
    // later lines are spaced by block width too, as nothing here switches it back.
    if (!gBlockWidthSpacing && cadSymbolLineState().loadingDrawing &&
        vp.DrawingToPixels(k * DrawingUnitsPerMm * magnification) < 1.5)
        gBlockWidthSpacing = true;
    const double cell =
        gBlockWidthSpacing ? wb * scale * magnification : k * DrawingUnitsPerMm * magnification;
    // Written as a negated comparison so that a NaN cell also ends here. A block of width 0 does
    // as well, which protects the division by cell below and a loop that would otherwise never
    // advance.
    if (!(vp.DrawingToPixels(cell) >= 1.5) || !std::isfinite(cell)) {
        renderer.DisplayLine(x1, y1, x2, y2, 1, pen, 0);
        return;
    }
    const double n = len / cell;
    // The part of a cell left over is shared between both ends. With len 10 and cell 4, n is 2.5
    // and remainder 0.5: a plain piece of 1, symbols at 1 and 5, then a plain piece of 1.
    const double remainder = std::abs(n - 1) <= 1e-12 ? 0 : n - std::floor(n);
    // For a block wider than its cell the first piece is not shortened and the rest at the far end
    // is not drawn plain.
    const bool wide = wb - cell > coreTolerance(cell);
    std::vector<std::uint8_t> insert(kBlockInsertLength, 0);
    std::memcpy(insert.data(), engine.GetPrototype(kRecBlockInsert), kBlockInsertLength);
    const char* name = blocks.GetNameByHandle(key);
    double t = 0;
    bool first = true;
    // Each pass moves t forward or breaks. A line exactly one cell long fails the last-cell test
    // through its comparison of cell with len, and so gets its symbol.
    while (len - coreTolerance(len) > t) {
        const double px = x1 + t * c, py = y1 + t * s;
        const bool shortened = first && remainder != 0 && !wide;
        const double length = shortened ? remainder * cell / 2 : cell;
        if (shortened) {
            renderer.DisplayLine(px, py, px + length * c, py + length * s, 1, pen, 0);
            t = length;
        } else if (length + coreTolerance(length) >= len - t && std::abs(cell - len) > coreTolerance(len)) {
            // The last cell would pass the far end: the rest is drawn plain.
            if (!wide)
                renderer.DisplayLine(px, py, x2, y2, 1, pen, 0);
            break;
        } else {
            // One record buffer serves the whole line; each pass refills its position and then
            // sets the pen.
            cadFillBlockInsert(insert.data(), key, name, px, py, 0, scale, scale, scale, angle, nullptr);
            cadPut(insert.data(), InsertLayout::kPen, pen);
            renderer.DrawElement(insert.data());
            t += cell;
        }
        first = false;
    }
}
