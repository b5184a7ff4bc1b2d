/*
 * Screen gives its callers one shared pacing state, created on first use.
 */
#include "screen_pacing.h"

namespace tvui {

ScreenPacing& Screen() {
    static ScreenPacing pacing;
    return pacing;
}

}  // namespace tvui
