#pragma once
// The texts laid out last, kept for their drawing. The renderer measures a
// label (and the part of it up to its decimal point) just before it draws it;
// shaping a text costs more than drawing its glyphs, so each is shaped once
// for its measures and its drawing.

#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

namespace tvgdi {

// The advance of the text in the font, in device pixels, as the font's
// metrics give it.
double TextWidth(const QFont& font, const QString& text);
// Draws the text with its baseline's left end at the point, as the
// painter's drawText does, in the painter's pen (and, for an underlined or
// struck-out font, in the painter's font, which it sets).
void DrawText(QPainter& painter, QPointF baselineLeft, const QFont& font, const QString& text);

}  // namespace tvgdi
