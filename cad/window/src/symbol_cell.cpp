/*
 * Draws one symbol, scaled to fit and with its name near the bottom, into a rectangle of a given
 * device context. It borrows the current view for this: the cell's corners are taken into drawing
 * units, the object is moved and scaled to them in a local buffer, and the view's own renderer
 * brings it back to the cell's pixels. The window's device context and the transformation option
 * are swapped meanwhile and put back afterwards.
 */
#include "cad/window/symbol_cell.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/base/message_boxes.h"
#include "cad/base/view_port.h"
#include "cad/draw/symbol_files.h"
#include "cad/draw/symbol_loading.h"
#include "cad/engine/cad_engine.h"
#include "cad/render/draw_modes.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/pattern_header.h"
#include "cad/store/vmem_settings.h"
#include "cad/window/cad_window.h"
#include "platform/gdi/dc.h"
#include "platform/ui/wnd.h"

namespace {

constexpr int kPaperCentring = 2;  // the transformation option paper centring uses
constexpr std::size_t kShownName = 32;

// The factor that fits extent into room on one axis, 0 when the extent is none.
double AxisFactor(double room, double extent) {
    return extent != 0 ? room / extent : 0;
}

}  // namespace

void cadDrawSymbolCell(CDC* cell, const RECT& rect, std::int16_t symbol) {
    CCadWindow* window = cadGetCurrentView();
    if (window == nullptr || cell == nullptr)
        return;
    tCadEngine& engine = window->Engine();
    std::vector<std::uint8_t> object(static_cast<std::size_t>(cadMaxPatternSize));
    if (cadLoadSymbol(engine, symbol, object.data()) != 0) {
        cadErrorBox("Symbol not found in symbol file.. enter a new symbol file");
        return;
    }
    tUseOtherhDC wrapper(cell, &engine.GetLayerTable(), cadStandardColours.selectionPen);
    // From here to the second SetpDC the window draws through wrapper, a local object; a return in
    // between would leave it a dangling pointer.
    tDC* before = window->SetpDC(&wrapper);
    cell->FillSolidRect(&rect, RGB(255, 255, 255));

    const RECT inner{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
    tViewPort& vp = engine.GetViewPort();
    double left = 0, bottom = 0, right = 0, top = 0;
    vp.ScreenToDrawing(inner.left, inner.bottom, left, bottom);
    vp.ScreenToDrawing(inner.right, inner.top, right, top);
    using P = PatternLayout;
    const std::uint8_t* o = object.data();
    const double x1 = cadGet<double>(o, P::kMinX), y1 = cadGet<double>(o, P::kMinY);
    const double x2 = cadGet<double>(o, P::kMaxX), y2 = cadGet<double>(o, P::kMaxY);
    const double sx = AxisFactor(right - left, x2 - x1), sy = AxisFactor(top - bottom, y2 - y1);
    // The smaller of the two factors fits both ways: room of 100 x 80 for a symbol of 50 x 20
    // gives 2 and 4, so 2. A flat line has a factor on one axis only and uses that one; a single
    // point stays at 1.
    double factor = 1;
    if (sx != 0 && sy != 0)
        factor = std::min(std::fabs(sx), std::fabs(sy));
    else if (sx != 0 || sy != 0)
        factor = sx != 0 ? sx : sy;
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    const int option = cadTransformMode;
    cadTransformMode = kPaperCentring;
    // The shift brings the symbol's centre to the cell's: with x from 10 to 30 and the cell's
    // middle at 100 it is 100 - 20 = 80.
    engine.TransformPattern(object.data(), (left + right) / 2 - cx, (bottom + top) / 2 - cy, cx, cy, 1, 0,
                            factor, factor, false);
    cadTransformMode = option;
    window->Renderer().DrawObject(object.data());

    const tSymbolTable& symbols = cadSymbolTable();
    if (symbol >= 0 && static_cast<std::size_t>(symbol) < symbols.entries.size()) {
        const int height = GetSystemMetrics(SM_CXSCREEN) >= 700 ? 10 : 8;
        CFont font;
        font.CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "MS SansSerif");
        CFont* oldFont = cell->SelectObject(&font);
        const UINT oldAlign = cell->SetTextAlign(TA_CENTER);
        const int oldMode = cell->SetBkMode(TRANSPARENT);
        const std::string name = symbols.entries[static_cast<std::size_t>(symbol)].name.substr(0, kShownName);
        // TA_CENTER makes x the middle of the text; a 10 pixel font starts 11 pixels above the
        // inner bottom edge.
        cell->TextOut((inner.left + inner.right) / 2, static_cast<int>(inner.bottom - height * 1.1), name);
        cell->SetBkMode(oldMode);
        cell->SetTextAlign(oldAlign);
        // The font must be out of the context before its destructor runs.
        cell->SelectObject(oldFont);
    }
    window->SetpDC(before);
    wrapper.RestoreObjects();
}
