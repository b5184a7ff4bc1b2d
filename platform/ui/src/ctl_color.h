#pragma once
// Static controls drawn in the colours their parent chooses (WM_CTLCOLORSTATIC).

class QWidget;

namespace tvui {
// Asks the label's parent window for its colours before each paint.
void PaintInParentColours(QWidget* label);
}  // namespace tvui
