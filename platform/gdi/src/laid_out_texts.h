#pragma once
// Texts laid out once for their measures and their drawing. The renderer
// measures a label (and the part of it up to its decimal point) just before
// it draws it, and shaping a text costs more than drawing its glyphs; the
// texts met lately and those met again (heights repeat across a site) are
// drawn from their kept layouts. Texts are given as the contexts take them,
// in UTF-8: a text found kept is not converted at all.

#include <QFont>
#include <QPointF>
#include <cstddef>
#include <string_view>

class QPainter;

namespace tvgdi {

// The advance of the text in the font, in device pixels, as the font's
// metrics give it.
double TextWidth(const QFont& font, std::string_view text);
// Draws the text with its baseline's left end at the point, as the
// painter's drawText does, in the painter's pen (and, for an underlined or
// struck-out font, in the painter's font, which it sets).
void DrawText(QPainter& painter, QPointF baselineLeft, const QFont& font, std::string_view text);

// Texts laid out so far (a text found kept is not laid out again).
std::size_t LayoutsMade();

}  // namespace tvgdi
