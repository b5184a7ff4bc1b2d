#pragma once
// Window handles. An HWND names a widget the layer made and still owns; a
// handle of a destroyed window no longer resolves, as on Windows.

#include "platform/win/windefs.h"

class QWidget;

namespace tvui {

// The handle of a widget, registering it on first use; nullptr gives nullptr.
HWND HandleOf(QWidget* widget);
// The live widget behind a handle, or nullptr for a null or stale handle.
QWidget* WidgetOf(HWND handle);

}  // namespace tvui
