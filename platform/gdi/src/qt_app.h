#pragma once
// The layer's QApplication. Libraries are called from tests and from the
// program alike, so the layer makes the application itself the first time a
// window, box or font needs one, unless the program already made it.

class QApplication;

namespace tvui {

// The running QApplication, created on first use. With no screen to show on,
// it is made on the offscreen platform so nothing waits for a display.
QApplication& EnsureApplication();

}  // namespace tvui
