// The preview picture of a DRG file: the whole drawing drawn in memory by
// the renderer on the view defaults' background, registered with the store's
// writer when the library loads. At preview size most lines of a large
// drawing are dots, many on the same pixel: each such dot is drawn once.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/base/view_port.h"
#include "cad/render/draw_modes.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_extents.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_preview.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "platform/gdi/dc.h"

namespace {

constexpr std::int32_t kRulerSwitch = 80;  // int16 of the view defaults: 1 hides the rulers

// The cursor of the engine's window, or the engine's own without one.
void SetCursor(tDrawingDocument& engine, double x, double y) {
    if (tViewHost* window = engine.GetViewPort().Owner)
        window->SetCursorPosition(x, y);
    else
        engine.SetCursorPosition(x, y);
}

// Puts back the view port, the ruler switch and the cursor on every path.
class tPreviewState {
public:
    explicit tPreviewState(tDrawingDocument& engine)
        : m_engine(engine),
          m_view(engine.GetViewPort()),
          m_ruler(cadGet<std::int16_t>(engine.GetDrawingState().GetViewDefaults(), kRulerSwitch)),
          m_mode(gDrawMode) {
        cadSetWaitCursor(true);
    }
    ~tPreviewState() {
        cadSetWaitCursor(false);
        cadPut<std::int16_t>(m_engine.GetDrawingState().GetViewDefaults(), kRulerSwitch, m_ruler);
        m_engine.GetViewPort() = m_view;
        SetCursor(m_engine, 0, 0);
        gDrawMode = m_mode;
    }

private:
    tDrawingDocument& m_engine;
    tViewPort m_view;
    std::int16_t m_ruler;
    std::int32_t m_mode;
};

constexpr std::int32_t kViewBoxes = 10;        // int16 of the view defaults: objects shown as boxes
constexpr std::int32_t kViewSmallFactor = 36;  // double: the redraw's level of detail

// Draws the objects as the redraw does, except that a line the renderer
// would draw as a one-pixel dot is drawn only when that pixel does not
// already hold the same dot: the renderer draws what it draws, the painter
// only leaves out repeats. Anything else goes to the renderer whole.
class tPreviewPainter {
public:
    tPreviewPainter(tDrawingDocument& engine, tRenderer& renderer)
        : m_engine(engine),
          m_renderer(renderer),
          m_view(engine.GetViewPort()),
          m_cells(static_cast<std::size_t>(kPreviewWidth) * kPreviewHeight),
          m_boxes(renderer.ViewShort(kViewBoxes) != 0) {}

    // False when the user stopped the drawing.
    bool Draw(std::uint8_t* object) {
        tPatternHeader h(object);
        // The redraw's level of detail: a small object shows its first element only.
        const double limit = m_renderer.ViewDouble(kViewSmallFactor) * m_view.GetViewWidth();
        const bool small = OutputKind == 0 &&
                           h.Get(PatternLayout::kMaxX) - h.Get(PatternLayout::kMinX) <= limit &&
                           h.Get(PatternLayout::kMaxY) - h.Get(PatternLayout::kMinY) <= limit;
        if (!CollectDots(object, small)) {
            tRedrawContext context;
            context.object = object;
            m_renderer.DrawBlockMember(context);
            ++m_generation;  // the renderer may have drawn over any recorded dot
            return context.status != -1;
        }
        m_engine.CheckPatternLayer(object);
        if (!h.Flags().IsVisible())
            return true;
        const int layer = h.GetLayer();
        const int savedLayer = m_engine.GetDrawLayer();
        m_engine.SetDrawLayer(layer);
        m_view.SetObjectFlag(h.Flags().IsClipped() ? 1 : 0);
        for (const tDot& dot : m_dots) {
            const std::uint64_t key =
                (static_cast<std::uint64_t>(static_cast<std::uint32_t>(layer)) << 32) ^
                static_cast<std::uint32_t>(cadGet<std::int32_t>(dot.line, LineLayout::kPen)) ^
                (static_cast<std::uint64_t>(dot.line[LineLayout::kLineType]) << 56);
            tCell& cell =
                m_cells[static_cast<std::size_t>(dot.y) * kPreviewWidth + static_cast<std::size_t>(dot.x)];
            if (cell.generation != m_generation || cell.key != key) {
                m_renderer.DrawElement(dot.line);
                cell = {key, m_generation};
            }
        }
        m_engine.SetDrawLayer(savedLayer);
        m_view.SetObjectFlag(1);
        return true;
    }

private:
    struct tCell {
        std::uint64_t key = 0;
        std::uint32_t generation = 0;
    };
    struct tDot {
        std::uint8_t* line;
        int x, y;
    };

