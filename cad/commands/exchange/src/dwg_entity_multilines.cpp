// Multilines: each element a polyline along the miters of its offsets, in
// the pen and line type its style gives it; an open multiline's ends closed
// by lines where the style asks for them, each half in its element's pen.
#include <strings.h>

#include <algorithm>

#include "cad/exchange/dwg_attribute_maps.h"
#include "dwg_entity_context.h"
#include "platform/dwg/od_db_curves.h"
#include "platform/dwg/od_db_database.h"

namespace {

// The pen and line type of an element: the style's, by block the multiline's own.
void UseElement(tDwgEntityContext& c, const OdDbMlineStyle* style, std::size_t k, std::int32_t pen,
                std::int16_t lineType, std::int16_t symbol) {
    c.pen = pen;
    c.lineType = lineType;
    c.symbol = symbol;
    if (style == nullptr || k >= style->elements.size())
        return;
    const OdDbMlineStyle::Element& element = style->elements[k];
    if (element.color.colorIndex() != 0)
        c.pen = cadPenFromDwgColor(element.color);
    if (strcasecmp(element.linetype.c_str(), "BYBLOCK") != 0)
        c.lineType = cadLineTypeFromDwg(element.linetype, c.symbol);
}

// The point of element k at a vertex, in drawing units.
void ElementPoint(tDwgEntityContext& c, const OdDbMline::Vertex& v, std::size_t k, double& x, double& y) {
    const double offset = k < v.offsets.size() ? v.offsets[k] : 0;
    c.Point(v.position.x + v.miter.x * offset, v.position.y + v.miter.y * offset, x, y);
}

// The cap across a vertex: from the outermost elements to the middle between them.
void Cap(tDwgEntityContext& c, const OdDbMline& e, const OdDbMlineStyle* style, const OdDbMline::Vertex& v,
         std::int32_t pen, std::int16_t lineType, std::int16_t symbol) {
    const std::size_t count = std::min(static_cast<std::size_t>(e.numElements()), v.offsets.size());
    if (count < 2)
        return;
    const auto [low, high] = std::minmax_element(v.offsets.begin(), v.offsets.begin() + static_cast<long>(count));
    const std::size_t ends[2] = {static_cast<std::size_t>(low - v.offsets.begin()),
                                 static_cast<std::size_t>(high - v.offsets.begin())};
    double x[2], y[2];
    for (int i = 0; i < 2; ++i)
        ElementPoint(c, v, ends[i], x[i], y[i]);
    const double mx = (x[0] + x[1]) / 2, my = (y[0] + y[1]) / 2;
    for (int i = 0; i < 2; ++i) {
        UseElement(c, style, ends[i], pen, lineType, symbol);
        c.Line(x[i], y[i], mx, my);
    }
}

int Multiline(tDwgEntityContext& c, const OdDbMline& e) {
    c.Note3d(e.normal());
    const OdDbMlineStyle* style = c.Database().findMlineStyle(e.styleHandle(), e.styleName());
    const std::int32_t pen = c.pen;
    const std::int16_t lineType = c.lineType, symbol = c.symbol;
    for (int k = 0; k < e.numElements(); ++k) {
        UseElement(c, style, static_cast<std::size_t>(k), pen, lineType, symbol);
        cadStartDwgPolyline(c, 0, 0, e.closedMline(), 0);
        for (const OdDbMline::Vertex& v : e.vertices()) {
            double x, y;
            ElementPoint(c, v, static_cast<std::size_t>(k), x, y);
            cadAddDwgVertex(c, x, y, 0, 0, 0, false);
        }
    }
    if (style != nullptr && !e.closedMline() && !e.vertices().empty()) {
        if (style->startLineCap() && !e.suppressesStartCaps())
            Cap(c, e, style, e.vertices().front(), pen, lineType, symbol);
        if (style->endLineCap() && !e.suppressesEndCaps())
            Cap(c, e, style, e.vertices().back(), pen, lineType, symbol);
    }
    UseElement(c, nullptr, 0, pen, lineType, symbol);
    return 36;
}

}  // namespace

int cadImportDwgMultiline(tDwgEntityContext& c) {
    if (c.entity.kind() != OdDbKind::kMline)
        return -1;
    return Multiline(c, static_cast<const OdDbMline&>(c.entity));
}
