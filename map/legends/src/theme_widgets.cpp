/*
 * Destroys the windows of its two controls when it goes.
 */
#include "map/legends/theme_widgets.h"

CThemeWidgets::~CThemeWidgets() {
    CheckBox.DestroyWindow();
    LegendButton.DestroyWindow();
}
