#pragma once
// Static controls and edit fields drawn in the colours their parent chooses
// (WM_CTLCOLORSTATIC, WM_CTLCOLOREDIT).

class QLineEdit;
class QWidget;

namespace tvui {
// Asks the label's parent window for its colours before each paint.
void PaintInParentColours(QWidget* label);
// Asks the edit field's parent window for its background and text colours
// before each paint; without an answer the field keeps its own.
void PaintEditInParentColours(QLineEdit* edit);
}  // namespace tvui
