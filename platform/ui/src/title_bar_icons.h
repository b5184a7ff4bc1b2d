#pragma once
// The application's style with its title-bar icons made once: every MDI
// sub-window asks the style for them as it is made, and making them reads
// their image files each time.

namespace tvui {

// From the first window on; the icons are the style's own.
void ShareTitleBarIcons();

}  // namespace tvui
