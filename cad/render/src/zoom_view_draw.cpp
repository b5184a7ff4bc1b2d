/*
 * Draws one stored zoom view as a rectangle with its slot number in the middle. Centre and width
 * come from the document's zoom defaults, and the view port's aspect gives the height. The number
 * goes to the renderer as a temporary text record built on the document's text prototype. Without
 * a device context, or with n outside the slots, nothing is drawn.
 */
#include "cad/render/zoom_view_draw.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "cad/render/renderer.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/zoom_defaults.h"

namespace {

constexpr std::int32_t kZoomViewPen = 4;
constexpr int kZoomViewLineType = 1;
constexpr std::uint8_t kCentred = 5;   // justification: centred across and up
constexpr double kTextUnit = 10000.0;  // drawing units per tenth of a millimetre of paper

}  // namespace

void cadDrawZoomView(tRenderer& renderer, int n) {
    if (renderer.GetDC() == nullptr || n < 0 || n >= kZoomSlots)
        return;
    tDrawingDocument& document = renderer.Document();
    const tZoomEntry view = tZoomDefaults(document).View(n);
    const tViewPort& port = renderer.ViewPort();
    const double halfHeight = view.width * port.GetAspect() / 2;
    renderer.DisplayRect(
        {view.x - view.width / 2, view.y - halfHeight, view.x + view.width / 2, view.y + halfHeight},
        kZoomViewLineType, kZoomViewPen);
    char number[12];
    std::snprintf(number, sizeof number, "%d", n);
    const std::uint8_t* prototype = document.GetDrawingState().GetTextPrototype();
    const auto length = static_cast<std::int32_t>(std::strlen(number));
    // Just the part before the text is copied, so the number takes over the prototype's settings
    // but not its characters.
    std::vector<std::uint8_t> text(prototype, prototype + TextLayout::kText);
    text.resize(static_cast<std::size_t>(cadTextRecordLength(kRecText, length)), 0);
    std::memcpy(text.data() + TextLayout::kText, number, static_cast<std::size_t>(length));
    cadPut(text.data(), 0, static_cast<std::int32_t>(text.size()));
    cadPut(text.data(), TextLayout::kX, view.x);
    cadPut(text.data(), TextLayout::kY, view.y);
    cadPut(text.data(), TextLayout::kPen, kZoomViewPen);
    text[TextLayout::kLorg] = kCentred;
    // A quarter of the window's height, so the number keeps its share of the view at any zoom: a
    // window 400000 units high gives 10.
    const auto size = static_cast<float>(port.ViewWindow().Height() / 4 / kTextUnit);
    cadPut(text.data(), TextLayout::kHeight, size);
    cadPut(text.data(), TextLayout::kWidth, size);
    renderer.DrawElement(text.data());
}
