// What the extents of the store ask of the renderer: a text's frame as it is
// laid out without drawing, and the ends of a linear dimension's line.
#include <vector>

#include "cad/render/dimension_draw.h"
#include "cad/render/renderer.h"
#include "cad/render/text_box.h"
#include "cad/store/element_extents.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"

namespace {

void Widen(tExtentsBox& box, double x, double y) {
    box.minX = std::min(box.minX, x);
    box.minY = std::min(box.minY, y);
    box.maxX = std::max(box.maxX, x);
    box.maxY = std::max(box.maxY, y);
}

// A text is laid out on a copy (the layout writes the record's extent line)
// by the window's renderer: fonts are measured only where a window shows the
// drawing.
bool MeasureText(tDrawingDocument* document, const std::uint8_t* e, tExtentsBox& box) {
    auto* renderer = document != nullptr ? dynamic_cast<tRenderer*>(document->GetPainter()) : nullptr;
    if (renderer == nullptr)
        return false;
    std::vector<std::uint8_t> copy(e, e + cadRecordLength(e));
    copy.push_back(0);  // a text field filled to the end of its record still ends
    tTextBox laid;
    const bool stroke = copy[TextLayout::kFont] == '+';
    if (!(stroke && renderer->LayOutStrokeText(copy.data(), false, laid)))
        renderer->DrawText(copy.data(), false, laid);
    const CadRect& r = laid.extents;
    if (!(r.left <= r.right && r.bottom <= r.top))
        return false;
    Widen(box, r.left, r.bottom);
    Widen(box, r.right, r.top);
    return true;
}

bool MeasureElement(tDrawingDocument* document, const std::uint8_t* e, tExtentsBox& box) {
    switch (cadRecordType(e)) {
        case kRecText:
            return MeasureText(document, e, box);
        case kRecLinearDim: {
            const tLinearGeometry g = cadDimensionGeometry(e);
            Widen(box, g.end1.x, g.end1.y);
            Widen(box, g.end2.x, g.end2.y);
            return true;
        }
        default:
            return false;
    }
}

const bool measureRegistered = [] {
    cadSetElementMeasure(MeasureElement);
    return true;
}();

}  // namespace