    // The dots of an object that the redraw would draw as one-pixel dots of
    // lines well inside the picture, in plain colours; false for any other.
    // Of a small object only the first element counts: the redraw draws no other.
    bool CollectDots(std::uint8_t* object, bool firstOnly) {
        m_dots.clear();
        tPatternHeader h(object);
        if (h.GetHatch() != 0 || (m_boxes && h.GetMark() == 0))
            return false;
        const tLayerTable& layers = m_engine.GetLayerTable();
        if (layers.GetHighlightMode() != kHighlightOff && h.GetLayer() != layers.GetCurrentLayer())
            return false;
        bool dots = true;
        cadForEachElement(object, [&](std::uint8_t* e) {
            dots = tRecordHeader(e).GetType() == kRecLine && AddDot(e);
            return dots && !firstOnly;
        });
        return dots;
    }

    bool AddDot(std::uint8_t* e) {
        if (tRecordFlags(e).GetSelection() != 0 || cadGet<float>(e, LineLayout::kWidth) != 0)
            return false;
        const double x1 = cadGet<double>(e, LineLayout::kX1), y1 = cadGet<double>(e, LineLayout::kY1);
        const double x2 = cadGet<double>(e, LineLayout::kX2), y2 = cadGet<double>(e, LineLayout::kY2);
        const double dx = x2 - x1, dy = y2 - y1;
        if (dx == 0 && dy == 0)
            return false;  // a point: drawn as a marker
        // Wholly inside the clip window, where the renderer draws it as it lies.
        const CadRect& clip = m_view.WorldClip();
        auto inside = [&](double x, double y) {
            return x >= clip.left && x <= clip.right && y >= clip.bottom && y <= clip.top;
        };
        if (!inside(x1, y1) || !inside(x2, y2))
            return false;
        // Less than a pixel from end to end: the device ends lie at most one
        // pixel apart, which the renderer draws as a dot at the start.
        const double* m = m_view.GetScaleRef();
        if (!(std::fabs(dx * m[0] + dy * m[1]) < 1 && std::fabs(dx * m[3] + dy * m[4]) < 1))
            return false;
        int x = 0, y = 0;
        if (m[1] == 0 && m[3] == 0) {
            // The view port's own sums, without a call for each of a million lines.
            double X = 0, Y = 0;
            m_view.WorldToScreenLinear(x1, y1, X, Y);
            x = static_cast<int>(std::fmax(-1e9, std::fmin(1e9, X)));
            y = static_cast<int>(std::fmax(-1e9, std::fmin(1e9, Y)));
        } else {
            m_view.WorldToScreen(x1, y1, x, y);
        }
        if (x < 0 || y < 0 || x >= kPreviewWidth || y >= kPreviewHeight)
            return false;
        // The same dot as the one before it changes no pixel.
        if (!m_dots.empty()) {
            const tDot& last = m_dots.back();
            if (last.x == x && last.y == y && last.line[LineLayout::kLineType] == e[LineLayout::kLineType] &&
                cadGet<std::int32_t>(last.line, LineLayout::kPen) ==
                    cadGet<std::int32_t>(e, LineLayout::kPen))
                return true;
        }
        m_dots.push_back({e, x, y});
        return true;
    }

