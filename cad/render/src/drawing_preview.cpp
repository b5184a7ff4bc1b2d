// The preview picture of a DRG file: the whole drawing drawn in memory by
// the renderer on the view defaults' background, registered with the store's
// writer when the library loads.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cad/base/cad_library.h"
#include "cad/base/view_port.h"
#include "cad/render/draw_modes.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_preview.h"
#include "cad/store/pattern_header.h"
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

struct tExtents {
    double left = kEmptyMin, bottom = kEmptyMin, right = kEmptyMax, top = kEmptyMax;
};

// The extents of the objects on visible layers.
tExtents DrawingExtents(tDrawingDocument& engine) {
    tExtents extents;
    tPatternWalk walk;
    walk.visibleLayersOnly = 1;
    walk.data = &extents;
    walk.document = &engine;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            tPatternHeader h(w->object);
            if (!h.HasElements() || !w->document->GetLayerTable().IsVisible(h.GetLayer()))
                return;
            const double minX = h.Get(PatternLayout::kMinX), maxX = h.Get(PatternLayout::kMaxX);
            const double minY = h.Get(PatternLayout::kMinY), maxY = h.Get(PatternLayout::kMaxY);
            if (minX > maxX || minY > maxY)
                return;  // an object without drawable extents
            auto& e = *static_cast<tExtents*>(w->data);
            e.left = std::min(e.left, minX);
            e.bottom = std::min(e.bottom, minY);
            e.right = std::max(e.right, maxX);
            e.top = std::max(e.top, maxY);
        },
        &walk);
    return extents;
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

bool RenderPreview(tDrawingDocument& engine, tRgbImage& image, tPreviewView* view) {
    const tExtents extents = DrawingExtents(engine);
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
        renderer.RedrawAll();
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
