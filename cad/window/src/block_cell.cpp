/*
 * Paints one cell of a block-choosing menu and, as the library loads, hands the block and symbol
 * menus to cadSymbolMenus. The cell painter borrows the current view: its engine supplies the
 * block table, view port and prototypes, and its renderer is pointed at the cell for one call. The
 * block is inserted twice in the same record, first at scale 1 to measure it, then scaled and
 * centred to be drawn. Whatever was borrowed has to be put back before the call ends.
 */
#include "cad/window/block_cell.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/base/view_port.h"
#include "cad/engine/cad_engine.h"
#include "cad/render/draw_modes.h"
#include "cad/render/pen_colours.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/block_records.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_extents.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_types.h"
#include "cad/style/symbol_menus.h"
#include "cad/window/cad_window.h"
#include "cad/window/graphic_menu.h"
#include "cad/window/symbol_cell.h"
#include "platform/gdi/dc.h"
#include "platform/ui/wnd.h"

namespace {

// The scale that fits extent into room on one axis, 0 when the extent is none.
double AxisFactor(double room, double extent) {
    // The sign of the quotient is kept, and 0 tells the caller this axis sets no limit. Room 200
    // over extent 50 gives 4.
    return extent != 0 ? room / extent : 0;
}

void SymbolCell(CDC* dc, int left, int top, int right, int bottom, int item) {
    cadDrawSymbolCell(dc, RECT{left, top, right, bottom}, static_cast<std::int16_t>(item));
}

// Without blocks the menu isn't opened and -1 comes back, which also keeps the clamp's upper bound
// from falling below 0. With 5 blocks, a current of 9 opens on 4.
int BlockMenu(tDrawingDocument& engine, int current) {
    const int count = engine.GetVirtualDrawing().GetBlocks().GetCount();
    return count > 0 ? cadGraphicMenu("Select Block for LineStyle", count, cadDrawBlockCell,
                                      std::clamp(current, 0, count - 1))
                     : -1;
}

int SymbolMenu(int count, int current) {
    return cadGraphicMenu("Select Symbol", count, SymbolCell, current);
}

// The constant exists for its initialiser, which runs during static initialisation and so needs no
// call from elsewhere.
const bool kMenusGiven = [] {
    cadSymbolMenus() = tSymbolMenus{BlockMenu, SymbolMenu};
    return true;
}();

}  // namespace

void cadDrawBlockCell(CDC* cell, int left, int top, int right, int bottom, int block) {
    CCadWindow* window = cadGetCurrentView();
    if (window == nullptr || cell == nullptr)
        return;
    tCadEngine& engine = window->Engine();
    const StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    if (block < 0 || block >= blocks.GetCount())
        return;
    // The insert at the origin, scale 1, unturned; expanding it writes into
    // the insert prototype, which is given back.
    std::uint8_t* prototype = engine.GetPrototype(kRecBlockInsert);
    const std::vector<std::uint8_t> kept(prototype, prototype + kBlockInsertLength);
    std::vector<std::uint8_t> insert(prototype, prototype + kBlockInsertLength);
    const std::int32_t key = cadGet<std::int32_t>(blocks.GetStyle(block), RecordHeaderLayout::kKey);
    cadFillBlockInsert(insert.data(), key, blocks.GetName(block), 0, 0, 0, 1, 1, 1, 0, nullptr);
    CadRect extents;
    cadGetElementExtents(engine, extents, insert.data());

    // While this wrapper is the view's current context, CCadWindow::OutputElsewhere is true, so a
    // repaint of the view leaves its kept picture alone.
    tUseOtherhDC wrapper(cell, &engine.GetLayerTable(), cadStandardColours.selectionPen);
    tDC* before = window->SetpDC(&wrapper);
    const RECT rect{left, top, right, bottom};
    cell->FillSolidRect(&rect, RGB(255, 255, 255));
    const RECT inner{left + 1, top + 1, right - 1, bottom - 1};
    tViewPort& vp = engine.GetViewPort();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Both corners go through the view's present zoom, so the room is in drawing units and can be
    // compared with the block's extents.
    vp.ScreenToDrawing(inner.left, inner.bottom, x1, y1);
    vp.ScreenToDrawing(inner.right, inner.top, x2, y2);
    const double sx = AxisFactor(x2 - x1, extents.right - extents.left);
    const double sy = AxisFactor(y2 - y1, extents.top - extents.bottom);
    // The smaller factor lets both axes fit: room 40 by 30 and a block 20 by 10 give 2 and 3, so 2
    // is used. A flat block takes its one usable axis, and a block without size stays at 1.
    double factor = 1;
    if (sx != 0 && sy != 0)
        factor = std::min(std::fabs(sx), std::fabs(sy));
    else if (sx != 0 || sy != 0)
        factor = sx != 0 ? sx : sy;
    double cx = 0, cy = 0;
    extents.Centre(cx, cy);
    // Scaling moves the block's centre to cx * factor, which is subtracted here. With the cell's
    // middle at 50, cx 10 and factor 2, the insert goes to 30 and the centre lands on 50.
    cadFillBlockInsert(insert.data(), key, blocks.GetName(block), (x1 + x2) / 2 - cx * factor,
                       (y1 + y2) / 2 - cy * factor, 0, factor, factor, 1, 0, nullptr);
    // Drawn as the one element of an object of the current layer, its
    // by-block pens in the layer's pen.
    cadPut<std::int32_t>(insert.data(), InsertLayout::kPen, kByLayerPen);
    std::vector<std::uint8_t> object(engine.GetPrototype(kRecPatternHeader),
                                     engine.GetPrototype(kRecPatternHeader) + kPatternHeaderLength);
    tPatternHeader(object.data()).SetLayer(engine.GetLayerTable().GetCurrentLayer());
    object.insert(object.end(), insert.begin(), insert.end());
    // The length counts header and insert, so it is set after the append, through a fresh header
    // since the vector may have moved its bytes.
    tPatternHeader(object.data()).SetObjectLength(static_cast<std::int32_t>(object.size()));
    engine.UpdateObjectExtents(object.data());
    window->Renderer().DrawObject(object.data());

    const int height = GetSystemMetrics(SM_CXSCREEN) >= 700 ? 10 : 8;
    CFont font;
    font.CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "MS SANS SERIF");
    CFont* oldFont = cell->SelectObject(&font);
    const UINT oldAlign = cell->SetTextAlign(TA_CENTER);
    const int oldMode = cell->SetBkMode(TRANSPARENT);
    cell->TextOut((inner.left + inner.right) / 2, static_cast<int>(inner.bottom - height * 1.1),
                  blocks.GetName(block));
    cell->SetBkMode(oldMode);
    cell->SetTextAlign(oldAlign);
    cell->SelectObject(oldFont);
    // The renderer must let go of the wrapper before this function returns, as the wrapper is a
    // local.
    window->SetpDC(before);
    wrapper.RestoreObjects();
    std::copy(kept.begin(), kept.end(), prototype);
}
