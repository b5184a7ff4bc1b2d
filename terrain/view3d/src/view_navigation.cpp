#include "view_navigation.h"

#include <algorithm>

void ViewTurnByDrag(ViewParams& view, int dx, int dy, int width, int height) {
    // Integer steps, truncated toward zero, as the View page's fields hold them.
    view.inclination += dy * 90 / height;
    // The captured mouse can leave the window, so one move may turn more than once round.
    view.rotation = ((view.rotation + dx * 360 / width) % 360 + 360) % 360;
    view.inclination = std::clamp(view.inclination, 0, 90);
}

void ViewPanByDrag(ViewParams& view, int dx, int dy, int width, int height) {
    view.eyeX = std::clamp(view.eyeX + static_cast<double>(dx) / width, -1.0, 1.0);
    view.eyeY = std::clamp(view.eyeY - static_cast<double>(dy) / height, -1.0, 1.0);
}
