#pragma once
// The widget of a tab control: Qt's tab bar, drawing owner-drawn tabs through
// WM_DRAWITEM and telling the parent of a changed current tab.

#include <QWidget>

#include "platform/ui/dialog_template.h"

namespace tvui {
QWidget* MakeTabBar(const DlgControl& control, QWidget& parent);
}  // namespace tvui