    tDrawingDocument& m_engine;
    tRenderer& m_renderer;
    tViewPort& m_view;
    std::vector<tCell> m_cells;
    std::vector<tDot> m_dots;
    std::uint32_t m_generation = 1;
    bool m_boxes;
};

// Every object, then what the redraw draws after them; drawings with
// fileblocks (outlined and clipped per drawing) go through the redraw itself.
void DrawPreview(tDrawingDocument& engine, tRenderer& renderer) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    for (int n = 0; n < vd.GetDrawingCount(); ++n)
        if (vd.GetEntry(n).seedId > 0) {
            renderer.RedrawAll();
            return;
        }
    if (!vd.HasWorkingBlock())
        return;
    cadSetNormalMode();
    tPreviewPainter painter(engine, renderer);
    tPatternWalk walk;
    walk.visibleLayersOnly = 1;  // nothing of a hidden layer is drawn
    walk.data = &painter;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            if (!static_cast<tPreviewPainter*>(w->data)->Draw(w->object))
                w->continueCode = -1;
        },
        &walk);
    if (OutputKind == 0 && renderer.ViewShort(tRenderer::kViewConstruction) != 0) {
        renderer.DrawConstructionGeometry();
        cadSetNormalMode();
    }
    if (OutputKind == 0)
        renderer.DisplayPaperBorder();
    cadSetNormalMode();
}

bool RenderPreview(tDrawingDocument& engine, tRgbImage& image, tPreviewView* view) {
    const CadRect extents = cadObjectsExtents(engine, true);
    if (extents.left == kEmptyMin)
        return false;
    tPreviewState keep(engine);
    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(nullptr) ||
        !bitmap.CreateCompatibleBitmap(&memory, kPreviewWidth, kPreviewHeight))
        return false;
    CBitmap* old = memory.SelectObject(&bitmap);
    tViewPort& vp = engine.GetViewPort();
    const double cx = (extents.left + extents.right) / 2, cy = (extents.bottom + extents.top) / 2;
    SetCursor(engine, cx, cy);
    double w = std::fabs(extents.right - extents.left);
    const double h = std::fabs(extents.top - extents.bottom);
    if (w == 0 && h == 0)
        w = 0.1 * std::fabs(vp.GetExtentsRect()->Width());
    if (w == 0 && h == 0)
        w = DrawingUnitsPerMm;  // no extents rectangle either: a millimetre of paper
    const RECT client{0, 0, kPreviewWidth, kPreviewHeight};
    vp.SetDeviceRect(client);
    const double aspect = static_cast<double>(kPreviewHeight) / kPreviewWidth;
    const double width = std::fabs(std::max(w, h / aspect));
    cadPut<std::int16_t>(engine.GetDrawingState().GetViewDefaults(), kRulerSwitch, 1);
    vp.SetClientRect(&client, 0);
    vp.SetWindowWidth(width, cx, cy);
    vp.SetPaintRect(client);
    tRenderer renderer(engine);
    tDC dc(&memory, &engine.GetLayerTable(), cadStandardColours.selectionPen);
    memory.FillSolidRect(&client, renderer.Background());
    if (!cadBackupRunning) {
        renderer.SetDC(&dc);
        DrawPreview(engine, renderer);
        renderer.SetDC(nullptr);
    }
    dc.RestoreObjects();
    image.Resize(kPreviewWidth, kPreviewHeight);
    for (int y = 0; y < kPreviewHeight; ++y) {
        for (int x = 0; x < kPreviewWidth; ++x) {
            const COLORREF c = memory.GetPixel(x, y);
            std::uint8_t* p = image.At(x, y);
            p[0] = GetRValue(c);
            p[1] = GetGValue(c);
            p[2] = GetBValue(c);
        }
    }
    memory.SelectObject(old);
    if (view) {
        view->centreX = cx;
        view->centreY = cy;
        view->width = vp.GetViewWidth();
    }
    return true;
}

const bool previewRegistered = [] {
    cadSetPreviewRenderer(RenderPreview);
    return true;
}();

}  // namespace
