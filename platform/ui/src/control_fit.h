#pragma once
// Placed tables give sizes in dialog units, drawn up for another font: these
// widen a table's units until every control shows its whole text in the font
// in use, and let statics with room for several lines wrap their words.

#include <vector>

#include "dialog_builder.h"

class QWidget;

namespace tvui {

// A check box's pixels beside its text: its box, the gap and the focus frame.
int CheckBoxChrome(const QWidget& widget);

// The factor (1 or more) by which a placed table's horizontal unit grows so
// that no control's text is cut; unitX and unitY are the units in pixels.
double WidthScaleToFitTexts(const std::vector<BuiltControl>& built, double unitX, double unitY);

}  // namespace tvui
