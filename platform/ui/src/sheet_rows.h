#pragma once
// Where a sheet's layout keeps one of its widgets, so that a button can be
// moved within its row and the row measured.

class QLayout;
class QWidget;

namespace tvui {

// The layout under layout (itself included) that holds widget directly; null
// when none does.
QLayout* LayoutHolding(QLayout* layout, QWidget* widget);

}  // namespace tvui
