/*
 * Draws the highlight marks of a fileblock straight onto the view's device context: a hatched clip
 * rectangle, a square on the base point and the name beside it. cadShowFileblockMarker reads the
 * pattern's info and calls the three drawing functions in that order, so the label lands on top.
 * Each of them does nothing when the view has no device context.
 */
#include "cad/input/fileblock_marker.h"

#include <algorithm>

#include "cad/base/cad_rect.h"
#include "cad/input/cad_view.h"
#include "cad/render/pen_table.h"
#include "cad/render/renderer.h"
#include "cad/render/tdc.h"
#include "cad/store/fileblock_seeds.h"

namespace {

constexpr int kLabelHeight = 14;
constexpr const char* kLabelFace = "MS SANS SERIF";

tDC* ViewDC(tCadView& view) {
    return view.Renderer().GetDC();
}

}  // namespace

void cadDrawFileblockClip(tCadView& view, const double clip[4]) {
    tDC* dc = ViewDC(view);
    if (dc == nullptr)
        return;
    // The clip corners may come in either order; sorting them gives a box with left <= right and
    // top <= bottom.
    const CadRect box{std::min(clip[0], clip[2]), std::min(clip[1], clip[3]), std::max(clip[0], clip[2]),
                      std::max(clip[1], clip[3])};
    CadRect shown;
    cadRectIntersection(shown, box, *view.GetVPort()->GetViewRect());
    // An inverted result means the clip lies outside the view. Equal edges still pass and draw a
    // thin box.
    if (shown.left > shown.right || shown.bottom > shown.top)
        return;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    view.GetVPort()->WorldToScreen(shown.left, shown.top, x1, y1);
    view.GetVPort()->WorldToScreen(shown.right, shown.bottom, x2, y2);
    const std::int32_t pen = cadHighlightPen();
    dc->SelectPen(PS_SOLID, 0, pen);
    dc->SelectBrush(BS_HATCHED, dc->PenColour(pen), HS_DIAGCROSS);
    // Transparent mode keeps the gaps of the hatch from being filled with the background colour.
    const int oldMode = dc->GetDC()->SetBkMode(TRANSPARENT);
    // GDI leaves out the right and bottom edges, hence the extra pixel.
    dc->GetDC()->Rectangle(x1, y1, x2 + 1, y2 + 1);
    dc->GetDC()->SetBkMode(oldMode);
}

void cadDrawFileblockBase(tCadView& view, double x, double y) {
    tDC* dc = ViewDC(view);
    if (dc == nullptr)
        return;
    int X = 0, Y = 0;
    view.GetVPort()->WorldToScreen(x, y, X, Y);
    dc->SelectPen(PS_SOLID, 0, cadHighlightPen());
    // Nine rows, Y - 4 to Y + 4, fill the square.
    for (int row = Y - 4; row <= Y + 4; ++row)
        dc->DrawLine(X - 4, row, X + 5, row);
}

void cadDrawFileblockLabel(tCadView& view, double x, double y, const std::string& text) {
    tDC* dc = ViewDC(view);
    if (dc == nullptr || text.empty())
        return;
    int X = 0, Y = 0;
    view.GetVPort()->WorldToScreen(x, y, X, Y);
    const int oldMode = dc->GetDC()->SetBkMode(TRANSPARENT);
    const UINT align = TA_BOTTOM | TA_CENTER;
    // The white copy, one pixel right and down, goes first so that the coloured text covers it.
    dc->DrawText(kLabelHeight, kLabelFace, 0, 0, align, nullptr, RGB(255, 255, 255), X + 1, Y + 1, text);
    dc->DrawText(kLabelHeight, kLabelFace, 0, 0, align, nullptr, dc->PenColour(cadHighlightPen()), X, Y,
                 text);
    dc->GetDC()->SetBkMode(oldMode);
}

void cadShowFileblockMarker(tDrawingDocument& engine, const std::uint8_t* object) {
    tCadView* view = cadViewOf(engine);
    if (view == nullptr || object == nullptr)
        return;
    tFileblockInfo info;
    cadGetPatternInfo(const_cast<std::uint8_t*>(object), info);
    if (info.clipped)
        cadDrawFileblockClip(*view, info.clip);
    cadDrawFileblockBase(*view, info.baseX, info.baseY);
    cadDrawFileblockLabel(*view, info.baseX, info.baseY, info.name);
}
