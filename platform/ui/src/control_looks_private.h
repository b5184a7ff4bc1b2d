#pragma once
// The widget of an owner-drawn push button (BS_OWNERDRAW in its table entry).

class QPushButton;
class QString;
class QWidget;

namespace tvui {
QPushButton* MakeOwnerDrawButton(const QString& text, QWidget& parent);
}  // namespace tvui
